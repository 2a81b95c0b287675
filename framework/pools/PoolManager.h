#pragma once
// The one owner of the template pools: one ObjectPool per template, found by the template's instance
// identifier. Made on demand under the persistent singleton root, so the pools and their idle clones
// survive scene loads (and made again when one was destroyed); a manager placed in a scene takes the pools
// below it when it wakes. Main thread.
//
//     ObjectPool* shells = PoolManager::Instance()->PoolForObject(shellTemplate);
//     engine::GameObject* shell = shells->Pop();
//     ...
//     ObjectPoolHelper::ReturnToPool(shell);

#include <map>
#include <memory>
#include <vector>

#include "framework/services/SingletonComponent.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace framework {

class ObjectPool;

class PoolManager final : public SingletonComponent<PoolManager> {
  public:
    /// The registered manager; when there is none, a new object "PoolManager" with a manager, under the
    /// persistent singleton root. Unlike other component singletons, also after a manager was destroyed:
    /// whoever spawns pooled objects next gets a fresh manager, not null.
    static PoolManager* Instance();

    /// The persistent root "PoolObjectsRoot" idle clones of not yet started pools wait under; made on need.
    engine::Transform* PoolObjectsRoot();

    /// The pool of the template, or null.
    ObjectPool* FindPool(const engine::Object* templateObject) const;
    /// The pool of the template, made when there is none: an object "<template name>Pool" under the
    /// manager with a growing ObjectPool. Throws ArgumentNullException for a null template.
    ObjectPool* PoolForObject(engine::GameObject* templateObject);
    ObjectPool* PoolForObject(const std::shared_ptr<engine::Template>& templateAsset);
    /// Forgets the pool (null does nothing); the pool's object is left alone.
    void RemoveObjectPool(ObjectPool* pool);

    /// The pools, in the order they were found or made.
    std::vector<ObjectPool*> Pools() const;

  protected:
    void OnCreate() override;

  private:
    ObjectPool* MakePool(const engine::Object& templateObject, const std::string& name);

    std::vector<engine::Ref<ObjectPool>> pools_;
    std::map<int, engine::Ref<ObjectPool>> poolMap_;
    engine::Ref<engine::Transform> poolObjectsRoot_;
};

void DescribeType(lang::TypeBuilder<PoolManager>& t);

}  // namespace framework

#pragma once
// A pool of clones of one template: Pop hands out the most recently returned idle clone (or a new one when
// the pool may grow), Push takes one back and parks it, inactive, at GO_POOL_POSITION under Parent. Clones
// are never destroyed by the pool, so the steady state allocates nothing.
//
// The template is a live scene object (`template`) or a template asset (`templateAsset`); when both are set
// the scene object is used. Pools are usually made by PoolManager::PoolForObject. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace framework {

class ObjectPool : public engine::Behaviour {
  public:
    /// Where idle clones rest.
    static constexpr engine::Vector3 GO_POOL_POSITION{0.0f, 0.0f, -1000.0f};

    /// Runs on a popped clone after activation and before the callbacks.
    using PreAction = std::function<void(engine::GameObject*)>;

    /// "template" in data (the word is taken in C++).
    engine::Ref<engine::GameObject> templateObject;
    std::shared_ptr<engine::Template> templateAsset;
    /// The transform idle clones are put under; the pool's own once it started.
    engine::Ref<engine::Transform> Parent;
    /// Clones made and parked when the pool starts.
    int32_t preInstantiateCount = 0;
    /// Whether Pop may make new clones when no idle one is left.
    bool autoExtend = false;
    /// Idle clones after the last Push or Pop.
    int32_t currentCount = 0;

    /// An idle clone (the last pushed), else a new one when autoExtend, else null. The clone is active and
    /// out of the pool; `preAction` (may be empty) runs before OnCreateFromPool on the clone and its active
    /// descendants, then OnPop on the clone itself.
    virtual engine::GameObject* Pop(const PreAction& preAction = {});
    /// Takes a clone back: OnReturnToPool on it and its active descendants, OnPush on itself, then parks it.
    /// A clone that is idle already is left alone (logged), so it can never be handed out twice. Throws
    /// ArgumentException for an object without PoolableObjectInfo.
    virtual void Push(engine::GameObject* go);
    /// The number of idle clones.
    virtual int GetObjectsCount() const;
    int GetStackLength() const { return GetObjectsCount(); }
    virtual void PushObject(engine::GameObject* go);
    /// The last pushed idle clone still alive, or null.
    virtual engine::GameObject* PopObject();
    engine::GameObject* PopObjectForUnload() { return PopObject(); }
    /// A new clone named after the template, with PoolableObjectInfo pointing at this pool; not pushed.
    /// Throws InvalidOperationException when the pool has no template.
    virtual engine::GameObject* CreateNewObject();

    /// The instance identifier the manager maps the pool under: the template's, 0 without one.
    int TemplateId() const;
    /// The template's name, empty without one.
    std::string TemplateName() const;

  protected:
    void Start() override;

  private:
    std::vector<engine::Ref<engine::GameObject>> stack_;
};

void DescribeType(lang::TypeBuilder<ObjectPool>& t);

}  // namespace framework

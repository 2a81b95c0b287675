#pragma once
// The named unit-group pools, made on first use. Its scene object "PoolManager" holds two children: "Work",
// where handed-out scene objects wait, and "Idle", kept inactive, so each idle clone under it is inactive
// while its own active flag stays as it was. The object outlives scene loads, so pooled clones do too. Main
// thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/pools/general/Pool.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace framework::general {

class PoolManager {
  public:
    /// Made on first use (with its scene object); reset with framework::StaticState.
    static PoolManager& Instance();

    /// The default pool: MakePool("Pool") on first use.
    std::shared_ptr<general::Pool> Pool();
    /// The pool of that name, made and registered when there is none.
    std::shared_ptr<general::Pool> MakePool(std::string_view poolName);
    /// The pool of that name, or null.
    std::shared_ptr<general::Pool> GetPool(std::string_view poolName) const;

    /// The named pool's ClearGroup for the template, when the pool exists.
    void ClearPoolGroup(std::string_view poolName, const engine::GameObject* templateObject,
                        bool clearWorkList);
    template <class K>
    void ClearGroup(std::string_view poolName, const K* templateObject, bool clearWorkList);
    /// Clears the named pool; forgets the name when the pool does not exist or had every group dropped.
    void ClearPool(std::string_view poolName, bool clearWorkList);

    engine::Transform* WorkAnchor() const { return workAnchor_.Get(); }
    engine::Transform* IdleAnchor() const { return idleAnchor_.Get(); }

    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

  private:
    PoolManager();

    std::map<std::string, std::shared_ptr<general::Pool>, std::less<>> pools_;
    std::shared_ptr<general::Pool> defaultPool_;
    engine::Ref<engine::Transform> workAnchor_;
    engine::Ref<engine::Transform> idleAnchor_;
};

template <class K>
void PoolManager::ClearGroup(std::string_view poolName, const K* templateObject, bool clearWorkList) {
    if (std::shared_ptr<general::Pool> pool = GetPool(poolName))
        pool->ClearGroup(templateObject, clearWorkList);
}

}  // namespace framework::general

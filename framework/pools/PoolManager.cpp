/*
 * Finds or makes the pool for a template and keeps each one in two places: a list in order of
 * arrival and a map from the template's instance identifier. Both hold references that turn empty
 * when a pool is destroyed, so lookups treat a dead entry as no pool and the next request replaces
 * it. Pools come from the manager's own children as it wakes, or from PoolForObject on demand.
 */
#include "framework/pools/PoolManager.h"

#include "framework/pools/ObjectPool.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Exceptions.h"

namespace framework {

void DescribeType(lang::TypeBuilder<PoolManager>& t) {
    t.Named("Modules.General.Obsolete.PoolManager").Base<engine::Behaviour>();
}

PoolManager* PoolManager::Instance() {
    if (PoolManager* live = InstanceIfExist()) return live;
    engine::GameObject* object = engine::GameObject::Create(lang::TypeOf<PoolManager>().Name());
    // The object is parented before the component is added, so the manager is already under the
    // persistent root when it wakes.
    object->GetTransform()->SetParent(SingletonCore<PoolManager>::AutocreateRoot());
    PoolManager* manager = object->AddComponent<PoolManager>();  // registers itself as it wakes
    CustomDebug::LogWarning("Create singleton : " + object->Name());
    return manager;
}

void PoolManager::OnCreate() {
    SingletonComponent::OnCreate();
    for (ObjectPool* pool : GetComponentsInChildren<ObjectPool>(true)) {
        // Listed before the checks below, so a pool without a template, or a duplicate, still
        // appears in Pools() though FindPool never returns it through this step. For two pools of
        // one template the first keeps the map entry, unless its reference is dead.
        pools_.emplace_back(pool);
        const int id = pool->TemplateId();
        if (id == 0) {
            CustomDebug::LogError("The template of the pool " + pool->Name() + " is missing");
        } else if (poolMap_.contains(id) && poolMap_[id]) {
            CustomDebug::LogError("Duplicate : " + pool->TemplateName());
        } else {
            poolMap_[id] = pool;
        }
    }
}

engine::Transform* PoolManager::PoolObjectsRoot() {
    // The reference is empty before first use and again if the root was destroyed; either way a
    // new root is made.
    if (!poolObjectsRoot_) {
        engine::GameObject* root = engine::GameObject::Create("PoolObjectsRoot");
        // Idle clones wait here; they must outlive the scene that returned them.
        engine::Object::DontDestroyOnLoad(root);
        poolObjectsRoot_ = root->GetTransform();
    }
    return poolObjectsRoot_.Get();
}

ObjectPool* PoolManager::FindPool(const engine::Object* templateObject) const {
    if (!templateObject) return nullptr;
    auto found = poolMap_.find(templateObject->GetInstanceID());
    // A destroyed pool leaves its entry behind, and Get then gives null, the same answer as for an
    // unknown template.
    return found == poolMap_.end() ? nullptr : found->second.Get();
}

ObjectPool* PoolManager::PoolForObject(engine::GameObject* templateObject) {
    if (!templateObject) throw lang::ArgumentNullException("template");
    if (ObjectPool* pool = FindPool(templateObject)) return pool;
    ObjectPool* pool = MakePool(*templateObject, templateObject->Name());
    // MakePool leaves the template unset. Until this line, Pop on the new pool would find nothing
    // idle and throw from CreateNewObject.
    pool->templateObject = templateObject;
    return pool;
}

ObjectPool* PoolManager::PoolForObject(const std::shared_ptr<engine::Template>& templateAsset) {
    if (!templateAsset) throw lang::ArgumentNullException("template");
    if (ObjectPool* pool = FindPool(templateAsset.get())) return pool;
    ObjectPool* pool = MakePool(*templateAsset, templateAsset->RootName());
    pool->templateAsset = templateAsset;
    return pool;
}

ObjectPool* PoolManager::MakePool(const engine::Object& templateObject, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name + "Pool");
    object->GetTransform()->SetParent(GetTransform(), false);
    object->GetTransform()->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    auto* pool = object->AddComponent<ObjectPool>();
    // The pool starts with no clones and growth is off by default, so without this the first Pop
    // would return null.
    pool->autoExtend = true;
    pools_.emplace_back(pool);
    // Assignment, not insertion, so the entry of a destroyed pool for the same template is
    // replaced.
    poolMap_[templateObject.GetInstanceID()] = pool;
    return pool;
}

void PoolManager::RemoveObjectPool(ObjectPool* pool) {
    if (!pool) return;
    // The list and the map must both drop the pool, or FindPool would go on handing it out. Clones
    // keep their own poolReference, so those in use still return to the forgotten pool, while
    // PoolForObject makes a new one for the template.
    std::erase_if(pools_, [pool](const engine::Ref<ObjectPool>& p) { return p.Get() == pool; });
    std::erase_if(poolMap_, [pool](const auto& entry) { return entry.second.Get() == pool; });
}

std::vector<ObjectPool*> PoolManager::Pools() const {
    std::vector<ObjectPool*> out;
    for (const auto& pool : pools_)
        if (pool) out.push_back(pool.Get());
    return out;
}

}  // namespace framework

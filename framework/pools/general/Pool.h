#pragma once
// A named family of unit groups, one per template, made by PoolManager::MakePool. It hands out objects of a
// template and takes them back. A template is an engine object (keyed by its instance identifier; scene
// objects and components are cloned from it) or any other object (keyed by its address; plain objects of the
// requested type are made by the type registry's parameterless constructor). Main thread.
//
//     auto pool = general::PoolManager::Instance().Pool();
//     engine::GameObject* spark = pool->TakeSceneObject(sparkTemplate);
//     ...
//     pool->Restore(spark);

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "framework/pools/general/PoolUnit.h"
#include "framework/pools/general/UnitGroup.h"
#include "platform/lang/Exceptions.h"

namespace framework::general {

class PoolManager;

class Pool {
  public:
    explicit Pool(PoolManager* poolManager) : poolManager_(poolManager) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// An object of the template's group (see UnitGroup::TakeUnit). The pool owns plain objects; they live
    /// until their group is cleared. Throws lang::ArgumentNullException for a null template.
    template <class T, class K>
    T* TakeObject(const K* templateObject);
    engine::GameObject* TakeSceneObject(const engine::GameObject* templateObject) {
        return TakeObject<engine::GameObject>(templateObject);
    }
    /// Returns an object this pool handed out: true, and it is parked unless it is idle already (then it is
    /// left alone, with a warning). False for any other object.
    template <class U>
    bool Restore(const U* target);

    /// The default of restoreComponents for new groups (true at first); with `applyForAlreadyCreatedGroups`
    /// for the existing groups too.
    void SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups);
    /// Sets restoreComponents of the template's group, made when there is none.
    template <class K>
    void SetRestoreComponentsForObject(const K* templateObject, bool value);
    /// Clears the template's group (UnitGroup::Clear) and drops it when no unit of it works afterwards.
    template <class K>
    void ClearGroup(const K* templateObject, bool clearWorkList);
    /// Clears every group, dropping each with no working unit left; true when every group was dropped.
    bool Clear(bool clearWorkList);

    /// Units made less units destroyed.
    int32_t CreatedCount() const { return createdCount_; }
    void SetCreatedCount(int32_t value) { createdCount_ = value; }

    PoolManager* Manager() const { return poolManager_; }
    /// The template's group, or null.
    template <class K>
    UnitGroup* FindGroup(const K* templateObject) const;

  private:
    friend class UnitGroup;
    using GroupKey = intptr_t;

    template <class K>
    static GroupKey KeyOf(const K* templateObject);
    UnitGroup& GetUnitGroup(GroupKey key, const engine::Object* engineTemplate);
    bool RestoreKey(const void* key);
    void ClearGroupKey(GroupKey key, bool clearWorkList);

    PoolManager* poolManager_;
    std::map<GroupKey, std::unique_ptr<UnitGroup>> poolCache_;
    std::unordered_map<const void*, PoolUnit*> unitGroupMark_;
    bool restoreComponentsByDefault_ = true;
    int32_t createdCount_ = 0;
};

template <class K>
Pool::GroupKey Pool::KeyOf(const K* templateObject) {
    if (!templateObject) throw lang::ArgumentNullException("template");
    // Instance identifiers are small numbers; addresses of other objects are far above them.
    if constexpr (std::is_base_of_v<engine::Object, K>)
        return templateObject->GetInstanceID();
    else
        return reinterpret_cast<GroupKey>(PoolUnit::KeyOf(templateObject));
}

template <class T, class K>
T* Pool::TakeObject(const K* templateObject) {
    const GroupKey key = KeyOf(templateObject);
    const engine::Object* engineTemplate = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, K>) engineTemplate = templateObject;
    return GetUnitGroup(key, engineTemplate).TakeUnit<T>();
}

template <class U>
bool Pool::Restore(const U* target) {
    return target && RestoreKey(PoolUnit::KeyOf(target));
}

template <class K>
void Pool::SetRestoreComponentsForObject(const K* templateObject, bool value) {
    const engine::Object* engineTemplate = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, K>) engineTemplate = templateObject;
    GetUnitGroup(KeyOf(templateObject), engineTemplate).restoreComponents = value;
}

template <class K>
void Pool::ClearGroup(const K* templateObject, bool clearWorkList) {
    ClearGroupKey(KeyOf(templateObject), clearWorkList);
}

template <class K>
UnitGroup* Pool::FindGroup(const K* templateObject) const {
    auto found = poolCache_.find(KeyOf(templateObject));
    return found == poolCache_.end() ? nullptr : found->second.get();
}

}  // namespace framework::general

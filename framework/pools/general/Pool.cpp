#include "framework/pools/general/Pool.h"

#include <vector>

namespace framework::general {

UnitGroup& Pool::GetUnitGroup(GroupKey key, const engine::Object* engineTemplate) {
    std::unique_ptr<UnitGroup>& group = poolCache_[key];
    if (!group) {
        group = std::make_unique<UnitGroup>(this);
        group->SetTemplate(engineTemplate);
        group->restoreComponents = restoreComponentsByDefault_;
    }
    return *group;
}

bool Pool::RestoreKey(const void* key) {
    auto found = unitGroupMark_.find(key);
    if (found == unitGroupMark_.end()) return false;
    found->second->Restore();
    return true;
}

void Pool::SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups) {
    restoreComponentsByDefault_ = value;
    if (applyForAlreadyCreatedGroups)
        for (auto& [key, group] : poolCache_) group->restoreComponents = value;
}

void Pool::ClearGroupKey(GroupKey key, bool clearWorkList) {
    auto found = poolCache_.find(key);
    if (found == poolCache_.end()) return;
    if (found->second->Clear(clearWorkList)) poolCache_.erase(found);
}

bool Pool::Clear(bool clearWorkList) {
    std::vector<GroupKey> keys;
    for (const auto& [key, group] : poolCache_) keys.push_back(key);
    for (GroupKey key : keys) ClearGroupKey(key, clearWorkList);
    return poolCache_.empty();
}

}  // namespace framework::general

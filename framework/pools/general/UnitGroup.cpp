#include "framework/pools/general/UnitGroup.h"

#include <algorithm>

#include "framework/pools/general/IPoolRestorable.h"
#include "framework/pools/general/Pool.h"
#include "framework/pools/general/PoolManager.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Log.h"

namespace framework::general {

void DescribeType(lang::TypeBuilder<IPoolRestorable>& t) {
    t.Named("Modules.General.Pool.IPoolRestorable").AsInterface();
}

void UnitGroup::SetTemplate(const engine::Object* newTemplate) {
    if (templateSet_) {
        lang::Log::Error("Pool", "You can't reset the template!");
        return;
    }
    if (!newTemplate) return;
    templateSet_ = true;
    if (const auto* component = dynamic_cast<const engine::Component*>(newTemplate))
        template_ = component->GetGameObject();
    else if (const auto* go = dynamic_cast<const engine::GameObject*>(newTemplate))
        template_ = const_cast<engine::GameObject*>(go);
    else
        templateSet_ = false;  // other objects are no template
}

PoolUnit* UnitGroup::Adopt(std::unique_ptr<PoolUnit> unit) {
    pool_->createdCount_ += 1;
    pool_->unitGroupMark_[unit->Key()] = unit.get();
    workList_.push_back(std::move(unit));
    return workList_.back().get();
}

void UnitGroup::StartWork(PoolUnit* unit) {
    unit->State = PoolUnitStateType::Work;
    if (engine::GameObject* go = unit->GetTargetGo())
        go->GetTransform()->SetParent(pool_->Manager()->WorkAnchor());
}

void UnitGroup::RestoreUnit(PoolUnit* unit) {
    if (!unit) return;
    if (unit->State != PoolUnitStateType::Work) {
        // Parking it again would put it in the idle list twice and hand it out to two users.
        if (engine::GameObject* go = unit->GetTargetGo())
            CustomDebug::LogWarning("Object " + go->Name() + " is in its pool already");
        else
            CustomDebug::LogWarning("The object is in its pool already");
        return;
    }
    auto found = std::find_if(workList_.begin(), workList_.end(),
                              [unit](const std::unique_ptr<PoolUnit>& u) { return u.get() == unit; });
    if (found == workList_.end()) return;  // a unit of another group
    idleList_.push_back(std::move(*found));
    workList_.erase(found);
    unit->State = PoolUnitStateType::Idle;
    if (engine::GameObject* go = unit->GetTargetGo()) {
        if (restoreComponents)
            for (IPoolRestorable* restorable : go->GetComponents<IPoolRestorable>()) restorable->Restore();
        go->GetTransform()->SetParent(pool_->Manager()->IdleAnchor());
    }
}

void UnitGroup::DestroyUnit(std::unique_ptr<PoolUnit> unit) {
    auto mark = pool_->unitGroupMark_.find(unit->Key());
    if (mark != pool_->unitGroupMark_.end() && mark->second == unit.get()) pool_->unitGroupMark_.erase(mark);
    if (engine::GameObject* go = unit->GetTargetGo()) engine::Object::Destroy(go);
    pool_->createdCount_ -= 1;
}

bool UnitGroup::Clear(bool clearWorkList) {
    while (!idleList_.empty()) {
        std::unique_ptr<PoolUnit> unit = std::move(idleList_.back());
        idleList_.pop_back();
        DestroyUnit(std::move(unit));
    }
    if (clearWorkList) {
        while (!workList_.empty()) {
            std::unique_ptr<PoolUnit> unit = std::move(workList_.back());
            workList_.pop_back();
            DestroyUnit(std::move(unit));
        }
    }
    return workList_.empty();
}

}  // namespace framework::general

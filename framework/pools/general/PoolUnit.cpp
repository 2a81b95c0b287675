#include "framework/pools/general/PoolUnit.h"

#include "framework/pools/general/UnitGroup.h"
#include "platform/engine/core/GameObject.h"

namespace framework::general {

PoolUnit::PoolUnit(engine::Object* target) : engineTarget_(target), key_(dynamic_cast<const void*>(target)) {}

PoolUnit::PoolUnit(lang::ObjectPtr target)
    : plainTarget_(std::move(target)),
      key_(plainTarget_ ? plainTarget_.PointerType()->MostDerived(plainTarget_.Get()) : nullptr) {}

void PoolUnit::Restore() {
    if (parentList_) parentList_->RestoreUnit(this);
}

engine::GameObject* PoolUnit::GetTargetGo() const {
    engine::Object* object = engineTarget_.Get();
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go;
    if (auto* component = dynamic_cast<engine::Component*>(object)) return component->GetGameObject();
    return nullptr;
}

}  // namespace framework::general

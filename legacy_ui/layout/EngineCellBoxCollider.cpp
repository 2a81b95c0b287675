/*
 * Translates between the three-component box of a layout cell and the flat 2D collider on the same
 * object. The collider is looked up at each call and not stored, so one that is replaced or
 * removed is noticed at once; without one the getters return zero and the setters do nothing.
 */
#include "legacy_ui/layout/EngineCellBoxCollider.h"

#include <cmath>

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

ICellBoxCollider* EngineCellBoxCollider::Of(engine::GameObject* object) {
    return TargetOf<ICellBoxCollider, EngineCellBoxCollider, engine::BoxCollider2D>(object);
}

engine::BoxCollider2D* EngineCellBoxCollider::Collider() const {
    return GetComponent<engine::BoxCollider2D>();
}

engine::Vector3 EngineCellBoxCollider::Center() const {
    engine::BoxCollider2D* collider = Collider();
    return collider ? engine::Vector3(collider->Offset().x, collider->Offset().y, 0.0f)
                    : engine::Vector3::zero;
}

void EngineCellBoxCollider::SetCenter(const engine::Vector3& center) {
    if (engine::BoxCollider2D* collider = Collider()) collider->SetOffset({center.x, center.y});
}

engine::Vector3 EngineCellBoxCollider::Size() const {
    engine::BoxCollider2D* collider = Collider();
    return collider ? engine::Vector3(collider->Size().x, collider->Size().y, 0.0f) : engine::Vector3::zero;
}

// A size of (-30, 20, 1) is stored as 30 x 20 and reads back through Size as (30, 20, 0).
void EngineCellBoxCollider::SetSize(const engine::Vector3& size) {
    if (engine::BoxCollider2D* collider = Collider())
        collider->SetSize({std::fabs(size.x), std::fabs(size.y)});
}

void DescribeType(lang::TypeBuilder<EngineCellBoxCollider>& t) {
    t.Named("LegacyUI.EngineCellBoxCollider").Base<engine::Behaviour>().Interface<ICellBoxCollider>();
}

}  // namespace legacy_ui

/*
 * Leaves the arithmetic to SizeHelper, first for the collider and then for the object's position.
 * Each of the two has its own factor type, so they can scale differently, while
 * roundFloatPreference is shared by both.
 */
#include "legacy_ui/layout/ColliderSetter.h"

#include "legacy_ui/layout/SizeHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void ColliderSetter::UpdateSize() {
    SizeHelper::RecalculateCollider(GetComponent<engine::BoxCollider2D>(), colliderFactorType,
                                    colliderFitType, roundFloatPreference);
    SizeHelper::RecalculatePosition(GetTransform(), positionFactorType, roundFloatPreference);
}

void DescribeType(lang::TypeBuilder<ColliderSetter>& t) {
    t.Named("LegacyUI.ColliderSetter")
        .Base<SizeSetter>()
        .Field("colliderFactorType", &ColliderSetter::colliderFactorType)
        .Field("colliderFitType", &ColliderSetter::colliderFitType)
        .Field("positionFactorType", &ColliderSetter::positionFactorType);
}

}  // namespace legacy_ui

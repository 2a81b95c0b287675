/*
 * Recomputes the object's position on UpdateSize, handing its transform, factor type and rounding
 * preference to SizeHelper.
 */
#include "legacy_ui/layout/PositionSetter.h"

#include "legacy_ui/layout/SizeHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void PositionSetter::UpdateSize() {
    SizeHelper::RecalculatePosition(GetTransform(), positionFactorType, roundFloatPreference);
}

// Adds one field to those described by SizeSetter.
void DescribeType(lang::TypeBuilder<PositionSetter>& t) {
    t.Named("LegacyUI.PositionSetter")
        .Base<SizeSetter>()
        .Field("positionFactorType", &PositionSetter::positionFactorType);
}

}  // namespace legacy_ui

/*
 * Multiplies the object's local scale by the chosen screen factor through SizeHelper and writes it
 * back, so every further UpdateSize scales the already scaled value again.
 */
#include "legacy_ui/layout/ScaleSetter.h"

#include "legacy_ui/layout/SizeHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void ScaleSetter::UpdateSize() {
    SizeHelper::RecalculateScale(GetTransform(), scaleFactorType, roundFloatPreference);
}

void DescribeType(lang::TypeBuilder<ScaleSetter>& t) {
    t.Named("LegacyUI.ScaleSetter")
        .Base<SizeSetter>()
        .Field("scaleFactorType", &ScaleSetter::scaleFactorType);
}

}  // namespace legacy_ui

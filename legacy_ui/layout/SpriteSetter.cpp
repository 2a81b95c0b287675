/*
 * Scales the sprite first and the object's local position second, with a separate factor type for
 * each and one rounding preference for both.
 */
#include "legacy_ui/layout/SpriteSetter.h"

#include "legacy_ui/layout/SizeHelper.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void SpriteSetter::UpdateSize() {
    // DontFit leaves the factor's result alone, with no half-screen side replacing it. A null
    // sprite is skipped inside the call, and the position below is still scaled.
    SizeHelper::RecalculateSizeSprite(GetComponent<ISpriteScale>(), spriteFactorType, Fit::DontFit,
                                      roundFloatPreference);
    SizeHelper::RecalculatePosition(GetTransform(), positionFactorType, roundFloatPreference);
}

void DescribeType(lang::TypeBuilder<SpriteSetter>& t) {
    t.Named("LegacyUI.SpriteSetter")
        .Base<SizeSetter>()
        .Field("spriteFactorType", &SpriteSetter::spriteFactorType)
        .Field("positionFactorType", &SpriteSetter::positionFactorType);
}

}  // namespace legacy_ui

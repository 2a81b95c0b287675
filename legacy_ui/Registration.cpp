#include "legacy_ui/Registration.h"

#include "legacy_ui/layout/ColliderSetter.h"
#include "legacy_ui/layout/PositionSetter.h"
#include "legacy_ui/layout/ScaleSetter.h"
#include "legacy_ui/layout/SizeHelper.h"
#include "legacy_ui/layout/SizeHelperSettings.h"
#include "legacy_ui/layout/SpriteSetter.h"
#include "legacy_ui/sprites/ZindleCamera.h"
#include "legacy_ui/sprites/ZindleSliceBorders.h"
#include "legacy_ui/sprites/ZindleSystem.h"
#include "legacy_ui/sprites/ZindleUpdateManager.h"
#include "legacy_ui/tweens/GUIBounceControl.h"
#include "legacy_ui/tweens/GUIControl.h"
#include "legacy_ui/tweens/TweenAmbientLight.h"
#include "legacy_ui/tweens/TweenCameraHeight.h"
#include "legacy_ui/tweens/TweenCameraSize.h"
#include "legacy_ui/tweens/TweenColor.h"
#include "legacy_ui/tweens/TweenFOV.h"
#include "legacy_ui/tweens/TweenGUICellSize.h"
#include "legacy_ui/tweens/TweenMaterialTransparency.h"
#include "legacy_ui/tweens/TweenParticleSystemStartSize.h"
#include "legacy_ui/tweens/TweenPosition.h"
#include "legacy_ui/tweens/TweenRotation.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "legacy_ui/tweens/TweenTextureOffset.h"
#include "legacy_ui/tweens/TweenTransform.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "legacy_ui/tweens/TweenZindleSpriteScale.h"
#include "platform/lang/TypeRegistry.h"

namespace legacy_ui {

void RegisterTypes() {
    lang::TypeRegistry::Register<TweenScale, TweenRotation, TweenPosition, TweenColor, TweenTransform, TweenFOV,
                                 TweenCameraSize, TweenCameraHeight, TweenAmbientLight, TweenGUICellSize,
                                 TweenMaterialTransparency, TweenParticleSystemStartSize, TweenTextureOffset,
                                 TweenZindleSpriteScale, GUIControl, GUIBounceControl, SizeHelperSettings, ZindleSystem,
                                 PositionSetter, ScaleSetter, ColliderSetter, SpriteSetter,
                                 ZindleCamera, ZindleUpdateManager, ZindleSliceBordersCollector>();
}

void InstallToolkitDisplay() {
    ToolkitDisplay::SetRetinaSource([] { return ZindleSystem::IsRetina(); });
    ToolkitDisplay::SetPositionScaler([](const engine::Vector3& position) {
        return SizeHelper::RecalculatePosition(position, SizeFactor::TwoFactor, RoundFloatEnum::DontRoundFloat);
    });
}

}  // namespace legacy_ui

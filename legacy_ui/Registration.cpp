/*
 * Makes the library's types known to the type registry and supplies the tween code with two
 * functions from other parts of the library. RegisterTypes lists the types group by group, then
 * marks two kinds of data asset whose absence should be reported when they are loaded.
 * InstallToolkitDisplay stores callbacks in ToolkitDisplay, which lets tweens ask about density
 * and scaled positions while the link to ZindleSystem and SizeHelper stays in this one place. The
 * two functions share no state here.
 */
#include "legacy_ui/Registration.h"

#include "legacy_ui/gui/ColorQuad.h"
#include "legacy_ui/gui/GUIButtonStateSwitcher.h"
#include "legacy_ui/gui/GUIDynamicCounter.h"
#include "legacy_ui/gui/GUIMesh.h"
#include "legacy_ui/gui/GUIOrientationManager.h"
#include "legacy_ui/gui/GradientQuad.h"
#include "legacy_ui/gui/SimpleScrollBar.h"
#include "legacy_ui/gui/TrapezoidMesh.h"
#include "legacy_ui/gui/UIButtonScaler.h"
#include "legacy_ui/layout/ColliderResizer.h"
#include "legacy_ui/layout/ColliderSetter.h"
#include "legacy_ui/layout/EngineCellBoxCollider.h"
#include "legacy_ui/layout/GUICellColliderSetter.h"
#include "legacy_ui/layout/GUILayoutCell.h"
#include "legacy_ui/layout/GUILayoutUpdater.h"
#include "legacy_ui/layout/GUILayouter.h"
#include "legacy_ui/layout/Grid.h"
#include "legacy_ui/layout/PositionSetter.h"
#include "legacy_ui/layout/ScaleSetter.h"
#include "legacy_ui/layout/SizeHelper.h"
#include "legacy_ui/layout/SizeHelperSettings.h"
#include "legacy_ui/layout/SpriteSetter.h"
#include "legacy_ui/sprites/LocalisationManager.h"
#include "legacy_ui/sprites/ZindleCamera.h"
#include "legacy_ui/sprites/ZindleSliceBorders.h"
#include "legacy_ui/sprites/ZindleSystem.h"
#include "legacy_ui/sprites/ZindleUpdateManager.h"
#include "legacy_ui/sprites/zindleFontData.h"
#include "legacy_ui/sprites/zindleSlicedSprite.h"
#include "legacy_ui/sprites/zindleSprite.h"
#include "legacy_ui/sprites/zindleSpriteCollectionData.h"
#include "legacy_ui/sprites/zindleSpriteFromTexture.h"
#include "legacy_ui/sprites/zindleTextMesh.h"
#include "legacy_ui/sprites/zindleUIItem.h"
#include "legacy_ui/sprites/zindleUIScrollView.h"
#include "legacy_ui/sprites/zindleUIToggleButton.h"
#include "legacy_ui/textures/TextureHelper.h"
#include "legacy_ui/textures/tmBatchObject.h"
#include "legacy_ui/textures/tmBatchRender.h"
#include "legacy_ui/textures/tmManager.h"
#include "legacy_ui/textures/tmParticleSystemRender.h"
#include "legacy_ui/textures/tmSettings.h"
#include "legacy_ui/textures/tmTextureCollectionPlatform.h"
#include "legacy_ui/textures/tmTextureRender.h"
#include "legacy_ui/tweens/GUIBounceControl.h"
#include "legacy_ui/tweens/GUIControl.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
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
#include "legacy_ui/tweens/TweenZindleSpriteScale.h"
#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "legacy_ui/util/NestedTemplate.h"
#include "legacy_ui/util/QroInternetReachabilityManager.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/TypeRegistry.h"

namespace legacy_ui {

// A type that scene data or templates refer to by name has to appear in one of these lists.
// Leaving it out still compiles, but a lookup by name then depends on other code having touched
// the type first.
void RegisterTypes() {
    // Tweens and their controls come first, followed by the setters and the sprite system's own
    // components. ZindleSliceBordersCollector has no include under its own name; its declaration
    // arrives through one of the headers above, so an include that looks unneeded may still be
    // required.
    lang::TypeRegistry::Register<
        TweenScale, TweenRotation, TweenPosition, TweenColor, TweenTransform, TweenFOV, TweenCameraSize,
        TweenCameraHeight, TweenAmbientLight, TweenGUICellSize, TweenMaterialTransparency,
        TweenParticleSystemStartSize, TweenTextureOffset, TweenZindleSpriteScale, GUIControl,
        GUIBounceControl, SizeHelperSettings, ZindleSystem, PositionSetter, ScaleSetter, ColliderSetter,
        SpriteSetter, ZindleCamera, ZindleUpdateManager, ZindleSliceBordersCollector>();
    // The layout components: cells, the layouters that arrange them, and the collider helpers that
    // go with them.
    lang::TypeRegistry::Register<GUILayoutCell, GUILayouter, GUILayoutUpdater, Grid, GUICellColliderSetter,
                                 ColliderResizer>();
    lang::TypeRegistry::Register<zindleFontData, LocalisationManager, NestedTemplate,
                                 QroInternetReachabilityManager>();
    // zindleUIToggleControl is another type without a header of its own name in the include list.
    lang::TypeRegistry::Register<zindleSpriteCollectionData, zindleSprite, zindleSpriteFromTexture,
                                 zindleTextMesh, zindleUIItem, zindleUIScrollView, zindleUIToggleButton,
                                 zindleUIToggleControl, zindleSlicedSprite>();
    lang::TypeRegistry::Register<ColorQuad, GradientQuad, TrapezoidMesh, GUIMesh, SimpleScrollBar,
                                 GUIOrientationManager, GUIDynamicCounter, UIButtonScaler,
                                 GUIButtonStateSwitcher>();
    // The tm types work with textures and batches; tmBatchedInstance likewise has no include of
    // its own name.
    lang::TypeRegistry::Register<TextureHelper, tmManager, tmSettings, tmTextureCollectionPlatform,
                                 tmTextureRender, tmBatchRender, tmParticleSystemRender, tmBatchObject,
                                 tmBatchedInstance>();
    // The Engine targets are registered beside the components, so that data can name them as well.
    lang::TypeRegistry::Register<EngineCameraTarget, EngineMaterialFloatTarget, EngineMeshRendererColor,
                                 EngineParticleStartSize, EngineCellBoxCollider, ZindleEngineCameraTarget>();
    // Nothing probes for these: a missing one is a designer's error.
    engine::Resources::ReportWhenMissing(lang::TypeOf<zindleSpriteCollectionData>());
    // Just these two asset types are marked. Another type whose absence is an authoring error
    // needs its own call here.
    engine::Resources::ReportWhenMissing(lang::TypeOf<zindleFontData>());
}

// Tweens that use ToolkitDisplay depend on these callbacks, so install them at start-up, before
// the first such tween runs.
void InstallToolkitDisplay() {
    // The lambda reads the flag whenever it is called, not at installation, so a density
    // determined later is still seen.
    ToolkitDisplay::SetRetinaSource([] { return ZindleSystem::IsRetina(); });
    // Neither lambda captures anything, so they can be kept for the whole run without holding an
    // object alive.
    ToolkitDisplay::SetPositionScaler([](const engine::Vector3& position) {
        // The factor and rounding mode are fixed here, so a caller passes only a position.
        // Rounding is turned off, which lets a tween move through fractional positions instead of
        // jumping between whole ones.
        return SizeHelper::RecalculatePosition(position, SizeFactor::TwoFactor,
                                               RoundFloatEnum::DontRoundFloat);
    });
}

}  // namespace legacy_ui

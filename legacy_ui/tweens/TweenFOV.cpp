/*
 * Animates a camera's field of view; Awake looks the camera up, and each step blends the two
 * angles, so 60 to 40 at an eased value of 0.25 gives 55.
 */
#include "legacy_ui/tweens/TweenFOV.h"

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void TweenFOV::Awake() {
    targetCamera = EngineCameraTarget::Of(GetGameObject());
    Tweener::Awake();
}

void TweenFOV::Update() {
    // Raised before the base step, so listeners run ahead of this frame's angle and can still
    // change beginFOV or endFOV for it.
    onFovUpdate_.Raise();
    Tweener::Update();
}

void TweenFOV::TweenUpdateRuntime(float eased, bool) {
    if (ITweenCamera* camera = targetCamera.Get())
        camera->SetFieldOfView(endFOV * eased + (1.0f - eased) * beginFOV);
}

void DescribeType(lang::TypeBuilder<TweenFOV>& t) {
    t.Named("LegacyUI.TweenFOV")
        .Base<Tweener>()
        .Field("beginFOV", &TweenFOV::beginFOV)
        .Field("endFOV", &TweenFOV::endFOV)
        .Field("targetCamera", &TweenFOV::targetCamera);
}

}  // namespace legacy_ui

/*
 * Animates a camera's orthographic size by blending two values; Awake looks the camera up and each
 * step writes to it.
 */
#include "legacy_ui/tweens/TweenCameraSize.h"

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void TweenCameraSize::Awake() {
    targetCamera = EngineCameraTarget::Of(GetGameObject());
    Tweener::Awake();
}

void TweenCameraSize::TweenUpdateRuntime(float eased, bool) {
    // The blend is not clamped here: from 5 to 10, an eased value of 1.1 gives 11 - 0.5 = 10.5.
    if (ITweenCamera* camera = targetCamera.Get())
        camera->SetOrthographicSize(endSize * eased + (1.0f - eased) * beginSize);
}

void DescribeType(lang::TypeBuilder<TweenCameraSize>& t) {
    t.Named("LegacyUI.TweenCameraSize")
        .Base<Tweener>()
        .Field("beginSize", &TweenCameraSize::beginSize)
        .Field("endSize", &TweenCameraSize::endSize)
        .Field("targetCamera", &TweenCameraSize::targetCamera);
}

}  // namespace legacy_ui

/*
 * Animates a camera's viewport height, keeping the band full width and centred; Awake finds the
 * camera and each step writes a new rectangle.
 */
#include "legacy_ui/tweens/TweenCameraHeight.h"

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void TweenCameraHeight::Awake() {
    targetCamera = EngineCameraTarget::Of(GetGameObject());
    Tweener::Awake();
}

void TweenCameraHeight::TweenUpdateRuntime(float eased, bool) {
    ITweenCamera* camera = targetCamera.Get();
    if (!camera) return;
    float h = (1.0f - eased) * beginHeight + eased * endHeight;
    // The space left over is split equally below and above: halfway from 1 to 0.5, h is 0.75 and
    // the band starts at 0.125.
    camera->SetViewportRect({0.0f, (1.0f - h) * 0.5f, 1.0f, h});
}

void DescribeType(lang::TypeBuilder<TweenCameraHeight>& t) {
    t.Named("LegacyUI.TweenCameraHeight")
        .Base<Tweener>()
        .Field("beginHeight", &TweenCameraHeight::beginHeight)
        .Field("endHeight", &TweenCameraHeight::endHeight)
        .Field("targetCamera", &TweenCameraHeight::targetCamera);
}

}  // namespace legacy_ui

#pragma once
// Tweens the orthographic size (half the view height) of the camera on its own object. Without a camera
// nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"

namespace legacy_ui {

class TweenCameraSize : public Tweener {
  public:
    float beginSize = 0.0f;
    float endSize = 0.0f;
    /// Taken from the own object when the component wakes.
    engine::Ref<ITweenCamera> targetCamera;

  protected:
    void Awake() override;
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenCameraSize".
void DescribeType(lang::TypeBuilder<TweenCameraSize>& t);

}  // namespace legacy_ui

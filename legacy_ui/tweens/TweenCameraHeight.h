#pragma once
// Tweens the height of the viewport of the camera on its own object, a full-width band centred vertically;
// heights are fractions of the screen. Without a camera nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"

namespace legacy_ui {

class TweenCameraHeight : public Tweener {
  public:
    float beginHeight = 0.0f;
    float endHeight = 0.0f;
    /// Taken from the own object when the component wakes.
    engine::Ref<ITweenCamera> targetCamera;

  protected:
    void Awake() override;
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenCameraHeight".
void DescribeType(lang::TypeBuilder<TweenCameraHeight>& t);

}  // namespace legacy_ui

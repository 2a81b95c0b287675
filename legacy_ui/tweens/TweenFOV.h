#pragma once
// Tweens the field of view of the camera on its own object; OnFovUpdate is raised every frame while it is
// enabled, also while its delay runs. Without a camera nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"

namespace legacy_ui {

class TweenFOV : public Tweener {
  public:
    /// Degrees.
    float beginFOV = 0.0f;
    float endFOV = 0.0f;
    /// Taken from the own object when the component wakes.
    engine::Ref<ITweenCamera> targetCamera;

    /// Raised first in every frame step. Safe to add and remove from any thread.
    lang::Event<>& OnFovUpdate() { return onFovUpdate_; }

  protected:
    void Awake() override;
    void Update() override;
    void TweenUpdateRuntime(float eased, bool isFinished) override;

  private:
    lang::Event<> onFovUpdate_;
};

/// "LegacyUI.TweenFOV".
void DescribeType(lang::TypeBuilder<TweenFOV>& t);

}  // namespace legacy_ui

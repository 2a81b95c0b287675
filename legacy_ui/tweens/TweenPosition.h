#pragma once
// Tweens the local position of its own object. Positions are authored for the base screen: unless
// useAbsolutePosValues is set, they are converted once when the component wakes (scaled to the working
// screen with needRecalculatePositions, else doubled in x and y on a high-density display).

#include "legacy_ui/tweens/Tweener.h"
#include "platform/engine/math/Vector3.h"

namespace legacy_ui {

class TweenPosition : public Tweener {
  public:
    engine::Vector3 beginPosition = engine::Vector3::zero;
    engine::Vector3 endPosition = engine::Vector3::one;
    /// Use the positions as stored.
    bool useAbsolutePosValues = false;
    /// Scale the positions by the screen's width and height factors instead of the density doubling.
    bool needRecalculatePositions = false;

    /// Moves `object` from its local position to `position` in `duration` seconds, from the next frame on.
    static TweenPosition* SetPosition(engine::GameObject* object, const engine::Vector3& position,
                                      float duration);

  protected:
    /// Converts the positions, then the base wake (so a begin state at start uses the converted values).
    void Awake() override;
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenPosition".
void DescribeType(lang::TypeBuilder<TweenPosition>& t);

}  // namespace legacy_ui

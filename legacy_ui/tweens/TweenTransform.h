#pragma once
// Moves its own object in world space between two transforms: position blended, rotation blended through
// Euler angles (or held at the begin transform's). The starter makes the moving transform its own begin,
// so each step covers the eased fraction of the remaining way and arrives when the progress reaches 1.
// Without both transforms nothing moves.

#include "legacy_ui/tweens/Tweener.h"

namespace legacy_ui {

class TweenTransform : public Tweener {
  public:
    /// Keep the world z the object had before each step.
    bool ignoreZ = false;
    /// Hold the begin transform's world rotation.
    bool ignoreRotation = false;
    engine::Ref<engine::Transform> beginTransform;
    engine::Ref<engine::Transform> endTransform;

    /// Moves `object` onto `transform` in `duration` seconds, from the next frame on.
    static TweenTransform* SetTransform(engine::GameObject* object, engine::Transform* transform,
                                        float duration);

  protected:
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenTransform".
void DescribeType(lang::TypeBuilder<TweenTransform>& t);

}  // namespace legacy_ui

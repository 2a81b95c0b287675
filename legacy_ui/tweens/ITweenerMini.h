#pragma once
// What the show-and-hide control needs of a tween: its rest states and how to reach them.

#include "legacy_ui/tweens/ITweener.h"

namespace legacy_ui {

class ITweenerMini {
  public:
    virtual ~ITweenerMini() = default;

    /// At rest (disabled) at progress 0.
    virtual bool IsBeginStateSet() const = 0;
    /// At rest (disabled) at progress 1.
    virtual bool IsEndStateSet() const = 0;
    /// Runs back to the begin state after `delay` seconds and then calls `callback` (replacing every
    /// finish callback); on an inactive object it jumps there and calls `callback` at once.
    virtual void SetBeginState(float delay, const TweenCallback& callback) = 0;
    /// The same toward the end state.
    virtual void SetEndState(float delay, const TweenCallback& callback) = 0;
    /// Jump to a state at once; the enabled flag is left alone.
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;
};

/// "LegacyUI.ITweenerMini".
void DescribeType(lang::TypeBuilder<ITweenerMini>& t);

}  // namespace legacy_ui

#pragma once
// Small value types the game's parts share.
//
// SimpleTimer: a countdown ticked by its owner (CustomUpdate once a frame with the frame's time). It runs its
// callback once when the remaining time reaches zero or drops below it, and then rests at 0. A duration of 0
// runs the callback at once, inside ResetTimer (and so inside the constructor). Main thread.

#include "platform/lang/Delegate.h"

namespace game {

struct HelperTypes {
    class SimpleTimer {
      public:
        using Callback = lang::Delegate<void()>;

        SimpleTimer(float duration, Callback callback);

        /// Starts over with `duration` seconds and `callback` (may be empty). A duration that is 0 by the
        /// engine's approximate comparison runs the callback now and leaves RemainingTime at it.
        void ResetTimer(float duration, Callback callback);
        /// Counts `delta` seconds down; nothing once the time is out.
        void CustomUpdate(float delta);

        float RemainingTime = 0.0f;
        Callback callback;
    };
};

}  // namespace game

#pragma once
// One finger on the screen, as Input::GetTouch reports it for the current frame.

#include "platform/engine/math/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began = 0,       ///< put down this frame
    Moved = 1,       ///< moved this frame
    Stationary = 2,  ///< down, not moved this frame
    Ended = 3,       ///< lifted this frame
    Canceled = 4,    ///< taken away by the system this frame
};

struct Touch {
    int fingerId = 0;
    /// Screen pixels, origin at the bottom left.
    Vector2 position;
    /// Movement since the last frame, in pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine

#pragma once
// The screen's safe area (Screen::SafeArea, a setting) as canvas anchors: a rectangle anchored to these
// fractions of a full-screen canvas keeps clear of notches and rounded corners.

#include "platform/engine/math/Vector2.h"

namespace engine {

class RectTransform;

class SafeArea {
  public:
    /// The safe area's lower-left corner as a fraction of the screen.
    static Vector2 AnchorMin();
    /// Its upper-right corner as a fraction of the screen.
    static Vector2 AnchorMax();
    /// The share of the screen's height above the safe area (0 when it reaches the top).
    static float TopInsetRatio();
    /// Anchors `rect` to the safe area with no offsets. Throws ArgumentNullException for null.
    static void Fit(RectTransform* rect);
};

}  // namespace engine

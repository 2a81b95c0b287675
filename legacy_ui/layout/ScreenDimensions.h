#pragma once
// The legacy interface's working screen size, from the device's pixel size: the reference long side is 2272,
// halved on normal-density displays, a little larger on tall phones, always even. Computed afresh at every
// read from the engine's screen and the display density (ToolkitDisplay::IsRetina).

#include "platform/engine/Vector2.h"

namespace legacy_ui {

class ScreenDimensions {
public:
    /// The reference screen, in pixels; its longer side is the reference long side.
    static constexpr engine::Vector2 ANDROID_REFERENCE_SCREEN{2272.0f, 1280.0f};
    /// A screen whose long side is at least this many times its short side is tall.
    static constexpr float ANDROID_DOWNSCALE_RATIO = 1.9f;
    /// Tall screens are scaled up by this much.
    static constexpr float ANDROID_DOWNSCALE_MULTIPLIER = 1.1f;

    /// Working width and height: even whole numbers.
    static int Width();
    static int Height();
    /// Reference long side over the screen's long side, times ANDROID_DOWNSCALE_MULTIPLIER when tall.
    static float AndroidScreenMultiplier();
    static bool IsAndroidDeviceTall();
};

}  // namespace legacy_ui

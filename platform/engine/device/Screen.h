#pragma once
// The phone screen the engine reports. It is a setting, never read from the monitor: the desktop window
// shows it scaled, and tests pin it.

#include <optional>

#include "platform/engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct ScreenSettings {
    int width = 1080;   ///< pixels
    int height = 1920;  ///< pixels
    float dpi = 420.0f;
    std::optional<Rect> safeArea;  ///< in pixels; none means the whole screen
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

class Screen {
  public:
    static int Width();
    static int Height();
    static float Dpi();
    /// The area not covered by notches and rounded corners, in pixels.
    static Rect SafeArea();
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    /// Replaces every setting (the engine applies its settings when it is created). Main thread.
    /// Throws ArgumentOutOfRangeException for a width or height below 1 or a dpi of 0 or less.
    static void Configure(const ScreenSettings& settings);
    static const ScreenSettings& Settings();
};

}  // namespace engine

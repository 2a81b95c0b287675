#pragma once
// The on-screen size of the platform's static splash image, by the scaling mode the application's manifest
// records: 0 keeps the pixel size and only shrinks to fit, 1 fits inside the screen, 2 covers it.
#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace framework {

class SplashHelperUtility {
  public:
    /// On the engine's screen.
    static engine::Vector2 CalculateSplashSize(engine::Vector2 textureSize, int32_t splashType = 0);
    /// On a screen of `screenSize` pixels. Another mode throws lang::NotImplementedException
    /// "Splash type with value {0} not implemented!". A texture with a side of 0 has no size: (0, 0).
    static engine::Vector2 CalculateSplashSize(engine::Vector2 textureSize, engine::Vector2 screenSize,
                                               int32_t splashType);
};

}  // namespace framework

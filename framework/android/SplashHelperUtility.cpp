/*
 * Scales a texture to the screen by dividing both sides by one common ratio, which keeps its
 * proportions. The shorter overload supplies the engine's screen size.
 */
#include "framework/android/SplashHelperUtility.h"

#include <algorithm>
#include <string>

#include "platform/engine/device/Screen.h"
#include "platform/lang/Exceptions.h"

namespace framework {

engine::Vector2 SplashHelperUtility::CalculateSplashSize(engine::Vector2 textureSize, int32_t splashType) {
    return CalculateSplashSize(textureSize,
                               engine::Vector2(static_cast<float>(engine::Screen::Width()),
                                               static_cast<float>(engine::Screen::Height())),
                               splashType);
}

engine::Vector2 SplashHelperUtility::CalculateSplashSize(engine::Vector2 textureSize,
                                                         engine::Vector2 screenSize, int32_t splashType) {
    // A ratio above 1 means the texture is larger than the screen on that axis.
    float widthRatio = textureSize.x / screenSize.x;
    float heightRatio = textureSize.y / screenSize.y;
    float ratio = 1.0f;
    switch (splashType) {
        case 0:
            // The 1.0f prevents enlarging: on a 1000x1000 screen 2000x1000 becomes 1000x500, while
            // 500x250 stays as it is.
            ratio = std::max({widthRatio, heightRatio, 1.0f});
            break;
        case 1:
            // 500x250 on 1000x1000 gives max(0.5, 0.25) = 0.5, so 1000x500.
            ratio = std::max(widthRatio, heightRatio);
            break;
        case 2:
            // The same texture gives 0.25, so 2000x1000, overflowing the width.
            ratio = std::min(widthRatio, heightRatio);
            break;
        default:
            // Thrown before the texture size is checked, so an unknown mode fails even for an
            // empty texture.
            throw lang::NotImplementedException("Splash type with value " + std::to_string(splashType) +
                                                " not implemented!");
    }
    // An image without pixels is no image: it has no size (rather than a division by zero).
    if (!(textureSize.x > 0.0f) || !(textureSize.y > 0.0f)) return engine::Vector2();
    return engine::Vector2(textureSize.x / ratio, textureSize.y / ratio);
}

}  // namespace framework

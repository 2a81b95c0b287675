/*
 * Maps a pixel to the world by scaling it to -1..1 around the camera's position.
 */
#include "platform/engine/input/OrthographicPointerCamera.h"

#include "platform/engine/device/Screen.h"

namespace engine {

Vector2 OrthographicPointerCamera::ScreenToWorld(Vector2 screenPosition) const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // On a 1080 by 1920 screen with size 5, halfWidth is 2.8125.
    float halfHeight = orthographicSize, halfWidth = orthographicSize * w / h;
    return {position.x + (screenPosition.x / w * 2.0f - 1.0f) * halfWidth,
            position.y + (screenPosition.y / h * 2.0f - 1.0f) * halfHeight};
}

}  // namespace engine

#pragma once
// Pixel checks of a drawn frame for the screenshot tests: whether a colour shows near a screen point.

#include <cstdlib>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Texture2D.h"

namespace game::testing {

/// Whether some pixel within `radius` of screen pixel (`x`, `y`) is within `tolerance` of `color` per
/// channel.
inline bool ShowsNear(const engine::Texture2D& image, float x, float y, engine::Color32 color, int radius,
                      int tolerance) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
            if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) continue;
            const engine::Color32 p = image.GetPixel32(px, py);
            if (std::abs(p.r - color.r) <= tolerance && std::abs(p.g - color.g) <= tolerance &&
                std::abs(p.b - color.b) <= tolerance)
                return true;
        }
    return false;
}

}  // namespace game::testing

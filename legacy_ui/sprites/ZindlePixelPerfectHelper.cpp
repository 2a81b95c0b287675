#include "legacy_ui/sprites/ZindlePixelPerfectHelper.h"

#include <cmath>
#include <numbers>

namespace legacy_ui {

float ZindlePixelPerfectHelper::CalculateScaleForPerspectiveCamera(float fov, float zdist) {
    return std::tan(fov * std::numbers::pi_v<float> / 180.0f / 2.0f) * zdist;
}

}  // namespace legacy_ui

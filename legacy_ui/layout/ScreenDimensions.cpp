/*
 * Turns the device's pixel size into the working size. One multiplier, taken from the long side,
 * scales both sides, so the proportions hold up to truncation and the step to even numbers.
 */
#include "legacy_ui/layout/ScreenDimensions.h"

#include <algorithm>

#include "legacy_ui/sprites/ZindleSystem.h"
#include "platform/engine/device/Screen.h"

namespace legacy_ui {

bool ScreenDimensions::IsAndroidDeviceTall() {
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    // Comparing short side to long side makes the answer independent of rotation: 1080 x 2340
    // gives 1080 * 1.9 = 2052 <= 2340, tall.
    return static_cast<float>(std::min(w, h)) * kDownscaleRatio <= static_cast<float>(std::max(w, h));
}

float ScreenDimensions::AndroidScreenMultiplier() {
    const int longSide = std::max(engine::Screen::Width(), engine::Screen::Height());
    float multiplier =
        static_cast<float>(std::max(kReferenceLongSide, kReferenceShortSide)) / static_cast<float>(longSide);
    if (IsAndroidDeviceTall()) multiplier *= kDownscaleMultiplier;
    return multiplier;
}

int ScreenDimensions::Width() {
    return Scaled(engine::Screen::Width());
}

int ScreenDimensions::Height() {
    return Scaled(engine::Screen::Height());
}

int ScreenDimensions::Scaled(int pixels) {
    const float density = ZindleSystem::IsRetina() ? 1.0f : 0.5f;
    int size = static_cast<int>(density * (AndroidScreenMultiplier() * static_cast<float>(pixels)));
    // At full density 1080 x 2340 has multiplier 2272 / 2340 * 1.1, about 1.068; 1080 becomes
    // 1153, then 1154.
    if (size % 2 != 0) ++size;
    return size;
}

}  // namespace legacy_ui

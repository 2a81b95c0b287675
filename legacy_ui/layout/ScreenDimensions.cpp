#include "legacy_ui/layout/ScreenDimensions.h"

#include <algorithm>

#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/engine/Screen.h"

namespace legacy_ui {

namespace {
int WorkingSide(int pixels) {
    const float density = ToolkitDisplay::IsRetina() ? 1.0f : 0.5f;
    int side = static_cast<int>(density * (ScreenDimensions::AndroidScreenMultiplier() * static_cast<float>(pixels)));
    if (side % 2 != 0) ++side;
    return side;
}
}  // namespace

bool ScreenDimensions::IsAndroidDeviceTall() {
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    return static_cast<float>(std::min(w, h)) * ANDROID_DOWNSCALE_RATIO <= static_cast<float>(std::max(w, h));
}

float ScreenDimensions::AndroidScreenMultiplier() {
    const float referenceLong = std::max(ANDROID_REFERENCE_SCREEN.x, ANDROID_REFERENCE_SCREEN.y);
    float multiplier = referenceLong / static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height()));
    if (IsAndroidDeviceTall()) multiplier *= ANDROID_DOWNSCALE_MULTIPLIER;
    return multiplier;
}

int ScreenDimensions::Width() { return WorkingSide(engine::Screen::Width()); }

int ScreenDimensions::Height() { return WorkingSide(engine::Screen::Height()); }

}  // namespace legacy_ui

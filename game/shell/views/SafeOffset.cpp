/*
 * Tells how much of a canvas's height, as a fraction, the unsafe strip at the top takes up, with
 * or without a banner, whose height depends on whether the device counts as a tablet.
 */
#include "game/shell/views/SafeOffset.h"

#include <cmath>

#include "platform/engine/device/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {
namespace {

// The two ratios share their form; `bannerPixels` is 0 without a banner.
float TopRatio(const engine::RectTransform& canvasRect, float bannerPixels) {
    float h = canvasRect.GetRect().height;
    float s = static_cast<float>(engine::Screen::Height());
    if (h <= 0.0f || s <= 0.0f) return 0.0f;
    engine::Rect safe = engine::Screen::SafeArea();
    float y = safe.y + safe.height;
    // On a screen 2000 high with a safe area from 100 to 1900, a canvas of 1000 gives (1000 - 950)
    // / 1000 = 0.05; a banner of 100 pixels adds 50 units and makes it 0.1.
    return (h - h * y / s + bannerPixels * h / s) / h;
}

}  // namespace

float SafeOffset::GetSafeTopRatio(const engine::RectTransform& canvasRect) {
    return TopRatio(canvasRect, 0.0f);
}

float SafeOffset::GetSafeTopWithBannerRatio(const engine::RectTransform& canvasRect) {
    return TopRatio(canvasRect, GetBannerheight());
}

float SafeOffset::GetBannerheight() {
    return isTablet() ? kTabletBannerHeight : kPhoneBannerHeight;
}

bool SafeOffset::isTablet() {
    if (DeviceDiagonalSizeInInches() <= kTabletMinDiagonalInches) return false;
    int w = engine::Screen::Width(), h = engine::Screen::Height();
    // Integer division: 1600 / 1200 is 1 and passes, 2400 / 1080 is 2 and does not.
    return w > 0 && h / w < 2;
}

float SafeOffset::DeviceDiagonalSizeInInches() {
    float dpi = engine::Screen::Dpi();
    float w = static_cast<float>(engine::Screen::Width()) / dpi;
    float h = static_cast<float>(engine::Screen::Height()) / dpi;
    // 1200 by 1600 pixels at 200 dpi is 6 by 8 inches, a diagonal of 10.
    return std::sqrt(w * w + h * h);
}

}  // namespace game

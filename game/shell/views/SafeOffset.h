#pragma once
// The safe-area and banner geometry that moves the top bars below notches and banners. The ratios are
// shares of a canvas rectangle's height that callers subtract from their top panel's upper anchor.
// Banner heights are screen pixels: 180 on phones, 100 on tablets. A tablet has a diagonal above 6.5 inches
// and a screen height over width, in whole numbers, below 2. Main thread.

namespace engine {
class RectTransform;
}

namespace game {

class SafeOffset {
  public:
    static constexpr float kPhoneBannerHeight = 180.0f;
    static constexpr float kTabletBannerHeight = 100.0f;
    static constexpr float kTabletMinDiagonalInches = 6.5f;

    /// The share of the screen above the safe area: (H - H * Y / S) / H, H the rectangle's height, S the
    /// screen height and Y the safe area's upper edge in pixels. 0 for a rectangle without height.
    static float GetSafeTopRatio(const engine::RectTransform& canvasRect);
    /// The same plus the banner's share (its height in pixels times H / S).
    static float GetSafeTopWithBannerRatio(const engine::RectTransform& canvasRect);
    static float GetBannerheight();
    static bool isTablet();
    static float DeviceDiagonalSizeInInches();
};

}  // namespace game

#pragma once
// The legacy interface's working screen size: the device's pixel size scaled so that its long side is
// the reference 2272 (10% more on tall phones), halved on normal-density displays, each side made even.
// Computed afresh from engine::Screen at every read. Main thread.

namespace legacy_ui {

class ScreenDimensions {
  public:
    /// The reference screen (long side, short side).
    static constexpr int kReferenceLongSide = 2272;
    static constexpr int kReferenceShortSide = 1280;
    /// A screen whose long side is at least this many times its short side is tall.
    static constexpr float kDownscaleRatio = 1.9f;
    /// Extra scale of tall screens.
    static constexpr float kDownscaleMultiplier = 1.1f;

    static int Width();
    static int Height();
    /// Reference long side over the screen's long side, times kDownscaleMultiplier when tall.
    static float AndroidScreenMultiplier();
    static bool IsAndroidDeviceTall();

  private:
    static int Scaled(int pixels);
};

}  // namespace legacy_ui

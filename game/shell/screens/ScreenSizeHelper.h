#pragma once
// The screen's size in pixels, read on first use and kept for the rest of the run: later changes of the
// screen size are not followed. Main thread.

namespace game {

class ScreenSizeHelper {
  public:
    static int Height();
    static int Width();
    /// Forgets the kept values (tests; the engine's screen is pinned per test).
    static void Reset();

  private:
    static int ScreenHeight;
    static int ScreenWidth;
};

}  // namespace game

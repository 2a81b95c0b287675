#pragma once
// The platform's own rate-the-game prompt. Android offers none, so callers show their own dialog.
namespace framework {

class QroRatePopupManager {
  public:
    static constexpr bool IsAvalaiblePopUp() { return false; }
    /// Nothing to show on Android.
    static void ShowPopUp() {}
};

}  // namespace framework

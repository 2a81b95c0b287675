#pragma once
// The one way the screens ask for advertisements: rewarded videos, interstitials and the banner switch,
// through the game's advertising manager (found on first use once start-up registered it, then kept).
// Without the game's manager a video answers false and an interstitial answers at once. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "game/shell/advertising/CustomAdvertisingManager.h"

namespace game {

class AdvertisingHelper {
  public:
    /// The game's advertising manager, or null (before start-up registered it, or when the registered
    /// manager is another one).
    static std::shared_ptr<CustomAdvertisingManager> CachedAdvertisingManager();

    /// A rewarded video at `placement`; `callback` (may be empty) gets true only when it was watched to its
    /// reward. `reward` is accepted for the screens' sake and not used.
    static void ShowVideo(std::function<void(bool watched)> callback, const std::string& placement,
                          const std::string& reward = {});
    /// An interstitial at `placement`; `callback` (may be empty) runs once the request was answered.
    static void ShowInterstitial(const std::string& placement, std::function<void()> callback = {});
    /// The game's banner switch: one removal and one addition of its banner lock.
    static void ShowBanner();
    static void HideBanner();

  private:
    static void ResetStatics();
};

}  // namespace game

#pragma once
// The game's tunable experiment settings, one plain record with built-in defaults that nothing changes after
// construction, so the defaults are the values the game runs with. Two instances exist: start-up hands one to
// the advertising settings, which read its pacing values (the accessors of its base), and ABTest holds the
// other for the game's own code.

#include <string>

#include "platform/lang/Type.h"
#include "services/advertising/DefaultAdvertisingTestData.h"

namespace game {

class InGameAbTestData : public services::DefaultAdvertisingTestData {
  public:
    InGameAbTestData();

    /// "true": every weapon fires automatically while the tap is held.
    std::string autotap = "true";
    /// "easy" selects the easy level table.
    std::string difficulty = "normal";
    /// The coin shop's video item: offered at all; hidden when the coins needed exceed its reward; its reward
    /// multiplier (also the coin-bonus offer's); seconds before it is offered again.
    bool isVideoShopItemEnabled = true;
    bool isCoinsCheckForVideoShopItemEnabled = false;
    float videoShopItemRewardMultiplier = 2.0f;
    float videoShopItemShowingDelay = 30.0f;
    /// The intro story may be skipped.
    bool skipStory = true;
    /// Bonus multiplier of the offline income, cut to a whole number.
    float offlineRewardMultiplier = 10.0f;
    /// Frequency of the doubling-video offer after lost and won levels.
    int x2VideoFrequencyLoss = 1;
    int x2VideoFrequencyWin = 4;
    /// The in-level offers: cooldowns in seconds, whether the spawn timer runs while offers are blocked, the
    /// level they start at, the seconds before one spawns and how long one stays.
    float boosterCooldownPositive = 50.0f;
    float boosterCooldownNegative = 90.0f;
    bool boosterUseRealTime = false;
    int boosterUnlockLevel = 3;
    float boosterSpawnDelay = 2.0f;
    float boosterLifetime = 15.0f;

    // The advertising pacing (the accessors and fields of DefaultAdvertisingTestData): the banner above level
    // 5, interstitials above level 4 and after the result rather than before it; the rest as the framework's
    // defaults.
};

/// "Game.InGameAbTestData", the advertising pacing record (IInGameAdvertisingAbTestData).
void DescribeType(lang::TypeBuilder<InGameAbTestData>& t);

}  // namespace game

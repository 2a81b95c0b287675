#pragma once
// The rules of the rate prompt: after a won level that makes the player's level a multiple of 5 the prompt
// is allowed; the menu then shows the first prompt, or a following one, on such a level once a whole day has
// passed since the last one and the network is reachable. A date of the last prompt in the future (the
// clock was set back) is moved to now. The prompt itself is the game's rate dialog ("Game/GUI/DialogRateUs").
// Main thread.

#include <cstdint>
#include <string>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/Unit.h"
#include "platform/lang/DateTime.h"

namespace game {

class RateUs {
  public:
    static constexpr const char* WAS_RATED = "was_rated";
    static constexpr const char* LAST_SHOWED_RATE_DATE = "last_showed_rate_date";
    static constexpr const char* WAS_FIRST_RATE_POPUP_SHOWED = "was_first_rate_popup_showed";
    /// Prompts come on levels that are multiples of this.
    static constexpr uint32_t LevelSpan = 5;
    /// The game's page in the platform's store (by the application's identifier).
    static std::string RateUsURL();

    /// The rate dialog.
    static ResourceInstance<Unit<UnitResult>> Dialog;

    static bool WasRated();
    static void SetWasRated(bool value);
    /// The local time now minus one day when never stored.
    static lang::DateTime LastDateShow();
    static void SetLastDateShow(lang::DateTime value);
    static bool WasFirstPopUpShowed();
    static void SetWasFirstPopUpShowed(bool value);
    static bool IsAllowShowing() { return allowShowing_; }

    static void AllowToShow();
    static bool CanShowFirstPopUp(uint32_t level);
    static bool CanShowFollowingPopUp(uint32_t level);
    /// The first prompt: the game's dialog; the allowance is used up.
    static void ShowNativePopUp();
    /// A following prompt: the platform's own when it has one, else the game's dialog.
    static void ShowNativeOrTumbletPopUp();
    static void SetAsShowed();
    static void SetAsRated() { SetWasRated(true); }

  private:
    /// Moves a future LastDateShow to now (and stores the default when none was stored).
    static void FixLastDateShow();
    static bool DayPassedSinceLastShow();
    static void ShowDialog();
    static void EnsureReset();
    static void ResetStatics();

    static bool allowShowing_;
};

}  // namespace game

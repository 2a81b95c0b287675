#pragma once
// The rules of the rate prompt: after a won level that makes the player's level a multiple of 5 the prompt
// is allowed; the menu then shows the first prompt, or a following one, on such a level once a whole day has
// passed since the last one and the network is reachable. A date of the last prompt in the future (the
// clock was set back) is moved to now. The prompt itself is the game's rate dialog (UIRateUs). The store page
// is designer data at "Game/RateUs". Main thread.

#include <cstdint>
#include <string>

#include "game/core/util/ResourceAsset.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Type.h"

namespace game {

/// The designer's store page of the game.
class RateUsSettings final : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH = "Game/RateUs";
    /// An http or https address; empty: the platform store's page of the application's identifier.
    std::string rateUsURL;
};

class RateUs {
  public:
    static constexpr const char* WAS_RATED = "was_rated";
    static constexpr const char* LAST_SHOWED_RATE_DATE = "last_showed_rate_date";
    static constexpr const char* WAS_FIRST_RATE_POPUP_SHOWED = "was_first_rate_popup_showed";
    /// Prompts come on levels that are multiples of this.
    static constexpr uint32_t LevelSpan = 5;
    /// The game's page in the platform's store: the designer's, else the one of the application's identifier.
    static std::string RateUsURL();
    static ResourceAsset<RateUsSettings>& Settings();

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

    /// Forgets the allowance and the loaded settings, as a new process would (StaticState).
    static void ResetStatics();

  private:
    /// Moves a future LastDateShow to now (and stores the default when none was stored).
    static void FixLastDateShow();
    static bool DayPassedSinceLastShow();
    static void ShowDialog();
    static void EnsureReset();

    static bool allowShowing_;
};

/// "Game.RateUsSettings": rateUsURL.
void DescribeType(lang::TypeBuilder<RateUsSettings>& t);

}  // namespace game

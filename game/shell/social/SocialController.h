#pragma once
// The schedule and reward of the social prompt: coins for following one of the game's social links (the
// framework's promotion links). The prompt is offered at most four times in the life of an installation:
// first from the sixth level on, then 2, 5 and 10 days after the last accepted one, each time only a whole
// day after the last skip and after five levels counted since then (won boss levels do not count). The
// reward is the designer's multiplier of the prompt's index times the current weapon's power. Designer data
// at "Game/SocialController". Main thread.

#include <memory>
#include <vector>

#include "framework/social/QroPromoFetcherUnit.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Type.h"

namespace game {

class SocialController final : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH = "Game/SocialController";
    static constexpr const char* SOCIAL_POPUP_INDEX = "social_popup_index";
    static constexpr const char* LAST_SKIP_SOCIAL_DATE = "last_skip_social_date";
    static constexpr const char* LAST_ACCEPT_SOCIAL_DATE = "last_accept_social_date";

    /// The reward's multiplier by prompt index (at least four).
    std::vector<float> multipliers;

    /// The shipped settings, loaded on first use.
    static ResourceAsset<SocialController>& asset();

    static int PopUpIndexToPropose();
    static void SetPopUpIndexToPropose(int value);
    /// The local time now minus one day when never stored.
    static lang::DateTime LastDateSkip();
    static void SetLastDateSkip(lang::DateTime value);
    static lang::DateTime LastDateAccept();
    static void SetLastDateAccept(lang::DateTime value);
    /// Levels counted since the last answer (not stored; 0 at every start).
    static int MatchesExceptBossKill;

    /// The promotion links from the framework's settings; a future skip date is moved to now.
    static void Initialize();
    /// Counts a level once a whole day has passed since the last skip.
    static void TryIncerementMatchesForShowing();
    static bool IsAvailableToPropose();
    /// The link to offer now into `unit`; false without network, when nothing is due or the link is empty or
    /// not an http or https address.
    static bool CheckForAvailable(framework::QroPromoFetcherUnit& unit);
    static void TakeBonus();
    static void SkipBonus();
    static float GetCurrentCoins();

    /// Forgets the level count and the loaded settings, as a new process would (StaticState).
    static void ResetStatics();

  private:
    static int WholeDaysSince(lang::DateTime date);
};

/// "Game.SocialController": multipliers.
void DescribeType(lang::TypeBuilder<SocialController>& t);

}  // namespace game

/*
 * Paces the social offers and works out their reward. Matches are counted in memory, while the
 * offer index and the skip and accept dates are stored. CheckForAvailable tests these and fetches
 * a link; the prompt then calls TakeBonus or SkipBonus, and both restart the match count. The
 * index selects both the waiting time and the coin multiplier, so it moves on only when a bonus is
 * taken.
 */
#include "game/shell/social/SocialController.h"

#include <cmath>

#include "framework/social/QroPromoFetchManager.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "game/shell/social/SocialReachability.h"
#include "platform/android/LinkOpener.h"

namespace game {

int SocialController::MatchesExceptBossKill = 0;

namespace {

using framework::CustomPlayerPrefs;

lang::DateTime DayAgo() {
    return lang::DateTime::Now().AddDays(-1);
}

}  // namespace

// The first call creates the holder and registers ResetStatics, once each, through function-local
// statics.
ResourceAsset<SocialController>& SocialController::asset() {
    static ResourceAsset<SocialController> holder{PATH};
    static const bool registered = (framework::StaticState::Register(&SocialController::ResetStatics), true);
    (void)registered;
    return holder;
}

void SocialController::ResetStatics() {
    asset().Reset();
    MatchesExceptBossKill = 0;
}

int SocialController::PopUpIndexToPropose() {
    return CustomPlayerPrefs::GetInt(SOCIAL_POPUP_INDEX, 0);
}
void SocialController::SetPopUpIndexToPropose(int value) {
    CustomPlayerPrefs::SetInt(SOCIAL_POPUP_INDEX, value);
}
lang::DateTime SocialController::LastDateSkip() {
    // With nothing stored, the default counts as one whole day, so a player who never skipped is
    // not held back.
    return CustomPlayerPrefs::GetDateTime(LAST_SKIP_SOCIAL_DATE, DayAgo());
}
void SocialController::SetLastDateSkip(lang::DateTime value) {
    CustomPlayerPrefs::SetDateTime(LAST_SKIP_SOCIAL_DATE, value);
}
lang::DateTime SocialController::LastDateAccept() {
    return CustomPlayerPrefs::GetDateTime(LAST_ACCEPT_SOCIAL_DATE, DayAgo());
}
void SocialController::SetLastDateAccept(lang::DateTime value) {
    CustomPlayerPrefs::SetDateTime(LAST_ACCEPT_SOCIAL_DATE, value);
}

int SocialController::WholeDaysSince(lang::DateTime date) {
    return (lang::DateTime::Now() - date).Days();
}

void SocialController::Initialize() {
    (void)asset();
    framework::QroPromoFetchManager::Initialize();
    const lang::DateTime now = lang::DateTime::Now();
    const lang::DateTime skip = LastDateSkip();
    // Pulls a future skip date back to now, and stores the default when there was none. Otherwise
    // a clock set back would stop offers until that date came round again.
    SetLastDateSkip(now < skip ? now : skip);
}

void SocialController::TryIncerementMatchesForShowing() {
    // Matches played within a day of a skip are not counted, so the next offer needs that day and
    // then five more matches.
    if (WholeDaysSince(LastDateSkip()) >= 1) ++MatchesExceptBossKill;
}

bool SocialController::IsAvailableToPropose() {
    // Indexed by the offer index. Entry 0 is not read, because the first offer depends on the
    // level (5 or higher). At index 2, an accept 4 days ago fails as 4 < 5. After four accepted
    // offers the index is 4 and no more are made.
    static constexpr int kDaysAfterAccept[] = {0, 2, 5, 10};
    const int index = PopUpIndexToPropose();
    if (index == 0) {
        if (Player::Level() <= 4) return false;
    } else if (index >= 1 && index <= 3) {
        if (WholeDaysSince(LastDateAccept()) < kDaysAfterAccept[index]) return false;
    } else {
        return false;
    }
    return WholeDaysSince(LastDateSkip()) >= 1 && MatchesExceptBossKill > 4;
}

// Callers must go by the return value: `unit` is empty after a failed network or timing test, but
// still holds the fetched data when its link is refused.
bool SocialController::CheckForAvailable(framework::QroPromoFetcherUnit& unit) {
    unit = framework::QroPromoFetcherUnit{};
    if (!IsNetworkReachable() || !IsAvailableToPropose()) return false;
    unit = framework::QroPromoFetchManager::PromoFetcherActiveUnit(
        framework::QroPromoFetchManager::PLACEMENT_PERIODICAL_SHOW, framework::QroPromo::PriorityPromo);
    // Only a link that can be opened (http or https) is offered: the reward is paid as it opens.
    return !unit.promoURL.empty() && android::LinkOpener::IsOpenable(unit.promoURL);
}

void SocialController::TakeBonus() {
    framework::QroPromoFetchManager::VisitActiveUnit(
        framework::QroPromoVisitType::Opened, framework::QroPromoFetchManager::PLACEMENT_PERIODICAL_SHOW,
        framework::QroPromo::PriorityPromo);
    SetLastDateAccept(lang::DateTime::Now());
    MatchesExceptBossKill = 0;
    // Changes what GetCurrentCoins returns, so the reward must be read before this call.
    SetPopUpIndexToPropose(PopUpIndexToPropose() + 1);
}

// The index stays, so the same step and multiplier are offered again later.
void SocialController::SkipBonus() {
    SetLastDateSkip(lang::DateTime::Now());
    framework::QroPromoFetchManager::VisitActiveUnit(
        framework::QroPromoVisitType::Skipped, framework::QroPromoFetchManager::PLACEMENT_PERIODICAL_SHOW,
        framework::QroPromo::PriorityPromo);
    MatchesExceptBossKill = 0;
}

float SocialController::GetCurrentCoins() {
    std::shared_ptr<SocialController> settings = asset().Value();
    const int index = PopUpIndexToPropose();
    // Missing settings or an index outside the list give 0 coins. With multipliers {2, 3}, index 1
    // and weapon power 10 the result is 30.
    if (!settings || index < 0 || index >= static_cast<int>(settings->multipliers.size())) return 0.0f;
    return settings->multipliers[static_cast<size_t>(index)] *
           Arsenal::GetWeaponPower(Player::CurrentWeapon());
}

void DescribeType(lang::TypeBuilder<SocialController>& t) {
    t.Named("Game.SocialController")
        .Base<engine::ScriptableObject>()
        .Field("multipliers", &SocialController::multipliers);
}

}  // namespace game

/*
 * Decides when a rate prompt may appear and records that it did. Permission lives in memory in
 * allowShowing_, while the last date and the "first shown" and "rated" marks are stored in
 * CustomPlayerPrefs and outlast a restart. AllowToShow gives permission, a CanShow check tests it
 * with the level, date and network, and a Show method opens the prompt.
 */
#include "game/shell/social/RateUs.h"

#include "framework/android/QroRatePopupManager.h"
#include "framework/android/ReachabilityHandler.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "platform/engine/device/Application.h"

namespace game {

bool RateUs::allowShowing_ = false;
ResourceInstance<Unit<UnitResult>> RateUs::Dialog{"Game/GUI/DialogRateUs"};

namespace {

using framework::CustomPlayerPrefs;

// Not cleared by ResetStatics, so the reset is registered once however often EnsureReset runs.
bool g_resetRegistered = false;

bool IsOnline() {
    return framework::ReachabilityHandler::Instance().GetNetworkStatus() !=
           framework::NetworkStatus::NotReachable;
}

}  // namespace

void RateUs::ResetStatics() {
    allowShowing_ = false;
    Dialog.Reset();
}

std::string RateUs::RateUsURL() {
    return "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier();
}

bool RateUs::WasRated() {
    return CustomPlayerPrefs::GetBool(WAS_RATED, false);
}
void RateUs::SetWasRated(bool value) {
    CustomPlayerPrefs::SetBool(WAS_RATED, value);
}
lang::DateTime RateUs::LastDateShow() {
    return CustomPlayerPrefs::GetDateTime(LAST_SHOWED_RATE_DATE, lang::DateTime::Now().AddDays(-1));
}
void RateUs::SetLastDateShow(lang::DateTime value) {
    CustomPlayerPrefs::SetDateTime(LAST_SHOWED_RATE_DATE, value);
}
bool RateUs::WasFirstPopUpShowed() {
    return CustomPlayerPrefs::GetBool(WAS_FIRST_RATE_POPUP_SHOWED, false);
}
void RateUs::SetWasFirstPopUpShowed(bool value) {
    CustomPlayerPrefs::SetBool(WAS_FIRST_RATE_POPUP_SHOWED, value);
}

void RateUs::EnsureReset() {
    if (g_resetRegistered) return;
    g_resetRegistered = true;
    framework::StaticState::Register(&RateUs::ResetStatics);
}

void RateUs::AllowToShow() {
    EnsureReset();
    allowShowing_ = true;
}

void RateUs::FixLastDateShow() {
    EnsureReset();
    const lang::DateTime now = lang::DateTime::Now();
    const lang::DateTime last = LastDateShow();
    // A future date would make the elapsed time negative and block prompts until the clock caught
    // up. Storing the default also pins it; unsaved, it would move along with the clock.
    SetLastDateShow(now < last ? now : last);
}

bool RateUs::DayPassedSinceLastShow() {
    // Counts whole days: 23 hours give 0, 25 hours give 1.
    return (lang::DateTime::Now() - LastDateShow()).Days() >= 1;
}

// Differs from CanShowFollowingPopUp in the "first shown" mark, so the two cannot both hold. Level
// 10 passes the span test, 12 does not.
bool RateUs::CanShowFirstPopUp(uint32_t level) {
    FixLastDateShow();
    if (!allowShowing_) return false;
    return level % LevelSpan == 0 && DayPassedSinceLastShow() && IsOnline() && !WasFirstPopUpShowed();
}

bool RateUs::CanShowFollowingPopUp(uint32_t level) {
    FixLastDateShow();
    if (level % LevelSpan != 0 || !allowShowing_ || !DayPassedSinceLastShow()) return false;
    return IsOnline() && WasFirstPopUpShowed();
}

void RateUs::ShowDialog() {
    if (Unit<UnitResult>* dialog = Dialog.Instance()) dialog->Show(nullptr, nullptr);
}

void RateUs::ShowNativePopUp() {
    ShowDialog();
    // Permission is spent, so both checks fail until the next AllowToShow.
    allowShowing_ = false;
}

void RateUs::ShowNativeOrTumbletPopUp() {
    if (framework::QroRatePopupManager::IsAvalaiblePopUp()) {
        framework::QroRatePopupManager::ShowPopUp();
        SetAsShowed();
        return;
    }
    ShowDialog();
}

void RateUs::SetAsShowed() {
    SetLastDateShow(lang::DateTime::Now());
    SetWasFirstPopUpShowed(true);
}

}  // namespace game

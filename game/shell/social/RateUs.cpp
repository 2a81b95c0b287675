#include "game/shell/social/RateUs.h"

#include "framework/android/QroRatePopupManager.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "game/shell/screens/UIRateUs.h"
#include "game/shell/social/SocialReachability.h"
#include "platform/engine/device/Application.h"

namespace game {

bool RateUs::allowShowing_ = false;

namespace {

using framework::CustomPlayerPrefs;

bool g_resetRegistered = false;

}  // namespace

void RateUs::ResetStatics() {
    allowShowing_ = false;
    Settings().Reset();
}

ResourceAsset<RateUsSettings>& RateUs::Settings() {
    static ResourceAsset<RateUsSettings> holder{RateUsSettings::PATH};
    return holder;
}

std::string RateUs::RateUsURL() {
    if (std::shared_ptr<RateUsSettings> settings = Settings().Value();
        settings && !settings->rateUsURL.empty())
        return settings->rateUsURL;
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
    SetLastDateShow(now < last ? now : last);
}

bool RateUs::DayPassedSinceLastShow() {
    return (lang::DateTime::Now() - LastDateShow()).Days() >= 1;
}

bool RateUs::CanShowFirstPopUp(uint32_t level) {
    FixLastDateShow();
    if (!allowShowing_) return false;
    return level % LevelSpan == 0 && DayPassedSinceLastShow() && IsNetworkReachable() &&
           !WasFirstPopUpShowed();
}

bool RateUs::CanShowFollowingPopUp(uint32_t level) {
    FixLastDateShow();
    if (level % LevelSpan != 0 || !allowShowing_ || !DayPassedSinceLastShow()) return false;
    return IsNetworkReachable() && WasFirstPopUpShowed();
}

void RateUs::ShowDialog() {
    if (UIRateUs* dialog = UIRateUs::Template.Instance()) dialog->Show(nullptr, nullptr);
}

void RateUs::ShowNativePopUp() {
    ShowDialog();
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

void DescribeType(lang::TypeBuilder<RateUsSettings>& t) {
    t.Named("Game.RateUsSettings")
        .Base<engine::ScriptableObject>()
        .Field("rateUsURL", &RateUsSettings::rateUsURL);
}

}  // namespace game

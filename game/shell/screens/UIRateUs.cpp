/*
 * Drives the rate prompt, where only a successfully opened page leads from the rate button to
 * SetAsRated and Hide. Either failure shows an information dialog and returns with hiding_ still
 * false, so the player can try again or close. Show clears hiding_ for the next round.
 */
#include "game/shell/screens/UIRateUs.h"

#include "game/shell/screens/DialogParts.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/social/RateUs.h"
#include "game/shell/social/SocialReachability.h"
#include "platform/android/LinkOpener.h"

namespace game {

ResourceInstance<UIRateUs> UIRateUs::Template{"Game/GUI/DialogRateUs"};

namespace {

void ShowInfo(UIInfo::Type type) {
    if (UIInfo* info = UIInfo::Template.Instance()) info->Show(type, nullptr);
}

}  // namespace

void UIRateUs::Wire(bool add) {
    dialog::Wire(buttonRate, this, &UIRateUs::Rate, add);
    dialog::Wire(buttonClose, this, &UIRateUs::Close, add);
}

void UIRateUs::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    Wire(true);
}

void UIRateUs::OnDestroy() {
    Wire(false);
}

void UIRateUs::Show(HidedCallback onHided, ShowedCallback onShowed) {
    hiding_ = false;
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    dialog::PlayBackdrop(tweenColor, durationShow, true);
    RateUs::SetAsShowed();
}

void UIRateUs::Rate() {
    // Needed before the work below, since a press during the slide-out would open the page a
    // second time.
    if (hiding_) return;
    if (!IsNetworkReachable()) {
        ShowInfo(UIInfo::Type::NoInternet);
        return;
    }
    // Only an http or https page is opened, and never through a shell; a page that cannot be opened does
    // not count as rated.
    if (!android::LinkOpener::Open(RateUs::RateUsURL())) {
        ShowInfo(UIInfo::Type::SomethingWrong);
        return;
    }
    RateUs::SetAsRated();
    Hide(UnitResult());
}

void UIRateUs::Close() {
    // Needs no check of its own: Hide ignores repeated calls, and nothing happens here before it.
    Hide(UnitResult());
}

void UIRateUs::Hide(const UnitResult& result) {
    if (hiding_) return;
    // Set ahead of the base call, so a Hide made from within it returns at the check above.
    hiding_ = true;
    UITweensUnit<UnitResult>::Hide(result);
    dialog::PlayBackdrop(tweenColor, durationHide, false);
}

void DescribeType(lang::TypeBuilder<UIRateUs>& t) {
    t.Named("Game.UIRateUs")
        .Base<UITweensUnit<UnitResult>>()
        .Field("tweenColor", &UIRateUs::tweenColor)
        .Field("buttonRate", &UIRateUs::buttonRate)
        .Field("buttonClose", &UIRateUs::buttonClose);
}

}  // namespace game

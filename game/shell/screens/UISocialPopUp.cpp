/*
 * Fills the social prompt from a promo unit and turns the player's choice into a paid or a skipped
 * bonus. Show(unit) stores the link and type, then calls the two-callback Show to slide in.
 * ClaimBonus and ClosePopUp report to SocialController and both end in Hide, whose hiding_ flag
 * lets one choice count per showing.
 */
#include "game/shell/screens/UISocialPopUp.h"

#include <cmath>

#include "framework/localisation/Localizator.h"
#include "game/core/profile/Player.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/screens/DialogParts.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/social/SocialController.h"
#include "game/shell/social/SocialReachability.h"
#include "platform/android/LinkOpener.h"

namespace game {

ResourceInstance<UISocialPopUp> UISocialPopUp::Template{"Game/GUI/DialogSocial"};

// Both offer buttons lead to the same claim; the link type only decides which group of objects is
// visible.
void UISocialPopUp::Wire(bool add) {
    dialog::Wire(buttonSubscribe, this, &UISocialPopUp::ClaimBonus, add);
    dialog::Wire(buttonLike, this, &UISocialPopUp::ClaimBonus, add);
    dialog::Wire(closeBottun, this, &UISocialPopUp::ClosePopUp, add);
}

void UISocialPopUp::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    Wire(true);
}

void UISocialPopUp::OnDestroy() {
    Wire(false);
}

void UISocialPopUp::Show(const framework::QroPromoFetcherUnit& unit) {
    urlLink_ = unit.promoURL;
    type_ = unit.promoType;
    // Each group is switched on or off explicitly, since the same dialog is reused and may still
    // show the previous type.
    for (const auto& object : like) dialog::SetActive(object, type_ == framework::QroPromoType::Like);
    if (framework::Localizator* text = textLikeDesc.Get()) text->SetParams({SPRITE_TAG, SPRITE_TAG});
    for (const auto& object : subscribe)
        dialog::SetActive(object, type_ == framework::QroPromoType::Subscription);
    dialog::SetText(textCoins, "+" + FloatExtension::ToShortFormat(SocialController::GetCurrentCoins()));
    Show(nullptr, nullptr);
}

void UISocialPopUp::Show(HidedCallback onHided, ShowedCallback onShowed) {
    // Cleared on each opening; otherwise a reused dialog would ignore its buttons after the first
    // hide.
    hiding_ = false;
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    dialog::PlayBackdrop(tweenColor, durationShow, true);
}

void UISocialPopUp::ClaimBonus() {
    if (hiding_) return;
    if (IsNetworkReachable()) {
        // The amount must be read before TakeBonus, which moves the index on to the next
        // multiplier. With multiplier 2 and weapon power 6.4 the product is 12.8 and 12 coins are
        // paid.
        Player::AddCoins(std::trunc(SocialController::GetCurrentCoins()));
        SocialController::TakeBonus();
        android::LinkOpener::Open(urlLink_);
    } else if (UIInfo* info = UIInfo::Template.Instance()) {
        info->Show(UIInfo::Type::NoInternet, nullptr);
    }
    Hide(UnitResult());
}

void UISocialPopUp::ClosePopUp() {
    if (hiding_) return;
    SocialController::SkipBonus();
    Hide(UnitResult());
}

void UISocialPopUp::Hide(const UnitResult& result) {
    if (hiding_) return;
    // Set before the slides start and kept until the next Show, so a second press during the way
    // out neither pays again nor restarts the slides.
    hiding_ = true;
    UITweensUnit<UnitResult>::Hide(result);
    dialog::PlayBackdrop(tweenColor, durationHide, false);
}

void DescribeType(lang::TypeBuilder<UISocialPopUp>& t) {
    t.Named("Game.UISocialPopUp")
        .Base<UITweensUnit<UnitResult>>()
        .Field("tweenColor", &UISocialPopUp::tweenColor)
        .Field("like", &UISocialPopUp::like)
        .Field("subscribe", &UISocialPopUp::subscribe)
        .Field("buttonLike", &UISocialPopUp::buttonLike)
        .Field("buttonSubscribe", &UISocialPopUp::buttonSubscribe)
        .Field("closeBottun", &UISocialPopUp::closeBottun)
        .Field("textCoins", &UISocialPopUp::textCoins)
        .Field("textLikeDesc", &UISocialPopUp::textLikeDesc);
}

}  // namespace game

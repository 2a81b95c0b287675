/*
 * Shows what the offline bank is worth with and without a video, and pays one of the two. Show
 * reads the bank and fills the labels; Collect and CollectBonus each add the coins and then call
 * Hide, which empties the bank. The flag hiding_ ties them together: Show clears it, Hide sets it,
 * and both payment paths check it first.
 */
#include "game/shell/screens/UIOfflineReward.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/profile/Player.h"
#include "game/core/rewards/OfflineReward.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/screens/DialogParts.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/StringFormat.h"

namespace game {

ResourceInstance<UIOfflineReward> UIOfflineReward::Template{"Game/GUI/DialogOfflineReward"};

// A multiplier of 3 gives "X3".
std::string UIOfflineReward::MultiplierText(uint32_t multiplier) {
    return lang::Format(MULTIPLIER_FORMAT, multiplier);
}

// One list of buttons serves both adding and removing, so a button added here is also unwired on
// destroy.
void UIOfflineReward::Wire(bool add) {
    dialog::Wire(buttonCollect, this, &UIOfflineReward::Collect, add);
    dialog::Wire(buttonCollectBonus, this, &UIOfflineReward::CollectBonus, add);
}

void UIOfflineReward::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    Wire(true);
}

void UIOfflineReward::OnDestroy() {
    Wire(false);
}

void UIOfflineReward::Show(HidedCallback onHided, ShowedCallback onShowed) {
    // The same dialog object serves later showings. With the flag left over from the last hide,
    // both buttons and Hide itself would do nothing.
    hiding_ = false;
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    // Read once so that both amounts come from the same bank. With a bank of 150 and a bonus
    // multiplier of 5, the bonus button shows the short form of 750 and the label reads "X5".
    const float bank = OfflineReward::OfflineCoinsBank();
    const uint32_t bonus = OfflineReward::GetBonusMultiplier();
    dialog::SetText(textButtonCollect, FloatExtension::ToShortFormat(
                                           bank * static_cast<float>(OfflineReward::GetSimpleMultiplier())));
    dialog::SetText(textButtonCollectBonus, FloatExtension::ToShortFormat(bank * static_cast<float>(bonus)));
    dialog::SetText(coinsMultiplierForAdsText, MultiplierText(bonus));
    dialog::SetActive(redSimpleLabel, true);
    dialog::SetActive(purpleBonusLabel, true);
    // The last showing may have ended with a video still pending and the button switched off.
    dialog::SetInteractable(buttonCollectBonus, true);
    dialog::PlayBackdrop(tweenColor, durationShow, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(showClip, AudioType::Sound, 1.0f, 0.0f);
}

void UIOfflineReward::Collect() {
    if (hiding_) return;
    // The amount is taken before Hide, because Hide empties the bank.
    const float reward = OfflineReward::TakeOfflineReward();
    Player::AddCoins(reward * static_cast<float>(OfflineReward::GetSimpleMultiplier()));
    Hide(UnitResult());
}

void UIOfflineReward::CollectBonus() {
    if (hiding_) return;
    // Fixed at the press: the same amount is reported with the video request and paid after it,
    // even if the bank changes meanwhile.
    const float reward =
        OfflineReward::TakeOfflineReward() * static_cast<float>(OfflineReward::GetBonusMultiplier());
    // Stays off until the video answers, so one press makes one request. The plain button still
    // works in that time.
    dialog::SetInteractable(buttonCollectBonus, false);
    engine::Ref<UIOfflineReward> self = this;
    AdvertisingHelper::ShowVideo(
        [self, reward](bool watched) {
            UIOfflineReward* shown = self.Get();
            if (!shown) return;
            dialog::SetInteractable(shown->buttonCollectBonus, true);
            // If the plain collection was pressed while the video was pending, hiding_ is set and
            // the bonus is not paid on top.
            if (!watched || shown->hiding_) return;
            Player::AddCoins(reward);
            shown->Hide(UnitResult());
        },
        VIDEO_PLACEMENT, lang::NumberText::ToString(reward));
}

void UIOfflineReward::Hide(const UnitResult& result) {
    // Once per Show: the bank is paid and emptied once.
    if (hiding_) return;
    // Set before the base Hide, so that whatever it triggers already finds the dialog closing.
    hiding_ = true;
    UITweensUnit<UnitResult>::Hide(result);
    // Runs as the slide-out starts, not when it ends.
    OfflineReward::ResetOfflineCoinsBank();
    dialog::PlayBackdrop(tweenColor, durationHide, false);
}

// The flag hiding_ is runtime state that Show resets, so it is not registered.
void DescribeType(lang::TypeBuilder<UIOfflineReward>& t) {
    t.Named("Game.UIOfflineReward")
        .Base<UITweensUnit<UnitResult>>()
        .Field("tweenColor", &UIOfflineReward::tweenColor)
        .Field("showClip", &UIOfflineReward::showClip)
        .Field("buttonCollect", &UIOfflineReward::buttonCollect)
        .Field("textButtonCollect", &UIOfflineReward::textButtonCollect)
        .Field("buttonCollectBonus", &UIOfflineReward::buttonCollectBonus)
        .Field("textButtonCollectBonus", &UIOfflineReward::textButtonCollectBonus)
        .Field("redSimpleLabel", &UIOfflineReward::redSimpleLabel)
        .Field("purpleBonusLabel", &UIOfflineReward::purpleBonusLabel)
        .Field("coinsMultiplierForAdsText", &UIOfflineReward::coinsMultiplierForAdsText);
}

}  // namespace game

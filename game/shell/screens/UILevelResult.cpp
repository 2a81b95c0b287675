/*
 * Turns a finished arena result into the player's coins and progress. Show computes the result
 * coins once into resultCoins_, fills the labels from that value and picks the button layout;
 * Collect and CollectBonus later credit multiples of the same value and end in Hide. Hide does the
 * match's bookkeeping, and its hiding_ flag, cleared only by Show, makes later presses and late
 * video answers pay nothing. The level and the loss streak change at the very end of Hide, so the
 * video offer and the analytics work with the values from before this match.
 */
#include "game/shell/screens/UILevelResult.h"

#include <string>

#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/analytics/LevelLosses.h"
#include "game/core/analytics/Matches.h"
#include "game/core/analytics/MatchesPerSession.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/scenes/MatchInfo.h"
#include "game/shell/screens/ButtonHandlers.h"
#include "game/shell/social/RateUs.h"
#include "game/shell/social/SocialController.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/NumberText.h"

namespace game {

ResourceInstance<UILevelResult> UILevelResult::Template{"Game/GUI/DialogArenaResult"};

namespace {

void SetText(const engine::Ref<engine::Text>& text, float value) {
    if (engine::Text* target = text.Get()) target->SetText(FloatExtension::ToShortFormat(value, false));
}

std::string Text(float value) {
    return lang::NumberText::ToString(value);
}

}  // namespace

// On a win the offer comes every frequencyWin levels counted from level 1: with 3 that is levels
// 1, 4 and 7, and the last line adds level 2. On a loss it depends on the streak so far: with
// frequencyLoss 3, counts 0, 1 and 2 offer nothing and count 3, the fourth loss in a row, does. A
// frequency of zero turns its side off and keeps the modulo from dividing by zero.
bool UILevelResult::IsVideoOffer(bool win, uint32_t level, int frequencyWin, int frequencyLoss,
                                 int32_t losses) {
    // The signed 64-bit subtraction gives -1 for level 0, where unsigned arithmetic would wrap to
    // a huge number.
    if (win && frequencyWin != 0 && (static_cast<int64_t>(level) - 1) % frequencyWin == 0) return true;
    if (!win && frequencyLoss != 0 && losses != 0 && losses % frequencyLoss == 0) return true;
    return win && level == 2 && frequencyWin != 0;
}

// One table serves adding and removing, so OnDestroy takes off exactly what OnCreate put on.
void UILevelResult::Wire(bool add) {
    const ButtonHandler<UILevelResult> handlers[] = {{&buttonCollect, &UILevelResult::Collect},
                                                     {&buttonCollectBig, &UILevelResult::Collect},
                                                     {&buttonCollectBonus, &UILevelResult::CollectBonus}};
    WireButtons(this, handlers, add);
}

void UILevelResult::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    Wire(true);
}

void UILevelResult::OnDestroy() {
    Wire(false);
}

void UILevelResult::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void UILevelResult::SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* target = button.Get()) target->GetGameObject()->SetActive(active);
}

void UILevelResult::Show(const ArenaResult& result, HidedCallback onHided) {
    auto booster = CoinsBooster::asset().Value();
    Show(result, std::move(onHided), booster ? booster->CoinsMultiplier() : 1u);
}

void UILevelResult::Show(const ArenaResult& result, HidedCallback onHided, uint32_t coinsMultiplier) {
    arenaResult_ = result;
    hiding_ = false;
    // Scales the stored copy, so Result() reports it too: 100 coins with a multiplier of 2 and a
    // skill of 1.5 become 300.
    arenaResult_.Coins *= static_cast<float>(coinsMultiplier) * Player::GetBonusCoinsSkill();
    resultCoins_ = PlayerConfig::GetResultCoins(arenaResult_.Coins);
    const float R = resultCoins_;
    SetText(textCoinsBig, R * SIMPLE_MULTIPLIER);
    SetText(textButtonCollect, R * SIMPLE_MULTIPLIER);
    SetText(textButtonCollectBonus, R * VIDEO_MULTIPLIER);

    // Splits R into base and bonus by undoing the upgrade: with GetBonusCoins at 0.25 and R at
    // 500, the bonus is 500 * (1 - 1 / 1.25) = 100 and the base 400. At 0 the bonus is 0 and its
    // objects are hidden.
    const float bonus = R * (1.0f - 1.0f / (PlayerConfig::GetBonusCoins(Player::BonusCoinsLevel()) + 1.0f));
    SetText(textCoins, R - bonus);
    SetText(textBonusCoins, bonus);
    for (const auto& object : objectsBonusCoins) SetActive(object, bonus > 0.0f);

    const uint32_t level = Player::Level();
    if (level > 1) {
        auto ab = ABTest::GetInGameAbTestData();
        InGameAbTestData defaults;
        const InGameAbTestData& values = ab ? *ab : defaults;
        videoOffered_ = IsVideoOffer(arenaResult_.Win, level, values.x2VideoFrequencyWin,
                                     values.x2VideoFrequencyLoss, LevelLosses::Count());
        SetActive(buttonCollectBonus, videoOffered_);
        SetActive(buttonCollect, videoOffered_);
        SetActive(buttonCollectBig, !videoOffered_);
        SetActive(oneButtonLayout, !videoOffered_);
        SetActive(redSimpleLabel, false);
        SetActive(redBonusLabel, true);
        SetActive(purpleBonusLabel, true);
        SetActive(purpleBonusLabelBig, true);
    } else {
        // At level 1 there is no video, only the big collect button, even though IsVideoOffer
        // could accept a win there.
        videoOffered_ = false;
        SetActive(buttonCollectBonus, false);
        SetActive(buttonCollect, false);
        SetActive(redSimpleLabel, false);
        SetActive(redBonusLabel, false);
        SetActive(purpleBonusLabel, false);
        SetActive(purpleBonusLabelBig, true);
        SetActive(buttonCollectBig, true);
        SetActive(oneButtonLayout, true);
    }
    // CollectBonus turns this button off until its video answers; a new showing must not inherit
    // that state.
    if (engine::Button* bonusButton = buttonCollectBonus.Get()) bonusButton->SetInteractable(true);
    UITweensUnit<UnitResult>::Show(std::move(onHided), nullptr);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(showClip, AudioType::Sound, 1.0f, 0.0f);
}

void UILevelResult::Collect() {
    if (hiding_) return;
    Player::AddCoins(resultCoins_ * SIMPLE_MULTIPLIER);
    Hide(false);
}

void UILevelResult::CollectBonus() {
    if (hiding_) return;
    const float reward = resultCoins_ * VIDEO_MULTIPLIER;
    if (engine::Button* button = buttonCollectBonus.Get()) button->SetInteractable(false);
    // The answer can come when the dialog is gone or already leaving through Collect, so the
    // callback holds a Ref and checks hiding_ before it pays. Without that check both rewards
    // would be credited.
    engine::Ref<UILevelResult> self = this;
    AdvertisingHelper::ShowVideo(
        [self, reward](bool watched) {
            UILevelResult* dialog = self.Get();
            if (!dialog) return;
            if (engine::Button* button = dialog->buttonCollectBonus.Get()) button->SetInteractable(true);
            if (!watched || dialog->hiding_) return;
            Player::AddCoins(reward);
            dialog->Hide(true);
        },
        VIDEO_PLACEMENT, Text(reward));
}

void UILevelResult::Hide(bool wasVideoWatched) {
    // Once per Show: a second press while the dialog slides out must not raise the level again.
    if (hiding_) return;
    hiding_ = true;
    UITweensUnit<UnitResult>::Hide(UnitResult());
    Matches::Increment();
    MatchesPerSession::Increment();
    const float credited = resultCoins_ * (wasVideoWatched ? VIDEO_MULTIPLIER : SIMPLE_MULTIPLIER);
    const bool win = arenaResult_.Win;
    if (TutorialManager::IsShootTutorialPassed())
        GameAnalytics::SendMatchFinishEvent(MatchInfo::WeaponContentType(), Text(credited), win,
                                            std::to_string(Player::Level() + 1), MatchInfo::AmmunitionTotal(),
                                            Text(arenaResult_.MissedShells),
                                            Skins::GetKeyName(Player::CurrentSkin()));
    else
        GameAnalytics::FinishFirstTutorialEvent(Text(credited), Text(arenaResult_.MissedShells));
    // A win that brings the level to a multiple of LevelSpan is left to RateUs below. With a span
    // of 5, a win at level 4 skips the social counter here and, once UpLevel has run, allows the
    // rating prompt.
    if (!(win && (Player::Level() + 1) % RateUs::LevelSpan == 0))
        SocialController::TryIncerementMatchesForShowing();
    if (win) {
        Player::UpLevel();
        LevelLosses::Reset();
        if (Player::Level() % RateUs::LevelSpan == 0) RateUs::AllowToShow();
    } else {
        LevelLosses::Increase();
    }
}

// Result state such as resultCoins_ and hiding_ is not registered; Show sets it anew.
void DescribeType(lang::TypeBuilder<UILevelResult>& t) {
    t.Named("Game.UILevelResult")
        .Base<UITweensUnit<UnitResult>>()
        .Field("showClip", &UILevelResult::showClip)
        .Field("buttonCollectBig", &UILevelResult::buttonCollectBig)
        .Field("buttonCollect", &UILevelResult::buttonCollect)
        .Field("buttonCollectBonus", &UILevelResult::buttonCollectBonus)
        .Field("oneButtonLayout", &UILevelResult::oneButtonLayout)
        .Field("textCoinsBig", &UILevelResult::textCoinsBig)
        .Field("textButtonCollect", &UILevelResult::textButtonCollect)
        .Field("textButtonCollectBonus", &UILevelResult::textButtonCollectBonus)
        .Field("textCoins", &UILevelResult::textCoins)
        .Field("textBonusCoins", &UILevelResult::textBonusCoins)
        .Field("objectsBonusCoins", &UILevelResult::objectsBonusCoins)
        .Field("redSimpleLabel", &UILevelResult::redSimpleLabel)
        .Field("redBonusLabel", &UILevelResult::redBonusLabel)
        .Field("purpleBonusLabel", &UILevelResult::purpleBonusLabel)
        .Field("purpleBonusLabelBig", &UILevelResult::purpleBonusLabelBig);
}

}  // namespace game

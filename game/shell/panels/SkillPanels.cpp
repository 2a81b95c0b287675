/*
 * Runs the upgrade purchase that the skill panels share. SkillPanel holds the whole flow: wiring
 * the button, refreshing the texts and the button's look, and taking the coins. The derived panels
 * supply the widgets, price, description value and purchase through virtual methods. Coin changes
 * and finished purchases both lead back to Refresh, which reads everything anew from Player and
 * PlayerConfig, so the panels keep no copy of level or price.
 */
#include "game/shell/panels/SkillPanels.h"

#include "framework/localisation/TextLocalizator.h"
#include "game/core/audio/VibrationManager.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/menu/MultiImageButton.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace game {

// One event per panel class, shared by all its instances; the NeedShowMiniBank override picks the
// right one for the common Upgrade code.
lang::Event<float, std::string> SpeedPanel::OnNeedShowMiniBank;
lang::Event<float, std::string> BonusCoinsPanel::OnNeedShowMiniBank;
lang::Event<float, std::string> OfflinerewardPanel::OnNeedShowMiniBank;

void SkillPanel::Awake() {
    // UpgradeButton is virtual, so this is done in Awake and not in a constructor, where the
    // derived override could not be reached yet.
    if (engine::Button* button = UpgradeButton())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &SkillPanel::Upgrade));
    subscriptions_.Add(Player::OnChangeCoins().Subscribe(lang::Delegate<void()>(this, &SkillPanel::Refresh)));
}

void SkillPanel::Start() {
    Refresh();
}

void SkillPanel::OnDestroy() {
    subscriptions_.Clear();
    if (engine::Button* button = UpgradeButton())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &SkillPanel::Upgrade));
}

void SkillPanel::Refresh() {
    const float price = Price();
    if (framework::TextLocalizator* description = Description())
        description->SetParams({DescriptionArgument()});
    if (engine::Text* text = PriceText()) text->SetText(FloatExtension::ToShortFormat(price));
    if (engine::Button* button = UpgradeButton())
        if (auto* look = button->GetComponent<MultiImageButton>())
            look->Interactable(Player::Coins() >= price);
}

bool SkillPanel::NeedShowAlert() {
    // Exactly enough counts: at a price of 100, 100 coins raise the alert and 99 do not.
    return Player::Coins() >= Price();
}

void SkillPanel::Upgrade() {
    // Read once before paying, because BuyUpgrade moves on to the next level and Price would then
    // give another amount.
    const float price = Price();
    if (!Player::TryRemoveCoins(price)) {
        // The event carries the shortfall, not the price: at 500 with 320 coins held it raises
        // 180. Nothing has been bought at this point.
        NeedShowMiniBank().Raise(price - Player::Coins(), PLACEMENT);
        return;
    }
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->PlayVibration(buttonClickVibrationType);
    BuyUpgrade();
    // Needed although coin changes already refresh the panel: the new price and description depend
    // on the level, which changes only in BuyUpgrade, after the coins are taken.
    Refresh();
}

float SpeedPanel::Price() const {
    return PlayerConfig::GetSpeedUpgradePrice(Player::SpeedLevel());
}

std::string SpeedPanel::DescriptionArgument() const {
    return std::to_string(PlayerConfig::GetTextSpeed(Player::SpeedLevel()));
}

void SpeedPanel::BuyUpgrade() const {
    Player::BuySpeedUpgrade();
}

float BonusCoinsPanel::Price() const {
    return PlayerConfig::GetBonusCoinsUpgradePrice(Player::BonusCoinsLevel());
}

std::string BonusCoinsPanel::DescriptionArgument() const {
    // The cast drops any fraction, so the text shows a whole number.
    return std::to_string(static_cast<unsigned>(PlayerConfig::GetTextBonusCoins()));
}

void BonusCoinsPanel::BuyUpgrade() const {
    Player::BuyBonusCoinsUpgrade();
}

void BonusCoinsPanel::SetTutorialState() {
    // The tutorial's listener is added beside Upgrade, which Awake attached, so one press both
    // tries the purchase and ends the step. The step ends even when the coins do not suffice.
    tutorial_.Begin(buttonBonusCoins.Get(), tutorialHand.Get(),
                    lang::Delegate<void()>(this, &BonusCoinsPanel::SetNormalState));
}

void BonusCoinsPanel::SetNormalState() {
    // Removes this method from the button's listeners, so later presses only upgrade.
    tutorial_.End();
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(false);
    TutorialManager::ShowTapToStart();
    TutorialManager::SetIsUpgradeAbilityTutorialPassed(true);
}

void BonusCoinsPanel::OnDestroy() {
    // A panel destroyed in the middle of the step would otherwise leave its listener, bound to
    // this object, on the button. The tutorial is not marked as passed here. The base call is
    // still needed for the subscriptions and the upgrade listener.
    tutorial_.End();
    SkillPanel::OnDestroy();
}

float OfflinerewardPanel::Price() const {
    return PlayerConfig::GetOfflineRewardUpgradePrice(Player::OfflineRewardLevel());
}

std::string OfflinerewardPanel::DescriptionArgument() const {
    // The fraction is dropped as in the bonus-coins panel, with a wider integer type that leaves
    // room for larger amounts.
    return std::to_string(
        static_cast<long long>(PlayerConfig::GetTextBonusOfflineReward(Player::OfflineRewardLevel())));
}

void OfflinerewardPanel::BuyUpgrade() const {
    Player::BuyOfflineRewardUpgrade();
}

void DescribeType(lang::TypeBuilder<SkillPanel>& t) {
    // The vibration field is registered once here, and the derived panels take it in through Base.
    t.Named("Game.SkillPanel")
        .Base<MenuPlayerPanel>()
        .Field("buttonClickVibrationType", &SkillPanel::buttonClickVibrationType);
}

void DescribeType(lang::TypeBuilder<SpeedPanel>& t) {
    t.Named("Game.SpeedPanel")
        .Base<SkillPanel>()
        .Field("descSpeed", &SpeedPanel::descSpeed)
        .Field("buttonSpeed", &SpeedPanel::buttonSpeed)
        .Field("priceSpeed", &SpeedPanel::priceSpeed);
}

void DescribeType(lang::TypeBuilder<BonusCoinsPanel>& t) {
    t.Named("Game.BonusCoinsPanel")
        .Base<SkillPanel>()
        .Field("descBonusCoins", &BonusCoinsPanel::descBonusCoins)
        .Field("buttonBonusCoins", &BonusCoinsPanel::buttonBonusCoins)
        .Field("priceBonusCoins", &BonusCoinsPanel::priceBonusCoins)
        .Field("tutorialHand", &BonusCoinsPanel::tutorialHand);
}

void DescribeType(lang::TypeBuilder<OfflinerewardPanel>& t) {
    t.Named("Game.OfflinerewardPanel")
        .Base<SkillPanel>()
        .Field("descOfflineReward", &OfflinerewardPanel::descOfflineReward)
        .Field("buttonOfflineReward", &OfflinerewardPanel::buttonOfflineReward)
        .Field("priceOfflineReward", &OfflinerewardPanel::priceOfflineReward);
}

}  // namespace game

#pragma once
// The three skill panels of the menu's bottom bar, each one upgrade button that spends coins on a skill of
// the character: walking speed, the extra coins of every level result, the offline income. Each shows the
// skill's value in its description and the price of the next level; with too few coins a press asks for the
// coin shop with the amount missing. A successful upgrade vibrates. The bonus-coins panel hosts the second
// step of the menu's coins tutorial. Main thread.

#include <string>

#include "game/shell/menu/MenuPlayerPanel.h"
#include "game/shell/menu/TutorialHighlight.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace framework {
class TextLocalizator;
}

namespace game {

/// What the three panels share; each names its own fields.
class SkillPanel : public MenuPlayerPanel {
  public:
    static constexpr const char* PLACEMENT = "character_upgrade";

    sdk::HapticType buttonClickVibrationType = sdk::HapticType::LightImpact;

    void Refresh();
    bool NeedShowAlert() override;
    /// The upgrade button's handler.
    void Upgrade();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual framework::TextLocalizator* Description() const = 0;
    virtual engine::Button* UpgradeButton() const = 0;
    virtual engine::Text* PriceText() const = 0;
    /// The price of the next level.
    virtual float Price() const = 0;
    /// The description's one argument.
    virtual std::string DescriptionArgument() const = 0;
    virtual void BuyUpgrade() const = 0;
    virtual lang::Event<float, std::string>& NeedShowMiniBank() const = 0;

  private:
    lang::SubscriptionSet subscriptions_;
};

class SpeedPanel final : public SkillPanel {
  public:
    static lang::Event<float, std::string> OnNeedShowMiniBank;

    engine::Ref<framework::TextLocalizator> descSpeed;
    engine::Ref<engine::Button> buttonSpeed;
    engine::Ref<engine::Text> priceSpeed;

    void ButtonSpeed() { Upgrade(); }

  protected:
    framework::TextLocalizator* Description() const override { return descSpeed.Get(); }
    engine::Button* UpgradeButton() const override { return buttonSpeed.Get(); }
    engine::Text* PriceText() const override { return priceSpeed.Get(); }
    float Price() const override;
    std::string DescriptionArgument() const override;
    void BuyUpgrade() const override;
    lang::Event<float, std::string>& NeedShowMiniBank() const override { return OnNeedShowMiniBank; }
};

class BonusCoinsPanel final : public SkillPanel {
  public:
    static lang::Event<float, std::string> OnNeedShowMiniBank;

    engine::Ref<framework::TextLocalizator> descBonusCoins;
    engine::Ref<engine::Button> buttonBonusCoins;
    engine::Ref<engine::Text> priceBonusCoins;
    engine::Ref<engine::GameObject> tutorialHand;

    void ButtonBonusCoins() { Upgrade(); }
    /// The coins tutorial's second step: the upgrade button highlighted until pressed.
    void SetTutorialState() override;
    void SetNormalState();

  protected:
    void OnDestroy() override;
    framework::TextLocalizator* Description() const override { return descBonusCoins.Get(); }
    engine::Button* UpgradeButton() const override { return buttonBonusCoins.Get(); }
    engine::Text* PriceText() const override { return priceBonusCoins.Get(); }
    float Price() const override;
    std::string DescriptionArgument() const override;
    void BuyUpgrade() const override;
    lang::Event<float, std::string>& NeedShowMiniBank() const override { return OnNeedShowMiniBank; }

  private:
    TutorialButton tutorial_;
};

class OfflinerewardPanel final : public SkillPanel {
  public:
    static lang::Event<float, std::string> OnNeedShowMiniBank;

    engine::Ref<framework::TextLocalizator> descOfflineReward;
    engine::Ref<engine::Button> buttonOfflineReward;
    engine::Ref<engine::Text> priceOfflineReward;

    void ButtonOfflineReward() { Upgrade(); }

  protected:
    framework::TextLocalizator* Description() const override { return descOfflineReward.Get(); }
    engine::Button* UpgradeButton() const override { return buttonOfflineReward.Get(); }
    engine::Text* PriceText() const override { return priceOfflineReward.Get(); }
    float Price() const override;
    std::string DescriptionArgument() const override;
    void BuyUpgrade() const override;
    lang::Event<float, std::string>& NeedShowMiniBank() const override { return OnNeedShowMiniBank; }
};

/// "Game.SkillPanel", "Game.SpeedPanel", "Game.BonusCoinsPanel", "Game.OfflinerewardPanel".
void DescribeType(lang::TypeBuilder<SkillPanel>& t);
void DescribeType(lang::TypeBuilder<SpeedPanel>& t);
void DescribeType(lang::TypeBuilder<BonusCoinsPanel>& t);
void DescribeType(lang::TypeBuilder<OfflinerewardPanel>& t);

}  // namespace game

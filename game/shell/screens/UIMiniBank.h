#pragma once
// The coin shop: a fixed number of slots, each selling one coin pack for real money through the store (its
// price as the store gives it), or, when the offer is due, free coins for a rewarded video in the slots made
// for it. Which packs: the cheapest default packs that reach the next weapon's price with the largest default
// pack in the last slot; when too few reach it, the late-game packs, whose coins are multiples of that price.
// A purchase runs with input blocked and the loader shown until the store answers, whatever the answer. Each
// showing wires the slots afresh and each hiding unwires them, so a second opening never doubles a handler.
// Main thread.

#include <string>
#include <vector>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UIUnit.h"
#include "game/shell/store/IAPs.h"
#include "game/shell/store/Purchases.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace framework {
class TextLocalizator;
}

namespace legacy_ui {
class TweenScale;
}

namespace game {

class TweenImageColor;

class UIMiniBank : public UIUnit<UnitResult> {
  public:
    static ResourceInstance<UIMiniBank> Template;
    static constexpr const char* VIDEO_PLACEMENT = "MiniBank";

    struct Slot {
        engine::Ref<engine::Text> coins;
        engine::Ref<framework::TextLocalizator> freeCoins;
        engine::Ref<engine::Text> price;
        engine::Ref<engine::Button> buttonBuy;
        engine::Ref<engine::Image> videoImage;
    };

    engine::Ref<legacy_ui::TweenScale> tweenScale;
    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::Button> closeButton;
    std::vector<Slot> slots;

    /// Opens the shop for a player `neededCoins` short; `showedPlacement` only goes to analytics.
    void Show(float neededCoins, const std::string& showedPlacement, HidedCallback onHided = nullptr,
              ShowedCallback onShowed = nullptr);
    void Hide(const UnitResult& result) override;
    /// The close button.
    void Close();
    void TryBuy(IAPs::Name product);
    void OnDone(bool isBought);
    void TryShowVideo();
    float GetVideoRewardCoins() const;
    bool GetVideoShopItemAvailability(float neededCoins, float currentVideoReward) const;

    /// The packs shown, slot by slot, and whether they are the late-game ones.
    const std::vector<Purchases::Config>& PurchaseToPropose() const { return purchaseToPropose_; }
    bool IsLateGameConfig() const { return isLateGameConfig_; }
    bool IsVideoShopItemAvailable() const { return isVideoShopItemAvailable_; }

    /// The packs of `slotCount` slots for a next weapon of `nextWeaponPrice` (sets `lateGame`).
    static std::vector<Purchases::Config> ChoosePacks(const std::vector<Purchases::Config>& defaults,
                                                      const std::vector<Purchases::Config>& lateGame,
                                                      size_t slotCount, float nextWeaponPrice,
                                                      bool& isLateGame);

  protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void InitSlot(size_t i, bool isVideoShopItemAvailable);
    void InitVideoSlot(Slot& slot);
    void InitRealSlot(size_t i);
    void SetPrice(size_t i);
    void Wire(Slot& slot, lang::Delegate<void()> handler);
    void Unwire();
    void SetBuyButtonsInteractable(bool on);

    std::vector<Purchases::Config> purchaseToPropose_;
    std::vector<Purchases::Config> availablePurchases_;
    std::vector<IAPs::PriceCallback> priceRequests_;
    std::vector<lang::Delegate<void()>> buyListeners_;
    IAPs::Name purchaseToBuy_ = IAPs::Name::PackS;
    std::string placement_;
    float nextAvailableWeaponPrice_ = 0.0f;
    bool isLateGameConfig_ = false;
    bool isVideoShopItemAvailable_ = false;
};

/// "Game.UIMiniBank": the fields above; "Game.UIMiniBank+Slot".
void DescribeType(lang::TypeBuilder<UIMiniBank>& t);
void DescribeType(lang::TypeBuilder<UIMiniBank::Slot>& t);

}  // namespace game

/*
 * Runs the coin shop: Show picks the packs to propose, fills each slot with a pack or a rewarded
 * video and wires its button, and a press leads through the store or the ad to a credit of coins
 * and then Hide. Slots, proposed packs, price requests and button listeners are matched by index,
 * so they must change together. Unwire undoes one showing's wiring and has to run before the
 * proposed packs are replaced. A purchase turns input off until its answer arrives, and each path
 * of that answer turns it on again.
 */
#include "game/shell/screens/UIMiniBank.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/localisation/TextLocalizator.h"
#include "framework/util/FloatExtension.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/profile/Player.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/screens/EventSystemController.h"
#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/screens/UILoader.h"
#include "game/shell/screens/UIScaler.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"
#include "platform/lang/NumberText.h"

namespace game {

ResourceInstance<UIMiniBank> UIMiniBank::Template{"Game/GUI/DialogShop"};

namespace {

// Equal within a millionth of the larger magnitude, with a tiny absolute floor. Against 0 the
// relative part can't be met, so only values below eight times the smallest normal float count as
// zero.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}

std::vector<Purchases::Config> SortedBy(std::vector<Purchases::Config> packs, bool ascending) {
    std::stable_sort(packs.begin(), packs.end(),
                     [ascending](const Purchases::Config& a, const Purchases::Config& b) {
                         return ascending ? a.coins < b.coins : a.coins > b.coins;
                     });
    return packs;
}

}  // namespace

// Default packs that reach the next weapon's price, free coins included, are taken smallest first,
// and the last slot then goes to the largest default pack. With three slots, a price of 500 and
// packs of 100, 600, 1000, 2000 and 5000 coins, the shop proposes 600, 1000 and 5000. If too few
// packs reach the price, the largest late-game packs are used instead, in ascending order, and
// isLateGame tells the caller that their amounts are multiples of the weapon price.
std::vector<Purchases::Config> UIMiniBank::ChoosePacks(const std::vector<Purchases::Config>& defaults,
                                                       const std::vector<Purchases::Config>& lateGame,
                                                       size_t slotCount, float nextWeaponPrice,
                                                       bool& isLateGame) {
    std::vector<Purchases::Config> reaching;
    for (const Purchases::Config& pack : defaults)
        if (pack.coins + pack.freeCoins >= nextWeaponPrice) reaching.push_back(pack);
    reaching = SortedBy(std::move(reaching), true);
    if (slotCount > 0 && reaching.size() >= slotCount) {
        reaching.resize(slotCount);
        auto largest = std::max_element(
            defaults.begin(), defaults.end(),
            [](const Purchases::Config& a, const Purchases::Config& b) { return a.coins < b.coins; });
        if (largest != defaults.end()) reaching.back() = *largest;
        isLateGame = false;
        return reaching;
    }
    isLateGame = true;
    std::vector<Purchases::Config> late = SortedBy(lateGame, false);
    if (late.size() > slotCount) late.resize(slotCount);
    std::reverse(late.begin(), late.end());
    return late;
}

void UIMiniBank::OnCreate() {
    UIUnit<UnitResult>::OnCreate();
    if (engine::Button* close = closeButton.Get())
        close->OnClick().AddListener(lang::Delegate<void()>(this, &UIMiniBank::Close));
    availablePurchases_ = Purchases::DefaultPurchases();
    // Both lists run parallel to `slots`; Wire and InitRealSlot index them without a check, so
    // this must precede any Show.
    priceRequests_.resize(slots.size());
    buyListeners_.resize(slots.size());
}

void UIMiniBank::Start() {
    legacy_ui::TweenScale* scale = tweenScale.Get();
    auto* scaler = GetComponent<UIScaler>();
    if (scale && scaler) {
        // The opening animation has to end at the scale UIScaler chose for x and y; z keeps the
        // template's value.
        const float factor = scaler->Scale();
        scale->endScale = {factor, factor, scale->endScale.z};
    }
}

void UIMiniBank::OnDestroy() {
    Unwire();
    if (engine::Button* close = closeButton.Get())
        close->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIMiniBank::Close));
}

void UIMiniBank::Show(float neededCoins, const std::string& showedPlacement, HidedCallback onHided,
                      ShowedCallback onShowed) {
    UIUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    // A showing that follows another without a hiding in between starts from clean buttons.
    Unwire();
    isVideoShopItemAvailable_ = GetVideoShopItemAvailability(neededCoins, GetVideoRewardCoins());
    placement_ = showedPlacement;
    nextAvailableWeaponPrice_ = Arsenal::GetNextAvailableWeaponPrice();
    // Must follow Unwire, which cancels the pending price requests by the product names in the old
    // list.
    purchaseToPropose_ = ChoosePacks(availablePurchases_, Purchases::LateGamePurchases(), slots.size(),
                                     nextAvailableWeaponPrice_, isLateGameConfig_);
    for (size_t i = 0; i < slots.size(); ++i) InitSlot(i, isVideoShopItemAvailable_);
    if (legacy_ui::TweenScale* scale = tweenScale.Get()) {
        scale->SetBeginStateImmediately();
        scale->SetEndState(0.0f, legacy_ui::TweenCallback([this](legacy_ui::ITweener&) { Showed(); }));
        if (TweenImageColor* backdrop = tweenColor.Get()) {
            // The backdrop takes the panel's duration so both finish together; only the scale
            // tween reports Showed.
            backdrop->Duration = scale->duration;
            backdrop->Play(nullptr, true);
        }
    } else {
        Showed();
    }
    GameAnalytics::BankShowEvent(placement_);
}

// While the video is available, every slot that has a videoImage becomes a video slot and its pack
// is not offered. Slots without one sell packs in either case.
void UIMiniBank::InitSlot(size_t i, bool video) {
    Slot& slot = slots[i];
    if (engine::Image* videoImage = slot.videoImage.Get()) {
        videoImage->SetEnabled(video);
        if (engine::Text* price = slot.price.Get()) price->SetEnabled(!video);
        if (video) {
            InitVideoSlot(slot);
            return;
        }
    }
    InitRealSlot(i);
}

void UIMiniBank::InitVideoSlot(Slot& slot) {
    if (engine::Text* coins = slot.coins.Get())
        coins->SetText(framework::FloatExtension::ToShortFormat(GetVideoRewardCoins(), true));
    if (framework::TextLocalizator* bonus = slot.freeCoins.Get()) bonus->GetGameObject()->SetActive(false);
    Wire(slot, lang::Delegate<void()>(this, &UIMiniBank::TryShowVideo));
}

// `slot` must be an element of `slots`, since its index comes from its address. The delegate is
// kept because Unwire needs the same one to remove it from the button.
void UIMiniBank::Wire(Slot& slot, lang::Delegate<void()> handler) {
    const size_t i = static_cast<size_t>(&slot - slots.data());
    if (engine::Button* buy = slot.buttonBuy.Get()) buy->OnClick().AddListener(handler);
    buyListeners_[i] = std::move(handler);
}

void UIMiniBank::InitRealSlot(size_t i) {
    Slot& slot = slots[i];
    if (i >= purchaseToPropose_.size()) {
        // Fewer packs than slots: the slot stays empty rather than selling nothing.
        if (engine::Button* buy = slot.buttonBuy.Get()) buy->GetGameObject()->SetActive(false);
        return;
    }
    if (engine::Button* buy = slot.buttonBuy.Get()) buy->GetGameObject()->SetActive(true);
    const Purchases::Config& pack = purchaseToPropose_[i];
    // Late-game amounts are factors of the next weapon's price: a pack of 1.5 at a price of 2000
    // shows 3000 coins. OnDone must apply the same factor, or the credit would differ from the
    // label.
    const float m = isLateGameConfig_ ? nextAvailableWeaponPrice_ : 1.0f;
    const float coins = pack.coins * m, bonus = pack.freeCoins * m;
    if (engine::Text* text = slot.coins.Get()) text->SetText(framework::FloatExtension::ToShortFormat(coins));
    if (framework::TextLocalizator* label = slot.freeCoins.Get()) {
        const bool none = Approximately(bonus, 0.0f);
        label->GetGameObject()->SetActive(!none);
        if (!none) label->SetParams({framework::FloatExtension::ToShortFormat(bonus)});
    }
    SetPrice(i);
    if (!IAPs::IsPriceActual(pack.productName)) {
        // SetPrice has already shown the price at hand; this refreshes it when the store answers.
        // The callback holds a bare `this`, so it is stored for Unwire to cancel on hiding and
        // destruction.
        priceRequests_[i] = IAPs::PriceCallback([this, i] { SetPrice(i); });
        IAPs::RequestPrice(pack.productName, priceRequests_[i]);
    }
    const IAPs::Name product = pack.productName;
    Wire(slot, lang::Delegate<void()>([this, product] { TryBuy(product); }));
}

void UIMiniBank::SetPrice(size_t i) {
    if (i >= slots.size() || i >= purchaseToPropose_.size()) return;
    engine::Text* text = slots[i].price.Get();
    if (!text) return;
    const IAPs::Name product = purchaseToPropose_[i].productName;
    std::string price = IAPs::GetPrice(product);
    // With no store price text yet, the dollar price stands in.
    if (price.empty()) price = "$" + lang::NumberText::ToString(IAPs::GetUSDPrice(product));
    text->SetText(price);
}

void UIMiniBank::TryBuy(IAPs::Name product) {
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
        if (UIInfo* info = UIInfo::Template.Instance()) info->Show(UIInfo::Type::NoInternet, nullptr);
        return;
    }
    // Counted before the price check, so a press on a product whose price is not actual is still
    // reported as a try, though no purchase starts. Both early returns come before input is turned
    // off.
    GameAnalytics::BankTryEvent(placement_);
    if (!IAPs::IsPriceActual(product)) return;
    EventSystemController::DisableEventSystem();
    if (UILoader* loader = UILoader::Template.Instance()) loader->Show();
    // Set before Buy, because OnDone finds the pack by it, even if the answer comes at once.
    purchaseToBuy_ = product;
    IAPs::Buy(product, [self = engine::Ref<UIMiniBank>(this)](bool bought) {
        if (UIMiniBank* bank = self.Get())
            bank->OnDone(bought);
        else
            EventSystemController::EnableEventSystem();
    });
}

void UIMiniBank::OnDone(bool isBought) {
    if (UILoader* loader = UILoader::Template.Instance()) loader->Hide(UnitResult());
    if (isBought) {
        auto pack =
            std::find_if(purchaseToPropose_.begin(), purchaseToPropose_.end(),
                         [this](const Purchases::Config& p) { return p.productName == purchaseToBuy_; });
        if (pack != purchaseToPropose_.end()) {
            const float m = isLateGameConfig_ ? nextAvailableWeaponPrice_ : 1.0f;
            // Pays what the slot showed, bonus included: a late-game pack of 1.5 plus 0.5 at a
            // weapon price of 2000 gives 4000. After a failed purchase the shop stays open.
            Player::AddCoins(m * (pack->coins + pack->freeCoins));
            GameAnalytics::BankDoneEvent(placement_);
            Hide(UnitResult());
        } else {
            lang::Log::Error("UIMiniBank", "a purchase of " + IAPs::GetProductID(purchaseToBuy_) +
                                               " completed with no such pack in the shop; no coins paid");
        }
    }
    EventSystemController::EnableEventSystem();
}

// The video needs the test data and its switch. With the coins check on, it also needs a reward
// that covers the need: 300 against a need of 500 is refused, an equal amount passes.
bool UIMiniBank::GetVideoShopItemAvailability(float neededCoins, float currentVideoReward) const {
    std::shared_ptr<InGameAbTestData> data = ABTest::GetInGameAbTestData();
    if (!data || !data->isVideoShopItemEnabled) return false;
    if (neededCoins > currentVideoReward && data->isCoinsCheckForVideoShopItemEnabled) return false;
    // TryShowVideo sets this date when a video was watched to the end, so the delay runs from the
    // last paid reward, not from the last offer.
    const double since = (lang::DateTime::Now() - GameAnalytics::LastVideoShopItemShowDate()).TotalSeconds();
    return since >= static_cast<double>(data->videoShopItemShowingDelay);
}

// A product of factors, where a missing booster or missing test data counts as 1: power 100,
// booster 2, skill 1.5 and no test data give 2 * 100 * 2 * 1.5 = 600.
float UIMiniBank::GetVideoRewardCoins() const {
    std::shared_ptr<InGameAbTestData> data = ABTest::GetInGameAbTestData();
    auto booster = CoinsBooster::asset().Value();
    const float multiplier = booster ? static_cast<float>(booster->CoinsMultiplier()) : 1.0f;
    return 2.0f * ShooterShadowsConfig::GetAllSkinsWeaponsPower() * multiplier *
           Player::GetBonusCoinsSkill() * (data ? data->videoShopItemRewardMultiplier : 1.0f);
}

void UIMiniBank::SetBuyButtonsInteractable(bool on) {
    for (Slot& slot : slots)
        if (engine::Button* buy = slot.buttonBuy.Get()) buy->SetInteractable(on);
}

void UIMiniBank::TryShowVideo() {
    const float reward = GetVideoRewardCoins();
    // All slots are locked, so no purchase or second video can start from the shop while this one
    // is pending.
    SetBuyButtonsInteractable(false);
    AdvertisingHelper::ShowVideo(
        [self = engine::Ref<UIMiniBank>(this), reward](bool success) {
            UIMiniBank* bank = self.Get();
            if (!bank) return;
            bank->SetBuyButtonsInteractable(true);
            if (!success) return;
            Player::AddCoins(reward);
            GameAnalytics::SetLastVideoShopItemShowDate(lang::DateTime::Now());
            bank->Hide(UnitResult());
        },
        VIDEO_PLACEMENT, lang::NumberText::ToString(reward));
}

// Safe to repeat, since each entry is cleared once it is undone; Show, Hide and OnDestroy all rely
// on that.
void UIMiniBank::Unwire() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i < priceRequests_.size() && priceRequests_[i] && i < purchaseToPropose_.size())
            IAPs::CancelPriceRequest(purchaseToPropose_[i].productName, priceRequests_[i]);
        if (i < priceRequests_.size()) priceRequests_[i] = IAPs::PriceCallback();
        // Only the shop's own handlers: the button's effect and sound stay.
        if (engine::Button* buy = slots[i].buttonBuy.Get();
            buy && i < buyListeners_.size() && buyListeners_[i])
            buy->OnClick().RemoveListener(buyListeners_[i]);
        if (i < buyListeners_.size()) buyListeners_[i] = lang::Delegate<void()>();
    }
}

void UIMiniBank::Hide(const UnitResult& result) {
    UIUnit<UnitResult>::Hide(result);
    // Done before the closing animation, so a press during it can't buy anything.
    Unwire();
    if (TweenImageColor* backdrop = tweenColor.Get()) backdrop->Play(nullptr, false);
    if (legacy_ui::TweenScale* scale = tweenScale.Get())
        scale->SetBeginState(0.0f,
                             legacy_ui::TweenCallback([this](legacy_ui::ITweener&) { Hided(UnitResult()); }));
    else
        Hided(UnitResult());
}

void UIMiniBank::Close() {
    // Only the close button reports a skip; a purchase or a watched video calls Hide directly.
    GameAnalytics::BankSkipEvent();
    Hide(UnitResult());
}

void DescribeType(lang::TypeBuilder<UIMiniBank::Slot>& t) {
    t.Named("Game.UIMiniBank+Slot")
        .Field("coins", &UIMiniBank::Slot::coins)
        .Field("freeCoins", &UIMiniBank::Slot::freeCoins)
        .Field("price", &UIMiniBank::Slot::price)
        .Field("buttonBuy", &UIMiniBank::Slot::buttonBuy)
        .Field("videoImage", &UIMiniBank::Slot::videoImage);
}

// What OnCreate and Show fill in, such as purchaseToPropose_ and placement_, is left unregistered.
void DescribeType(lang::TypeBuilder<UIMiniBank>& t) {
    t.Named("Game.UIMiniBank")
        .Base<UIUnit<UnitResult>>()
        .Field("tweenScale", &UIMiniBank::tweenScale)
        .Field("tweenColor", &UIMiniBank::tweenColor)
        .Field("closeButton", &UIMiniBank::closeButton)
        .Field("slots", &UIMiniBank::slots);
}

}  // namespace game

/*
 * Keeps the coin packs' prices and purchases in step with the store. Initialize marks the prices
 * the store already has and subscribes two handlers: StoreManager_ItemDataReceived marks later
 * prices and wakes the waiting price callbacks, StoreManager_PurchaseComplete settles purchases.
 * Buy parks one buyer in the shared State and starts the purchase; AnswerBuyer releases that buyer
 * on a refusal, a failure or a success. A success without a buyer is paid from Purchases instead.
 * The State is built on first use and dropped by the framework's static reset.
 */
#include "game/shell/store/IAPs.h"

#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/profile/Player.h"
#include "game/shell/store/Purchases.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/NumberText.h"
#include "services/store/StoreUtilities.h"

namespace game {
namespace {

using framework::CustomDebug;
using Name = IAPs::Name;

std::map<Name, IAPs::IAPInfo> Catalogue() {
    const auto pack = [](const char* suffix, int32_t tier) {
        return IAPs::IAPInfo{IAPs::Type::Consumable, std::string(IAPs::ProductIdPrefix) + suffix, tier,
                             false};
    };
    // The tier decides the dollar price: tier 2 makes PackS cost 1.99. A new pack needs an entry
    // here, in Names() and in the type description at the end of the file.
    return {{Name::PackS, pack("pack.s", 2)},        {Name::PackM, pack("pack.m", 3)},
            {Name::PackL, pack("pack.l", 5)},        {Name::PackXS, pack("pack.xs", 10)},
            {Name::PackXM, pack("pack.xm", 15)},     {Name::PackXL, pack("pack.xl", 20)},
            {Name::PackXXS, pack("pack.xxs", 25)},   {Name::PackXXM, pack("pack.xxm", 30)},
            {Name::PackXXL, pack("pack.xxl", 35)},   {Name::PackXXXS, pack("pack.xxxs", 40)},
            {Name::PackXXXM, pack("pack.xxxm", 50)}, {Name::PackXXXL, pack("pack.xxxl", 60)}};
}

struct State {
    std::map<Name, IAPs::IAPInfo> data = Catalogue();
    std::map<Name, std::vector<IAPs::PriceCallback>> callbacks;
    IAPs::BuyCallback onIAPBought;  ///< the waiting buyer; empty when none waits
    std::shared_ptr<framework::IStoreManager> storeManager;
};

std::unique_ptr<State>& Stored() {
    static std::unique_ptr<State> state;
    return state;
}

void ResetState() {
    Stored().reset();
}

// The first call after ResetState builds a fresh State: prices not actual, no waiting callbacks,
// no buyer and no store held. References and entry pointers taken from the earlier State are dead
// by then.
State& Get() {
    std::unique_ptr<State>& state = Stored();
    if (!state) {
        framework::StaticState::Register(&ResetState);
        state = std::make_unique<State>();
    }
    return *state;
}

/// The first catalogue entry of that product id, or null.
const std::pair<const Name, IAPs::IAPInfo>* EntryOf(const std::string& productId) {
    for (const auto& entry : Get().data)
        if (entry.second.productID == productId) return &entry;
    return nullptr;
}

std::string NameText(Name name) {
    return lang::TypeOf<Name>().Enum()->Format(static_cast<int64_t>(name));
}

}  // namespace

const std::map<Name, IAPs::IAPInfo>& IAPs::IAPsData() {
    return Get().data;
}

const std::vector<Name>& IAPs::Names() {
    static const std::vector<Name> names{Name::PackS,   Name::PackM,    Name::PackL,    Name::PackXS,
                                         Name::PackXM,  Name::PackXL,   Name::PackXXS,  Name::PackXXM,
                                         Name::PackXXL, Name::PackXXXS, Name::PackXXXM, Name::PackXXXL};
    return names;
}

std::shared_ptr<framework::IStoreManager> IAPs::StoreManager() {
    State& state = Get();
    // A null from Services is not remembered: the next call asks again, so the store may be bound
    // late.
    if (!state.storeManager) state.storeManager = framework::Services::StoreManager();
    return state.storeManager;
}

void IAPs::Initialize() {
    State& state = Get();
    // Drops the price requests still waiting, so a screen has to call RequestPrice after this to
    // be told.
    for (Name name : Names()) state.callbacks[name].clear();
    const auto store = StoreManager();
    if (!store) {
        CustomDebug::LogWarning("IAPs: no store manager; the packs keep their dollar prices");
        return;
    }
    for (auto& [name, info] : state.data) {
        // A price counts as known here only when the item is the one asked for and its status is
        // Actual; the other packs wait for the ItemDataReceived event. MarkPriceActual writes to a
        // key that exists, so the map does not change shape under this loop.
        const auto item = store->GetStoreItem(info.productID);
        if (item && item->ProductId() == info.productID &&
            item->Status() == framework::StoreItemStatus::Actual)
            MarkPriceActual(name);
    }
    // Removed first, so a second call does not hear each event twice.
    const framework::IStoreManager::PurchaseCompleteHandler purchaseComplete(
        &IAPs::StoreManager_PurchaseComplete);
    const lang::Delegate<void(std::shared_ptr<framework::IStoreItem>)> itemDataReceived(
        &IAPs::StoreManager_ItemDataReceived);
    store->RemovePurchaseComplete(purchaseComplete);
    store->AddPurchaseComplete(purchaseComplete);
    store->ItemDataReceived().Remove(itemDataReceived);
    store->ItemDataReceived().Add(itemDataReceived);
}

void IAPs::MarkPriceActual(Name name) {
    State& state = Get();
    // Set before the callbacks run, so that a callback which calls GetPrice gets past the check
    // there.
    state.data[name].isPriceCorrect = true;
    // Taken out first: a callback that asks again waits for nothing, as the price is actual now.
    std::vector<PriceCallback> waiting = std::move(state.callbacks[name]);
    state.callbacks[name].clear();
    for (const PriceCallback& callback : waiting) callback();
}

void IAPs::StoreManager_ItemDataReceived(std::shared_ptr<framework::IStoreItem> item) {
    if (!item) return;
    for (auto& [name, info] : Get().data)
        if (info.productID == item->ProductId()) MarkPriceActual(name);
}

std::string IAPs::GetPrice(Name name) {
    const IAPInfo& info = Get().data[name];
    // The text is empty in three cases: the price is not actual, there is no store, or the store
    // has no such item.
    if (!info.isPriceCorrect) return {};
    const auto store = StoreManager();
    const auto item = store ? store->GetStoreItem(info.productID) : nullptr;
    return item ? item->LocalizedPrice() : std::string();
}

float IAPs::GetUSDPrice(Name name) {
    return ConvertTierToUSD(Get().data[name].priceTier);
}

float IAPs::ConvertTierToUSD(int32_t tier) {
    // Keeps the price lookup within its range: tier 0 or 88 gives 0 without reaching it.
    if (tier < 1 || tier > 87) return 0.0f;
    return services::StoreUtilities::GetTierPrice(tier);
}

bool IAPs::IsPriceActual(Name name) {
    return Get().data[name].isPriceCorrect;
}

void IAPs::RequestPrice(Name name, PriceCallback callback) {
    // The callback is not run at once when the price is already actual, so callers check
    // IsPriceActual first. An empty delegate is ignored.
    if (callback) Get().callbacks[name].push_back(std::move(callback));
}

void IAPs::CancelPriceRequest(Name name, const PriceCallback& callback) {
    std::vector<PriceCallback>& waiting = Get().callbacks[name];
    // Searches from the back and removes one match, the latest: cancelling a in [a, b, a] leaves
    // [a, b]. next(it).base() is the forward iterator to the element that *it names. The erase
    // invalidates the loop's iterators, hence the return.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
        if (*it == callback) {
            waiting.erase(std::next(it).base());
            return;
        }
}

void IAPs::Buy(Name name, BuyCallback callback) {
    State& state = Get();
    // Stored before the checks, so that a purchase which cannot start is answered through
    // AnswerBuyer as well. An earlier buyer still waiting is replaced without an answer.
    state.onIAPBought = std::move(callback);
    const IAPInfo& info = state.data[name];
    const auto store = StoreManager();
    if (!info.isPriceCorrect || !store || !store->GetStoreItem(info.productID)) {
        CustomDebug::LogWarning("IAPs: " + info.productID + " cannot be bought now");
        AnswerBuyer(false);
        return;
    }
    // The store answers a refused start to this callback alone; the purchase's outcome comes to
    // StoreManager_PurchaseComplete.
    store->PurchaseItem(info.productID, [](std::shared_ptr<framework::IPurchaseItemResult> result) {
        if (result && result->ResultCode() == framework::PurchaseItemResultCode::InvalidState)
            AnswerBuyer(false);
        return false;
    });
}

void IAPs::AnswerBuyer(bool bought) {
    // The slot is emptied before the call, so a buyer that starts another Buy from its callback
    // does not have the new one wiped. A second answer finds nobody to call. The explicit null is
    // needed because a moved-from std::function is left in an unspecified state.
    IAPs::BuyCallback buyer = std::move(Get().onIAPBought);
    Get().onIAPBought = nullptr;
    if (buyer) buyer(bought);
}

bool IAPs::StoreManager_PurchaseComplete(std::shared_ptr<framework::IPurchaseItemResult> result) {
    const auto item = result ? result->StoreItem() : nullptr;
    const auto* entry = item ? EntryOf(item->ProductId()) : nullptr;
    if (!result || !result->IsSucceeded()) {
        if (entry) AnswerBuyer(false);
        return false;
    }
    if (!entry) {
        CustomDebug::LogWarning("IAPs: a purchase of " + (item ? item->ProductId() : std::string("nothing")) +
                                " is not in the catalogue");
        return false;
    }
    const Name name = entry->first;
    const int32_t tier = entry->second.priceTier;
    // A purchase delivered again from an earlier run is nobody's answer: its pack is credited here.
    const bool forBuyer =
        Get().onIAPBought && result->TransactionState() != framework::PurchaseTransactionState::RePurchased;
    std::optional<float> unclaimed;
    if (!forBuyer) {
        // Looked up before the analytics and the credit, so a purchase that no pack pays for
        // leaves without having been counted.
        unclaimed = Purchases::CoinsOf(name);
        if (!unclaimed) {
            CustomDebug::LogError("IAPs: no pack pays for " + NameText(name) +
                                  "; the purchase stays pending");
            return false;
        }
    }
    const std::string shortId = GetPostfixProductID(item->ProductId());
    GameAnalytics::SendIAPPurchaseBuiltinAnalytics(*result);
    GameAnalytics::TrySendPurchaseCountBuiltinAnalytics(shortId);
    GameAnalytics::TrySendPurchaseCountFirebase(shortId);
    GameAnalytics::SetBucksSpentUserProperty(ConvertTierToUSD(tier));
    if (forBuyer) {
        // Nothing is credited in this branch: the buyer's callback has to add the coins, and
        // before it returns, because the save follows at once.
        AnswerBuyer(true);
    } else {
        Player::AddCoins(*unclaimed);
        CustomDebug::Log("IAPs: " + NameText(name) + " bought in an earlier run credits " +
                         lang::NumberText::ToString(*unclaimed) + " coins");
    }
    // The store forgets the purchase once it is completed: the coins are made durable first.
    engine::PlayerPrefs::Save();
    return true;
}

std::string IAPs::GetProductID(Name name) {
    return Get().data[name].productID;
}

std::string IAPs::GetPostfixProductID(const std::string& productID) {
    std::string id = productID;
    const std::string prefix(ProductIdPrefix);
    // The search resumes where the text was cut, so a prefix that follows directly is found too:
    // the prefix twice before "pack.s" leaves "pack.s".
    for (size_t at = id.find(prefix); at != std::string::npos; at = id.find(prefix, at))
        id.erase(at, prefix.size());
    return id;
}

std::string IAPs::GetPriceCurrencyCode(const std::string& productID) {
    const auto store = StoreManager();
    // Works from a product id, so it is not bound to the catalogue, and does not ask whether the
    // price is marked actual.
    const auto item = store ? store->GetStoreItem(productID) : nullptr;
    return item ? item->CurrencyCode() : std::string();
}

std::string IAPs::GetRealPrice(const std::string& productID) {
    const auto store = StoreManager();
    const auto item = store ? store->GetStoreItem(productID) : nullptr;
    return item ? item->RealPrice() : std::string();
}

void DescribeType(lang::TypeBuilder<IAPs::Name>& t) {
    t.Named("Game.IAPs+Name")
        .Value("PackS", Name::PackS)
        .Value("PackM", Name::PackM)
        .Value("PackL", Name::PackL)
        .Value("PackXS", Name::PackXS)
        .Value("PackXM", Name::PackXM)
        .Value("PackXL", Name::PackXL)
        .Value("PackXXS", Name::PackXXS)
        .Value("PackXXM", Name::PackXXM)
        .Value("PackXXL", Name::PackXXL)
        .Value("PackXXXS", Name::PackXXXS)
        .Value("PackXXXM", Name::PackXXXM)
        .Value("PackXXXL", Name::PackXXXL);
}

}  // namespace game

#pragma once
// The game's store catalogue: twelve consumable coin packs with their product ids and price tiers, over the
// framework's store (IStoreManager). It knows for each pack whether the store has sent its price, gives the
// store's price text or the tier's dollar price, lets screens wait for a price, starts a purchase and answers
// the one waiting buyer, and sends the game's purchase analytics.
//
// A purchase the store delivers with no buyer waiting (one an earlier run left unfinished) credits its pack
// itself (Purchases). A credited or answered purchase saves the preference store before the store is told to
// complete it, so the coins cannot be lost once the store forgets the purchase. A refused purchase answers
// the buyer false. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/abstractions/IStoreManager.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Type.h"

namespace game {

class IAPs {
  public:
    enum class Name : int32_t {
        PackS = 4,
        PackM = 5,
        PackL = 6,
        PackXS = 7,
        PackXM = 8,
        PackXL = 9,
        PackXXS = 10,
        PackXXM = 11,
        PackXXL = 12,
        PackXXXS = 13,
        PackXXXM = 14,
        PackXXXL = 15,
    };
    enum class Type : int32_t { Consumable = 1 };

    struct IAPInfo {
        Type type = Type::Consumable;
        std::string productID;  ///< the full product id at the store
        int32_t priceTier = 0;
        bool isPriceCorrect = false;  ///< the store has sent this product's data
    };

    /// Receives true when the pack was bought.
    using BuyCallback = std::function<void(bool bought)>;
    /// Runs once when the pack's price becomes actual; removed by delegate identity.
    using PriceCallback = lang::Delegate<void()>;

    static constexpr std::string_view ProductIdPrefix = "com.orvane.quillory.iap.";

    /// Subscribes to the store manager bound in Services and takes the prices the store has sent already.
    /// Called when the store manager is there, before the store's start reports; a second call only checks
    /// the prices again.
    static void Initialize();

    /// The store's price text; empty while the price is not actual.
    static std::string GetPrice(Name name);
    static float GetUSDPrice(Name name);
    /// Tiers 1 to 50 give the tier minus 0.01, 51 to 87 the store's tier table, any other 0.
    static float ConvertTierToUSD(int32_t tier);
    static bool IsPriceActual(Name name);
    static void RequestPrice(Name name, PriceCallback callback);
    static void CancelPriceRequest(Name name, const PriceCallback& callback);
    /// Buys the pack; `callback` (the one waiting buyer, replacing an earlier one) is answered once: true
    /// when bought, false when the purchase fails or cannot start (the price is not actual, no store,
    /// refused).
    static void Buy(Name name, BuyCallback callback);
    static std::string GetProductID(Name name);
    /// The id with every "com.orvane.quillory.iap." removed ("pack.xl"); other ids come back unchanged.
    static std::string GetPostfixProductID(const std::string& productID);
    /// The store item's currency code and decimal price text; empty when the store gives none.
    static std::string GetPriceCurrencyCode(const std::string& productID);
    static std::string GetRealPrice(const std::string& productID);

    // The store's events.
    static void StoreManager_ItemDataReceived(std::shared_ptr<framework::IStoreItem> item);
    static bool StoreManager_PurchaseComplete(std::shared_ptr<framework::IPurchaseItemResult> result);

    /// The store manager from Services, kept once found; null before it is bound.
    static std::shared_ptr<framework::IStoreManager> StoreManager();
    /// The catalogue, in the order of the names.
    static const std::map<Name, IAPInfo>& IAPsData();
    /// Every name, in order.
    static const std::vector<Name>& Names();

  private:
    static void MarkPriceActual(Name name);
    static void AnswerBuyer(bool bought);
};

void DescribeType(lang::TypeBuilder<IAPs::Name>& t);

}  // namespace game

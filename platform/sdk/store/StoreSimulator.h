#pragma once
// The store's side of this desktop's store purchasing package: what the store sells, the purchases it has
// taken, and how it answers. One per process.
//
// Catalogue. The store sells the products of the resource "Purchasing/StoreCatalogue" (docs/ASSETS.md) unless
// a test sets a catalogue of its own. A configured product the store does not sell is still a product, not
// available to purchase and without metadata.
//
// Purchases. A purchase the store takes is written to "<data dir>/purchasing/<store name>.json" (made durable
// before anyone hears of it), so it survives the program being killed; it stays there until it is finished
// (a consumable is then forgotten, another kind is kept as owned). Each store kind makes its own receipts:
//   GooglePlay   {"Store":"GooglePlay","TransactionID":<order id>,"Payload":"{\"json\":<purchase data>,
//                \"signature\":<signature>}"}, the purchase data an object with "orderId", "packageName",
//                "productId", "purchaseTime", "purchaseState", "developerPayload", "purchaseToken"
//   AmazonApps   Payload {"receiptId","userId","isSandbox"}
//   AppleAppStore, MacAppStore  Payload the base64 of the store's receipt (AppleReceipt.h)
//   fake         Payload "ThisIsFakeReceiptData"
//
// Answers. A purchase is answered by the next scripted answer, else by the player on the purchase prompt
// (PurchasePrompt.h): Buy accepts, Cancel (or a press beside the sheet) cancels. Scripts can also refuse the
// start, make purchasing unavailable, decline or fail a purchase, or take a purchase and hold its delivery
// (the program is then as good as killed between payment and delivery).
//
// The outbox "store" (platform/sdk/outbox/Outbox.h) gets "initialize" [store name, [product ids]], "purchase"
// [product id, developer payload] and "consumePurchase" / "acknowledgePurchase" [product id, purchase token];
// the advertising id in a payload and the purchase token show only their last four characters.
//
// Scripting and inspection are main-thread calls, as the package's are.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/store/Decimal.h"
#include "platform/sdk/store/PurchasingTypes.h"

namespace engine {
class GameObject;
}

namespace sdk::purchasing {

/// One product the store sells.
struct StoreProduct {
    std::string storeSpecificId;
    Decimal price;
    std::string isoCurrencyCode = "USD";
    std::string title;
    std::string description;
    /// The price as the store writes it; empty: made from the price and the currency ("$1.99").
    std::string priceText;
};

/// One purchase the store has taken and not forgotten.
struct StorePurchase {
    std::string productId;  ///< the id at the store
    ProductType type = ProductType::Consumable;
    std::string transactionId;
    std::string purchaseToken;
    std::string developerPayload;
    int64_t purchaseTime = 0;   ///< Unix milliseconds
    bool acknowledged = false;  ///< finished (an owned product); unfinished ones are delivered at each start
    std::string receipt;
};

/// How the store answers the next purchase.
enum class PurchaseAnswer {
    Accept,   ///< takes it and delivers it
    Cancel,   ///< the player cancels: UserCancelled
    Decline,  ///< the payment is declined: PaymentDeclined
    Fail,     ///< fails with the scripted reason
    Hold,     ///< takes it and keeps it, but never delivers it in this run
};

class StoreSimulator {
  public:
    static constexpr std::string_view Vendor = "store";
    static constexpr std::string_view CatalogueResource = "Purchasing/StoreCatalogue";
    static constexpr std::string_view FolderName = "purchasing";
    static constexpr const char* LogCategory = "Purchasing";

    // ---- scripting (tests)
    /// The store sells exactly these products, in place of the catalogue resource.
    static void SetCatalogue(std::vector<StoreProduct> products);
    /// The next starts fail with `reason`; none: they succeed (as at first).
    static void ScriptInitialization(std::optional<InitializationFailureReason> failure);
    /// Unavailable: every purchase fails at once with PurchasingUnavailable (billing is disconnected).
    static void SetPurchasingAvailable(bool available);
    /// Queues the answer to one purchase; `reason` is the failure of PurchaseAnswer::Fail.
    static void ScriptPurchase(PurchaseAnswer answer,
                               PurchaseFailureReason reason = PurchaseFailureReason::Unknown);
    /// Back to the first state: the catalogue resource, starts succeed, purchasing available, no scripted
    /// answers, no prompt. The purchases kept in the data directory stay.
    static void Reset();

    // ---- inspection
    /// What the store sells now.
    static std::vector<StoreProduct> Catalogue();
    /// The purchases of that store kept in the data directory, read from the file now.
    static std::vector<StorePurchase> Purchases(AppStore store);
    static std::filesystem::path PurchasesPath(AppStore store);
    /// How many starts were asked for since Reset.
    static int InitializeCount();
    /// The purchase prompt on screen, or null.
    static engine::GameObject* Prompt();
    /// A button of the prompt on screen ("Buy" or "Cancel"), or null.
    static engine::GameObject* PromptButton(bool buy);
};

/// "$1.99", "€1.99", "£1.99", "¥199"; other currencies "1.99 CHF".
std::string FormatPrice(const Decimal& price, const std::string& isoCurrencyCode);

}  // namespace sdk::purchasing

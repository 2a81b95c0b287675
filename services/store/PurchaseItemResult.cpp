/*
 * Turns a store's product and state into a finished purchase result. The constructor for a
 * delivered purchase reads the receipt on the Apple stores to find the original transaction, then
 * uses it to tell a first purchase from a repeated one. On other stores, or when the receipt gives
 * nothing, the product's own transaction and the given state stand.
 */
#include "services/store/PurchaseItemResult.h"

#include "host/Base64Convert.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/store/AppleReceipt.h"
#include "services/store/StoreItem.h"
#include "services/store/StoreUtilities.h"

namespace services {
namespace {

using framework::PurchaseTransactionState;
using sdk::purchasing::AppStore;

const sdk::purchasing::AppleReceiptParser& SharedAppleReceiptParser() {
    static const sdk::purchasing::AppleReceiptParser parser;
    return parser;
}

/// The original transaction of the first in-app purchase in the receipt that the item accepts; empty when
/// the receipt cannot be read or holds none.
std::string OriginalTransactionId(const PurchaseReceiptParser& receipt, const framework::IStoreItem& item) {
    // A lang::Exception from decoding or parsing ends in the empty text below, so an unreadable
    // receipt does not fail the purchase; exceptions of other types pass on to the constructor's
    // caller.
    try {
        const std::vector<uint8_t> bytes = host::Base64Convert::FromBase64String(receipt.Payload());
        const sdk::purchasing::AppleReceipt apple = SharedAppleReceiptParser().Parse(bytes);
        // The receipt's order decides: with several entries for the same item the first one's
        // original transaction is returned.
        for (const auto& entry : apple.inAppPurchaseReceipts)
            if (item.IsProductIdEqualsTo(entry.productID)) return entry.originalTransactionIdentifier;
    } catch (const lang::Exception&) {
    }
    return {};
}

}  // namespace

PurchaseItemResult::PurchaseItemResult(std::shared_ptr<framework::IStoreItem> item,
                                       framework::PurchaseItemResultCode code, std::string message)
    : resultCode_(code), message_(std::move(message)), storeItem_(std::move(item)) {}

// The result code comes from the state passed in, so a later change to RePurchased leaves it Ok. A
// null product is allowed and gives an empty receipt and an empty transaction.
PurchaseItemResult::PurchaseItemResult(std::shared_ptr<framework::IStoreItem> item,
                                       const std::shared_ptr<sdk::purchasing::Product>& product,
                                       PurchaseTransactionState state)
    : resultCode_(state == PurchaseTransactionState::Failed ? framework::PurchaseItemResultCode::Failed
                                                            : framework::PurchaseItemResultCode::Ok),
      storeItem_(std::move(item)),
      transactionState_(state),
      receiptParser_(product ? product->Receipt() : std::string()) {
    const std::string ownTransaction = product ? product->TransactionID() : std::string();
    const AppStore store = StoreUtilities::StoreType();
    std::string original;
    if (storeItem_ && (store == AppStore::AppleAppStore || store == AppStore::MacAppStore))
        original = OriginalTransactionId(receiptParser_, *storeItem_);
    // Also the path for a null item, since the receipt is then not searched.
    if (original.empty()) {
        transactionId_ = ownTransaction;
        return;
    }
    transactionId_ = original;
    // Null for an item of another class, which then counts as not being a subscription.
    const auto* storeItem = dynamic_cast<const services::StoreItem*>(storeItem_.get());
    const bool subscription = storeItem && storeItem->IsSubscription();
    // Own transaction "20" with original "10" becomes RePurchased; "10" with "10" stays Purchased.
    // Subscriptions are left out because each renewal has its own transaction under the same
    // original. States other than Purchased are not changed.
    if (transactionState_ == PurchaseTransactionState::Purchased && !subscription &&
        ownTransaction != original)
        transactionState_ = PurchaseTransactionState::RePurchased;
}

}  // namespace services

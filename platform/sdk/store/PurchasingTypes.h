#pragma once
// The vocabulary of the store purchasing package: the stores it can run against, the kinds of product, the
// reasons a start or a purchase fails and the listener's answer to a delivered purchase. The numbers are
// what settings assets store; the names are what logs and results print.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lang/Type.h"

namespace sdk::purchasing {

/// The store a purchasing module talks to.
enum class AppStore : int32_t {
    NotSpecified = 0,
    GooglePlay = 1,
    AmazonAppStore = 2,
    AppleAppStore = 3,
    MacAppStore = 4,
    Fake = 5,  ///< the development store: it sells what the catalogue lists and takes no money
};

enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason : int32_t {
    PurchasingUnavailable = 0,  ///< purchases are off on the device, or the store cannot be reached
    NoProductsAvailable = 1,    ///< the store sells none of the configured products
    AppNotKnown = 2,            ///< the store does not know this application
};

enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// The listener's answer to a delivered purchase: Complete lets the store finish it now; Pending keeps it,
/// and the store delivers it again at the next start until ConfirmPendingPurchase finishes it.
enum class PurchaseProcessingResult : int32_t { Complete = 0, Pending = 1 };

/// The store's own name, the key of its product ids in a configuration: "GooglePlay", "AmazonApps",
/// "AppleAppStore", "MacAppStore", "fake"; empty for NotSpecified.
std::string_view StoreNameOf(AppStore store);
/// "NotSpecified", "GooglePlay", ...; the number for a value outside the list.
std::string AppStoreName(AppStore store);
std::string ProductTypeName(ProductType type);
std::string InitializationFailureReasonName(InitializationFailureReason reason);
std::string PurchaseFailureReasonName(PurchaseFailureReason reason);
std::string PurchaseProcessingResultName(PurchaseProcessingResult result);

void DescribeType(lang::TypeBuilder<AppStore>& t);
void DescribeType(lang::TypeBuilder<ProductType>& t);
void DescribeType(lang::TypeBuilder<InitializationFailureReason>& t);
void DescribeType(lang::TypeBuilder<PurchaseFailureReason>& t);
void DescribeType(lang::TypeBuilder<PurchaseProcessingResult>& t);

}  // namespace sdk::purchasing

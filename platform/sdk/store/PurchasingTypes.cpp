#include "platform/sdk/store/PurchasingTypes.h"

namespace sdk::purchasing {
namespace {

template <class E>
std::string NameOf(E value) {
    return lang::TypeOf<E>().Enum()->Format(static_cast<int64_t>(value));
}

}  // namespace

std::string_view StoreNameOf(AppStore store) {
    switch (store) {
        case AppStore::GooglePlay:
            return "GooglePlay";
        case AppStore::AmazonAppStore:
            return "AmazonApps";
        case AppStore::AppleAppStore:
            return "AppleAppStore";
        case AppStore::MacAppStore:
            return "MacAppStore";
        case AppStore::Fake:
            return "fake";
        case AppStore::NotSpecified:
            break;
    }
    return {};
}

std::string AppStoreName(AppStore store) {
    return NameOf(store);
}
std::string ProductTypeName(ProductType type) {
    return NameOf(type);
}
std::string InitializationFailureReasonName(InitializationFailureReason reason) {
    return NameOf(reason);
}
std::string PurchaseFailureReasonName(PurchaseFailureReason reason) {
    return NameOf(reason);
}
std::string PurchaseProcessingResultName(PurchaseProcessingResult result) {
    return NameOf(result);
}

void DescribeType(lang::TypeBuilder<AppStore>& t) {
    t.Named("Sdk.Purchasing.AppStore")
        .Value("NotSpecified", AppStore::NotSpecified)
        .Value("GooglePlay", AppStore::GooglePlay)
        .Value("AmazonAppStore", AppStore::AmazonAppStore)
        .Value("AppleAppStore", AppStore::AppleAppStore)
        .Value("MacAppStore", AppStore::MacAppStore)
        .Value("Fake", AppStore::Fake);
}

void DescribeType(lang::TypeBuilder<ProductType>& t) {
    t.Named("Sdk.Purchasing.ProductType")
        .Value("Consumable", ProductType::Consumable)
        .Value("NonConsumable", ProductType::NonConsumable)
        .Value("Subscription", ProductType::Subscription);
}

void DescribeType(lang::TypeBuilder<InitializationFailureReason>& t) {
    t.Named("Sdk.Purchasing.InitializationFailureReason")
        .Value("PurchasingUnavailable", InitializationFailureReason::PurchasingUnavailable)
        .Value("NoProductsAvailable", InitializationFailureReason::NoProductsAvailable)
        .Value("AppNotKnown", InitializationFailureReason::AppNotKnown);
}

void DescribeType(lang::TypeBuilder<PurchaseFailureReason>& t) {
    t.Named("Sdk.Purchasing.PurchaseFailureReason")
        .Value("PurchasingUnavailable", PurchaseFailureReason::PurchasingUnavailable)
        .Value("ExistingPurchasePending", PurchaseFailureReason::ExistingPurchasePending)
        .Value("ProductUnavailable", PurchaseFailureReason::ProductUnavailable)
        .Value("SignatureInvalid", PurchaseFailureReason::SignatureInvalid)
        .Value("UserCancelled", PurchaseFailureReason::UserCancelled)
        .Value("PaymentDeclined", PurchaseFailureReason::PaymentDeclined)
        .Value("DuplicateTransaction", PurchaseFailureReason::DuplicateTransaction)
        .Value("Unknown", PurchaseFailureReason::Unknown);
}

void DescribeType(lang::TypeBuilder<PurchaseProcessingResult>& t) {
    t.Named("Sdk.Purchasing.PurchaseProcessingResult")
        .Value("Complete", PurchaseProcessingResult::Complete)
        .Value("Pending", PurchaseProcessingResult::Pending);
}

}  // namespace sdk::purchasing

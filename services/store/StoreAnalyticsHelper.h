#pragma once
// Around each purchase, for the store manager: the developer payload sent with every purchase request, and
// the report of a completed purchase to the purchase-revenue service.
//
// The payload is one JSON object of texts, in this order: "appsflyer_id" (the attribution service's id of
// this installation), "advertising_id", "os_version", "app_version", then one member per registered parameter
// (its function's text when the payload is made, null without a function; a parameter named like a fixed
// member takes that member's place). The fixed members are there once the advertising identifier has
// answered; before that the payload holds the parameters alone.

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/abstractions/IAdvertisingIdentifier.h"
#include "framework/abstractions/IPurchaseAnalytics.h"
#include "framework/abstractions/IPurchaseAnalyticsParameters.h"
#include "framework/abstractions/IStoreSettings.h"
#include "platform/lang/Task.h"

namespace services {

class PurchaseItemResult;

class StoreAnalyticsHelper {
  public:
    /// Missing analytics or parameters are replaced by their dummies (logged in debug builds); the
    /// advertising identifier, when given, is asked for at once. Main thread.
    StoreAnalyticsHelper(
        std::shared_ptr<framework::IStoreSettings> storeSettings,
        std::shared_ptr<framework::IAdvertisingIdentifier> advertisingIdentifier,
        std::shared_ptr<framework::IPurchaseAnalytics> purchaseAnalytics,
        std::shared_ptr<framework::IPurchaseAnalyticsParameters> purchaseAnalyticsParameters);

    /// The payload text for one purchase request.
    std::string DeveloperPayload() const;
    /// Reports a Purchased result of an item that is not a subscription to the purchase-revenue service
    /// (product id, currency, decimal price, transaction, Google Play's purchase data and signature, the
    /// store's public key); RePurchased and Failed results are not reported. Runs to its end at once; an
    /// error of the service ends in the returned task, which nobody needs to wait for.
    lang::Task<void> SendPurchaseCompleteEventAsync(std::shared_ptr<PurchaseItemResult> result);

    const std::shared_ptr<framework::IPurchaseAnalytics>& PurchaseAnalytics() const {
        return purchaseAnalytics_;
    }

  private:
    std::shared_ptr<framework::IStoreSettings> storeSettings_;
    std::shared_ptr<framework::IAdvertisingIdentifier> advertisingIdentifier_;
    std::shared_ptr<framework::IPurchaseAnalytics> purchaseAnalytics_;
    std::shared_ptr<framework::IPurchaseAnalyticsParameters> purchaseAnalyticsParameters_;

    struct Payload {
        std::mutex mutex;  ///< the advertising identifier answers on the thread that delivers it
        std::vector<std::pair<std::string, std::string>> fixed;
    };
    std::shared_ptr<Payload> payload_ = std::make_shared<Payload>();
};

}  // namespace services

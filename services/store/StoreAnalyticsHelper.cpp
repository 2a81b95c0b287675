/*
 * Collects the facts that accompany a purchase and passes completed ones on to the analytics
 * service. The constructor asks for the advertising identifier, and the answer fills the fixed
 * members of a mutex-guarded Payload that DeveloperPayload merges with the registered parameters.
 * SendPurchaseCompleteEventAsync uses none of that state: it filters a result and reports it from
 * the item, the receipt parser and the store settings.
 */
#include "services/store/StoreAnalyticsHelper.h"

#include <nlohmann/json.hpp>

#include "framework/android/DeviceInfo.h"
#include "framework/services/TargetSettings.h"
#include "framework/util/CustomDebug.h"
#include "services/store/PurchaseAnalyticsImplementor.h"
#include "services/store/PurchaseAnalyticsParameters.h"
#include "services/store/PurchaseItemResult.h"
#include "services/store/StoreItem.h"

namespace services {

StoreAnalyticsHelper::StoreAnalyticsHelper(
    std::shared_ptr<framework::IStoreSettings> storeSettings,
    std::shared_ptr<framework::IAdvertisingIdentifier> advertisingIdentifier,
    std::shared_ptr<framework::IPurchaseAnalytics> purchaseAnalytics,
    std::shared_ptr<framework::IPurchaseAnalyticsParameters> purchaseAnalyticsParameters)
    : storeSettings_(std::move(storeSettings)),
      advertisingIdentifier_(std::move(advertisingIdentifier)),
      purchaseAnalytics_(std::move(purchaseAnalytics)),
      purchaseAnalyticsParameters_(std::move(purchaseAnalyticsParameters)) {
    // The replacement has to come before the request below, because the callback captures
    // purchaseAnalytics_ and calls it without a null check.
    if (!purchaseAnalytics_) {
        framework::CustomDebug::Log("StoreManager will use dummy purchase analytics!");
        purchaseAnalytics_ = std::make_shared<PurchaseAnalyticsDummy>();
    }
    if (!purchaseAnalyticsParameters_) {
        framework::CustomDebug::Log("StoreManager will use dummy purchase analytics parameters!");
        purchaseAnalyticsParameters_ = std::make_shared<PurchaseAnalyticsParametersDummy>();
    }
    if (!advertisingIdentifier_) return;
    // Read here, on the main thread; the identifier may answer on another.
    const std::string osVersion = framework::DeviceInfo::OperationSystemVersion();
    const std::string appVersion = framework::TargetSettings::VersionName();
    // The callback holds the payload weakly and never captures the helper itself, so an answer
    // that comes after the helper is gone finds nothing to lock and is dropped.
    std::weak_ptr<Payload> payload = payload_;
    std::shared_ptr<framework::IPurchaseAnalytics> analytics = purchaseAnalytics_;
    advertisingIdentifier_->GetAdvertisingIdentifier([payload, analytics, osVersion,
                                                      appVersion](const std::string& advertisingId) {
        auto target = payload.lock();
        if (!target) return;
        // Built before the lock is taken, so the mutex is not held while the analytics service is
        // asked for its id.
        std::vector<std::pair<std::string, std::string>> fixed{{"appsflyer_id", analytics->AnalyticsUserId()},
                                                               {"advertising_id", advertisingId},
                                                               {"os_version", osVersion},
                                                               {"app_version", appVersion}};
        std::lock_guard lock(target->mutex);
        target->fixed = std::move(fixed);
    });
}

std::string StoreAnalyticsHelper::DeveloperPayload() const {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    {
        std::lock_guard lock(payload_->mutex);
        for (const auto& [name, value] : payload_->fixed) payload[name] = value;
    }
    // The parameter functions run outside the lock. Assigning to a name that already exists keeps
    // its position: a parameter "os_version" changes the text of the third member and adds no
    // fifth one.
    for (const auto& [name, provider] : purchaseAnalyticsParameters_->Parameters()) {
        if (provider)
            payload[name] = provider();
        else
            payload[name] = nullptr;
    }
    return payload.dump();
}

lang::Task<void> StoreAnalyticsHelper::SendPurchaseCompleteEventAsync(
    std::shared_ptr<PurchaseItemResult> result) {
    if (!result || result->TransactionState() != framework::PurchaseTransactionState::Purchased) co_return;
    const std::shared_ptr<framework::IStoreItem> item = result->StoreItem();
    if (!item) co_return;
    // IsSubscription is not part of IStoreItem, hence the cast; an item of another class counts as
    // no subscription and is reported.
    const auto* storeItem = dynamic_cast<const StoreItem*>(item.get());
    if (storeItem && storeItem->IsSubscription()) co_return;
    purchaseAnalytics_->LogPurchase(
        item->ProductId(), item->CurrencyCode(), item->RealPrice(), result->TransactionId(),
        result->ReceiptParser().GooglePlayJson(), result->ReceiptParser().GooglePlaySignature(),
        storeSettings_ ? storeSettings_->GooglePlayAppPublicKey() : std::string());
}

}  // namespace services

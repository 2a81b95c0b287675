#pragma once
// The in-app store: turns the store settings' catalogue into products of the store purchasing package,
// starts the package once the device is online, runs one purchase at a time and hands every outcome as a
// PurchaseItemResult to the item, to every PurchaseComplete handler and to the caller. A delivered purchase
// is completed at the store when any of them answers true; otherwise it stays pending and the store delivers
// it again at its next start.
//
// Start-up queue: order -5000, bound under IStoreManager (after the store settings at -5010 and the purchase
// analytics at -7500). The start-up completes at once; the package's own start comes later.
//
// Threads: everything runs on the main thread. The network change that lets a waiting store start is
// reported on the thread that saw it (the Java thread); the start itself is posted to the main thread.
//
// Refusals and failures, as the callers see them:
//   - a purchase before the package has started, or while another runs: an InvalidState result to the
//     purchase's own callback only, with the message "StoreManager: cannot start purchase operation for "
//     + product id + " because native store manager hasn't been initialized yet." or "... while another is
//     in progress.";
//   - a product the store does not have or does not sell: a Failed "ProductUnavailable" result to the item,
//     every handler and the callback, as the store's own failures;
//   - a purchase the store delivers for a product the catalogue lacks is logged and left pending.
// No receipt is written to a log.

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/abstractions/IAdvertisingIdentifier.h"
#include "framework/abstractions/IPurchaseAnalytics.h"
#include "framework/abstractions/IPurchaseAnalyticsParameters.h"
#include "framework/abstractions/IStoreManager.h"
#include "framework/abstractions/IStoreSettings.h"
#include "framework/android/NetworkStatus.h"
#include "framework/scheduling/IScheduler.h"
#include "framework/services/IInitializableService.h"
#include "platform/sdk/store/ConfigurationBuilder.h"
#include "platform/sdk/store/IStoreListener.h"
#include "services/store/PurchaseCompleteHandlers.h"
#include "services/store/PurchaseItemResult.h"

namespace services {

class StoreAnalyticsHelper;
class StoreItem;

class StoreManager : public framework::IStoreManager,
                     public framework::IInitializableService,
                     public sdk::purchasing::IStoreListener,
                     public std::enable_shared_from_this<StoreManager> {
  public:
    static constexpr const char* AlreadyInitializedMessage =
        "StoreManager: StoreManager is already initialized.";
    static constexpr const char* NotInitializedReason =
        " because native store manager hasn't been initialized yet.";
    static constexpr const char* BusyReason = " while another is in progress.";
    static constexpr const char* CannotStartPrefix = "StoreManager: cannot start purchase operation for ";
    static constexpr const char* NotInitializedError = "StoreManager is not initialized yet.";

    /// The purchasing configuration's name of each store kind that has one: Amazon "AmazonApps", Apple App
    /// Store "AppleAppStore", Google Play "GooglePlay", the development store "fake".
    static const std::map<sdk::purchasing::AppStore, std::string>& SupportedStoreNames();

    StoreManager();
    ~StoreManager() override;

    // ---- IStoreManager
    lang::Event<std::shared_ptr<framework::IStoreItem>>& ItemDataReceived() override {
        return itemDataReceived_;
    }
    void AddPurchaseComplete(PurchaseCompleteHandler handler) override {
        purchaseComplete_.Add(std::move(handler));
    }
    void RemovePurchaseComplete(const PurchaseCompleteHandler& handler) override {
        purchaseComplete_.Remove(handler);
    }
    void PurchaseItem(std::shared_ptr<framework::IStoreItem> item,
                      framework::IStoreItem::PurchaseCallback callback) override;
    /// An identifier that finds no item starts nothing (the lookup logs it).
    void PurchaseItem(const std::string& identifier,
                      framework::IStoreItem::PurchaseCallback callback) override;
    /// A new list on every call, in catalogue order.
    std::vector<std::shared_ptr<framework::IStoreItem>> StoreItems() const override;
    bool IsSandboxEnvironment() const override;
    /// The first item whose identifier matches, else the first whose product id matches; none (logged, in
    /// debug builds) when nothing matches, and none without a log for an empty identifier.
    std::shared_ptr<framework::IStoreItem> GetStoreItem(const std::string& identifier) const override;
    bool IsStoreItemPurchased(std::shared_ptr<framework::IStoreItem> item) const override;
    bool IsStoreItemPurchased(const std::string& identifier) const override;
    /// Completes at the store a purchase that was left pending.
    void ConfirmPendingPurchase(std::shared_ptr<framework::IPurchaseItemResult> result) override;
    bool IsInitialized() const override { return isInitialized_; }

    // ---- start-up
    /// Fetches the store settings, advertising identifier, purchase analytics and parameters from
    /// `container` and initialises; an error text is logged and reported as Failed, else it completes.
    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    /// The empty text on success, else the error. Main thread.
    std::string Initialize(
        std::shared_ptr<framework::IStoreSettings> storeSettings,
        std::shared_ptr<framework::IAdvertisingIdentifier> advertisingIdentifier,
        std::shared_ptr<framework::IPurchaseAnalytics> purchaseAnalytics,
        std::shared_ptr<framework::IPurchaseAnalyticsParameters> purchaseAnalyticsParameters);

    // ---- the package's listener
    void OnInitialized(std::shared_ptr<sdk::purchasing::IStoreController> controller,
                       std::shared_ptr<sdk::purchasing::IExtensionProvider> extensions) override;
    void OnInitializeFailed(sdk::purchasing::InitializationFailureReason reason) override;
    sdk::purchasing::PurchaseProcessingResult ProcessPurchase(
        const sdk::purchasing::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const std::shared_ptr<sdk::purchasing::Product>& product,
                          sdk::purchasing::PurchaseFailureReason reason) override;

    /// The network change while the store waits to start; any thread.
    void ReachabilityHandler_OnNetworkReachabilityStatusChanged(framework::NetworkStatus status);

    /// The module the configuration is made over; none: StoreUtilities::PurchasingModule.
    std::shared_ptr<sdk::purchasing::IPurchasingModule> CustomPurchasingModule() const {
        return customModule_;
    }
    void SetCustomPurchasingModule(std::shared_ptr<sdk::purchasing::IPurchasingModule> module) {
        customModule_ = std::move(module);
    }

    // ---- state
    /// The package's controller and extensions are both there.
    bool IsNativeStoreManagerInitialized() const { return controller_ && extensions_; }
    /// No purchase is running.
    bool CanStartExclusiveOperation() const { return !purchaseItemOperation_; }
    /// Throws lang::InvalidOperationException "StoreManager is not initialized yet." before the start.
    void AssertManagerInitialized() const;
    /// Waiting for the network to start the package.
    bool IsWaitingForNetwork() const { return waitingForNetwork_; }

  private:
    std::shared_ptr<StoreItem> FindStoreItem(const std::string& identifier) const;
    void StartPackage();
    void OnNetworkReachable();
    sdk::purchasing::PurchaseProcessingResult CompletePurchaseOperation(
        const std::shared_ptr<sdk::purchasing::Product>& product,
        const std::shared_ptr<PurchaseItemResult>& result);

    lang::Event<std::shared_ptr<framework::IStoreItem>> itemDataReceived_;
    PurchaseCompleteHandlers purchaseComplete_;
    std::atomic<bool> isInitialized_{false};
    std::optional<PurchaseItemOperation> purchaseItemOperation_;
    std::vector<std::shared_ptr<StoreItem>> storeItems_;
    std::shared_ptr<framework::IStoreSettings> storeSettings_;
    std::shared_ptr<sdk::purchasing::IStoreController> controller_;
    std::shared_ptr<sdk::purchasing::IExtensionProvider> extensions_;
    std::unique_ptr<StoreAnalyticsHelper> storeAnalyticsHelper_;
    std::shared_ptr<sdk::purchasing::ConfigurationBuilder> configurationBuilder_;
    std::shared_ptr<sdk::purchasing::IPurchasingModule> customModule_;
    std::shared_ptr<framework::IScheduler> scheduler_;  ///< brings the network's start to the main thread
    lang::Subscription networkSubscription_;
    std::atomic<bool> waitingForNetwork_{false};
};

void DescribeType(lang::TypeBuilder<StoreManager>& t);

}  // namespace services

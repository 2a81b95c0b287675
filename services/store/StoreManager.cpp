/*
 * Runs the store from start-up to the end of each purchase. Initialize builds the catalogue and
 * registers it with the purchasing package, which starts at once or, when the device is offline,
 * after the first report of a network. OnInitialized then hands each item its product record.
 * PurchaseItem opens one operation and asks the controller to buy; the answer returns through
 * ProcessPurchase or OnPurchaseFailed, and both end in CompletePurchaseOperation, which closes the
 * operation, tells the listeners and the caller, and decides whether the purchase is finished or
 * stays pending.
 */
#include "services/store/StoreManager.h"

#include "framework/android/ReachabilityHandler.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/StringFormat.h"
#include "platform/sdk/store/Purchasing.h"
#include "services/store/StoreAnalyticsHelper.h"
#include "services/store/StoreItem.h"
#include "services/store/StoreUtilities.h"

namespace services {
namespace {

using framework::CustomDebug;
using framework::PurchaseItemResultCode;
using framework::PurchaseTransactionState;
using sdk::purchasing::AppStore;
using sdk::purchasing::PurchaseProcessingResult;

std::string StatusName(framework::NetworkStatus status) {
    switch (status) {
        case framework::NetworkStatus::NotReachable:
            return "NotReachable";
        case framework::NetworkStatus::ReachableViaWwan:
            return "ReachableViaWwan";
        case framework::NetworkStatus::ReachableViaWiFi:
            return "ReachableViaWiFi";
    }
    // A value outside the enumeration is shown as its number.
    return std::to_string(static_cast<int32_t>(status));
}

}  // namespace

// Maps a store to the name its product ids are filed under in the package's configuration. A store
// missing here still works, but its products are registered without a store-specific id.
const std::map<AppStore, std::string>& StoreManager::SupportedStoreNames() {
    static const std::map<AppStore, std::string> names{{AppStore::AmazonAppStore, "AmazonApps"},
                                                       {AppStore::AppleAppStore, "AppleAppStore"},
                                                       {AppStore::GooglePlay, "GooglePlay"},
                                                       {AppStore::Fake, "fake"}};
    return names;
}

StoreManager::StoreManager() = default;
StoreManager::~StoreManager() = default;

// ============================================================================================ start-up

void StoreManager::InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                                     ErrorCallback onErrorCallback) {
    // Initialize answers with an error text, empty on success. Success means the catalogue is set
    // up, not that the store has started: the complete callback can run while the package is still
    // starting or waiting for the network.
    const std::string error = Initialize(container.GetService<framework::IStoreSettings>(),
                                         container.GetService<framework::IAdvertisingIdentifier>(),
                                         container.GetService<framework::IPurchaseAnalytics>(),
                                         container.GetService<framework::IPurchaseAnalyticsParameters>());
    if (!error.empty()) {
        CustomDebug::LogError(error);
        if (onErrorCallback) onErrorCallback(*this, framework::InitializationStatus::Failed);
        return;
    }
    if (onCompleteCallback) onCompleteCallback();
}

std::string StoreManager::Initialize(
    std::shared_ptr<framework::IStoreSettings> storeSettings,
    std::shared_ptr<framework::IAdvertisingIdentifier> advertisingIdentifier,
    std::shared_ptr<framework::IPurchaseAnalytics> purchaseAnalytics,
    std::shared_ptr<framework::IPurchaseAnalyticsParameters> purchaseAnalyticsParameters) {
    // This flag is set in OnInitialized, when the store has answered, and not at the end of this
    // method.
    if (isInitialized_) return AlreadyInitializedMessage;
    // The two analytics services may be null, because StoreAnalyticsHelper puts dummies in their
    // place; these two may not.
    if (!storeSettings || !advertisingIdentifier)
        return lang::Format("StoreManager: can't initialize StoreManager because {0} == null ",
                            lang::TypeOf<framework::IStoreSettings>().FullName()) +
               lang::Format("and/or {0} == null!",
                            lang::TypeOf<framework::IAdvertisingIdentifier>().FullName());
    storeSettings_ = storeSettings;
    // The settings are copied here and not moved, since the catalogue is read from them further
    // down.
    storeAnalyticsHelper_ = std::make_unique<StoreAnalyticsHelper>(
        storeSettings, std::move(advertisingIdentifier), std::move(purchaseAnalytics),
        std::move(purchaseAnalyticsParameters));
    std::shared_ptr<sdk::purchasing::IPurchasingModule> module =
        customModule_
            ? customModule_
            : std::shared_ptr<sdk::purchasing::IPurchasingModule>(StoreUtilities::PurchasingModule());
    configurationBuilder_ = sdk::purchasing::ConfigurationBuilder::Instance(module);

    storeItems_.clear();
    std::vector<std::shared_ptr<framework::IStoreItem>> items;
    try {
        items = storeSettings->GetStoreItems(*this);
    } catch (const lang::ArgumentException& e) {
        // A catalogue entry without an id: the start-up hears Failed with the cause instead of the program
        // ending before its first frame.
        return "StoreManager: the store settings' catalogue is broken: " + e.Message();
    }
    // Items of another class are left out: the manager needs ReceiveStoreData and
    // InvokePurchaseComplete, which it calls on StoreItem.
    for (const auto& item : items)
        if (auto storeItem = std::dynamic_pointer_cast<StoreItem>(item))
            storeItems_.push_back(std::move(storeItem));

    const auto& names = SupportedStoreNames();
    auto name = names.find(StoreUtilities::StoreType());
    if (name == names.end()) {
        // No name to file the ids under: each product is asked for by its catalogue identifier.
        CustomDebug::LogWarning("StoreManager: the store " +
                                sdk::purchasing::AppStoreName(StoreUtilities::StoreType()) +
                                " has no name; products are asked for by their identifiers");
    }
    for (const auto& item : storeItems_) {
        sdk::purchasing::IDs ids;
        if (name != names.end()) ids.Add(item->ProductId(), name->second);
        // The identifier given here is the key OnInitialized and PurchaseItem later pass to
        // WithID, so the three must agree. An item "coins" is registered as "coins", with the
        // store's own id, such as "org.demo.iap.coins", in the id list.
        configurationBuilder_->AddProduct(item->Identifier(), item->ItemType(), ids);
        if (item->HasParentProduct()) {
            sdk::purchasing::IDs parentIds;
            if (name != names.end()) parentIds.Add(item->ParentProductId(), name->second);
            // A parent has no catalogue identifier, so its product id serves as the key too.
            configurationBuilder_->AddProduct(item->ParentProductId(), item->ItemType(), parentIds);
        }
    }

    if (framework::ReachabilityHandler::Instance().GetNetworkStatus() !=
        framework::NetworkStatus::NotReachable) {
        StartPackage();
    } else {
        // Set before subscribing, so a change reported straight after the subscription finds the
        // flag raised and is not ignored by OnNetworkReachable.
        waitingForNetwork_ = true;
        scheduler_ =
            framework::Scheduler::Instance();  // taken here, on the main thread, for the change's thread
        // Held weakly because the manager owns the subscription; a strong pointer in its delegate
        // would keep the manager alive through itself.
        std::weak_ptr<StoreManager> self = weak_from_this();
        networkSubscription_ =
            framework::ReachabilityHandler::Instance().NetworkReachabilityStatusChanged().Subscribe(
                lang::Delegate<void(framework::NetworkStatus)>([self](framework::NetworkStatus status) {
                    if (auto manager = self.lock())
                        manager->ReachabilityHandler_OnNetworkReachabilityStatusChanged(status);
                }));
        CustomDebug::Log("StoreManager: the device is offline; the store starts once it is online");
    }
    return {};
}

// Registers the manager as the package's listener. It needs configurationBuilder_ from Initialize
// and a manager owned by a shared_ptr, as shared_from_this throws otherwise.
void StoreManager::StartPackage() {
    sdk::purchasing::Purchasing::Initialize(shared_from_this(), *configurationBuilder_);
}

void StoreManager::ReachabilityHandler_OnNetworkReachabilityStatusChanged(framework::NetworkStatus status) {
    CustomDebug::Log(
        lang::Format(
            "[StoreManager - ReachabilityHandler_OnNetworkReachabilityStatusChanged] isInitialized {0},",
            isInitialized_ ? "True" : "False") +
        lang::Format(" networkStatus {0}", StatusName(status)));
    // Losing the network needs no action, and once the store has started there is nothing left to
    // start.
    if (status == framework::NetworkStatus::NotReachable || isInitialized_) return;
    // Reported on the thread that saw the change; the package starts on the main thread.
    std::weak_ptr<StoreManager> self = weak_from_this();
    scheduler_->CallMethodWithDelay(shared_from_this(), framework::IScheduler::Method([self] {
                                        if (auto manager = self.lock()) manager->OnNetworkReachable();
                                    }),
                                    0.0f);
}

void StoreManager::OnNetworkReachable() {
    // Changes reported before this ran post again; only the first starts the package, and it does not wait
    // for the network a second time, whatever the start's outcome.
    if (!waitingForNetwork_.exchange(false) || isInitialized_) return;
    networkSubscription_.Reset();
    StartPackage();
}

// ============================================================================================ the package

void StoreManager::OnInitialized(std::shared_ptr<sdk::purchasing::IStoreController> controller,
                                 std::shared_ptr<sdk::purchasing::IExtensionProvider> extensions) {
    // The flag and the controller are set before the loop, so a handler called from it already
    // meets a started manager.
    isInitialized_ = true;
    CustomDebug::Log("StoreManager: the store has started");
    controller_ = std::move(controller);
    extensions_ = std::move(extensions);
    for (const auto& item : storeItems_) {
        // An item whose product the store does not return gets a null record. It still becomes
        // Actual, with empty texts and no price.
        auto product = controller_->Products().WithID(item->Identifier());
        auto parent =
            item->HasParentProduct() ? controller_->Products().WithID(item->ParentProductId()) : nullptr;
        // The item's own hook and event run before the manager's event, so listeners of the
        // manager see an item that has already dealt with its data.
        item->ReceiveStoreData(std::move(product), std::move(parent));
        itemDataReceived_.Raise(item);
    }
}

// The failure is logged and nothing else changes: isInitialized_ stays false, and
// AssertManagerInitialized goes on throwing.
void StoreManager::OnInitializeFailed(sdk::purchasing::InitializationFailureReason reason) {
    CustomDebug::LogError(lang::Format("[StoreManager - OnInitializeFailed] {0}",
                                       sdk::purchasing::InitializationFailureReasonName(reason)));
}

// Called by the package for each delivered purchase. Complete tells it that the purchase is dealt
// with, Pending that it still awaits confirmation, which ConfirmPendingPurchase can give later.
PurchaseProcessingResult StoreManager::ProcessPurchase(const sdk::purchasing::PurchaseEventArgs& purchase) {
    const auto& product = purchase.purchasedProduct;
    const std::string productId = product ? product->Definition().id : std::string();
    // The purchase is described without its receipt, which never goes to a log.
    CustomDebug::Log("[StoreManager - ProcessPurchase] \n{\"product\":\"" + productId +
                     "\",\"transactionID\":\"" + (product ? product->TransactionID() : std::string()) +
                     "\"}");
    // The id can be that of a parent product; FindStoreItem then returns the item that names this
    // parent.
    std::shared_ptr<StoreItem> item = FindStoreItem(productId);
    if (!item) {
        CustomDebug::LogError("StoreManager: the store delivered " + productId +
                              ", which the catalogue does not hold; it stays pending");
        return PurchaseProcessingResult::Pending;
    }
    // An open operation marks the delivery as the answer to PurchaseItem; without one it is a
    // purchase the store delivers on its own. This must be read before CompletePurchaseOperation,
    // which clears the operation.
    const auto state =
        purchaseItemOperation_ ? PurchaseTransactionState::Purchased : PurchaseTransactionState::RePurchased;
    auto result = std::make_shared<PurchaseItemResult>(item, product, state);
    return CompletePurchaseOperation(item->Product(), result);
}

void StoreManager::OnPurchaseFailed(const std::shared_ptr<sdk::purchasing::Product>& product,
                                    sdk::purchasing::PurchaseFailureReason reason) {
    const std::string reasonName = sdk::purchasing::PurchaseFailureReasonName(reason);
    CustomDebug::Log(lang::Format("[StoreManager - OnPurchaseFailed] product {0}, reason {1}",
                                  product ? product->Metadata().localizedTitle : std::string(), reasonName));
    // No item is found for a null product or an unknown id. The result then carries a null item,
    // and the manager's listeners and the waiting caller still hear of the failure.
    std::shared_ptr<StoreItem> item = FindStoreItem(product ? product->Definition().id : std::string());
    auto result = std::make_shared<PurchaseItemResult>(item, PurchaseItemResultCode::Failed, reasonName);
    CompletePurchaseOperation(item ? item->Product() : product, result);
}

// The common end of successful, failed and unavailable purchases. The product serves the log line
// alone; listeners work from the result. The returned value matters to ProcessPurchase, while the
// failure paths ignore it.
PurchaseProcessingResult StoreManager::CompletePurchaseOperation(
    const std::shared_ptr<sdk::purchasing::Product>& product,
    const std::shared_ptr<PurchaseItemResult>& result) {
    CustomDebug::Log(lang::Format("[StoreManager - CompletePurchaseOperation] product {0}, result {1},",
                                  product ? product->Definition().id : std::string(),
                                  lang::TypeOf<PurchaseItemResultCode>().Enum()->Format(
                                      static_cast<int64_t>(result->ResultCode()))) +
                     std::string(" receipt : ") + (product && product->HasReceipt() ? "kept" : "none"));
    // Moving from an optional leaves it engaged, so the reset is what really empties the member.
    // The operation lives on in the local variable until its callback has run, and a handler that
    // starts another purchase meanwhile does not overwrite it.
    std::optional<PurchaseItemOperation> operation = std::move(purchaseItemOperation_);
    purchaseItemOperation_.reset();  // from here on a new purchase can start

    const auto item = std::dynamic_pointer_cast<StoreItem>(result->StoreItem());
    // The order is fixed: the item's hook and handlers, then the manager's handlers, then the
    // caller's callback.
    bool handled = item ? item->InvokePurchaseComplete(result) : false;
    // Invoke stands left of the "or" so that these handlers run even when the item has already
    // handled the result.
    handled = purchaseComplete_.Invoke(result) || handled;
    // Computed in its own statement, so the caller is answered whatever the handlers said. Without
    // an operation a subscription counts as accepted, so a renewal completes with no handler,
    // whereas a consumable needs one that returns true.
    const bool answer = operation ? operation->InvokeCallback(result) : (item && item->IsSubscription());
    // Nobody waits for the report; its errors stay in its task.
    storeAnalyticsHelper_->SendPurchaseCompleteEventAsync(result);
    // For example, a consumable delivered without an operation and without handlers gives false
    // and false, so it stays Pending.
    return handled || answer ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

// ============================================================================================ purchases

void StoreManager::PurchaseItem(std::shared_ptr<framework::IStoreItem> item,
                                framework::IStoreItem::PurchaseCallback callback) {
    // A null item ends here without an answer to the callback.
    if (!item) return;
    CustomDebug::Log("StoreManager: purchase is initiated " + item->ProductId());
    // A store that has not started is named before a busy one, so the caller gets the more basic
    // reason when both hold.
    const char* refusal = !IsNativeStoreManagerInitialized() ? NotInitializedReason
                          : !CanStartExclusiveOperation()    ? BusyReason
                                                             : nullptr;
    if (refusal) {
        const std::string message = CannotStartPrefix + item->ProductId() + refusal;
        CustomDebug::Log(message);
        // A refusal reaches the caller alone: no operation is opened, the listeners hear nothing,
        // and the callback's return value is not used.
        if (callback)
            callback(
                std::make_shared<PurchaseItemResult>(item, PurchaseItemResultCode::InvalidState, message));
        return;
    }
    // The settings are looked up at each purchase through Services, not taken from storeSettings_;
    // if none are bound, the item itself is bought.
    const auto bound = framework::Services::GetService<framework::IStoreSettings>();
    const bool buyParent = bound && bound->ShouldPurchaseParentProduct() && item->HasParentProduct();
    const std::string identifier = buyParent ? item->ParentProductId() : item->Identifier();
    std::shared_ptr<sdk::purchasing::Product> product = controller_->Products().WithID(identifier);
    // Opened before either branch: the unavailable case below needs the callback in place, and an
    // answer that arrives from within InitiatePurchase must find the operation open.
    purchaseItemOperation_.emplace(item, std::move(callback));
    if (!product || !product->AvailableToPurchase()) {
        CustomDebug::Log("StoreManager: purchasing product " + item->Identifier() +
                         " failed: it's either not found or not available for purchase.");
        // Answered as the store answers a product it does not sell, so every listener and the caller hear it.
        auto result = std::make_shared<PurchaseItemResult>(
            item, PurchaseItemResultCode::Failed,
            sdk::purchasing::PurchaseFailureReasonName(
                sdk::purchasing::PurchaseFailureReason::ProductUnavailable));
        // An item that is not a StoreItem has no kept record, so the looked-up product, possibly
        // null, is passed on.
        const auto storeItem = std::dynamic_pointer_cast<StoreItem>(item);
        CompletePurchaseOperation(storeItem ? storeItem->Product() : product, result);
        return;
    }
    // The payload is made anew for each request, so it carries the parameter values of this
    // moment.
    controller_->InitiatePurchase(product, storeAnalyticsHelper_->DeveloperPayload());
}

void StoreManager::PurchaseItem(const std::string& identifier,
                                framework::IStoreItem::PurchaseCallback callback) {
    // With an unknown identifier FindStoreItem logs the error, nothing is bought and the callback
    // is not called.
    if (auto item = FindStoreItem(identifier))
        PurchaseItem(std::shared_ptr<framework::IStoreItem>(item), std::move(callback));
}

void StoreManager::ConfirmPendingPurchase(std::shared_ptr<framework::IPurchaseItemResult> result) {
    const auto item = result ? std::dynamic_pointer_cast<StoreItem>(result->StoreItem()) : nullptr;
    // The product record is null until OnInitialized has run, and also for an item the store did
    // not return.
    if (!controller_ || !item || !item->Product()) {
        CustomDebug::LogWarning(
            "StoreManager: nothing to confirm: the store has not started or the item has no product");
        return;
    }
    controller_->ConfirmPendingPurchase(item->Product());
}

// ============================================================================================ lookups

std::vector<std::shared_ptr<framework::IStoreItem>> StoreManager::StoreItems() const {
    // A new list is built, so changing it does not touch the manager's own.
    return {storeItems_.begin(), storeItems_.end()};
}

bool StoreManager::IsSandboxEnvironment() const {
    return StoreUtilities::IsSandboxEnvironment();
}

std::shared_ptr<StoreItem> StoreManager::FindStoreItem(const std::string& identifier) const {
    // An empty id returns before the error log; ProcessPurchase and OnPurchaseFailed pass one when
    // the package gives no product.
    if (identifier.empty()) return nullptr;
    // Identifiers are compared across the whole catalogue before any product id. If one item's
    // product id equals another's identifier, the latter is returned, wherever it stands in the
    // list; within a pass the first match wins.
    for (const auto& item : storeItems_)
        if (item->IsIdentifierEqualsTo(identifier)) return item;
    for (const auto& item : storeItems_)
        if (item->IsProductIdEqualsTo(identifier)) return item;
    CustomDebug::LogError("StoreManager: an item with id '" + identifier + "' is not registered.");
    return nullptr;
}

std::shared_ptr<framework::IStoreItem> StoreManager::GetStoreItem(const std::string& identifier) const {
    return FindStoreItem(identifier);
}

bool StoreManager::IsStoreItemPurchased(std::shared_ptr<framework::IStoreItem> item) const {
    return item && item->IsPurchased();
}

bool StoreManager::IsStoreItemPurchased(const std::string& identifier) const {
    // An unknown identifier gives a null item, which counts as not purchased.
    return IsStoreItemPurchased(GetStoreItem(identifier));
}

void StoreManager::AssertManagerInitialized() const {
    if (!isInitialized_) throw lang::InvalidOperationException(NotInitializedError);
}

void DescribeType(lang::TypeBuilder<StoreManager>& t) {
    t.Named("Modules.Store.StoreManager")
        .Interface<framework::IStoreManager>()
        .Interface<framework::IInitializableService>()
        .Attribute(
            framework::InitQueueServiceAttribute::Key,
            framework::InitQueueServiceAttribute(-5000, lang::TypeOf<framework::IStoreManager>(),
                                                 {&lang::TypeOf<framework::IStoreSettings>(),
                                                  &lang::TypeOf<framework::IAdvertisingIdentifier>()}));
}

}  // namespace services

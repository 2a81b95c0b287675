/*
 * Turns one settings entry into a product with fixed ids and, later, the store's live data. The
 * constructor settles the ids, tier and type for the store in use; ReceiveStoreData then supplies
 * the product record from which the texts, the price and the purchased state are read. Purchases
 * go out through the store manager, and their results come back through InvokePurchaseComplete.
 */
#include "services/store/StoreItem.h"

#include "platform/engine/device/Application.h"
#include "platform/lang/Exceptions.h"
#include "services/store/StoreUtilities.h"

namespace services {
namespace {

using sdk::purchasing::AppStore;

/// The entry of `settings` for the store in use, or null.
const StoreIdInfo* EntryForCurrentStore(const StoreItemSettings& settings) {
    // An item may have no store-specific ids at all; if several entries name the same store, the
    // first one wins.
    if (!settings.storeSpecificIds) return nullptr;
    const AppStore store = StoreUtilities::StoreType();
    for (const StoreIdInfo& info : *settings.storeSpecificIds)
        if (info.storeType == store) return &info;
    return nullptr;
}

// With the application identifier "org.demo" and the suffix "coins" the result is
// "org.demo.iap.coins".
std::string Prefixed(const std::string& suffix) {
    return engine::Application::Identifier() + std::string(StoreItem::IapInfix) + suffix;
}

}  // namespace

StoreItem::StoreItem(const StoreItemSettings* settings, framework::IStoreManager* storeManager) {
    if (!settings) throw lang::ArgumentNullException("settings");
    // Checked before GetProductId, which dereferences the id when no entry fits the store.
    if (!settings->id || settings->id->empty()) throw lang::ArgumentNullException("id");
    identifier_ = *settings->id;
    productId_ = GetProductId(*settings);
    itemType_ = settings->itemType;
    tier_ = settings->priceTier;
    tierPrice_ = StoreUtilities::GetTierPrice(tier_);
    storeManager_ = storeManager;
    subscriptionType_ = settings->subscriptionType;
    // On other stores the parent id stays unset even if the settings give one, so HasParentProduct
    // is false there.
    if (StoreUtilities::StoreType() == AppStore::AmazonAppStore)
        parentProductId_ = GetParentProductId(*settings);
}

std::string StoreItem::GetProductId(const StoreItemSettings& settings) {
    const StoreIdInfo* entry = EntryForCurrentStore(settings);
    // A full id is used as it stands, while a store entry's short id or, without an entry, the
    // catalogue id gets the prefix.
    if (entry && entry->isFullId) return entry->storeId;
    return Prefixed(entry ? entry->storeId : *settings.id);
}

std::optional<std::string> StoreItem::GetParentProductId(const StoreItemSettings& settings) {
    const StoreIdInfo* entry = EntryForCurrentStore(settings);
    if (!entry || entry->parentId.empty()) return std::nullopt;
    return entry->isFullId ? entry->parentId : Prefixed(entry->parentId);
}

std::string StoreItem::LocalizedPrice() const {
    return product_ ? product_->Metadata().localizedPriceString : std::string();
}

std::string StoreItem::RealPrice() const {
    // The product may have arrived without a numeric price, which also gives the empty text. A
    // price of 2.345 gives "2.34", since the tie goes to the even digit.
    if (!product_ || !product_->Metadata().localizedPrice) return {};
    return product_->Metadata().localizedPrice->RoundHalfToEven(2).ToString();
}

std::string StoreItem::CurrencyCode() const {
    return product_ ? product_->Metadata().isoCurrencyCode : std::string();
}

std::string StoreItem::Title() const {
    return product_ ? product_->Metadata().localizedTitle : std::string();
}

std::string StoreItem::Description() const {
    return product_ ? product_->Metadata().localizedDescription : std::string();
}

bool StoreItem::IsIdentifierEqualsTo(const std::string& identifier) const {
    if (identifier_ == identifier) return true;
    if (!HasParentProduct()) return false;
    // For the parent id "org.demo.iap.vip" the tail is "vip"; an id without a dot is compared
    // whole.
    const size_t dot = parentProductId_->rfind('.');
    const std::string tail = dot == std::string::npos ? *parentProductId_ : parentProductId_->substr(dot + 1);
    return tail == identifier;
}

bool StoreItem::IsProductIdEqualsTo(const std::string& productId) const {
    return productId_ == productId || (HasParentProduct() && *parentProductId_ == productId);
}

void StoreItem::Purchase(PurchaseCallback callback) {
    // shared_from_this needs the item to be owned by a shared_ptr already.
    storeManager_->PurchaseItem(shared_from_this(), std::move(callback));
}

void StoreItem::ReceiveStoreData(std::shared_ptr<sdk::purchasing::Product> product,
                                 std::shared_ptr<sdk::purchasing::Product> parentProduct) {
    // Records and status are set before the hook and the event, so whoever is told can already
    // read the new price and texts.
    product_ = std::move(product);
    parentProduct_ = std::move(parentProduct);
    status_ = framework::StoreItemStatus::Actual;
    OnDataReceived(product_);
    dataReceived_.Raise();
}

bool StoreItem::InvokePurchaseComplete(const std::shared_ptr<framework::IPurchaseItemResult>& result) {
    // Kept in a variable so that the hook runs first and the handlers run whatever it answers.
    const bool handled = OnPurchaseComplete(result);
    return purchaseComplete_.Invoke(result) || handled;
}

void StoreItem::OnDataReceived(const std::shared_ptr<sdk::purchasing::Product>&) {}

bool StoreItem::OnPurchaseComplete(const std::shared_ptr<framework::IPurchaseItemResult>&) {
    return false;
}

void DescribeType(lang::TypeBuilder<StoreItem>& t) {
    t.Named("Modules.Store.StoreItem").Interface<framework::IStoreItem>();
}

}  // namespace services

#pragma once
// One product of the store's catalogue, made from its settings entry: the catalogue identifier, the product
// id at the store in use, the price tier and, once the store has sent them, the store's product record with
// its texts and price. Its status is Outdated until then and Actual afterwards. A derived item may override
// the two hooks (OnDataReceived, OnPurchaseComplete). Main thread.

#include <memory>
#include <optional>
#include <string>

#include "framework/abstractions/IStoreItem.h"
#include "framework/abstractions/IStoreManager.h"
#include "platform/sdk/store/Product.h"
#include "services/store/PurchaseCompleteHandlers.h"
#include "services/store/StoreSettings.h"

namespace services {

class StoreItem : public framework::IStoreItem, public std::enable_shared_from_this<StoreItem> {
  public:
    /// The text between the application identifier and a product id's suffix.
    static constexpr std::string_view IapInfix = ".iap.";

    /// A null `settings` throws lang::ArgumentNullException naming "settings", an entry without an id (or
    /// with an empty one) one naming "id". `storeManager` must outlive the item's purchases.
    StoreItem(const StoreItemSettings* settings, framework::IStoreManager* storeManager);

    lang::Event<>& DataReceived() override { return dataReceived_; }
    void AddPurchaseComplete(PurchaseCompleteHandler handler) override {
        purchaseComplete_.Add(std::move(handler));
    }
    void RemovePurchaseComplete(const PurchaseCompleteHandler& handler) override {
        purchaseComplete_.Remove(handler);
    }

    std::string Identifier() const override { return identifier_; }
    std::string ProductId() const override { return productId_; }
    /// Set only on Amazon; empty otherwise.
    std::string ParentProductId() const override { return parentProductId_.value_or(std::string()); }
    bool HasParentProduct() const override { return parentProductId_ && !parentProductId_->empty(); }
    int32_t Tier() const override { return tier_; }
    float TierPrice() const override { return tierPrice_; }
    framework::StoreItemStatus Status() const override { return status_; }
    // The store's texts: empty until the store's data has arrived.
    std::string LocalizedPrice() const override;
    /// The store's price rounded to two places, halves to even ("4.995" gives "5.00").
    std::string RealPrice() const override;
    std::string CurrencyCode() const override;
    std::string Title() const override;
    std::string Description() const override;
    bool IsConsumable() const override { return itemType_ == sdk::purchasing::ProductType::Consumable; }
    bool IsNonConsumable() const override { return itemType_ == sdk::purchasing::ProductType::NonConsumable; }
    bool IsSubscription() const { return itemType_ == sdk::purchasing::ProductType::Subscription; }
    bool IsPriceActual() const override { return status_ == framework::StoreItemStatus::Actual; }
    /// The store knows a purchase of it (delivered in this run, pending or owned).
    bool IsPurchased() const override { return product_ && product_->HasReceipt(); }
    services::SubscriptionType SubscriptionType() const { return subscriptionType_; }
    sdk::purchasing::ProductType ItemType() const { return itemType_; }

    /// The identifier, or the part of the parent product id after its last '.'.
    bool IsIdentifierEqualsTo(const std::string& identifier) const override;
    /// The product id, or the parent product id.
    bool IsProductIdEqualsTo(const std::string& productId) const override;
    /// Buys it through the store manager that made it.
    void Purchase(PurchaseCallback callback) override;

    /// The store's product records of the item and of its parent (null until the store's data arrives).
    const std::shared_ptr<sdk::purchasing::Product>& Product() const { return product_; }
    const std::shared_ptr<sdk::purchasing::Product>& ParentProduct() const { return parentProduct_; }
    /// The store's data has arrived (the store manager calls it): the records are kept, the status becomes
    /// Actual, OnDataReceived runs and DataReceived is raised.
    void ReceiveStoreData(std::shared_ptr<sdk::purchasing::Product> product,
                          std::shared_ptr<sdk::purchasing::Product> parentProduct);
    /// OnPurchaseComplete's answer or-ed with every PurchaseComplete handler's (all are called).
    bool InvokePurchaseComplete(const std::shared_ptr<framework::IPurchaseItemResult>& result);

  protected:
    virtual void OnDataReceived(const std::shared_ptr<sdk::purchasing::Product>& product);
    /// False: the handlers decide.
    virtual bool OnPurchaseComplete(const std::shared_ptr<framework::IPurchaseItemResult>& result);

  private:
    static std::string GetProductId(const StoreItemSettings& settings);
    static std::optional<std::string> GetParentProductId(const StoreItemSettings& settings);

    std::string identifier_;
    std::string productId_;
    std::optional<std::string> parentProductId_;
    int32_t tier_ = 0;
    float tierPrice_ = 0.0f;
    framework::StoreItemStatus status_ = framework::StoreItemStatus::Outdated;
    services::SubscriptionType subscriptionType_ = services::SubscriptionType::None;
    sdk::purchasing::ProductType itemType_ = sdk::purchasing::ProductType::Consumable;
    framework::IStoreManager* storeManager_ = nullptr;
    std::shared_ptr<sdk::purchasing::Product> product_;
    std::shared_ptr<sdk::purchasing::Product> parentProduct_;
    lang::Event<> dataReceived_;
    PurchaseCompleteHandlers purchaseComplete_;
};

void DescribeType(lang::TypeBuilder<StoreItem>& t);

}  // namespace services

#pragma once
// The store's designer settings, the settings asset "StoreSettings": the application's ids at the stores,
// whether a purchase buys an item's parent product, and the catalogue, one entry per product. It makes the
// catalogue's store items once, on the first GetStoreItems, and hands out the same items ever after.
//
// Start-up queue: order -5010, bound under IStoreSettings (the queue reads the asset).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/abstractions/IStoreSettings.h"
#include "platform/sdk/store/PurchasingTypes.h"

namespace services {

/// Kinds of subscription an entry may carry; the catalogue's consumables have none.
enum class SubscriptionType : int32_t { None = 0, Weekly = 1, Monthly = 2, Yearly = 3 };

/// The ids of one product at one store.
struct StoreIdInfo {
    sdk::purchasing::AppStore storeType = sdk::purchasing::AppStore::NotSpecified;
    /// The product id at that store, or its suffix after "<application id>.iap.".
    std::string storeId;
    /// The parent product's id at that store, or its suffix; empty for none.
    std::string parentId;
    /// `storeId` and `parentId` are whole ids, not suffixes.
    bool isFullId = false;
};

/// One catalogue entry.
struct StoreItemSettings {
    /// The catalogue identifier; required.
    std::optional<std::string> id;
    std::optional<std::vector<StoreIdInfo>> storeSpecificIds;
    int32_t priceTier = 0;
    sdk::purchasing::ProductType itemType = sdk::purchasing::ProductType::Consumable;
    SubscriptionType subscriptionType = SubscriptionType::None;
};

class StoreSettings : public framework::IStoreSettings {
  public:
    std::string appStoreAppId;
    std::string googlePlayAppPublicKey;
    bool shouldPurchaseParentProduct = false;
    std::vector<StoreItemSettings> storeItemsSettings;

    std::string AppStoreAppId() const override { return appStoreAppId; }
    std::string GooglePlayAppPublicKey() const override { return googlePlayAppPublicKey; }
    bool ShouldPurchaseParentProduct() const override { return shouldPurchaseParentProduct; }
    void SetShouldPurchaseParentProduct(bool value) override { shouldPurchaseParentProduct = value; }
    /// The first call makes one StoreItem per entry, in order, for `storeManager`; every later call returns
    /// those same items, whatever manager it is given. An entry without an id throws
    /// lang::ArgumentNullException naming "id" (and makes no list).
    std::vector<std::shared_ptr<framework::IStoreItem>> GetStoreItems(
        framework::IStoreManager& storeManager) override;

  private:
    std::optional<std::vector<std::shared_ptr<framework::IStoreItem>>> storeItems_;
};

void DescribeType(lang::TypeBuilder<SubscriptionType>& t);
void DescribeType(lang::TypeBuilder<StoreIdInfo>& t);
void DescribeType(lang::TypeBuilder<StoreItemSettings>& t);
void DescribeType(lang::TypeBuilder<StoreSettings>& t);

}  // namespace services

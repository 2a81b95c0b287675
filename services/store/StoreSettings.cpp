/*
 * Makes the catalogue's item objects on demand and describes the settings' types to the type
 * registry. The field names given in the descriptions tie stored values to the public members of
 * the structs. Once those members are filled, the first GetStoreItems call turns the entries into
 * items and caches them, so entries added after that call get no item.
 */
#include "services/store/StoreSettings.h"

#include "framework/abstractions/IStoreManager.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "services/store/StoreItem.h"

namespace services {

std::vector<std::shared_ptr<framework::IStoreItem>> StoreSettings::GetStoreItems(
    framework::IStoreManager& storeManager) {
    // The optional separates "not made yet" from "made and empty", so an empty catalogue is cached
    // too.
    if (!storeItems_) {
        // Built in a local list and moved into the member last: if an item's constructor throws,
        // nothing is cached and the next call starts over.
        std::vector<std::shared_ptr<framework::IStoreItem>> items;
        items.reserve(storeItemsSettings.size());
        // The loop variable must stay a reference, because each item is given the address of its
        // entry within storeItemsSettings. A copy would die at the end of its pass, and resizing
        // the vector can move the entries.
        for (const StoreItemSettings& settings : storeItemsSettings)
            items.push_back(std::make_shared<StoreItem>(&settings, &storeManager));
        storeItems_ = std::move(items);
    }
    // Returns a copy of the list, so a caller may reorder its own, but the items in it are shared.
    return *storeItems_;
}

void DescribeType(lang::TypeBuilder<SubscriptionType>& t) {
    t.Named("Modules.Store.SubscriptionType")
        .Value("None", SubscriptionType::None)
        .Value("Weekly", SubscriptionType::Weekly)
        .Value("Monthly", SubscriptionType::Monthly)
        .Value("Yearly", SubscriptionType::Yearly);
}

void DescribeType(lang::TypeBuilder<StoreIdInfo>& t) {
    t.Named("Modules.Store.StoreIdInfo")
        .Field("storeType", &StoreIdInfo::storeType)
        .Field("storeId", &StoreIdInfo::storeId)
        .Field("parentId", &StoreIdInfo::parentId)
        .Field("isFullId", &StoreIdInfo::isFullId);
}

void DescribeType(lang::TypeBuilder<StoreItemSettings>& t) {
    t.Named("Modules.Store.StoreItemSettings")
        .Field("id", &StoreItemSettings::id)
        .Field("storeSpecificIds", &StoreItemSettings::storeSpecificIds)
        .Field("priceTier", &StoreItemSettings::priceTier)
        .Field("itemType", &StoreItemSettings::itemType)
        .Field("subscriptionType", &StoreItemSettings::subscriptionType);
}

void DescribeType(lang::TypeBuilder<StoreSettings>& t) {
    // The lower order puts the settings ahead of StoreManager at -5000, which fetches them in its
    // InitializeService.
    t.Named("Modules.Store.StoreSettings")
        .Interface<framework::IStoreSettings>()
        .Field("appStoreAppId", &StoreSettings::appStoreAppId)
        .Field("googlePlayAppPublicKey", &StoreSettings::googlePlayAppPublicKey)
        .Field("shouldPurchaseParentProduct", &StoreSettings::shouldPurchaseParentProduct)
        .Field("storeItemsSettings", &StoreSettings::storeItemsSettings)
        .Attribute(framework::InitQueueServiceAttribute::Key,
                   framework::InitQueueServiceAttribute(-5010, lang::TypeOf<framework::IStoreSettings>()));
}

}  // namespace services

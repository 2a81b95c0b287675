#pragma once
// The store's designer settings: the store identifiers, whether a purchase buys the parent product, and the
// catalogue of store items it makes for a store manager. Bound by the start-up queue before the store starts.

#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/IStoreItem.h"
#include "platform/lang/Type.h"

namespace framework {

class IStoreManager;

class IStoreSettings {
  public:
    virtual ~IStoreSettings() = default;
    virtual std::string AppStoreAppId() const = 0;
    virtual std::string GooglePlayAppPublicKey() const = 0;
    virtual bool ShouldPurchaseParentProduct() const = 0;
    virtual void SetShouldPurchaseParentProduct(bool value) = 0;
    /// The store items of the catalogue, made for `storeManager`.
    virtual std::vector<std::shared_ptr<IStoreItem>> GetStoreItems(IStoreManager& storeManager) = 0;
};

void DescribeType(lang::TypeBuilder<IStoreSettings>& t);

}  // namespace framework

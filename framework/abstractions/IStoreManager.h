#pragma once
// The store's contract: the product list and lookup, purchases, the purchase-complete and item-data events
// and pending purchases. Purchase-complete handlers answer whether they handled the purchase, so they are
// added and removed as delegates rather than through a plain event.

#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/IStoreItem.h"
#include "platform/lang/Delegate.h"

namespace framework {

class IStoreManager {
  public:
    using PurchaseCompleteHandler = IStoreItem::PurchaseCompleteHandler;

    virtual ~IStoreManager() = default;
    virtual lang::Event<std::shared_ptr<IStoreItem>>& ItemDataReceived() = 0;
    virtual void AddPurchaseComplete(PurchaseCompleteHandler handler) = 0;
    virtual void RemovePurchaseComplete(const PurchaseCompleteHandler& handler) = 0;
    virtual void PurchaseItem(std::shared_ptr<IStoreItem> item, IStoreItem::PurchaseCallback callback) = 0;
    virtual void PurchaseItem(const std::string& identifier, IStoreItem::PurchaseCallback callback) = 0;
    virtual std::vector<std::shared_ptr<IStoreItem>> StoreItems() const = 0;
    virtual bool IsSandboxEnvironment() const = 0;
    virtual std::shared_ptr<IStoreItem> GetStoreItem(const std::string& identifier) const = 0;
    virtual bool IsStoreItemPurchased(std::shared_ptr<IStoreItem> item) const = 0;
    virtual bool IsStoreItemPurchased(const std::string& identifier) const = 0;
    virtual void ConfirmPendingPurchase(std::shared_ptr<IPurchaseItemResult> result) = 0;
    virtual bool IsInitialized() const = 0;
};

void DescribeType(lang::TypeBuilder<IStoreManager>& t);

}  // namespace framework

#pragma once
// One store product: identifiers, price tier, prices and currency, texts and its purchase. Purchase-complete
// handlers answer whether the purchase may be completed at the store now, so they are added and removed as
// delegates rather than through a plain event.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/abstractions/IPurchaseItemResult.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Event.h"

namespace framework {

enum class StoreItemStatus : int32_t { None = 0, Actual = 1, Outdated = 2, Invalid = 3 };

class IStoreItem {
  public:
    /// Receives the result; the answer tells the store whether the purchase was handled.
    using PurchaseCallback = std::function<bool(std::shared_ptr<IPurchaseItemResult> result)>;
    /// Receives a purchase's result and answers true to have the purchase completed at the store now.
    using PurchaseCompleteHandler = lang::Delegate<bool(std::shared_ptr<IPurchaseItemResult>)>;

    virtual ~IStoreItem() = default;
    virtual lang::Event<>& DataReceived() = 0;
    virtual void AddPurchaseComplete(PurchaseCompleteHandler handler) = 0;
    virtual void RemovePurchaseComplete(const PurchaseCompleteHandler& handler) = 0;
    virtual std::string Identifier() const = 0;
    virtual std::string ProductId() const = 0;
    virtual std::string ParentProductId() const = 0;
    virtual bool HasParentProduct() const = 0;
    virtual int32_t Tier() const = 0;
    virtual float TierPrice() const = 0;
    virtual StoreItemStatus Status() const = 0;
    virtual std::string LocalizedPrice() const = 0;
    /// The store's decimal price with two places ("1.99"); empty while the store has sent none.
    virtual std::string RealPrice() const = 0;
    virtual std::string CurrencyCode() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual bool IsConsumable() const = 0;
    virtual bool IsNonConsumable() const = 0;
    virtual bool IsPriceActual() const = 0;
    virtual bool IsPurchased() const = 0;
    virtual bool IsIdentifierEqualsTo(const std::string& identifier) const = 0;
    virtual bool IsProductIdEqualsTo(const std::string& productId) const = 0;
    virtual void Purchase(PurchaseCallback callback) = 0;
};

void DescribeType(lang::TypeBuilder<StoreItemStatus>& t);
void DescribeType(lang::TypeBuilder<IStoreItem>& t);

}  // namespace framework

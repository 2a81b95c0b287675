#pragma once
// One store product: identifiers, price tier, prices and currency, texts and its purchase.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/abstractions/IPurchaseItemResult.h"
#include "platform/lang/Event.h"

namespace framework {

enum class StoreItemStatus : int32_t { None = 0, Actual = 1, Outdated = 2, Invalid = 3 };

class IStoreItem {
  public:
    /// Receives the result; the answer tells the store whether the purchase was handled.
    using PurchaseCallback = std::function<bool(std::shared_ptr<IPurchaseItemResult> result)>;

    virtual ~IStoreItem() = default;
    virtual lang::Event<>& DataReceived() = 0;
    virtual lang::Event<std::shared_ptr<IPurchaseItemResult>>& PurchaseComplete() = 0;
    virtual std::string Identifier() const = 0;
    virtual std::string ProductId() const = 0;
    virtual std::string ParentProductId() const = 0;
    virtual bool HasParentProduct() const = 0;
    virtual int32_t Tier() const = 0;
    virtual float TierPrice() const = 0;
    virtual StoreItemStatus Status() const = 0;
    virtual std::string LocalizedPrice() const = 0;
    virtual double RealPrice() const = 0;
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

#pragma once
// The outcome of one purchase, made by the store manager and handed to the item, the listeners and the
// caller: a refusal or a failure (a code and a message), or a purchase the store delivered (its transaction,
// its state and its receipt's parts). Read on the main thread.

#include <memory>
#include <string>

#include "framework/abstractions/IPurchaseItemResult.h"
#include "framework/abstractions/IStoreItem.h"
#include "platform/sdk/store/Product.h"
#include "services/store/PurchaseReceiptParser.h"

namespace services {

class PurchaseItemResult : public framework::IPurchaseItemResult {
  public:
    /// A refusal or a failure: no transaction, state Failed, an empty receipt.
    PurchaseItemResult(std::shared_ptr<framework::IStoreItem> item, framework::PurchaseItemResultCode code,
                       std::string message);
    /// A purchase the store delivered for `product`: Failed for the state Failed, else Ok. On the Apple
    /// stores the transaction is the receipt's original one, and a purchase of an item that is not a
    /// subscription is RePurchased when the product's own transaction differs from it.
    PurchaseItemResult(std::shared_ptr<framework::IStoreItem> item,
                       const std::shared_ptr<sdk::purchasing::Product>& product,
                       framework::PurchaseTransactionState state);

    framework::PurchaseItemResultCode ResultCode() const override { return resultCode_; }
    std::string Message() const override { return message_; }
    std::shared_ptr<framework::IStoreItem> StoreItem() const override { return storeItem_; }
    std::string TransactionId() const override { return transactionId_; }
    framework::PurchaseTransactionState TransactionState() const override { return transactionState_; }
    /// Purchases are not validated in this system.
    framework::PurchaseValidationState ValidationState() const override {
        return framework::PurchaseValidationState::Undefined;
    }
    bool IsSucceeded() const override { return resultCode_ == framework::PurchaseItemResultCode::Ok; }
    bool IsValidated() const override { return false; }
    const PurchaseReceiptParser& ReceiptParser() const { return receiptParser_; }

  private:
    framework::PurchaseItemResultCode resultCode_ = framework::PurchaseItemResultCode::Ok;
    std::string message_;
    std::shared_ptr<framework::IStoreItem> storeItem_;
    std::string transactionId_;
    framework::PurchaseTransactionState transactionState_ = framework::PurchaseTransactionState::Failed;
    PurchaseReceiptParser receiptParser_;
};

/// The purchase the store manager is running: the item and the caller's callback (may be empty).
class PurchaseItemOperation {
  public:
    PurchaseItemOperation(std::shared_ptr<framework::IStoreItem> item,
                          framework::IStoreItem::PurchaseCallback callback)
        : storeItem_(std::move(item)), callback_(std::move(callback)) {}

    const std::shared_ptr<framework::IStoreItem>& StoreItem() const { return storeItem_; }
    /// The callback's answer; false without one.
    bool InvokeCallback(const std::shared_ptr<framework::IPurchaseItemResult>& result) const {
        return callback_ ? callback_(result) : false;
    }

  private:
    std::shared_ptr<framework::IStoreItem> storeItem_;
    framework::IStoreItem::PurchaseCallback callback_;
};

}  // namespace services

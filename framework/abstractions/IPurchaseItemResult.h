/*
 * Gives read-only access to a finished purchase: the accessors are const, so code holding the
 * result through this interface cannot change it. The overloads at the end describe the enums and
 * the interface to the type system.
 */
#pragma once
// The result of one purchase, with its result, transaction and validation vocabularies.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/lang/Type.h"

namespace framework {

// Declared forward because IStoreItem.h includes this header; including it here would be circular.
class IStoreItem;

// Zero means Ok here, but Failed in the transaction state and Undefined in the validation state.
enum class PurchaseItemResultCode : int32_t { Ok = 0, Failed = 1, ValidationFailed = 2, InvalidState = 3 };
enum class PurchaseTransactionState : int32_t { Failed = 0, Purchased = 1, RePurchased = 2, Restored = 3 };
enum class PurchaseValidationState : int32_t { Undefined = 0, Valid = 1, Invalid = 2 };

class IPurchaseItemResult {
  public:
    virtual ~IPurchaseItemResult() = default;
    virtual PurchaseItemResultCode ResultCode() const = 0;
    virtual std::string Message() const = 0;
    virtual std::shared_ptr<IStoreItem> StoreItem() const = 0;
    virtual std::string TransactionId() const = 0;
    virtual PurchaseTransactionState TransactionState() const = 0;
    virtual PurchaseValidationState ValidationState() const = 0;
    virtual bool IsSucceeded() const = 0;
    virtual bool IsValidated() const = 0;
};

void DescribeType(lang::TypeBuilder<PurchaseItemResultCode>& t);
void DescribeType(lang::TypeBuilder<PurchaseTransactionState>& t);
void DescribeType(lang::TypeBuilder<PurchaseValidationState>& t);
void DescribeType(lang::TypeBuilder<IPurchaseItemResult>& t);

}  // namespace framework

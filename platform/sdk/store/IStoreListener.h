#pragma once
// The contracts between the store purchasing package and the program: the listener the program gives the
// package's start, the controller it gets back once the store has started, and the store extensions. Every
// listener call comes on the main thread, at a frame's start.

#include <memory>
#include <string>

#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/PurchasingTypes.h"

namespace sdk::purchasing {

class IStoreController {
  public:
    virtual ~IStoreController() = default;
    virtual const ProductCollection& Products() const = 0;
    /// Starts buying `product`; `developerPayload` travels with the purchase into its receipt. The outcome
    /// comes later, to the listener: ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const std::shared_ptr<Product>& product,
                                  const std::string& developerPayload) = 0;
    /// Finishes a purchase that the listener left pending.
    virtual void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) = 0;
};

/// The stores' own extra operations (restoring, deferred purchases); this desktop's stores have none.
class IExtensionProvider {
  public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
  public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase the store has taken, in this run or an earlier one.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) = 0;
};

}  // namespace sdk::purchasing

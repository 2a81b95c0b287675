#pragma once
// The store purchasing package's entry: starting it. This desktop has no billing service; the package runs
// against StoreSimulator, the store's side (see there for what it sells, how purchases are kept and how
// tests script it). What the package does:
//   - Initialize asks the store for the configured products (one outbox line "initialize") and, at the next
//     frame, answers the listener: OnInitialized with a controller whose products carry the store's
//     metadata, or OnInitializeFailed. Right after OnInitialized it delivers, one by one, every purchase of
//     a configured product that an earlier run left unfinished (ProcessPurchase).
//   - InitiatePurchase asks the store to sell a product (outbox "purchase"); the store's answer (the
//     player's choice on the purchase prompt, or a scripted one) comes at a later frame: the purchase is
//     kept in the data directory first, then delivered with its receipt, or the failure is reported.
//   - A delivered purchase that the listener answers Complete, or that ConfirmPendingPurchase confirms, is
//     finished at the store (outbox "consumePurchase" for consumables, "acknowledgePurchase" otherwise);
//     one answered Pending stays kept and is delivered again at the next start.
// Left out: restoring, deferred (parent-approved) purchases, subscriptions' renewals and price changes,
// receipt validation at a server.
//
// Main thread, with an engine running (its frames deliver the answers).

#include <memory>

#include "platform/sdk/store/ConfigurationBuilder.h"
#include "platform/sdk/store/IStoreListener.h"

namespace sdk::purchasing {

class Purchasing {
  public:
    /// Starts the package with `builder`'s products. `listener` is held weakly: once it is gone, nothing is
    /// delivered. Throws lang::ArgumentNullException for a null listener and
    /// lang::InvalidOperationException when no engine runs.
    static void Initialize(const std::shared_ptr<IStoreListener>& listener,
                           const ConfigurationBuilder& builder);
};

}  // namespace sdk::purchasing

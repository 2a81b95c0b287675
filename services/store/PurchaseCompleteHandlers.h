#pragma once
// The handlers of a purchase-complete event (an item's or the store manager's): each receives the result and
// answers whether the purchase may be completed at the store now. Every handler is called, in the order of
// subscription, also after an earlier one answered true; the event's answer is the or of all. Handlers are
// added and removed by delegate identity and called over a snapshot, so they may unsubscribe while called.

#include <memory>
#include <mutex>
#include <vector>

#include "framework/abstractions/IStoreItem.h"

namespace services {

class PurchaseCompleteHandlers {
  public:
    using Handler = framework::IStoreItem::PurchaseCompleteHandler;

    /// An empty handler is ignored; the same handler added twice is called twice.
    void Add(Handler handler);
    /// Removes the last added handler equal to `handler`.
    void Remove(const Handler& handler);
    /// Calls every handler; true when any answered true (false with no handlers).
    bool Invoke(const std::shared_ptr<framework::IPurchaseItemResult>& result) const;
    size_t Count() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace services

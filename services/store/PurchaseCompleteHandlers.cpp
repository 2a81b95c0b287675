/*
 * Guards the handler list with a mutex but calls the handlers outside it, on a copy.
 */
#include "services/store/PurchaseCompleteHandlers.h"

namespace services {

void PurchaseCompleteHandlers::Add(Handler handler) {
    if (!handler) return;
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
}

void PurchaseCompleteHandlers::Remove(const Handler& handler) {
    std::lock_guard lock(mutex_);
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
        if (*it == handler) {
            // A reverse iterator's base() lies one past its element, hence the step on. With A, B,
            // A, removing A erases the third entry and leaves A, B.
            handlers_.erase(std::next(it).base());
            return;
        }
}

bool PurchaseCompleteHandlers::Invoke(const std::shared_ptr<framework::IPurchaseItemResult>& result) const {
    std::vector<Handler> snapshot;
    {
        // The lock ends with this block, so a handler may call Add or Remove without deadlock. One
        // removed during the run is still called in it.
        std::lock_guard lock(mutex_);
        snapshot = handlers_;
    }
    bool handled = false;
    // The call stands left of the ||, so short-circuiting cannot skip a handler once one has
    // answered true.
    for (const Handler& handler : snapshot) handled = handler(result) || handled;
    return handled;
}

size_t PurchaseCompleteHandlers::Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
}

}  // namespace services

#pragma once
// The listener list of a user-interface event (a button's click, a toggle's or a scroll view's change):
// listeners run in the order they were added, over a snapshot, so one may add or remove listeners while
// the event runs. Listeners are removed by delegate identity.

#include "platform/lang/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
  public:
    using Listener = lang::Delegate<void(Args...)>;

    void AddListener(Listener listener) { event_.Add(std::move(listener)); }
    /// Removes the last added listener equal to `listener`; nothing when there is none.
    void RemoveListener(const Listener& listener) { event_.Remove(listener); }
    void RemoveAllListeners() { event_.Clear(); }
    size_t ListenerCount() const { return event_.Count(); }
    /// Calls every listener; an exception from one stops the rest and reaches the caller.
    void Invoke(Args... args) const { event_.Raise(args...); }

  private:
    lang::Event<Args...> event_;
};

}  // namespace engine

#pragma once
// The static facade over one application-wide event aggregator, created on first use.

#include <functional>

#include "host/events/EventAggregator.h"

namespace host {

class EventDispatcher {
  public:
    /// Subscribes a callback; every call makes a new subscription (the same callback twice runs twice),
    /// removable only by its token.
    template <EventType T>
    static SubscriptionToken Subscribe(std::function<void(const std::shared_ptr<T>&)> callback) {
        typename DelegateSubscriberDescriptor<T>::Handler handler =
            [callback = std::move(callback)](const std::shared_ptr<T>& evt) -> lang::Task<void> {
            if (callback) callback(evt);
            return lang::Task<>::CompletedTask();
        };
        return Aggregator().AddSubscriber<T>(std::move(handler));
    }
    /// Publishes; the result is not awaited, so only errors thrown synchronously by a handler reach the
    /// caller.
    template <EventType T>
    static void Dispatch(std::shared_ptr<T> evt) {
        (void)Aggregator().PublishEventAsync<T>(std::move(evt));
    }
    static bool Unsubscribe(const SubscriptionToken& token) { return Aggregator().RemoveSubscriber(token); }

    /// The one aggregator.
    static EventAggregator& Aggregator();
};

}  // namespace host

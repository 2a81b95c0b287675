#pragma once
// The event aggregator's contracts: a subscriber collection, the aggregator and its scopes.

#include <memory>

#include "host/events/SubscriberDescriptors.h"

namespace host {

class IEventAggregatorScope;

/// Subscriptions. Every AddSubscriber returns a token (null for a null subscriber); every RemoveSubscriber
/// says whether a subscription was removed. Adding a subscriber equal to one present changes nothing.
class ISubscribersCollection {
  public:
    virtual ~ISubscribersCollection() = default;
    virtual size_t SubscribersCount() const = 0;

    template <EventType T>
    SubscriptionToken AddSubscriber(std::shared_ptr<IEventSubscriber<T>> subscriber) {
        if (!subscriber) return nullptr;
        return Add(std::make_shared<SimpleSubscriberDescriptor<T>>(std::move(subscriber)));
    }
    template <EventType T>
    SubscriptionToken AddSubscriber(typename DelegateSubscriberDescriptor<T>::Handler handler) {
        if (!handler) return nullptr;
        return Add(std::make_shared<DelegateSubscriberDescriptor<T>>(std::move(handler)));
    }
    /// Any object: it handles every event type (and derived type) it implements IEventSubscriber for.
    template <class U>
    SubscriptionToken AddObjectSubscriber(std::shared_ptr<U> subscriber) {
        if (!subscriber) return nullptr;
        return Add(std::make_shared<ComplexSubscriberDescriptor>(std::move(subscriber)));
    }

    virtual bool RemoveSubscriber(const SubscriptionToken& token) = 0;
    template <EventType T>
    bool RemoveSubscriber(std::shared_ptr<IEventSubscriber<T>> subscriber) {
        if (!subscriber) return false;
        return RemoveEqual(SimpleSubscriberDescriptor<T>(std::move(subscriber))) != nullptr;
    }
    template <EventType T>
    bool RemoveSubscriber(typename DelegateSubscriberDescriptor<T>::Handler handler) {
        if (!handler) return false;
        return RemoveEqual(DelegateSubscriberDescriptor<T>(std::move(handler))) != nullptr;
    }
    template <class U>
    bool RemoveObjectSubscriber(std::shared_ptr<U> subscriber) {
        if (!subscriber) return false;
        return RemoveEqual(ComplexSubscriberDescriptor(std::move(subscriber))) != nullptr;
    }

  protected:
    /// Adds the descriptor unless an equal one is there; returns the stored one.
    virtual SubscriptionToken Add(std::shared_ptr<ISubscriberDescriptor> descriptor) = 0;
    /// Removes the stored descriptor equal to `probe`; returns it, or null when none was there.
    virtual SubscriptionToken RemoveEqual(const ISubscriberDescriptor& probe) = 0;
};

class IEventAggregator : public ISubscribersCollection {
  public:
    /// Calls every subscriber that handles T, in subscription order, on this thread, under the aggregator's
    /// lock. The task completes when every task they returned has, and fails with all their errors. A null
    /// event gives a completed task. An exception thrown by a handler propagates at once.
    template <EventType T>
    lang::Task<void> PublishEventAsync(std::shared_ptr<T> evt) {
        if (!evt) return lang::Task<>::CompletedTask();
        return Publish(lang::TypeOf<T>(),
                       std::static_pointer_cast<const void>(std::shared_ptr<const T>(std::move(evt))));
    }
    /// A scope: the subscriptions made through it can be removed together.
    virtual std::shared_ptr<IEventAggregatorScope> CreateScope() = 0;

  protected:
    virtual lang::Task<void> Publish(const lang::Type& eventType, std::shared_ptr<const void> evt) = 0;
};

class IEventAggregatorScope : public ISubscribersCollection {
  public:
    /// Removes every subscription made through the scope from the aggregator. The scope stays usable.
    virtual void Dispose() = 0;
};

}  // namespace host

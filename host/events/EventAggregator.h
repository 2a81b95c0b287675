#pragma once
// Carries cross-module events keyed by the event's record type. Subscribing, unsubscribing and publishing
// may happen on any thread; the aggregator's (re-entrant) lock is held for a whole publication, handlers
// included, so handlers must not wait for another thread that needs the same aggregator. A handler may
// subscribe or unsubscribe on the publishing thread; the change applies from the next publication.

#include <mutex>
#include <vector>

#include "host/events/IEventAggregator.h"

namespace host {

class EventAggregator : public IEventAggregator, public std::enable_shared_from_this<EventAggregator> {
  public:
    size_t SubscribersCount() const override;
    bool RemoveSubscriber(const SubscriptionToken& token) override;
    using ISubscribersCollection::RemoveSubscriber;
    /// The aggregator must be held by a shared_ptr (the scope keeps it alive).
    std::shared_ptr<IEventAggregatorScope> CreateScope() override;

    class Scope;

  protected:
    SubscriptionToken Add(std::shared_ptr<ISubscriberDescriptor> descriptor) override;
    SubscriptionToken RemoveEqual(const ISubscriberDescriptor& probe) override;
    lang::Task<void> Publish(const lang::Type& eventType, std::shared_ptr<const void> evt) override;

  private:
    friend class Scope;
    /// Removes that very descriptor (or an equal one); returns the stored one or null. Lock held by caller.
    SubscriptionToken RemoveLocked(const ISubscriberDescriptor& descriptor);

    mutable std::recursive_mutex mutex_;
    std::vector<std::shared_ptr<ISubscriberDescriptor>> subscribers_;  ///< in subscription order
};

/// Records the tokens of the subscriptions made through it; Dispose removes them from the aggregator.
/// Lock order: the scope's, then the aggregator's.
class EventAggregator::Scope final : public IEventAggregatorScope {
  public:
    explicit Scope(std::shared_ptr<EventAggregator> aggregator) : aggregator_(std::move(aggregator)) {}
    /// The number of tokens recorded in the scope.
    size_t SubscribersCount() const override;
    bool RemoveSubscriber(const SubscriptionToken& token) override;
    using ISubscribersCollection::RemoveSubscriber;
    void Dispose() override;

  protected:
    SubscriptionToken Add(std::shared_ptr<ISubscriberDescriptor> descriptor) override;
    SubscriptionToken RemoveEqual(const ISubscriberDescriptor& probe) override;

  private:
    void Forget(const SubscriptionToken& token);

    std::shared_ptr<EventAggregator> aggregator_;
    mutable std::mutex mutex_;
    std::vector<SubscriptionToken> tokens_;
};

}  // namespace host

#pragma once
// Subscriber descriptors. A descriptor wraps one subscription and is also its token.

#include <memory>

#include "platform/lang/Task.h"
#include "platform/lang/Type.h"

namespace host {

/// Opaque token returned by every subscription.
class ISubscriptionToken {
  public:
    virtual ~ISubscriptionToken() = default;
};

using SubscriptionToken = std::shared_ptr<ISubscriptionToken>;

class ISubscriberDescriptor : public ISubscriptionToken {
  public:
    /// Whether a publication under `eventType` reaches this subscriber.
    virtual bool HandlesEvent(const lang::Type& eventType) const = 0;
    /// Calls the subscriber with an event of `eventType` (which HandlesEvent accepted). May return an empty
    /// task.
    virtual lang::Task<void> PublishEvent(const lang::Type& eventType,
                                          const std::shared_ptr<const void>& evt) = 0;
    /// Descriptor equality: same kind, same event type where it has one, equal subscriber.
    virtual bool Equals(const ISubscriberDescriptor& other) const = 0;
};

}  // namespace host

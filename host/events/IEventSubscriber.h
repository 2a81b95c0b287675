#pragma once
// An object that handles one event type. An object with a handler for an event type also handles every event
// type derived from it (when it is subscribed as an object, see ComplexSubscriberDescriptor).

#include <memory>

#include "host/events/IEvent.h"
#include "platform/lang/Task.h"

namespace host {

/// Common root of every IEventSubscriber<T>, so an object can be asked at run time which it implements.
class IEventSubscriberRoot {
  public:
    virtual ~IEventSubscriberRoot() = default;
};

namespace detail {
/// Calls the handler for event type `eventType` of `subscriber`, when it has one: a table filled as each
/// IEventSubscriber<T> is first constructed.
struct SubscriberDispatch {
    /// Whether `subscriber` implements IEventSubscriber of the event type.
    using Implements = bool (*)(IEventSubscriberRoot* subscriber);
    /// Calls its handler (Implements must be true).
    using Call = lang::Task<void> (*)(IEventSubscriberRoot* subscriber,
                                      const std::shared_ptr<const void>& evt);
    struct Entry {
        Implements implements = nullptr;
        Call call = nullptr;
    };
    static void Register(const lang::Type& eventType, Entry entry);
    /// The entry of that event type; empty when no subscriber of it was ever made.
    static Entry Find(const lang::Type& eventType);
};
}  // namespace detail

template <EventType T>
class IEventSubscriber : public virtual IEventSubscriberRoot {
  public:
    IEventSubscriber() {
        static const bool registered = (Register(), true);
        (void)registered;
    }
    /// Handles the event; may return an empty task for "done".
    virtual lang::Task<void> OnHandleEventAsync(const std::shared_ptr<T>& evt) = 0;

  private:
    static void Register() {
        detail::SubscriberDispatch::Register(
            lang::TypeOf<T>(),
            {[](IEventSubscriberRoot* s) { return dynamic_cast<IEventSubscriber<T>*>(s) != nullptr; },
             [](IEventSubscriberRoot* s, const std::shared_ptr<const void>& evt) {
                 return dynamic_cast<IEventSubscriber<T>*>(s)->OnHandleEventAsync(
                     std::const_pointer_cast<T>(std::static_pointer_cast<const T>(evt)));
             }});
    }
};

}  // namespace host

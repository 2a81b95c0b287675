#pragma once
// The three descriptor kinds: a typed subscriber object, a function, and an object that may handle several
// event types (and base event types of the published one).

#include <functional>

#include "host/events/IEventSubscriber.h"
#include "host/events/ISubscriberDescriptor.h"
#include "platform/lang/Delegate.h"

namespace host {

/// An IEventSubscriber<T>: handles exactly T; equal for the same subscriber object.
template <EventType T>
class SimpleSubscriberDescriptor final : public ISubscriberDescriptor {
  public:
    explicit SimpleSubscriberDescriptor(std::shared_ptr<IEventSubscriber<T>> subscriber)
        : subscriber_(std::move(subscriber)) {}
    bool HandlesEvent(const lang::Type& eventType) const override { return eventType == lang::TypeOf<T>(); }
    lang::Task<void> PublishEvent(const lang::Type&, const std::shared_ptr<const void>& evt) override {
        return subscriber_->OnHandleEventAsync(
            std::const_pointer_cast<T>(std::static_pointer_cast<const T>(evt)));
    }
    bool Equals(const ISubscriberDescriptor& other) const override {
        auto* o = dynamic_cast<const SimpleSubscriberDescriptor*>(&other);
        return o && o->subscriber_ == subscriber_;
    }

  private:
    std::shared_ptr<IEventSubscriber<T>> subscriber_;
};

/// A function of T: handles exactly T; equal for an equal delegate (same code on the same target).
template <EventType T>
class DelegateSubscriberDescriptor final : public ISubscriberDescriptor {
  public:
    using Handler = lang::Delegate<lang::Task<void>(const std::shared_ptr<T>&)>;
    explicit DelegateSubscriberDescriptor(Handler handler) : handler_(std::move(handler)) {}
    bool HandlesEvent(const lang::Type& eventType) const override { return eventType == lang::TypeOf<T>(); }
    lang::Task<void> PublishEvent(const lang::Type&, const std::shared_ptr<const void>& evt) override {
        return handler_(std::const_pointer_cast<T>(std::static_pointer_cast<const T>(evt)));
    }
    bool Equals(const ISubscriberDescriptor& other) const override {
        auto* o = dynamic_cast<const DelegateSubscriberDescriptor*>(&other);
        return o && o->handler_ == handler_;
    }

  private:
    Handler handler_;
};

/// Any object: handles an event type when it implements IEventSubscriber of that type or of one of its base
/// event types (nearest first); equal for the same object.
class ComplexSubscriberDescriptor final : public ISubscriberDescriptor {
  public:
    /// Any shared object; one that implements no IEventSubscriber handles nothing.
    template <class U>
    explicit ComplexSubscriberDescriptor(std::shared_ptr<U> object) : keepAlive_(object) {
        if constexpr (std::is_polymorphic_v<U>) {
            identity_ = dynamic_cast<const void*>(object.get());
            root_ = dynamic_cast<IEventSubscriberRoot*>(object.get());
        } else {
            identity_ = object.get();
        }
    }
    bool HandlesEvent(const lang::Type& eventType) const override;
    lang::Task<void> PublishEvent(const lang::Type& eventType,
                                  const std::shared_ptr<const void>& evt) override;
    bool Equals(const ISubscriberDescriptor& other) const override {
        auto* o = dynamic_cast<const ComplexSubscriberDescriptor*>(&other);
        return o && o->identity_ == identity_;
    }

  private:
    /// The entry of the nearest event type, E or a base or interface of it, that the object handles.
    detail::SubscriberDispatch::Entry FindHandler(const lang::Type& eventType) const;

    std::shared_ptr<const void> keepAlive_;
    const void* identity_ = nullptr;  ///< the most-derived address, so any view of one object is equal
    IEventSubscriberRoot* root_ = nullptr;
};

}  // namespace host

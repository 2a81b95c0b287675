#pragma once
// Multicast events. Raising calls a snapshot of the handlers taken when the raise begins, so handlers may add
// or remove handlers (or destroy their owner's subscription) while it runs. Add, remove and raise are safe
// from any thread; handlers run on the raising thread without the lock held.

#include <memory>
#include <mutex>
#include <vector>

#include "platform/lang/Delegate.h"

namespace lang {

/// Removes its handler from its event when destroyed (or on Reset). Safe if the event is gone first.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto u = std::exchange(unsubscribe_, nullptr)) u();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

  private:
    std::function<void()> unsubscribe_;
};

/// Holds several subscriptions and releases them together (a component's subscriptions).
class SubscriptionSet {
  public:
    void Add(Subscription s) { subs_.push_back(std::move(s)); }
    void Clear() { subs_.clear(); }
    size_t Size() const { return subs_.size(); }

  private:
    std::vector<Subscription> subs_;
};

template <typename... Args>
class Event {
  public:
    using Handler = Delegate<void(Args...)>;

    Event() : impl_(std::make_shared<Impl>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler (an empty one is ignored). The same handler may be added twice and then runs twice.
    void Add(Handler h) {
        if (!h) return;
        std::lock_guard lock(impl_->mutex);
        impl_->handlers.push_back(std::move(h));
    }
    /// Removes the last added handler equal to `h`; nothing if there is none.
    void Remove(const Handler& h) { impl_->Remove(h); }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

    /// Adds a handler and returns the subscription that removes it.
    [[nodiscard]] Subscription Subscribe(Handler h) {
        Handler copy = h;
        Add(std::move(h));
        std::weak_ptr<Impl> weak = impl_;
        return Subscription([weak, copy] {
            if (auto impl = weak.lock()) impl->Remove(copy);
        });
    }

    /// Calls every handler of the snapshot in the order added.
    void Raise(Args... args) const {
        std::vector<Handler> snapshot;
        {
            std::lock_guard lock(impl_->mutex);
            if (impl_->handlers.empty()) return;
            snapshot = impl_->handlers;
        }
        for (const auto& h : snapshot) h(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        std::lock_guard lock(impl_->mutex);
        impl_->handlers.clear();
    }
    size_t Count() const {
        std::lock_guard lock(impl_->mutex);
        return impl_->handlers.size();
    }
    bool Empty() const { return Count() == 0; }
    bool Contains(const Handler& h) const {
        std::lock_guard lock(impl_->mutex);
        for (const auto& x : impl_->handlers)
            if (x == h) return true;
        return false;
    }

  private:
    struct Impl {
        std::mutex mutex;
        std::vector<Handler> handlers;
        void Remove(const Handler& h) {
            std::lock_guard lock(mutex);
            for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
                if (*it == h) {
                    handlers.erase(std::next(it).base());
                    return;
                }
            }
        }
    };
    std::shared_ptr<Impl> impl_;
};

}  // namespace lang

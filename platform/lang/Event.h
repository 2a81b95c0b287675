#pragma once
// Multicast events. Raising calls a snapshot of the handlers taken when the raise begins, so handlers may add
// or remove handlers (or destroy their owner's subscription) while it runs. Add, remove and raise are safe
// from any thread; handlers run on the raising thread without the lock held.
//
// Cost: the snapshot is copied only after the list changed, at the next raise. The thread that raises an
// event first is its home (the main thread, for the engine's events): its raises take no lock and touch no
// shared counter, and snapshots it may still be reading are freed at the end of its outermost raise. Raises
// from other threads copy a reference to the snapshot under the lock. No raise allocates.

#include <atomic>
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

namespace detail {
/// Its address tells threads apart without a call.
inline thread_local char tThreadTag = 0;
}  // namespace detail

template <typename... Args>
class Event {
  public:
    using Handler = Delegate<void(Args...)>;

    Event() : impl_(std::make_shared<Impl>()) {}
    /// Destroyed by a handler while it raises on its home thread, it lives on until that raise ends.
    ~Event() {
        Impl& impl = *impl_;
        if (impl.home.load(std::memory_order_relaxed) == &detail::tThreadTag &&
            impl.homeDepth.load(std::memory_order_relaxed) > 0)
            impl.keepAlive = std::move(impl_);
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler (an empty one is ignored). The same handler may be added twice and then runs twice.
    void Add(Handler h) {
        if (!h) return;
        std::lock_guard lock(impl_->mutex);
        impl_->handlers.push_back(std::move(h));
        impl_->dirty.store(true, std::memory_order_release);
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
        Impl& impl = *impl_;
        const void* self = &detail::tThreadTag;
        const void* home = impl.home.load(std::memory_order_relaxed);
        if (home == self || (!home && impl.ClaimHome(self))) {
            if (impl.dirty.load(std::memory_order_acquire)) impl.Refresh(true);
            const Snapshot* snapshot = impl.current.load(std::memory_order_acquire);
            if (!snapshot) return;
            HomeRaise raising(impl);
            for (const auto& h : *snapshot) h(args...);
            return;
        }
        std::shared_ptr<const Snapshot> snapshot;
        {
            std::lock_guard lock(impl.mutex);
            if (impl.dirty.load(std::memory_order_relaxed)) impl.RefreshLocked(false);
            snapshot = impl.owner;
        }
        if (!snapshot) return;
        for (const auto& h : *snapshot) h(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        std::lock_guard lock(impl_->mutex);
        impl_->handlers.clear();
        impl_->dirty.store(true, std::memory_order_release);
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
    using Snapshot = std::vector<Handler>;

    struct Impl {
        std::mutex mutex;
        std::vector<Handler> handlers;          ///< the list itself, under the mutex
        std::shared_ptr<const Snapshot> owner;  ///< the current snapshot (null: no handlers), under the mutex
        std::atomic<const Snapshot*> current{nullptr};  ///< owner's, for the home thread
        std::atomic<bool> dirty{false};                 ///< handlers changed since the snapshot
        std::atomic<const void*> home{nullptr};         ///< the home thread's tag
        std::atomic<int> homeDepth{0};                  ///< raises running on the home thread; only it writes
        std::vector<std::shared_ptr<const Snapshot>>
            retired;  ///< replaced while the home thread may read them
        std::atomic<bool> hasRetired{false};
        std::shared_ptr<Impl> keepAlive;  ///< set when the event went during a home raise; home thread only

        bool ClaimHome(const void* self) {
            const void* none = nullptr;
            return home.compare_exchange_strong(none, self, std::memory_order_relaxed);
        }
        void Remove(const Handler& h) {
            std::lock_guard lock(mutex);
            for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
                if (*it == h) {
                    handlers.erase(std::next(it).base());
                    dirty.store(true, std::memory_order_release);
                    return;
                }
            }
        }
        void Refresh(bool onHome) {
            std::shared_ptr<const Snapshot> dropped;
            std::lock_guard lock(mutex);
            dropped = RefreshLocked(onHome);
        }
        /// A new snapshot of the handlers; returns the old one when nobody can be reading it but holders of
        /// their own reference (freed by the caller after the lock), else keeps it retired.
        std::shared_ptr<const Snapshot> RefreshLocked(bool onHome) {
            if (!dirty.load(std::memory_order_relaxed)) return nullptr;
            std::shared_ptr<const Snapshot> fresh =
                handlers.empty() ? nullptr : std::make_shared<const Snapshot>(handlers);
            std::shared_ptr<const Snapshot> old = std::exchange(owner, fresh);
            current.store(fresh.get(), std::memory_order_release);
            dirty.store(false, std::memory_order_relaxed);
            if (!old || (onHome && homeDepth.load(std::memory_order_relaxed) == 0)) return old;
            retired.push_back(std::move(old));
            hasRetired.store(true, std::memory_order_relaxed);
            return nullptr;
        }
        void DropRetired() {
            std::vector<std::shared_ptr<const Snapshot>> dropped;
            std::lock_guard lock(mutex);
            dropped.swap(retired);
            hasRetired.store(false, std::memory_order_relaxed);
        }
    };

    /// Counts a raise on the home thread; the outermost one's end frees what was retired meanwhile.
    struct HomeRaise {
        Impl& impl;
        explicit HomeRaise(Impl& i) : impl(i) {
            impl.homeDepth.store(impl.homeDepth.load(std::memory_order_relaxed) + 1,
                                 std::memory_order_relaxed);
        }
        ~HomeRaise() {
            int depth = impl.homeDepth.load(std::memory_order_relaxed) - 1;
            impl.homeDepth.store(depth, std::memory_order_relaxed);
            if (depth != 0) return;
            if (impl.hasRetired.load(std::memory_order_relaxed)) impl.DropRetired();
            if (impl.keepAlive) std::shared_ptr<Impl> last = std::move(impl.keepAlive);  // may free impl
        }
        HomeRaise(const HomeRaise&) = delete;
        HomeRaise& operator=(const HomeRaise&) = delete;
    };

    std::shared_ptr<Impl> impl_;
};

}  // namespace lang

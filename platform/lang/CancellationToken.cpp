/*
 * Tokens hand registrations to a shared state that queues callbacks; Cancel sets the flag, then
 * takes entries off the front and runs each with the mutex released. Once the flag is set, Add
 * queues nothing and returns id 0, so Register runs the callback itself. Remove erases a waiting
 * entry or waits for a running one.
 */
#include "platform/lang/CancellationToken.h"

#include <algorithm>

#include "platform/lang/Exceptions.h"

namespace lang {

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) throw ArgumentNullException("callback");
    if (!state_) return {};
    // Add gets a copy, so the callback can still be called below.
    const uint64_t id = state_->Add(callback);
    if (id == 0) {
        callback();
        return {};
    }
    // A weak pointer, so a subscription that is kept for long does not keep the state alive.
    std::weak_ptr<detail::CancellationState> weak = state_;
    return Subscription([weak, id] {
        if (auto state = weak.lock()) state->Remove(id);
    });
}

namespace detail {

bool CancellationState::IsCancellationRequested() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

uint64_t CancellationState::Add(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    if (cancelled_) return 0;
    const uint64_t id = nextId_++;
    entries_.push_back({id, std::move(callback)});
    return id;
}

void CancellationState::Remove(uint64_t id) {
    std::unique_lock lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it != entries_.end()) {
        entries_.erase(it);  // not started yet: it will not run
        return;
    }
    // Running on the cancelling thread means the callback is releasing itself: waiting would never end.
    if (std::this_thread::get_id() == cancellingThread_) return;
    // Returns at once when the callback has already finished, as runningId_ is then 0 or another
    // id.
    callbackDone_.wait(lock, [&] { return runningId_ != id; });
}

void CancellationState::Cancel() {
    std::unique_lock lock(mutex_);
    if (cancelled_) return;
    cancelled_ = true;
    cancellingThread_ = std::this_thread::get_id();
    std::vector<std::exception_ptr> errors;
    // Checked again under the lock each turn, since a callback may have unregistered later
    // entries.
    while (!entries_.empty()) {
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        runningId_ = entry.id;
        lock.unlock();
        try {
            entry.callback();
        } catch (...) {
            errors.push_back(std::current_exception());
        }
        entry.callback = nullptr;  // what it captured goes before anyone waiting is told it is done
        lock.lock();
        runningId_ = 0;
        callbackDone_.notify_all();
    }
    cancellingThread_ = {};
    lock.unlock();
    if (!errors.empty()) throw AggregateException(std::move(errors));
}

}  // namespace detail
}  // namespace lang

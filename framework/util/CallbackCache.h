#pragma once
// The callbacks that wait for one result, per text key (say, everyone waiting for the texture at a path):
// register when a load starts, deliver the result to all of them at once when it finishes, or drop them
// when it is cancelled. Main thread only; no locks.
//
// Delivery walks a snapshot of the key's callbacks, so callbacks may add and remove while it runs. A
// callback added to the key being delivered is not called by that delivery and stays registered for the
// next one. A callback that throws stops the delivery: the error reaches the caller of Call, the later
// callbacks are not called, and the key keeps all its callbacks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/lang/Delegate.h"

namespace framework {

template <class T>
class CallbackCache {
  public:
    using Callback = lang::Delegate<void(const T&)>;

    /// Adds `callback` under `key` unless an equal one (the same function on the same target) is there.
    void AddCallback(const std::string& key, Callback callback);
    /// Calls the key's callbacks in registration order with `arg`, then forgets them; false (and nothing
    /// called) for a key without callbacks.
    bool Call(const std::string& key, const T& arg);
    /// True while the key has callbacks waiting.
    bool DoesCallersExist(const std::string& key) const { return callbacks_.contains(key); }
    /// Forgets the key's callbacks without calling them.
    void RemoveAll(const std::string& key) { callbacks_.erase(key); }

  private:
    struct Entry {
        std::vector<Callback> callbacks;
        uint64_t generation =
            0;  ///< changes whenever the list stops being a delivery's snapshot plus additions
    };

    std::unordered_map<std::string, Entry> callbacks_;
    uint64_t nextGeneration_ = 1;
};

template <class T>
void CallbackCache<T>::AddCallback(const std::string& key, Callback callback) {
    auto [it, added] = callbacks_.try_emplace(key);
    if (added) it->second.generation = nextGeneration_++;
    auto& list = it->second.callbacks;
    for (const Callback& existing : list)
        if (existing == callback) return;
    list.push_back(std::move(callback));
}

template <class T>
bool CallbackCache<T>::Call(const std::string& key, const T& arg) {
    auto it = callbacks_.find(key);
    if (it == callbacks_.end()) return false;
    const std::vector<Callback> snapshot = it->second.callbacks;
    const uint64_t generation = it->second.generation;
    for (const Callback& callback : snapshot) callback(arg);

    // Forget what was delivered; what came in meanwhile waits for the next Call.
    it = callbacks_.find(key);
    if (it == callbacks_.end() || it->second.generation != generation) return true;
    auto& list = it->second.callbacks;
    list.erase(list.begin(),
               list.begin() + static_cast<std::ptrdiff_t>(std::min(snapshot.size(), list.size())));
    if (list.empty())
        callbacks_.erase(it);
    else
        it->second.generation = nextGeneration_++;  // an outer delivery of this key must not erase these
    return true;
}

}  // namespace framework

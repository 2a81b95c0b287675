/*
 * Delivers published events to subscribers and gathers their tasks into one. The aggregator keeps
 * a list of descriptors without equal duplicates, and a descriptor doubles as the token that
 * removes it. A complex subscriber finds its handler through a process-wide table keyed by event
 * type. A scope passes its calls on to the aggregator and remembers the tokens, so that disposing
 * it removes them together. Where both locks are held, the scope's is taken before the
 * aggregator's.
 */
#include "host/events/EventAggregator.h"

#include <algorithm>
#include <map>

#include "host/events/EventDispatcher.h"

namespace host {

// ---------------------------------------------------------------------------- subscriber dispatch table

namespace detail {
namespace {
std::mutex& DispatchMutex() {
    // A function-local static is built on first use, so a Register call made during another file's
    // static initialization already finds the mutex and the table.
    static std::mutex m;
    return m;
}
std::map<const lang::Type*, SubscriberDispatch::Entry>& DispatchTable() {
    static std::map<const lang::Type*, SubscriberDispatch::Entry> table;
    return table;
}
}  // namespace

void SubscriberDispatch::Register(const lang::Type& eventType, Entry entry) {
    std::lock_guard lock(DispatchMutex());
    // emplace keeps the first entry for a type; registering the same type again changes nothing.
    DispatchTable().emplace(&eventType, entry);
}

SubscriberDispatch::Entry SubscriberDispatch::Find(const lang::Type& eventType) {
    std::lock_guard lock(DispatchMutex());
    auto it = DispatchTable().find(&eventType);
    return it == DispatchTable().end() ? Entry{} : it->second;
}
}  // namespace detail

// ---------------------------------------------------------------------------- ComplexSubscriberDescriptor

detail::SubscriberDispatch::Entry ComplexSubscriberDescriptor::FindHandler(
    const lang::Type& eventType) const {
    // At most one handler is chosen, the nearest first: the event's own type, then its base types
    // going up, then its interfaces. A subscriber that handles both a derived event and its base
    // gets a derived event once, through the derived handler.
    if (!root_) return {};
    auto tryType = [&](const lang::Type& t) -> detail::SubscriberDispatch::Entry {
        auto entry = detail::SubscriberDispatch::Find(t);
        // A type with an entry that this subscriber does not implement counts as no match, so the
        // search goes on to the next type.
        return entry.implements && entry.implements(root_) ? entry : detail::SubscriberDispatch::Entry{};
    };
    for (const lang::Type* t = &eventType; t; t = t->BaseType())
        if (auto e = tryType(*t); e.call) return e;
    for (const lang::Type* i : eventType.Interfaces())
        if (auto e = tryType(*i); e.call) return e;
    return {};
}

bool ComplexSubscriberDescriptor::HandlesEvent(const lang::Type& eventType) const {
    return FindHandler(eventType).call != nullptr;
}

lang::Task<void> ComplexSubscriberDescriptor::PublishEvent(const lang::Type& eventType,
                                                           const std::shared_ptr<const void>& evt) {
    auto entry = FindHandler(eventType);
    return entry.call ? entry.call(root_, evt) : lang::Task<void>();
}

// ---------------------------------------------------------------------------- EventAggregator

size_t EventAggregator::SubscribersCount() const {
    std::lock_guard lock(mutex_);
    return subscribers_.size();
}

SubscriptionToken EventAggregator::Add(std::shared_ptr<ISubscriberDescriptor> descriptor) {
    std::lock_guard lock(mutex_);
    for (const auto& s : subscribers_)
        if (s->Equals(*descriptor)) return s;
    subscribers_.push_back(descriptor);
    return descriptor;
}

// The caller must hold mutex_. Removes at most one descriptor, the first that is the given one or
// equals it, and returns null when there is none.
SubscriptionToken EventAggregator::RemoveLocked(const ISubscriberDescriptor& descriptor) {
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                           [&](const auto& s) { return s.get() == &descriptor || s->Equals(descriptor); });
    if (it == subscribers_.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator; the copy also keeps the descriptor
    // alive for the caller.
    SubscriptionToken removed = *it;
    subscribers_.erase(it);
    return removed;
}

SubscriptionToken EventAggregator::RemoveEqual(const ISubscriberDescriptor& probe) {
    std::lock_guard lock(mutex_);
    return RemoveLocked(probe);
}

bool EventAggregator::RemoveSubscriber(const SubscriptionToken& token) {
    // A null token, or one that is no descriptor, gives null here and is reported as not removed.
    auto* descriptor = dynamic_cast<const ISubscriberDescriptor*>(token.get());
    if (!descriptor) return false;
    std::lock_guard lock(mutex_);
    return RemoveLocked(*descriptor) != nullptr;
}

std::shared_ptr<IEventAggregatorScope> EventAggregator::CreateScope() {
    // shared_from_this needs the aggregator to be owned by a shared_ptr already.
    return std::make_shared<Scope>(shared_from_this());
}

lang::Task<void> EventAggregator::Publish(const lang::Type& eventType, std::shared_ptr<const void> evt) {
    std::vector<lang::Task<void>> tasks;
    {
        std::lock_guard lock(mutex_);
        // The matches are collected first, so the calling loop does not walk subscribers_ itself,
        // and the copied pointers keep each descriptor alive during its call. Both loops run under
        // mutex_; the lock ends before the tasks are combined.
        std::vector<std::shared_ptr<ISubscriberDescriptor>> snapshot;
        for (const auto& s : subscribers_)
            if (s->HandlesEvent(eventType)) snapshot.push_back(s);
        for (const auto& s : snapshot) {
            lang::Task<void> t = s->PublishEvent(eventType, evt);
            // Invalid tasks are left out, and if none remain the publisher gets a completed task.
            if (t.IsValid()) tasks.push_back(std::move(t));
        }
    }
    if (tasks.empty()) return lang::Task<>::CompletedTask();
    return lang::Task<>::WhenAll(std::move(tasks));
}

// ---------------------------------------------------------------------------- Scope

size_t EventAggregator::Scope::SubscribersCount() const {
    std::lock_guard lock(mutex_);
    return tokens_.size();
}

SubscriptionToken EventAggregator::Scope::Add(std::shared_ptr<ISubscriberDescriptor> descriptor) {
    // The aggregator's lock is released again before the scope's is taken, so the two are not
    // nested here.
    SubscriptionToken token = aggregator_->Add(std::move(descriptor));
    if (token) {
        std::lock_guard lock(mutex_);
        // Adding an equal descriptor again returns the same token, which is recorded once.
        if (std::find(tokens_.begin(), tokens_.end(), token) == tokens_.end()) tokens_.push_back(token);
    }
    return token;
}

void EventAggregator::Scope::Forget(const SubscriptionToken& token) {
    std::lock_guard lock(mutex_);
    tokens_.erase(std::remove(tokens_.begin(), tokens_.end(), token), tokens_.end());
}

bool EventAggregator::Scope::RemoveSubscriber(const SubscriptionToken& token) {
    bool removed = aggregator_->RemoveSubscriber(token);
    // Forgotten even when the aggregator no longer had it, so a token removed elsewhere does not
    // stay in the scope's list.
    if (token) Forget(token);
    return removed;
}

SubscriptionToken EventAggregator::Scope::RemoveEqual(const ISubscriberDescriptor& probe) {
    SubscriptionToken removed = aggregator_->RemoveEqual(probe);
    if (removed) Forget(removed);
    return removed;
}

void EventAggregator::Scope::Dispose() {
    std::lock_guard lock(mutex_);
    if (tokens_.empty()) return;
    {
        // Taken once for all tokens, which is why the loop calls RemoveLocked and not
        // RemoveSubscriber, which would lock again for each.
        std::lock_guard aggregatorLock(aggregator_->mutex_);
        for (const auto& token : tokens_)
            if (auto* d = dynamic_cast<const ISubscriberDescriptor*>(token.get()))
                aggregator_->RemoveLocked(*d);
    }
    // With the list empty, another Dispose returns early until something new is added.
    tokens_.clear();
}

// ---------------------------------------------------------------------------- EventDispatcher

EventAggregator& EventDispatcher::Aggregator() {
    // One aggregator for the whole process, made on first use and held by a shared_ptr so that
    // CreateScope works on it.
    static std::shared_ptr<EventAggregator> aggregator = std::make_shared<EventAggregator>();
    return *aggregator;
}

}  // namespace host

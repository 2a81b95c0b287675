/*
 * Checks how events travel from a publication to its subscribers, and how subscriptions are added,
 * found again and removed. Handlers append a line to a shared log, and the tests compare the whole
 * log, so both the choice of handlers and their order are pinned down. Fixture tests get a fresh
 * aggregator and log each, while the last test goes through the static dispatcher functions and
 * has to undo its own subscriptions. Task sources and a throwing handler cover how the returned
 * task and exceptions reach the publisher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/events/EventAggregator.h"
#include "host/events/EventDispatcher.h"
#include "platform/lang/TaskCompletionSource.h"

namespace evtest {

// The friend function is defined inside the class, so it is found only by argument-dependent
// lookup through the builder's type argument. The value lets a handler's log line show which
// object arrived.
struct BaseEvent : host::IEvent {
    int value = 0;
    friend void DescribeType(lang::TypeBuilder<BaseEvent>& t) {
        t.Named("Tests.BaseEvent").Interface<host::IEvent>();
    }
};
// The C++ base and the base named in the type description have to agree; this type is the one used
// to publish something more derived than the handlers ask for.
struct DerivedEvent : BaseEvent {
    friend void DescribeType(lang::TypeBuilder<DerivedEvent>& t) {
        t.Named("Tests.DerivedEvent").Base<BaseEvent>();
    }
};
// Shares only the event interface with BaseEvent, so a handler of one must not see the other.
struct OtherEvent : host::IEvent {
    friend void DescribeType(lang::TypeBuilder<OtherEvent>& t) {
        t.Named("Tests.OtherEvent").Interface<host::IEvent>();
    }
};

using Log = std::vector<std::string>;

// Keeps a reference to the caller's log, which has to exist whenever a publication can still reach
// this handler.
struct BaseHandler : host::IEventSubscriber<BaseEvent> {
    explicit BaseHandler(Log& log) : log(log) {}
    lang::Task<void> OnHandleEventAsync(const std::shared_ptr<BaseEvent>& e) override {
        log.push_back("base " + std::to_string(e->value));
        return {};
    }
    Log& log;
};

// Implements the subscriber interface twice, and the two overloads differ only in the event type
// of their parameter. A single object subscription is expected to serve both.
struct TwoHandlers : host::IEventSubscriber<BaseEvent>, host::IEventSubscriber<OtherEvent> {
    explicit TwoHandlers(Log& log) : log(log) {}
    lang::Task<void> OnHandleEventAsync(const std::shared_ptr<BaseEvent>&) override {
        log.push_back("two: base");
        return {};
    }
    lang::Task<void> OnHandleEventAsync(const std::shared_ptr<OtherEvent>&) override {
        log.push_back("two: other");
        return {};
    }
    Log& log;
};

using BaseFn = host::DelegateSubscriberDescriptor<BaseEvent>::Handler;

class EventAggregatorTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so subscriptions and log lines do not
    // carry over.
    std::shared_ptr<host::EventAggregator> aggregator = std::make_shared<host::EventAggregator>();
    Log log;
};

TEST_F(EventAggregatorTest, NothingToCallGivesCompletedTask) {
    EXPECT_TRUE(aggregator->PublishEventAsync(std::make_shared<BaseEvent>()).IsCompletedSuccessfully());
    // The event type is spelled out because it cannot be deduced from nullptr. A null event
    // completes like one without subscribers.
    EXPECT_TRUE(aggregator->PublishEventAsync<BaseEvent>(nullptr).IsCompletedSuccessfully());
    // A default-constructed delegate holds nothing to call, and the caller sees this as a null
    // token.
    EXPECT_EQ(aggregator->AddSubscriber<BaseEvent>(BaseFn()), nullptr);
}

// The event type that counts is the one the publication names: a delegate of the base type does not see a
// derived publication, an object with a base handler does.
TEST_F(EventAggregatorTest, DerivedEventsReachObjectSubscribersOnly) {
    aggregator->AddSubscriber<BaseEvent>(BaseFn([&](const std::shared_ptr<BaseEvent>&) {
        log.push_back("delegate");
        return lang::Task<void>();
    }));
    auto object = std::make_shared<BaseHandler>(log);
    aggregator->AddObjectSubscriber(object);
    auto two = std::make_shared<TwoHandlers>(log);
    aggregator->AddObjectSubscriber(two);

    auto derived = std::make_shared<DerivedEvent>();
    derived->value = 7;
    // The template argument is deduced from the pointer as DerivedEvent, so the delegate stays
    // silent although it was subscribed first.
    aggregator->PublishEventAsync(derived);
    EXPECT_EQ(log, (Log{"base 7", "two: base"}));

    log.clear();
    // The same object is published again, but the cast changes the deduced type to BaseEvent. Now
    // the delegate runs too, and its line comes first because handlers run in subscription order.
    aggregator->PublishEventAsync(std::static_pointer_cast<BaseEvent>(derived));
    EXPECT_EQ(log, (Log{"delegate", "base 7", "two: base"}));

    log.clear();
    aggregator->PublishEventAsync(std::make_shared<OtherEvent>());
    EXPECT_EQ(log, (Log{"two: other"}));
}

TEST_F(EventAggregatorTest, EqualSubscribersAndTokens) {
    auto handler = std::make_shared<BaseHandler>(log);
    std::shared_ptr<host::IEventSubscriber<BaseEvent>> asSubscriber = handler;
    auto t1 = aggregator->AddSubscriber<BaseEvent>(asSubscriber);
    // Adding an equal subscriber gives back the existing token and makes no second entry, so the
    // count stays at 1.
    auto t2 = aggregator->AddSubscriber<BaseEvent>(asSubscriber);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(aggregator->SubscribersCount(), 1u);
    EXPECT_TRUE(aggregator->RemoveSubscriber(t1));
    // Since the repeated add was not counted, one removal was enough and the token no longer
    // matches anything. A default-constructed token matches nothing either.
    EXPECT_FALSE(aggregator->RemoveSubscriber(t1));
    EXPECT_FALSE(aggregator->RemoveSubscriber(host::SubscriptionToken()));

    // Removal by an equal subscriber of each kind.
    aggregator->AddSubscriber<BaseEvent>(asSubscriber);
    EXPECT_TRUE(aggregator->RemoveSubscriber<BaseEvent>(asSubscriber));
    aggregator->AddObjectSubscriber(handler);
    EXPECT_TRUE(aggregator->RemoveObjectSubscriber(handler));
    // Kept in a variable so that the add and the removal are given the same delegate.
    BaseFn fn = [](const std::shared_ptr<BaseEvent>&) { return lang::Task<void>(); };
    aggregator->AddSubscriber<BaseEvent>(fn);
    EXPECT_TRUE(aggregator->RemoveSubscriber<BaseEvent>(fn));
    EXPECT_EQ(aggregator->SubscribersCount(), 0u);
}

TEST_F(EventAggregatorTest, ThrowingHandlerStopsThePublication) {
    // The return type must be written out: the body only throws, so it would otherwise be deduced
    // as void and not fit a handler that returns a task.
    aggregator->AddSubscriber<BaseEvent>(BaseFn([&](const std::shared_ptr<BaseEvent>&) -> lang::Task<void> {
        log.push_back("first");
        throw lang::InvalidOperationException("handler failed");
    }));
    aggregator->AddSubscriber<BaseEvent>(BaseFn([&](const std::shared_ptr<BaseEvent>&) {
        log.push_back("second");
        return lang::Task<void>();
    }));
    // The exception leaves the publish call itself instead of being stored in the returned task,
    // and the second handler is never reached.
    EXPECT_THROW(aggregator->PublishEventAsync(std::make_shared<BaseEvent>()),
                 lang::InvalidOperationException);
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(EventAggregatorTest, PublicationCompletesWhenAllHandlerTasksDo) {
    // The sources leave both handler tasks pending until the test settles them, which makes each
    // intermediate state observable.
    lang::TaskCompletionSource<void> a, b;
    aggregator->AddSubscriber<BaseEvent>(BaseFn([&](const std::shared_ptr<BaseEvent>&) { return a.Task(); }));
    aggregator->AddSubscriber<BaseEvent>(BaseFn([&](const std::shared_ptr<BaseEvent>&) { return b.Task(); }));
    auto published = aggregator->PublishEventAsync(std::make_shared<BaseEvent>());
    EXPECT_FALSE(published.IsCompleted());
    a.SetResult();
    // One of the two tasks is still open, so the combined task has to wait. Once the other fails,
    // the publication ends as faulted although the first one succeeded.
    EXPECT_FALSE(published.IsCompleted());
    b.SetException(std::make_exception_ptr(lang::InvalidOperationException("late")));
    EXPECT_TRUE(published.IsFaulted());
}

// Handlers may change subscriptions while a publication runs; the change applies to the next one.
TEST_F(EventAggregatorTest, SubscribingInsideHandlerAppliesNextTime) {
    BaseFn late = [&](const std::shared_ptr<BaseEvent>&) {
        log.push_back("late");
        return lang::Task<void>();
    };
    aggregator->AddSubscriber<BaseEvent>(BaseFn([&](const std::shared_ptr<BaseEvent>&) {
        log.push_back("first");
        // The first publication logs only "first", since it does not pick up a subscriber added
        // while it runs. The second logs "first" and then "late".
        aggregator->AddSubscriber<BaseEvent>(late);
        return lang::Task<void>();
    }));
    aggregator->PublishEventAsync(std::make_shared<BaseEvent>());
    aggregator->PublishEventAsync(std::make_shared<BaseEvent>());
    EXPECT_EQ(log, (Log{"first", "first", "late"}));
}

TEST_F(EventAggregatorTest, ScopeRemovesOnlyItsOwnSubscriptions) {
    auto scope = aggregator->CreateScope();
    // The index is captured by value because the loop variable is gone by the time a handler could
    // run.
    for (int i = 0; i < 3; ++i)
        scope->AddSubscriber<BaseEvent>(BaseFn([&, i](const std::shared_ptr<BaseEvent>&) {
            log.push_back("scoped " + std::to_string(i));
            return lang::Task<void>();
        }));
    aggregator->AddSubscriber<BaseEvent>(BaseFn([&](const std::shared_ptr<BaseEvent>&) {
        log.push_back("direct");
        return lang::Task<void>();
    }));
    EXPECT_EQ(scope->SubscribersCount(), 3u);
    // Scoped subscriptions live in the aggregator as well: three from the scope plus one direct
    // make four.
    EXPECT_EQ(aggregator->SubscribersCount(), 4u);
    // Takes the scope's three entries out of the aggregator, so the next publication reaches the
    // direct one alone.
    scope->Dispose();
    EXPECT_EQ(scope->SubscribersCount(), 0u);
    aggregator->PublishEventAsync(std::make_shared<BaseEvent>());
    EXPECT_EQ(log, (Log{"direct"}));
    scope->Dispose();  // again: nothing
    // Still usable afterwards.
    auto token = scope->AddSubscriber<BaseEvent>(
        BaseFn([](const std::shared_ptr<BaseEvent>&) { return lang::Task<void>(); }));
    EXPECT_EQ(scope->SubscribersCount(), 1u);
    EXPECT_TRUE(scope->RemoveSubscriber(token));
    EXPECT_EQ(scope->SubscribersCount(), 0u);
}

// Unlike the aggregator, the dispatcher keeps a repeated callback as a second subscription with
// its own token. Both tokens must be given back before the test ends, because the callback refers
// to a local counter.
TEST(EventDispatcher, SameCallbackTwiceRunsTwice) {
    int hits = 0;
    std::function<void(const std::shared_ptr<OtherEvent>&)> cb = [&](const std::shared_ptr<OtherEvent>&) {
        ++hits;
    };
    auto t1 = host::EventDispatcher::Subscribe<OtherEvent>(cb);
    auto t2 = host::EventDispatcher::Subscribe<OtherEvent>(cb);
    host::EventDispatcher::Dispatch(std::make_shared<OtherEvent>());
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(host::EventDispatcher::Unsubscribe(t1));
    EXPECT_TRUE(host::EventDispatcher::Unsubscribe(t2));
    // With both subscriptions gone the counter has to stay at 2.
    host::EventDispatcher::Dispatch(std::make_shared<OtherEvent>());
    EXPECT_EQ(hits, 2);
}

}  // namespace evtest

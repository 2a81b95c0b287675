#include <gtest/gtest.h>

#include <thread>

#include "platform/lang/Event.h"

namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() { hits += 100; }
};

void FreeA() {}
void FreeB() {}

TEST(Delegate, IdentityByTargetAndMethod) {
    Counter a, b;
    using D = lang::Delegate<void()>;
    EXPECT_TRUE(D(&a, &Counter::Hit) == D(&a, &Counter::Hit));
    EXPECT_FALSE(D(&a, &Counter::Hit) == D(&b, &Counter::Hit));
    EXPECT_FALSE(D(&a, &Counter::Hit) == D(&a, &Counter::Other));
    EXPECT_TRUE(D(&FreeA) == D(&FreeA));
    EXPECT_FALSE(D(&FreeA) == D(&FreeB));
    D lambda = [] {};
    D copy = lambda;
    EXPECT_TRUE(lambda == copy);
    EXPECT_FALSE(lambda == D([] {}));
    EXPECT_TRUE(D::WithKey(&a, 7, [] {}) == D::WithKey(&a, 7, [] {}));
    EXPECT_FALSE(D::WithKey(&a, 7, [] {}) == D::WithKey(&a, 8, [] {}));
    EXPECT_THROW(D()(), lang::InvalidOperationException);
}

TEST(Event, RemovesByIdentityLastOccurrence) {
    Counter c;
    lang::Event<> e;
    e += {&c, &Counter::Hit};
    e += {&c, &Counter::Hit};
    e -= {&c, &Counter::Hit};
    e.Raise();
    EXPECT_EQ(c.hits, 1);
    e -= {&c, &Counter::Other};  // not there: nothing happens
    EXPECT_EQ(e.Count(), 1u);
}

// A handler that removes another during a raise: the current raise still calls the snapshot,
// the next raise does not.
TEST(Event, ChangesWhileRaisingApplyToNextRaise) {
    lang::Event<int> e;
    std::vector<std::string> calls;
    lang::Delegate<void(int)> second = [&](int v) { calls.push_back("second " + std::to_string(v)); };
    lang::Delegate<void(int)> third = [&](int v) { calls.push_back("third " + std::to_string(v)); };
    e += [&](int v) {
        calls.push_back("first " + std::to_string(v));
        e -= second;
        e += third;
    };
    e += second;
    e.Raise(1);
    e.Raise(2);
    std::vector<std::string> expected{"first 1", "second 1", "first 2", "third 2"};
    EXPECT_EQ(calls, expected);
}

// A nested raise takes a fresh snapshot after a change; the outer raise goes on over its own, and both are
// fine once the outer one ends (the replaced snapshot is freed then).
TEST(Event, NestedRaiseSeesChangesTheOuterKeepsItsSnapshot) {
    lang::Event<int> e;
    std::vector<std::string> calls;
    lang::Delegate<void(int)> late = [&](int v) { calls.push_back("late " + std::to_string(v)); };
    e += [&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            e += late;
            e.Raise(2);
            e -= late;
        }
    };
    e += [&](int v) { calls.push_back("second " + std::to_string(v)); };
    e.Raise(1);
    e.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "second 2", "late 2", "second 1",
                                               "first 3", "second 3"}));
}

// A handler may destroy the event it is raised by: the rest of the snapshot still runs.
TEST(Event, DestroyedByItsOwnHandler) {
    for (bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "raised off its home thread" : "raised on its home thread");
        auto e = std::make_unique<lang::Event<>>();
        std::vector<int> calls;
        bool destroy = false;
        *e += [&] {
            calls.push_back(1);
            if (destroy) e.reset();
        };
        *e += [&] { calls.push_back(2); };
        if (elsewhere) {
            e->Raise();  // this thread becomes the home; the next raise comes from another
            calls.clear();
            destroy = true;
            lang::Event<>* raw = e.get();
            std::thread([raw] { raw->Raise(); }).join();
        } else {
            destroy = true;
            e->Raise();
        }
        EXPECT_EQ(calls, (std::vector<int>{1, 2}));
        EXPECT_EQ(e, nullptr);
    }
}

// Raises from other threads than the first raiser's see every change made anywhere.
TEST(Event, RaisesOffTheHomeThreadSeeTheCurrentList) {
    lang::Event<> e;
    std::atomic<int> hits{0};
    e.Raise();  // this thread is the home
    lang::Subscription first = e.Subscribe([&] { ++hits; });
    std::thread([&] {
        e.Raise();
        lang::Subscription second = e.Subscribe([&] { hits += 10; });
        e.Raise();
    }).join();
    e.Raise();
    EXPECT_EQ(hits.load(), 1 + 11 + 1);
}

TEST(Event, SubscriptionReleasesAndOutlivesEvent) {
    int hits = 0;
    lang::Subscription outer;
    {
        lang::Event<> e;
        {
            auto s = e.Subscribe([&] { ++hits; });
            e.Raise();
        }
        e.Raise();
        EXPECT_EQ(hits, 1);
        outer = e.Subscribe([&] { ++hits; });
    }
    outer.Reset();  // the event is gone: must not touch it
    EXPECT_FALSE(outer.Active());
}

TEST(Event, SubscribeFromManyThreads) {
    lang::Event<> e;
    std::atomic<int> hits{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto s = e.Subscribe([&] { ++hits; });
                e.Raise();
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.Count(), 0u);
    EXPECT_GE(hits.load(), 8 * 200);
}

}  // namespace

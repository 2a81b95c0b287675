/*
 * Checks a cache that holds callbacks under a string key and delivers one value to all of them,
 * after which the key is empty again. Call reports whether there was anything to deliver to. The
 * later tests change the cache from inside a running delivery: a delivery walks the callbacks it
 * started with and, on success, removes only those, so registrations made meanwhile wait for the
 * next Call. A callback that throws leaves the key as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/util/CallbackCache.h"

namespace {

using framework::CallbackCache;
using Cache = CallbackCache<int>;

// Records what each callback received, by name.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnResult(const int& value) { log->push_back(name + "=" + std::to_string(value)); }
};

TEST(CallbackCache, DeliversOnceInRegistrationOrder) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Cache cache;
    cache.AddCallback("tex", Cache::Callback(&a, &Listener::OnResult));
    cache.AddCallback("tex", Cache::Callback(&b, &Listener::OnResult));
    // Equality is by target and method, so this adds nothing and "a=7" appears only once below.
    // Lambdas offer no such comparison, which is why Listener is used here.
    cache.AddCallback("tex", Cache::Callback(&a, &Listener::OnResult));  // the same method on the same target
    cache.AddCallback("other", Cache::Callback(&b, &Listener::OnResult));
    EXPECT_TRUE(cache.DoesCallersExist("tex"));

    EXPECT_TRUE(cache.Call("tex", 7));
    EXPECT_EQ(log, (std::vector<std::string>{"a=7", "b=7"}));
    EXPECT_FALSE(cache.DoesCallersExist("tex"));
    EXPECT_FALSE(cache.Call("tex", 8));  // delivered already
    EXPECT_TRUE(cache.DoesCallersExist("other"));
    EXPECT_EQ(log.size(), 2u);
}

TEST(CallbackCache, UnknownAndRemovedKeysCallNothing) {
    int calls = 0;
    Cache cache;
    EXPECT_FALSE(cache.Call("never", 1));
    cache.AddCallback("k", [&](const int&) { ++calls; });
    cache.RemoveAll("k");
    cache.RemoveAll("absent");
    EXPECT_FALSE(cache.DoesCallersExist("k"));
    EXPECT_FALSE(cache.Call("k", 1));
    EXPECT_EQ(calls, 0);
}

TEST(CallbackCache, AFailingCallbackKeepsEveryRegistration) {
    std::vector<std::string> log;
    Cache cache;
    cache.AddCallback("k", [&](const int& v) { log.push_back("first " + std::to_string(v)); });
    // The exception ends the walk, so the third callback is not reached and nothing is removed,
    // not even the first, which has already run. A second Call would run the first again;
    // RemoveAll is what clears the key.
    cache.AddCallback("k", [](const int&) { throw std::runtime_error("load handler failed"); });
    cache.AddCallback("k", [&](const int& v) { log.push_back("third " + std::to_string(v)); });

    EXPECT_THROW(cache.Call("k", 1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1"}));
    EXPECT_TRUE(cache.DoesCallersExist("k"));

    cache.RemoveAll("k");
    EXPECT_FALSE(cache.Call("k", 2));
}

TEST(CallbackCache, ACallbackAddedDuringDeliveryWaitsForTheNext) {
    std::vector<std::string> log;
    Cache cache;
    cache.AddCallback("k", [&](const int& v) {
        log.push_back("outer " + std::to_string(v));
        cache.AddCallback("k", [&](const int& w) { log.push_back("late " + std::to_string(w)); });
    });
    EXPECT_TRUE(cache.Call("k", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1"}));
    EXPECT_TRUE(cache.DoesCallersExist("k"));

    EXPECT_TRUE(cache.Call("k", 2));
    // "outer" is missing from the second delivery because the first one used it up; only the late
    // registration was left.
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "late 2"}));
    EXPECT_FALSE(cache.DoesCallersExist("k"));
}

TEST(CallbackCache, ChangesToTheKeyDuringDeliveryAreKept) {
    std::vector<std::string> log;
    Cache cache;
    // A callback that cancels its key and registers anew: the new registration survives the delivery.
    cache.AddCallback("k", [&](const int&) {
        // This also drops the second callback from the cache while the delivery is running, yet
        // that callback still receives the value.
        cache.RemoveAll("k");
        cache.AddCallback("k", [&](const int& w) { log.push_back("fresh " + std::to_string(w)); });
    });
    cache.AddCallback("k", [&](const int& v) { log.push_back("second " + std::to_string(v)); });
    EXPECT_TRUE(cache.Call("k", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"second 1"}));  // the walk goes on over what it started with
    EXPECT_TRUE(cache.Call("k", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"second 1", "fresh 2"}));

    // A nested delivery of the same key, then a new registration: the outer delivery leaves it alone.
    log.clear();
    bool nested = false;
    cache.AddCallback("n", [&](const int& v) {
        log.push_back("outer " + std::to_string(v));
        // The nested Call below runs this same callback again; without the flag it would recurse
        // without end.
        if (nested) return;
        nested = true;
        cache.AddCallback("n", [&](const int& w) { log.push_back("added " + std::to_string(w)); });
        // The nested delivery reaches this callback and "added" with 10 and uses both up. "after"
        // is registered only then, so the outer delivery, still to finish, must not clear the
        // whole key or "after" would be lost.
        cache.Call("n", 10);
        cache.AddCallback("n", [&](const int& w) { log.push_back("after " + std::to_string(w)); });
    });
    EXPECT_TRUE(cache.Call("n", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "outer 10", "added 10"}));
    EXPECT_TRUE(cache.DoesCallersExist("n"));
    EXPECT_TRUE(cache.Call("n", 3));
    EXPECT_EQ(log.back(), "after 3");
}

}  // namespace

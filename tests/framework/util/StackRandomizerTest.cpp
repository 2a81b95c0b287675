/*
 * Checks an index picker that avoids its own recent picks by drawing runs of values and testing
 * what must hold across a run, instead of exact numbers. The longer runs first seed the engine's
 * shared random state, so a failure comes back with the same picks. The remaining cases cover the
 * limits of the range and of the stack size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/util/StackRandomizer.h"
#include "platform/engine/math/Random.h"
#include "platform/lang/Exceptions.h"

namespace {

using framework::StackRandomizer;

std::vector<int> Picks(StackRandomizer& randomizer, int count) {
    std::vector<int> picks;
    for (int i = 0; i < count; ++i) picks.push_back(randomizer.GetRandomIndex());
    return picks;
}

TEST(StackRandomizer, NoRepeatWithinTheStackWindow) {
    struct Case {
        std::string name;
        int start, count, stackSize;
        // One more than the stack size in effect: a stack of 2 keeps a pick different from the two
        // before it, so 3 in a row differ. A stack of 5 over 3 values is cut to 2 and gives 3 as
        // well.
        int window;  // picks in a row that must all differ
    };
    const std::vector<Case> cases = {
        {"5 values, stack 2", 0, 5, 2, 3},
        {"5 values from 10, stack 3", 10, 5, 3, 4},
        {"3 values, stack 5 cut to 2", 0, 3, 5, 3},
        {"2 values, stack 1", -1, 2, 1, 2},
    };
    engine::Random::InitState(42);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StackRandomizer randomizer(c.start, c.count, c.stackSize);
        const std::vector<int> picks = Picks(randomizer, 300);
        for (int p : picks) ASSERT_TRUE(p >= c.start && p < c.start + c.count) << p;
        // The window moves one pick at a time, so repeats across any boundary are caught: 300
        // picks with a window of 3 give 298 windows.
        for (size_t i = 0; i + c.window <= picks.size(); ++i) {
            std::set<int> inWindow(picks.begin() + static_cast<long>(i),
                                   picks.begin() + static_cast<long>(i + c.window));
            ASSERT_EQ(inWindow.size(), static_cast<size_t>(c.window)) << "repeat near pick " << i;
        }
        // Every value still comes up.
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), static_cast<size_t>(c.count));
    }
}

TEST(StackRandomizer, AStackAsLargeAsTheRangeBecomesARotation) {
    engine::Random::InitState(5);
    // With two arguments the first is the count, not the start: 3 values and a stack of 5. The
    // stack is cut to 2 so that one value is always left to pick.
    StackRandomizer randomizer(3, 5);
    EXPECT_EQ(randomizer.StackSize(), 2);
    const std::vector<int> picks = Picks(randomizer, 30);
    // After the first two picks each one is the value not among the last two: a fixed cycle of three.
    for (size_t i = 3; i < picks.size(); ++i) EXPECT_EQ(picks[i], picks[i - 3]) << i;
}

TEST(StackRandomizer, StackZeroPicksFromEverything) {
    engine::Random::InitState(9);
    StackRandomizer randomizer(4, 0);
    const std::vector<int> picks = Picks(randomizer, 200);
    bool repeated = false;
    for (size_t i = 1; i < picks.size(); ++i) repeated = repeated || picks[i] == picks[i - 1];
    EXPECT_TRUE(repeated);
    // A negative stack size counts as 0.
    EXPECT_EQ(StackRandomizer(4, -3).StackSize(), 0);
}

TEST(StackRandomizer, OneValueAlwaysGivesIt) {
    // A stack that held even one pick would leave nothing to choose from here, so the requested 4
    // must not block the only value.
    StackRandomizer randomizer(7, 1, 4);
    EXPECT_EQ(Picks(randomizer, 3), (std::vector<int>{7, 7, 7}));
}

TEST(StackRandomizer, RefusesAnEmptyRange) {
    EXPECT_THROW(StackRandomizer(0, 0), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(StackRandomizer(5, -1, 0), lang::ArgumentOutOfRangeException);
    // The second value would be INT32_MAX + 1, which does not fit an int. With a count of 1 the
    // last value is INT32_MAX itself, and the range is accepted.
    EXPECT_THROW(StackRandomizer(INT32_MAX, 2, 0), lang::ArgumentOutOfRangeException);
    EXPECT_NO_THROW(StackRandomizer(INT32_MAX, 1, 0));
}

}  // namespace

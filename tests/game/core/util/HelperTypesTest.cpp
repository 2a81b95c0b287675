#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/util/FloatExtension.h"
#include "game/core/util/HelperTypes.h"

namespace {

using game::HelperTypes;

// The game's short numbers are the framework's (whose own table is tested there); the game's examples
// hold through the game's name.
TEST(GameFloatExtension, ShortensTheGamesExamples) {
    struct Case {
        float value;
        bool isThreeDigits;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {999.0f, false, "999"},      {1000.0f, false, "1K"},     {1234.0f, false, "1.23K"},
        {1500000.0f, false, "1.5M"}, {2e9f, false, "2B"},        {12345.0f, true, "12.3K"},
        {123456.0f, true, "123K"},   {5000.0f, true, "5K"},      {55.5f, true, "55.5"},
        {7.0f, true, "7"},           {999.6f, false, "1000"},    {1000.0f, true, "1K"},
        {100.0f, true, "100.0"},     {-2500.0f, false, "-2500"}, {1e15f, false, "1aa"},
        {1e36f, false, "1hh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.isThreeDigits ? " three digits" : ""));
        EXPECT_EQ(game::FloatExtension::ToShortFormat(c.value, c.isThreeDigits), c.expected);
    }
}

TEST(SimpleTimer, ZeroDurationRunsTheCallbackInsideTheConstructor) {
    int runs = 0;
    HelperTypes::SimpleTimer timer(0.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    timer.CustomUpdate(0.1f);  // out already: nothing more
    EXPECT_EQ(runs, 1);
    // Within the engine's tolerance of 0 counts as 0 too.
    timer.ResetTimer(1e-45f, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    // No callback, no call.
    HelperTypes::SimpleTimer silent(0.0f, nullptr);
    EXPECT_EQ(silent.RemainingTime, 0.0f);
}

// Regression: a timer whose steps land exactly on 0 used to rest there without ever firing.
TEST(SimpleTimer, FiresOnceWhenTheTimeReachesZeroOrLess) {
    struct Case {
        std::string name;
        float duration;
        std::vector<float> ticks;
        int firesAfterTick;  // index of the tick that fires
    };
    const std::vector<Case> cases = {
        {"lands on exactly 0", 1.0f, {0.5f, 0.5f, 0.5f}, 1},
        {"passes below 0", 1.2f, {0.5f, 0.5f, 0.25f, 0.25f}, 2},
        {"one long frame", 0.3f, {5.0f, 1.0f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        HelperTypes::SimpleTimer timer(c.duration, [&] { ++runs; });
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            timer.CustomUpdate(c.ticks[i]);
            EXPECT_EQ(runs, static_cast<int>(i) >= c.firesAfterTick ? 1 : 0) << "after tick " << i;
        }
        EXPECT_EQ(timer.RemainingTime, 0.0f);
    }
}

TEST(SimpleTimer, ResetStartsOverWithTheNewCallback) {
    int first = 0, second = 0;
    HelperTypes::SimpleTimer timer(1.0f, [&] { ++first; });
    timer.CustomUpdate(2.0f);
    timer.ResetTimer(0.5f, [&] { ++second; });
    EXPECT_EQ(timer.RemainingTime, 0.5f);
    timer.CustomUpdate(0.25f);
    EXPECT_EQ(second, 0);
    timer.CustomUpdate(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace

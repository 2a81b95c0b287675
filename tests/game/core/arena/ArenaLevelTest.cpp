// A level played from the first tap to its result, on the shipped arena: taps fire, shells home and hit,
// coins fly and are picked up, and the level is won or lost as the level controller says.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/balance/Arsenal.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/profile/Player.h"
#include "game/core/weapons/Shell.h"
#include "platform/lang/Log.h"
#include "tests/game/core/arena/ArenaFixture.h"

namespace {

using game::Arena;
using game::Player;

// One test plays the saved level to its end and holds the result against the level's own numbers.
// Counters are subscribed before the first tap, a bounded loop fires until the figure breaks or a
// result arrives, and only then is the first collected result read. The coin checks need the
// health noted at the start.
class ArenaLevelTest : public game::testing::ArenaFixture {};

TEST_F(ArenaLevelTest, TapsBreakTheFigureAndTheWinReportsItsCoins) {
    ASSERT_NE(StartArena(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f)) << "the figure comes down to its place";
    game::Tumblet* figure = Figure();
    const float health = figure->HealthMax();
    const uint32_t ammo = game::Arsenal::GetWeaponMaxAmmo(Player::CurrentWeapon());
    ASSERT_GT(health, 0.0f);
    int spawned = 0, ended = 0;
    // The callbacks write to the counters by reference, so the subscriptions are declared after
    // them and go first when the test ends.
    lang::Subscription spawn =
        game::Shell::OnShellSpawn.Subscribe(lang::Delegate<void()>([&] { ++spawned; }));
    lang::Subscription end = game::Shell::OnShellDestroy.Subscribe(
        lang::Delegate<void(engine::Collider2D*)>([&](engine::Collider2D*) { ++ended; }));

    float coinsSeen = 0.0f;
    // At most one tap for each round of ammunition, so a figure that will not break fails the
    // check below instead of looping on.
    for (uint32_t shot = 0; shot < ammo && results.empty() && !figure->IsBroken(); ++shot) {
        Tap();
        StepSeconds(0.45f);  // the throw, its reload
        coinsSeen = std::max(coinsSeen, MainShooter()->Coins());
    }
    EXPECT_TRUE(figure->IsBroken()) << "every shell homes onto the figure; its health was " << health;
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 6.0f));
    EXPECT_GT(spawned, 0);
    EXPECT_EQ(spawned, ended) << "every shell ended";

    const game::ArenaResult& result = results.front();
    EXPECT_TRUE(result.Win);
    EXPECT_FALSE(result.IsForcedRestart);
    EXPECT_FLOAT_EQ(result.MissedShells, 0.0f);
    // With 20 win coins and a health of 100, the reported coins must lie between 21 and 120.01.
    float winCoins = std::nearbyint(game::SelectorLevels::GetLevels().WinCoins(Player::Level()));
    EXPECT_GE(result.Coins, winCoins + 1.0f) << "the win coins and the coins picked up before the report";
    EXPECT_LE(result.Coins, winCoins + health + 0.01f) << "no more than the damage dealt was thrown out";
    EXPECT_GT(coinsSeen, 0.0f) << "coins were picked up during the level";
    EXPECT_EQ(arena->CurrentState(), Arena::State::Playing) << "Hided puts the state back";
}

}  // namespace

/*
 * Follows timed boosters through activation, pause, resumption and expiry, down to the keys they
 * leave in the preference store. The fixture writes both booster assets, starts the scheduler and
 * records each state change in a list, while time moves by stepped frames or by the fixture's
 * clock. A running booster is kept as two stored moments of its Timer, a paused one as a number of
 * seconds left. The last test starts this program again twice on one store, to show that a paused
 * booster outlives its process.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/scheduling/Sheduler.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "tests/game/GameFixture.h"
#include "tests/platform/engine/TemporaryDirectory.h"

// POSIX leaves this declaration to the program. It has to stand at global scope: inside namespace
// game it would name a different variable.
extern char** environ;

namespace game {
namespace {

using framework::CustomPlayerPrefs;

// Gives no multiplier, so the factor of 2 expected while the booster runs is a built-in value.
constexpr const char* kCoins = R"({ "$type": "Game.CoinsBooster", "boosterType": "Coins",
                                    "defaultBoosterDuration": 30 })";
constexpr const char* kUpgrades =
    R"({ "$type": "Game.ShooterUpgradesBooster", "boosterType": "ShooterUpgrades",
                                       "defaultBoosterDuration": 45, "moveSpeedMultiplier": 1.5,
                                       "timeReloadMultiplier": 0.7, "bulletsImpulseMultiplier": 1.4 })";

class BoosterTest : public testing::GameTest {
  protected:
    BoosterTest() {
        Assets().Write("Game/Boosters/CoinsBooster.json", kCoins);
        Assets().Write("Game/Boosters/ShooterUpgradesBooster.json", kUpgrades);
        framework::Sheduler::Init();
        changes_ = BaseBooster::OnBoosterStateChanged().Subscribe(
            [this](BoosterType type, BoosterState state) { events.emplace_back(type, state); });
    }

    CoinsBooster& Coins() {
        auto booster = CoinsBooster::asset().Value();
        // A fatal ASSERT cannot be used here, because it returns without a value and this function
        // returns a reference.
        EXPECT_NE(booster, nullptr);
        return *booster;
    }
    ShooterUpgradesBooster& Upgrades() {
        auto booster = ShooterUpgradesBooster::asset().Value();
        EXPECT_NE(booster, nullptr);
        return *booster;
    }
    /// Whole seconds of wall clock, one frame each.
    void Seconds(int seconds) { StepFrames(seconds, 1.0f); }
    static bool TimerStored(BaseBooster& booster) {
        // One leftover moment is enough to count as stored, so a false result means that both keys
        // are gone.
        return CustomPlayerPrefs::HasKey(booster.BoosterTimerKey() + Timer::STARTTIME) ||
               CustomPlayerPrefs::HasKey(booster.BoosterTimerKey() + Timer::FINISHTIME);
    }

    std::vector<std::pair<BoosterType, BoosterState>> events;

  private:
    // Declared after events and therefore destroyed before it, so the handler's subscription goes
    // before the list it appends to.
    lang::Subscription changes_;
};

using Event = std::pair<BoosterType, BoosterState>;

TEST_F(BoosterTest, KeysCarryTheTypesName) {
    // The type's name is joined to the suffix without a separator. Time already saved is found
    // under these exact names, so changing one would lose it.
    EXPECT_EQ(Coins().BoosterTimeKey(), "Coinsbooster_time_key");
    EXPECT_EQ(Coins().BoosterTimerKey(), "Coinsbooster_timer_key");
    EXPECT_EQ(Coins().BoosterStateKey(), "Coinsbooster_state_key");
    EXPECT_EQ(Upgrades().BoosterTimerKey(), "ShooterUpgradesbooster_timer_key");
    EXPECT_EQ(Upgrades().BoosterTimeKey(), "ShooterUpgradesbooster_time_key");
}

TEST_F(BoosterTest, APausedBoosterKeepsItsTimeAndEndsWhenResumedTimeRunsOut) {
    CoinsBooster& coins = Coins();
    EXPECT_EQ(coins.CurrentBoosterState(), BoosterState::Disabled);
    EXPECT_EQ(coins.CoinsMultiplier(), 1u);

    coins.ActivateBooster();
    EXPECT_EQ(coins.CoinsMultiplier(), 2u);
    EXPECT_TRUE(TimerStored(coins));
    Seconds(10);
    EXPECT_NEAR(coins.BoosterDurationLeft(), 20.0f, 1e-3f);

    coins.DisableBooster();  // the level ended
    // Pausing turns the running timer into a plain number: 30 - 10 = 20 seconds are written and
    // both stored moments are removed.
    EXPECT_FLOAT_EQ(CustomPlayerPrefs::GetFloat("Coinsbooster_time_key"), 20.0f);
    EXPECT_NEAR(coins.PercentOfBoosterDurationLeft(), 2.0f / 3.0f, 1e-6f);
    EXPECT_FALSE(TimerStored(coins));
    EXPECT_EQ(coins.CoinsMultiplier(), 1u);
    Seconds(100);  // paused: no time passes for it
    EXPECT_FLOAT_EQ(coins.BoosterDurationLeft(), 20.0f);

    coins.TryToResumeBooster();  // the next level started
    Seconds(19);
    EXPECT_EQ(coins.CurrentBoosterState(), BoosterState::Active);
    // After 19 s one second is left. The first frame brings 19.75 s and the second 20.5 s, so the
    // end falls in the second.
    StepFrames(2, 0.75f);  // 20.5 s after resuming: over
    EXPECT_EQ(coins.CurrentBoosterState(), BoosterState::Disabled);
    const float left = CustomPlayerPrefs::GetFloat("Coinsbooster_time_key");
    // The overshoot is stored as it is, about 20 - 20.5 = -0.5, and not clamped to 0. Code that
    // reads this key has to treat a negative number as used up.
    EXPECT_LT(left, 0.0f);
    EXPECT_GT(left, -1.0f);
    EXPECT_FALSE(TimerStored(coins));

    const std::vector<Event> expected = {{BoosterType::Coins, BoosterState::Active},
                                         {BoosterType::Coins, BoosterState::Disabled},
                                         {BoosterType::Coins, BoosterState::Active},
                                         {BoosterType::Coins, BoosterState::Disabled}};
    EXPECT_EQ(events, expected);
    coins.TryToResumeBooster();  // the small negative remainder does not restart it
    EXPECT_EQ(events.size(), expected.size());
}

TEST_F(BoosterTest, NothingLeftToResumeRaisesNothing) {
    CoinsBooster& coins = Coins();
    for (float stored : {0.0f, -0.25f}) {
        SCOPED_TRACE(stored);
        coins.SetBoosterDuration(stored);
        coins.TryToResumeBooster();
        EXPECT_EQ(coins.CurrentBoosterState(), BoosterState::Disabled);
    }
    CustomPlayerPrefs::DeleteKey(coins.BoosterTimeKey());
    coins.TryToResumeBooster();  // absent reads 0
    // If either call wrote the time, the key deleted above would be back and the next check would
    // fail.
    coins.DisableBooster();      // already disabled: no store write either
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(coins.BoosterTimeKey()));
    EXPECT_TRUE(events.empty());
}

TEST_F(BoosterTest, ActivatingARunningBoosterKeepsItsFinish) {
    CoinsBooster& coins = Coins();
    coins.ActivateBooster();
    const lang::DateTime finish = coins.BoosterTimer().GetFinishTime();
    Seconds(5);
    coins.ActivateBooster();
    EXPECT_EQ(coins.BoosterTimer().GetFinishTime(), finish);
    // The stored duration stays at 30 while the booster runs; the time left is worked out from the
    // clock. The two agree again after a pause.
    EXPECT_FLOAT_EQ(coins.BoosterDuration(), 30.0f);
    EXPECT_NEAR(coins.BoosterDurationLeft(), 25.0f, 1e-3f);
    EXPECT_EQ(events.size(), 1u);
}

// A factor of 1 leaves a value unchanged, so callers can multiply without asking for the state
// first.
TEST_F(BoosterTest, TheUpgradesBoosterAppliesItsFactorsOnlyWhileActive) {
    ShooterUpgradesBooster& upgrades = Upgrades();
    EXPECT_FLOAT_EQ(upgrades.MoveSpeedMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(upgrades.TimeReloadMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(upgrades.BulletsImpulseMultiplier(), 1.0f);
    upgrades.ActivateBooster();
    EXPECT_FLOAT_EQ(upgrades.MoveSpeedMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(upgrades.TimeReloadMultiplier(), 0.7f);
    EXPECT_FLOAT_EQ(upgrades.BulletsImpulseMultiplier(), 1.4f);
    EXPECT_EQ(Coins().CoinsMultiplier(), 1u);  // the other booster is not touched
    EXPECT_EQ(events, (std::vector<Event>{{BoosterType::ShooterUpgrades, BoosterState::Active}}));
}

TEST_F(BoosterTest, ABoosterTunedWithoutADurationShowsAnEmptyBar) {
    CoinsBooster& coins = Coins();
    coins.defaultBoosterDuration = 0.0f;
    coins.SetBoosterDuration(12.0f);
    // With a default of 0 the fraction would be 12 / 0, so the result is fixed at 0 instead.
    EXPECT_EQ(coins.PercentOfBoosterDurationLeft(), 0.0f);
}

TEST_F(BoosterTest, ATimerGoesOnWithAnInterruptedRunOnlyWhenBothMomentsAreStored) {
    int over = 0;
    Timer fresh("probe");
    fresh.Init([&over] { ++over; });
    EXPECT_FALSE(fresh.IsRunning());
    // Exact equality is possible because the test clock stands still between frames.
    EXPECT_EQ(fresh.GetFinishTime(), lang::DateTime::UtcNow());  // absent: now
    EXPECT_FALSE(fresh.IsTimeOver());
    {
        Timer interrupted("probe");
        // Started without a callback: the timer that takes over the run brings its own through
        // Init.
        interrupted.Start(2.0f, nullptr);
    }  // gone with its process; its moments stay stored
    Timer resumed("probe");
    resumed.Init([&over] { ++over; });
    EXPECT_TRUE(resumed.IsRunning());
    EXPECT_EQ(resumed.GetStartTime() + lang::TimeSpan::FromSeconds(2), resumed.GetFinishTime());
    Seconds(2);
    // At the finish moment itself the callback has not run yet; it comes with the next frame.
    EXPECT_EQ(over, 0);
    Seconds(1);
    // The timer named fresh has the same key and counter, but its Init ran before anything was
    // stored. A count of 1 shows that it did not join the run.
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(resumed.IsRunning());
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("probe_start_time"));
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("probe_finish_time"));
}

// ---- A booster survives the end of the program ----------------------------------------------------------

constexpr const char* kPhaseVariable = "GAME_BOOSTER_RESTART_PHASE";
// Carries the directory of the store to the child process.
constexpr const char* kDataVariable = "GAME_BOOSTER_RESTART_DATA";

/// Runs this test again in a new process of this program, as `phase`, on the preference store in `data`.
int RunPhase(const std::string& phase, const std::string& data) {
    // The full name of the running test, so that the child's filter selects this test and no
    // other.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                             std::string(".") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string filter = "--gtest_filter=" + name;
    std::vector<std::string> env;
    // The child gets the whole environment plus the two variables. With the phase set it takes a
    // child's branch in the test and starts no further process.
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kPhaseVariable) + "=" + phase);
    env.push_back(std::string(kDataVariable) + "=" + data);
    std::vector<char*> envp;
    // These pointers lead into the strings of env, so env must be complete first: a later
    // push_back could move the strings and leave the pointers dangling. The null at the end marks
    // where the list stops.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // On Linux this path leads to the running program, whatever name or directory it was started
    // from. The string is a variable because argv needs writable characters.
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns an error number directly, so anything but 0 means that no child was
    // started.
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A failed expectation in the child makes its exit code non-zero, which is how it reaches the
    // parent. A child killed by a signal gives 128 plus the signal number, so a crash is not taken
    // for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(BoosterTest, APausedBoosterSurvivesARestartOfTheProgramAndResumes) {
    const char* phase = std::getenv(kPhaseVariable);
    if (!phase) {
        // Without a phase this is the parent. The directory has to live through both children and
        // the checks after them.
        engine::test::TemporaryDirectory data;
        ASSERT_EQ(RunPhase("play", data.Path().string()), 0) << "the first run failed";
        ASSERT_EQ(RunPhase("resume", data.Path().string()), 0) << "the second run failed";
        // Opened after both children have ended, so the parent reads what the second one left
        // behind.
        engine::PlayerPrefs::Open(data.Path());
        EXPECT_LT(CustomPlayerPrefs::GetFloat("Coinsbooster_time_key"), 0.0f);
        EXPECT_FALSE(CustomPlayerPrefs::HasKey("Coinsbooster_timer_key_start_time"));
        EXPECT_FALSE(CustomPlayerPrefs::HasKey("Coinsbooster_timer_key_finish_time"));
        return;
    }
    // Comes before the booster is first touched, so that it reads and writes the store shared by
    // both phases.
    engine::PlayerPrefs::Open(std::getenv(kDataVariable));
    CoinsBooster& coins = Coins();
    if (std::string(phase) == "play") {
        coins.ActivateBooster();
        Seconds(10);
        coins.DisableBooster();  // the level ends, then the program is closed
        EXPECT_FLOAT_EQ(coins.BoosterDuration(), 20.0f);
        EXPECT_NEAR(coins.PercentOfBoosterDurationLeft(), 2.0f / 3.0f, 1e-6f);
        return;
    }
    // Only the clock moves. The pause is stored as seconds left and not as a finish moment, so the
    // hour costs nothing.
    Clock().Advance(3600.0);  // an hour later
    EXPECT_EQ(coins.CurrentBoosterState(), BoosterState::Disabled);
    EXPECT_FLOAT_EQ(coins.BoosterDuration(), 20.0f);
    EXPECT_NEAR(coins.PercentOfBoosterDurationLeft(), 2.0f / 3.0f, 1e-6f);
    coins.TryToResumeBooster();  // the first level of the new run starts
    EXPECT_EQ(coins.CoinsMultiplier(), 2u);
    Seconds(19);
    EXPECT_EQ(coins.CurrentBoosterState(), BoosterState::Active);
    // 19 + 2 = 21 seconds exceed the 20 that were left. The negative remainder stored here is what
    // the parent looks for.
    Seconds(2);
    EXPECT_EQ(coins.CurrentBoosterState(), BoosterState::Disabled);
    EXPECT_EQ(events.back(), (Event{BoosterType::Coins, BoosterState::Disabled}));
}

}  // namespace
}  // namespace game

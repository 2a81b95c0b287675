// The level controller's rules on the shipped arena: the last shell that breaks the figure after the
// ammunition ran out wins the level, a lost level banks what lies on the field, and a forced restart plays
// the restored level at once.

#include <gtest/gtest.h>

#include <string>

#include "game/core/balance/SelectorLevels.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/ShooterBody.h"
#include "game/core/weapons/Shell.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Log.h"
#include "services/analytics/AnalyticsSystem.h"
#include "tests/game/core/arena/ArenaFixture.h"

namespace {

using game::Arena;
using game::IngameCurrencySystem;
using game::IngameCurrencyType;
using game::Player;

class ArenaRulesTest : public game::testing::ArenaFixture {
  protected:
    ArenaRulesTest() {
        engine::GameObject::Create("Analytics")->AddComponent<services::AnalyticsSystem>();
        StepFrame();
    }
    /// Fires every shot but the last at a figure that cannot break, each shell gone before the next.
    void FireAllButTheLast() {
        Figure()->SetHealth(1e9f);
        int shots = static_cast<int>(MainShooter()->shooterBody->Ammo());
        for (int i = 0; i < shots - 1; ++i) {
            Tap();
            StepSeconds(0.6f);
        }
    }
};

TEST_F(ArenaRulesTest, TheLastShellBreakingTheFigureAfterTheAmmunitionRanOutWinsTheLevel) {
    ASSERT_NE(StartArena(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f));
    FireAllButTheLast();
    Figure()->SetHealth(1.0f);
    lang::LogCapture log;
    Tap();
    EXPECT_EQ(arena->CurrentState(), Arena::State::OutOfAmmo);
    // Switched on again now, the figure's collider is newer than the flying shell, whose side of the contact
    // then comes first: the shell's end starts the lose check before the figure breaks.
    auto* collider = Figure()->GetComponent<engine::Collider2D>();
    StepFrames(3);
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 6.0f));
    EXPECT_TRUE(results.front().Win);
    auto messages = log.Messages();
    size_t lose = messages.size(), win = messages.size();
    for (size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].find("LevelFinish") == std::string::npos) continue;
        if (messages[i].find("result: lose") != std::string::npos && lose == messages.size()) lose = i;
        if (messages[i].find("result: win") != std::string::npos && win == messages.size()) win = i;
    }
    ASSERT_LT(lose, messages.size()) << "the level finish went out as lost first";
    ASSERT_LT(win, messages.size());
    EXPECT_LT(lose, win) << "and as won after it";
}

TEST_F(ArenaRulesTest, ALostLevelBanksTheCoinsOnTheFieldAndGivesItsGemsToThePlayer) {
    ASSERT_NE(StartArena(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f));
    IngameCurrencySystem* field = IngameCurrencySystem::Template.Instance();
    field->configuration.collector = nullptr;  // nothing is picked up: all stays on the field
    Figure()->coinSpawner = nullptr;           // and the hits throw nothing
    for (const char* kind : {"Coin", "Gem"}) {
        auto* object = engine::GameObject::Create(std::string(kind) + "s");
        object->SetActive(false);
        auto* spawner = object->AddComponent<game::IngameCurrencySpawner>();
        spawner->ingameCurrencyTemplate =
            engine::Resources::Load<engine::Template>(std::string("Game/Game/IngameCurrency/") + kind);
        object->SetActive(true);
        bool coins = std::string(kind) == "Coin";
        spawner->SpawnIngameCurrency(coins ? 3 : 2, coins ? 30.0f : 4.0f,
                                     game::IngameCurrencySpawner::Type::Speed, 0.0f, false, nullptr);
    }
    float gems = Player::Gems();
    FireAllButTheLast();
    Tap();
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 8.0f));
    const game::ArenaResult& result = results.front();
    EXPECT_FALSE(result.Win);
    EXPECT_NEAR(result.Coins, 30.0f, 1e-3f);
    EXPECT_NEAR(Player::Gems(), gems + 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(field->GetIngameCurrencyPrice(IngameCurrencyType::Coin), 0.0f)
        << "what still flies is worth nothing";
    EXPECT_FLOAT_EQ(field->GetIngameCurrencyPrice(IngameCurrencyType::Gem), 0.0f);
}

TEST_F(ArenaRulesTest, AForcedRestartPlaysTheRestoredLevelAtOnceAndTheOldFigureNeverReports) {
    ASSERT_NE(StartArena(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f));
    Tap();
    StepFrames(5);
    engine::Ref<game::Tumblet> old = Figure();
    Player::Data restored = Player::GetPrefs();
    restored.Level = 3;
    Player::UpdatePrefs(restored);
    ASSERT_NE(Figure(), nullptr);
    EXPECT_FALSE(engine::Ref<game::Tumblet>(Figure()) == old)
        << "the restored level's figure is there at once";
    EXPECT_FLOAT_EQ(Figure()->HealthMax(), game::SelectorLevels::GetLevels().GetHealthTumblet(3));
    EXPECT_EQ(arena->CurrentState(), Arena::State::Playing);
    StepFrame();
    EXPECT_EQ(old, nullptr) << "the leaving figure is gone";
    StepSeconds(5.0f);
    EXPECT_TRUE(results.empty()) << "no result came from the figure that was leaving";
    EXPECT_TRUE(Figure()->IsTumbletReady());
    Tap();
    StepSeconds(1.0f);
    EXPECT_LT(Figure()->Health(), Figure()->HealthMax()) << "the restored level plays on";
}

}  // namespace

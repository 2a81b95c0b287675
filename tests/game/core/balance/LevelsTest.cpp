/*
 * Checks the level table on both sides of its end, using generated tables whose values follow from
 * the row number. Levels inside the table read their own row; levels past it grow from the last
 * row by formula, while their templates and obstacle factors come from a randomly drawn row whose
 * index is kept in the player prefs. Player::UpLevel draws such a row, and TryLoadOutOfRangeLevel
 * rebuilds it after a restart. Other tests cover bad rows, a missing table, the difficulty switch,
 * lookups by name and the marks that tie config fields to their switches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/abtest/ABTest.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/balance/WeaponConfig.h"
#include "game/core/profile/Player.h"
#include "game/core/util/ConditionalHideAttribute.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/game/BalanceData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ABTest;
using game::Levels;
using game::Player;
using game::SelectorLevels;

/// A table whose row i has health 100 + i, gems i / 10, win share 1.5 (3 on boss rows) and a background named
/// "<prefix>Back<i>".
std::string Table(int rows, int minRandom, int maxRandom, const std::string& prefix = "") {
    // Row 4 gets health 104, gems 0.4 and, as (4 + 1) % 5 is 0, the boss win share 3. The obstacle
    // factors are the same in all rows, so tests can expect them whichever row is drawn.
    std::string configs;
    for (int i = 0; i < rows; ++i) {
        if (i) configs += ", ";
        configs += R"({"AssetBack": {"assetGUID": ")" +
                   engine::GuidMap::IdentifierOf("Resources/Game/Game/Backs/" + prefix + "Back" +
                                                 std::to_string(i) + ".json") +
                   R"("}, "HealthTumblet": )" + std::to_string(100 + i) +
                   R"(, "WinCoinsPersentHealthTumblet": )" + ((i + 1) % 5 == 0 ? "3" : "1.5") +
                   R"(, "LevelObstacleHealth": 0.5, "TumbletObstacleHealth": 0.25, "GemsForReset": )" +
                   std::to_string(i / 10.0) + "}";
    }
    return R"({"$type": "Game.Levels", "healthMultiplier": 1.2, "minRandomLevelsIndex": )" +
           std::to_string(minRandom) + R"(, "maxRandomLevelsIndex": )" + std::to_string(maxRandom) +
           R"(, "configs": [)" + configs + "]}";
}

class LevelsTest : public game::testing::GameTest {
  protected:
    LevelsTest() { InitAbTests(); }
    static void InitAbTests() {
        ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        ABTest::SetIsAbTestsInitialized(true);
    }
    /// A new process, started as the game starts: with its A/B record.
    void RestartGame() {
        // The prefs outlive the restart, which is how a stored row can be tested; the A/B record
        // is set again afterwards.
        Restart();
        InitAbTests();
    }
    void Write(const std::string& normal, const std::string& easy) {
        Assets().Write("Game/Levels/Normal.json", normal);
        Assets().Write("Game/Levels/Easy.json", easy);
        Assets().Write(
            "Game/SelectorLevels.json",
            R"({"$type": "Game.SelectorLevels", "easy": "Game/Levels/Easy", "normal": "Game/Levels/Normal"})");
        for (int i = 0; i < 50; ++i) {
            Assets().Write("Game/Game/Backs/Back" + std::to_string(i) + ".json", "{}");
            Assets().Write("Game/Game/Backs/EasyBack" + std::to_string(i) + ".json", "{}");
        }
        WriteGuids();
    }
    // Asks the selector on each call, so a changed difficulty takes effect at once. It hides the
    // table builder of the same name, which the tests therefore call as ::Table.
    static Levels& Table() { return SelectorLevels::GetLevels(); }
};

TEST_F(LevelsTest, BelowTheEndEveryValueIsTheRowsOwn) {
    Write(::Table(50, 10, 50), ::Table(45, 0, 45, "Easy"));
    Levels& levels = Table();
    struct Case {
        uint32_t level;
        float health, winShare;
    };
    // Level 4 has health 104, so it pays 104 * 3 = 312 coins, and its obstacles have 52 and 26
    // health.
    for (const Case& c : std::vector<Case>{{0, 100, 1.5f}, {4, 104, 3}, {7, 107, 1.5f}, {49, 149, 3}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(levels.GetHealthTumblet(c.level), c.health);
        EXPECT_FLOAT_EQ(levels.WinCoins(c.level), c.health * c.winShare);
        EXPECT_FLOAT_EQ(levels.GetHealthArenaObstacle(c.level), c.health * 0.5f);
        EXPECT_FLOAT_EQ(levels.GetHealthTumbletObstacle(c.level), c.health * 0.25f);
    }
    EXPECT_FLOAT_EQ(levels.GetGemsForReset(30), 3.0f);
    EXPECT_EQ(levels.GetBackgrounds().size(), 50u);
    EXPECT_EQ(levels.GetBackgrounds()[3], "Back3");
}

TEST_F(LevelsTest, LevelsPastTheEndGrowFromTheLastRow) {
    Write(::Table(50, 10, 50), ::Table(45, 0, 45, "Easy"));
    struct Case {
        uint32_t level;
        float health, winShare, gems;
    };
    // With the last row at index 49, health is 149 * 1.2^(level - 49) and the gems are 4.9 +
    // (level - 49). Level 54 gives 149 * 1.2^5 = 149 * 2.48832 and 9.9 gems. The win share is a
    // fixed 1.2, or 2 where (level + 1) % 5 is 0.
    const std::vector<Case> cases = {
        {50, 149 * 1.2f, 1.2f, 4.9f + 1},
        {51, 149 * 1.44f, 1.2f, 4.9f + 2},
        {54, 149 * 2.48832f, 2.0f, 4.9f + 5},  // a boss level, whatever the row says
        {55, 149 * 2.985984f, 1.2f, 4.9f + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Start one level short, because the step up to c.level is what draws the row.
        Player::SetLevelValue(c.level - 1);
        Player::UpLevel();  // draws a new row for a level past the table
        const int row = Levels::OutOfRangeLevelIndex();
        EXPECT_GE(row, 10);
        EXPECT_LT(row, 50);
        Levels& levels = Table();
        EXPECT_NEAR(levels.GetHealthTumblet(c.level), c.health, 1e-2f);
        EXPECT_FLOAT_EQ(levels.WinCoins(c.level), levels.GetHealthTumblet(c.level) * c.winShare);
        EXPECT_NEAR(levels.GetGemsForReset(c.level), c.gems, 1e-4f);
        // The templates and the obstacle factors are the drawn row's.
        EXPECT_EQ(levels.CurrentLevel().AssetBack.Name(), "Back" + std::to_string(row));
        EXPECT_FLOAT_EQ(levels.GetHealthArenaObstacle(c.level), levels.GetHealthTumblet(c.level) * 0.5f);
    }
}

TEST_F(LevelsTest, ARestartRebuildsTheStoredRowIncludingRowZero) {
    Write(::Table(50, 10, 50), ::Table(45, 0, 45, "Easy"));
    // Row 0 is a real stored row and must not be taken for none, which reads as -1.
    for (int stored : {7, 0}) {
        SCOPED_TRACE(stored);
        RestartGame();
        Player::SetLevelValue(52);
        Levels::SetOutOfRangeLevelIndex(stored);
        // The stored index picks the templates, not the health: level 52 lies 3 past row 49, so it
        // has 149 * 1.2^3, about 257.47.
        Table().TryLoadOutOfRangeLevel();
        EXPECT_EQ(Table().CurrentLevel().AssetBack.Name(), "Back" + std::to_string(stored));
        EXPECT_NEAR(Table().GetHealthTumblet(52), 149 * 1.728f, 1e-2f);  // recomputed for the level
        EXPECT_EQ(Levels::OutOfRangeLevelIndex(), stored);
    }
    // No stored row: the next past-the-end level draws one.
    RestartGame();
    engine::PlayerPrefs::DeleteKey(Levels::OUT_OF_RANGE_LEVEL_INDEX_KEY);
    EXPECT_EQ(Levels::OutOfRangeLevelIndex(), -1);
    Player::SetLevelValue(60);
    Table().TryLoadOutOfRangeLevel();
    // Loading without a stored row leaves the current level empty; the first read of a value past
    // the table draws the row and stores its index.
    EXPECT_TRUE(Table().currentLevel.IsEmpty());
    EXPECT_GT(Table().GetHealthTumblet(60), 0.0f);
    EXPECT_GE(Levels::OutOfRangeLevelIndex(), 10);
}

TEST_F(LevelsTest, RowsOutsideTheTableAreLoggedAndDrawnAgain) {
    Write(::Table(50, 40, 80), ::Table(45, 0, 45, "Easy"));  // the range leaves the table
    lang::LogCapture log;
    Player::SetLevelValue(70);
    Levels::SetOutOfRangeLevelIndex(120);
    Table().TryLoadOutOfRangeLevel();
    EXPECT_TRUE(log.Contains("The stored level row 120 is outside the level table (50 rows)"));
    EXPECT_TRUE(log.Contains("The random level rows [40, 80) leave the level table (50 rows)"));
    const int row = Levels::OutOfRangeLevelIndex();
    // The range [40, 80) is cut to the 50 rows there are, so the draw stays in [40, 50).
    EXPECT_GE(row, 40);
    EXPECT_LT(row, 50);
    // A bad row given directly is also replaced by a drawn one, so -3 does not stay as the stored
    // index.
    Table().FillCurrentOutOfRangeLevel(-3);
    EXPECT_TRUE(log.Contains("Level row -3 is outside the level table (50 rows)"));
    EXPECT_GE(Levels::OutOfRangeLevelIndex(), 40);
}

TEST_F(LevelsTest, AMissingOrEmptyTableGivesEmptyLevels) {
    lang::LogCapture log;
    // No assets are written here: level 0 would be inside a table and level 80 past it, and both
    // read as 0 rather than fail.
    EXPECT_EQ(Table().GetHealthTumblet(0), 0.0f);
    EXPECT_EQ(Table().GetHealthTumblet(80), 0.0f);
    Player::UpLevel();
    EXPECT_TRUE(log.Contains("Game/SelectorLevels is missing or unreadable"));
    EXPECT_TRUE(log.Contains("The level table has no rows"));
}

TEST_F(LevelsTest, TheEasySettingPicksTheEasyTableEverywhere) {
    Write(::Table(50, 10, 50), ::Table(45, 0, 45, "Easy"));
    EXPECT_EQ(Table().configs.size(), 50u);
    ABTest::GetInGameAbTestData()->difficulty = "easy";
    EXPECT_EQ(Table().configs.size(), 45u);
    EXPECT_EQ(Table().GetBackgrounds()[0], "EasyBack0");
    // The reward is the gems of the row for the player's level: 30 / 10 = 3.
    Player::SetLevelValue(30);
    EXPECT_FLOAT_EQ(game::PlayerConfig::GetPrestigeReward(), 3.0f);
}

TEST_F(LevelsTest, LookupsByNameNameWhatIsMissing) {
    Write(::Table(50, 10, 50), ::Table(45, 0, 45, "Easy"));
    EXPECT_NO_THROW(Table().GetTemplateBack(std::string("Back4")));
    try {
        // Reaching the line after the lookup means nothing was thrown; an exception of another
        // type would leave the test and fail it too.
        Table().GetTemplateBack(std::string("Cave"));
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "No back with name Cave");
    }
    try {
        Table().GetTemplateTumblet(std::string("Blob"));
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "No tumblet with name Blob");
    }
}

}  // namespace

namespace {

// The asset editor shows the obstacle factors only with custom health, and a weapon's spread only with spray.
TEST(ConditionalHideTest, TheTiedFieldsNameTheirSwitch) {
    struct Case {
        const lang::Type& type;
        const char* field;
        const char* source;
    };
    for (const Case& c :
         std::vector<Case>{{lang::TypeOf<game::LevelConfig>(), "LevelObstacleHealth", "UseCustomHealth"},
                           {lang::TypeOf<game::LevelConfig>(), "TumbletObstacleHealth", "UseCustomHealth"},
                           {lang::TypeOf<game::WeaponParameters>(), "Spray", "HasSpray"}}) {
        SCOPED_TRACE(c.field);
        const lang::Field* field = c.type.FindField(c.field);
        ASSERT_NE(field, nullptr);
        const auto* mark =
            field->Attributes().Find<game::ConditionalHideAttribute>(game::ConditionalHideAttribute::Key);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->ConditionalSourceField, c.source);
        EXPECT_FALSE(mark->HideInInspector);
    }
    // An ordinary field carries no mark, which shows that Find does not return one for everything.
    EXPECT_EQ(lang::TypeOf<game::LevelConfig>()
                  .FindField("HealthTumblet")
                  ->Attributes()
                  .Find<game::ConditionalHideAttribute>(game::ConditionalHideAttribute::Key),
              nullptr);
}

}  // namespace

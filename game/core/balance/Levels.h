#pragma once
// The level table: one LevelConfig per level of a run (background, figure, obstacle groups, the figure's
// health, the coins of a win, the gems of a prestige reset there), and the levels past its end, made on the
// fly from a random row of a designer-chosen stretch with the figure's health and the prestige gems raised
// from the last row for every further level. The player's level index selects the row.
//
// The row a past-the-end level was made from is kept in the preference store ("out_of_range_level_index", a
// plain integer of the engine's store), so a restart rebuilds the same level.
//
// Failures: a table without rows gives an empty configuration (health 0), logged; a drawn range outside the
// table is cut to the table, and a stored row outside it is logged and drawn again. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AssetLink.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/engine/resources/Template.h"

namespace game {

/// One row of the table.
struct LevelConfig {
    /// The arena's background template and the figure's template.
    framework::AssetLink AssetBack;
    framework::AssetLink AssetTumblet;
    float HealthTumblet = 0.0f;
    /// Coins a win adds to the level's tally, as a multiple of the figure's health.
    float WinCoinsPersentHealthTumblet = 0.0f;
    /// Editing flag tying the two obstacle factors below together; the game does not read it.
    bool UseCustomHealth = false;
    /// Health of each arena obstacle, as a multiple of the figure's health; its group (empty: none).
    float LevelObstacleHealth = 0.0f;
    framework::AssetLink AssetLevelObstacles;
    /// Health of each obstacle circling the figure, as a multiple of the figure's health; its group.
    float TumbletObstacleHealth = 0.0f;
    framework::AssetLink AssetTumbletObstacles;
    /// Gems a prestige reset gives at this level.
    float GemsForReset = 0.0f;

    /// Every link empty, every number 0 and the flag false: not made yet.
    bool IsEmpty() const;
};

/// "Game.LevelConfig".
void DescribeType(lang::TypeBuilder<LevelConfig>& t);

class Levels : public engine::ScriptableObject {
  public:
    static constexpr const char* OUT_OF_RANGE_LEVEL_INDEX_KEY = "out_of_range_level_index";

    std::vector<LevelConfig> configs;
    /// The final coin burst of a destroyed figure grows from these with the level.
    uint32_t coinsBase = 0;
    uint32_t coinsUpgrate = 0;
    /// The arena obstacles' speed adjustment to the shooter's walking period.
    float factorAround = 0.0f;
    float factorSlower = 1.0f;
    /// Kept from the designers' data; not read.
    float partTumbletHealth = 0.0f;
    /// Growth of the figure's health per level past the table.
    float healthMultiplier = 1.2f;
    /// Rows drawn for levels past the table come from [min, max).
    int minRandomLevelsIndex = 0;
    int maxRandomLevelsIndex = 0;
    /// The configuration of the current level past the table; empty until made.
    LevelConfig currentLevel;

    uint32_t CoinsBase() const { return coinsBase; }
    uint32_t CoinsUpgrate() const { return coinsUpgrate; }
    float FactorAround() const { return factorAround; }
    float FactorSlower() const { return factorSlower; }

    // Values of a level index: rows of the table below its length, the current past-the-end level above.

    /// The background template; null when the link's asset is not a template.
    std::shared_ptr<engine::Template> GetTemplateBack(uint32_t level);
    /// The figure's template (its root carries the figure).
    std::shared_ptr<engine::Template> GetTemplateTumblet(uint32_t level);
    /// The obstacle groups' templates; null for an empty link.
    std::shared_ptr<engine::Template> GetTemplateTumbletObstacles(uint32_t level);
    std::shared_ptr<engine::Template> GetTemplateLevelObstacles(uint32_t level);
    float GetHealthTumblet(uint32_t level);
    /// Health × the win share.
    float WinCoins(uint32_t level);
    float GetHealthArenaObstacle(uint32_t level);
    float GetHealthTumbletObstacle(uint32_t level);
    float GetGemsForReset(uint32_t level);

    /// The current past-the-end configuration, drawn first when it is empty.
    LevelConfig& CurrentLevel();
    /// After a level-up: a level past the table gets a new random row.
    void CheckLevelsOnOutOfRange();
    /// Before an arena level: rebuilds the past-the-end level from its stored row (0 or more).
    void TryLoadOutOfRangeLevel();
    /// Draws a row and makes the past-the-end level from it.
    void RandomOutOfRangeLevel();
    /// Makes the past-the-end level of the player's level from row `index` and stores the row.
    void FillCurrentOutOfRangeLevel(int index);

    static int OutOfRangeLevelIndex();
    static void SetOutOfRangeLevelIndex(int index);

    /// The first row whose background (figure) asset has that name; lang::ArgumentException "No back with
    /// name <name>" ("No tumblet with name <name>") when none.
    std::shared_ptr<engine::Template> GetTemplateBack(const std::string& backName);
    std::shared_ptr<engine::Template> GetTemplateTumblet(const std::string& tumbletName);
    /// The asset names of every row's background (figure), in table order.
    std::vector<std::string> GetBackgrounds() const;
    std::vector<std::string> GetTumblets() const;

  private:
    LevelConfig& ConfigOf(uint32_t level);
    /// A row of [minRandomLevelsIndex, maxRandomLevelsIndex) cut to the table; -1 for an empty table.
    int DrawRow() const;
};

/// "Game.Levels".
void DescribeType(lang::TypeBuilder<Levels>& t);

}  // namespace game

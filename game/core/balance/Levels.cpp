/*
 * Turns a level index into templates, health, coins and gems. Every getter that takes an index
 * goes through ConfigOf, which gives a table row, or currentLevel for an index past the last row.
 * FillCurrentOutOfRangeLevel makes currentLevel from a copied row, the last row and
 * Player::Level(), whether the row number was drawn or read back from PlayerPrefs. While
 * currentLevel is empty, a read past the table draws a new row and overwrites the stored one, so
 * TryLoadOutOfRangeLevel has to come before such a read.
 */
#include "game/core/balance/Levels.h"

#include <algorithm>
#include <cmath>

#include "framework/util/CustomDebug.h"
#include "game/core/profile/Player.h"
#include "game/core/util/ConditionalHideAttribute.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/StringFormat.h"

namespace game {
namespace {

// Past the table these replace the copied row's own win share: a figure with 500 health gives 1000
// coins on a boss level and 600 on any other.
constexpr float BOSS_WIN_SHARE = 2.0f;
constexpr float REGULAR_WIN_SHARE = 1.2f;

bool IsEmptyLink(const framework::AssetLink& link) {
    return link.assetGUID.empty();
}

// The path is tested before GetAsset, so an empty link gives null without asking for an asset. The
// cast gives null for an asset of another type.
std::shared_ptr<engine::Template> TemplateOf(framework::AssetLink& link) {
    if (link.FullPath().empty()) return nullptr;
    return std::dynamic_pointer_cast<engine::Template>(link.GetAsset());
}

}  // namespace

// A field added to LevelConfig belongs in this test too: a configuration with only that field set
// would otherwise count as not made, and CurrentLevel would draw over it.
bool LevelConfig::IsEmpty() const {
    return IsEmptyLink(AssetBack) && IsEmptyLink(AssetTumblet) && IsEmptyLink(AssetLevelObstacles) &&
           IsEmptyLink(AssetTumbletObstacles) && HealthTumblet == 0.0f &&
           WinCoinsPersentHealthTumblet == 0.0f && !UseCustomHealth && LevelObstacleHealth == 0.0f &&
           TumbletObstacleHealth == 0.0f && GemsForReset == 0.0f;
}

// FieldAttribute names no field and goes with the Field call just before it, so each obstacle
// health factor and its attribute must stay together when the list is reordered.
void DescribeType(lang::TypeBuilder<LevelConfig>& t) {
    t.Named("Game.LevelConfig")
        .Field("AssetBack", &LevelConfig::AssetBack)
        .Field("AssetTumblet", &LevelConfig::AssetTumblet)
        .Field("HealthTumblet", &LevelConfig::HealthTumblet)
        .Field("WinCoinsPersentHealthTumblet", &LevelConfig::WinCoinsPersentHealthTumblet)
        .Field("UseCustomHealth", &LevelConfig::UseCustomHealth)
        .Field("LevelObstacleHealth", &LevelConfig::LevelObstacleHealth)
        .FieldAttribute(ConditionalHideAttribute::Key, ConditionalHideAttribute("UseCustomHealth"))
        .Field("AssetLevelObstacles", &LevelConfig::AssetLevelObstacles)
        .Field("TumbletObstacleHealth", &LevelConfig::TumbletObstacleHealth)
        .FieldAttribute(ConditionalHideAttribute::Key, ConditionalHideAttribute("UseCustomHealth"))
        .Field("AssetTumbletObstacles", &LevelConfig::AssetTumbletObstacles)
        .Field("GemsForReset", &LevelConfig::GemsForReset);
}

void DescribeType(lang::TypeBuilder<Levels>& t) {
    t.Named("Game.Levels")
        .Base<engine::ScriptableObject>()
        .Field("configs", &Levels::configs)
        .Field("coinsBase", &Levels::coinsBase)
        .Field("coinsUpgrate", &Levels::coinsUpgrate)
        .Field("factorAround", &Levels::factorAround)
        .Field("factorSlower", &Levels::factorSlower)
        .Field("partTumbletHealth", &Levels::partTumbletHealth)
        .Field("healthMultiplier", &Levels::healthMultiplier)
        .Field("minRandomLevelsIndex", &Levels::minRandomLevelsIndex)
        .Field("maxRandomLevelsIndex", &Levels::maxRandomLevelsIndex)
        .Field("currentLevel", &Levels::currentLevel);
}

// Past the table the index no longer matters: 30 and 35 on a table of 30 rows both give
// currentLevel, whose numbers follow the player's level at the time it was made.
LevelConfig& Levels::ConfigOf(uint32_t level) {
    if (level < configs.size()) return configs[level];
    return CurrentLevel();
}

std::shared_ptr<engine::Template> Levels::GetTemplateBack(uint32_t level) {
    return TemplateOf(ConfigOf(level).AssetBack);
}
std::shared_ptr<engine::Template> Levels::GetTemplateTumblet(uint32_t level) {
    return TemplateOf(ConfigOf(level).AssetTumblet);
}
std::shared_ptr<engine::Template> Levels::GetTemplateTumbletObstacles(uint32_t level) {
    return TemplateOf(ConfigOf(level).AssetTumbletObstacles);
}
std::shared_ptr<engine::Template> Levels::GetTemplateLevelObstacles(uint32_t level) {
    return TemplateOf(ConfigOf(level).AssetLevelObstacles);
}
float Levels::GetHealthTumblet(uint32_t level) {
    return ConfigOf(level).HealthTumblet;
}
float Levels::WinCoins(uint32_t level) {
    return GetHealthTumblet(level) * ConfigOf(level).WinCoinsPersentHealthTumblet;
}
float Levels::GetHealthArenaObstacle(uint32_t level) {
    // The factor comes from the row and the health from GetHealthTumblet, so obstacles grow with
    // the figure past the table: a factor of 0.1 gives 50 at health 500 and 60 at health 600.
    return ConfigOf(level).LevelObstacleHealth * GetHealthTumblet(level);
}
float Levels::GetHealthTumbletObstacle(uint32_t level) {
    return ConfigOf(level).TumbletObstacleHealth * GetHealthTumblet(level);
}
float Levels::GetGemsForReset(uint32_t level) {
    return ConfigOf(level).GemsForReset;
}

// A table without rows leaves currentLevel empty, so each call then tries the draw and logs again.
LevelConfig& Levels::CurrentLevel() {
    if (currentLevel.IsEmpty()) RandomOutOfRangeLevel();
    return currentLevel;
}

// Call it once per level-up and after the player's level has changed: each call past the table
// draws again, and the fill reads Player::Level(). With 30 rows, level 30 is the first one past
// the table.
void Levels::CheckLevelsOnOutOfRange() {
    if (Player::Level() >= configs.size()) RandomOutOfRangeLevel();
}

void Levels::RandomOutOfRangeLevel() {
    FillCurrentOutOfRangeLevel(DrawRow());
}

void Levels::TryLoadOutOfRangeLevel() {
    // Row 0 is a row like any other: a level made from it is rebuilt from it too.
    const int stored = OutOfRangeLevelIndex();
    // Nothing stored reads as -1. currentLevel stays as it is, and CurrentLevel draws a row if one
    // is needed later.
    if (stored < 0) return;
    if (stored >= static_cast<int>(configs.size())) {
        framework::CustomDebug::LogError(
            lang::Format("The stored level row {0} is outside the level table ({1} rows); drawing a new one",
                         stored, configs.size()));
        RandomOutOfRangeLevel();
        return;
    }
    FillCurrentOutOfRangeLevel(stored);
}

int Levels::DrawRow() const {
    const int rows = static_cast<int>(configs.size());
    if (rows == 0) return -1;
    // The lower bound stops at the last row and the upper one, being exclusive, at the row count.
    // With 10 rows, [8, 15) becomes [8, 10) and draws 8 or 9.
    int min = std::clamp(minRandomLevelsIndex, 0, rows - 1);
    int max = std::clamp(maxRandomLevelsIndex, 0, rows);
    if (min != minRandomLevelsIndex || max != maxRandomLevelsIndex)
        framework::CustomDebug::LogError(
            lang::Format("The random level rows [{0}, {1}) leave the level table ({2} rows)",
                         minRandomLevelsIndex, maxRandomLevelsIndex, rows));
    if (max <= min) max = min;  // equal bounds give min
    return engine::Random::Range(min, max);
}

void Levels::FillCurrentOutOfRangeLevel(int index) {
    const int rows = static_cast<int>(configs.size());
    if (rows == 0) {
        framework::CustomDebug::LogError("The level table has no rows: the level is empty");
        currentLevel = LevelConfig{};
        return;
    }
    // The table has rows at this point, so DrawRow returns a valid row and the lookup below stays
    // in bounds.
    if (index < 0 || index >= rows) {
        framework::CustomDebug::LogError(
            lang::Format("Level row {0} is outside the level table ({1} rows)", index, rows));
        index = DrawRow();
    }
    const LevelConfig& last = configs.back();
    // This is a copy, so the changes below leave the table row untouched. Links and obstacle
    // factors keep the drawn row's values.
    currentLevel = configs[static_cast<size_t>(index)];
    // Counts levels from the last row, in signed 64-bit so that a level inside the table gives
    // zero or less instead of wrapping. With 30 rows, level 32 gives 3: at a multiplier of 1.2 the
    // health is 1.728 times the last row's, and the reset gives 3 more gems.
    const float p = static_cast<float>(static_cast<int64_t>(Player::Level()) - rows + 1);
    currentLevel.HealthTumblet = last.HealthTumblet * std::pow(healthMultiplier, p);
    // The share is never 0, so a filled level does not read as empty even when its row is blank,
    // and CurrentLevel does not draw it again.
    currentLevel.WinCoinsPersentHealthTumblet = Player::IsBossLevel() ? BOSS_WIN_SHARE : REGULAR_WIN_SHARE;
    currentLevel.GemsForReset = last.GemsForReset + p;
    // Stored last because index may have been redrawn above: the store must hold the row really
    // used.
    SetOutOfRangeLevelIndex(index);
}

int Levels::OutOfRangeLevelIndex() {
    return engine::PlayerPrefs::GetInt(OUT_OF_RANGE_LEVEL_INDEX_KEY, -1);
}

void Levels::SetOutOfRangeLevelIndex(int index) {
    engine::PlayerPrefs::SetInt(OUT_OF_RANGE_LEVEL_INDEX_KEY, index);
}

// Rows sharing a name give the first one. A matching row can still return null, when its link has
// no path or its asset is not a template.
std::shared_ptr<engine::Template> Levels::GetTemplateBack(const std::string& backName) {
    for (LevelConfig& row : configs)
        if (row.AssetBack.Name() == backName) return TemplateOf(row.AssetBack);
    throw lang::ArgumentException("No back with name " + backName);
}

std::shared_ptr<engine::Template> Levels::GetTemplateTumblet(const std::string& tumbletName) {
    for (LevelConfig& row : configs)
        if (row.AssetTumblet.Name() == tumbletName) return TemplateOf(row.AssetTumblet);
    throw lang::ArgumentException("No tumblet with name " + tumbletName);
}

// Keeps one entry per row, repeats included, so a position here is also a row number. The names
// are the ones the lookup by name compares with.
std::vector<std::string> Levels::GetBackgrounds() const {
    std::vector<std::string> names;
    for (const LevelConfig& row : configs) names.push_back(row.AssetBack.Name());
    return names;
}

std::vector<std::string> Levels::GetTumblets() const {
    std::vector<std::string> names;
    for (const LevelConfig& row : configs) names.push_back(row.AssetTumblet.Name());
    return names;
}

}  // namespace game

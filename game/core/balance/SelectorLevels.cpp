/*
 * Picks the easy or normal level table by the A/B switch and hands out a shared empty one when the
 * chosen table is missing. The selector asset, its defaults and the empty table are kept in
 * statics, which ResetStatics clears together.
 */
#include "game/core/balance/SelectorLevels.h"

#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "game/core/abtest/ABTest.h"

namespace game {
namespace {

std::shared_ptr<SelectorLevels>& Defaults() {
    static std::shared_ptr<SelectorLevels> defaults;
    return defaults;
}

/// The empty table a missing one reads as.
std::shared_ptr<Levels>& EmptyTable() {
    static std::shared_ptr<Levels> empty;
    return empty;
}

}  // namespace

void DescribeType(lang::TypeBuilder<SelectorLevels>& t) {
    t.Named("Game.SelectorLevels")
        .Base<engine::ScriptableObject>()
        .Field("easy", &SelectorLevels::easy)
        .Field("normal", &SelectorLevels::normal);
}

ResourceAsset<SelectorLevels>& SelectorLevels::asset() {
    static ResourceAsset<SelectorLevels> asset{PATH_RESOURCES};
    static const bool registered = (framework::StaticState::Register(&SelectorLevels::ResetStatics), true);
    (void)registered;
    return asset;
}

void SelectorLevels::ResetStatics() {
    asset().Reset();
    Defaults().reset();
    EmptyTable().reset();
}

// The switch is read on every call, so callers should ask again rather than keep the reference.
Levels& SelectorLevels::GetLevels() {
    SelectorLevels& selector = ValueOrDefaults(asset(), Defaults());
    const bool isEasy = ABTest::DifficultyEasy();
    const std::shared_ptr<Levels>& table = isEasy ? selector.easy : selector.normal;
    if (table) return *table;
    // The empty table's existence also marks the error as logged: one message appears until the
    // next reset, even if both tables are missing.
    if (!EmptyTable()) {
        framework::CustomDebug::LogError(std::string("The ") + (isEasy ? "easy" : "normal") +
                                         " level table is missing: the levels are empty");
        EmptyTable() = std::make_shared<Levels>();
    }
    return *EmptyTable();
}

}  // namespace game

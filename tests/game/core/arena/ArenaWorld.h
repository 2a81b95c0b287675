#pragma once
// The arena's world as the game's start-up prepares it before the first level, for tests and benchmarks.

#include <memory>

#include "framework/scheduling/Sheduler.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/arena/ArenaTypes.h"
#include "legacy_ui/Registration.h"
#include "platform/sdk/Registration.h"

namespace game::testing {

/// What the game's start-up does before its first level: the types the data names, the per-frame hub, the A/B
/// record with its built-in values.
inline void PrepareArenaWorld() {
    sdk::RegisterTypes();
    legacy_ui::RegisterTypes();
    RegisterArenaTypes();
    framework::Sheduler::Init();
    ABTest::SetInGameAbTestData(std::make_shared<InGameAbTestData>());
    ABTest::SetIsAbTestsInitialized(true);
}

}  // namespace game::testing

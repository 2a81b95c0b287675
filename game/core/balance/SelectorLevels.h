#pragma once
// The two complete level tables, easy and normal, at "Game/SelectorLevels"; the A/B setting "difficulty"
// picks the one the whole game uses. A missing asset or table reads as an empty table (logged once), never
// as nothing. Main thread.

#include <memory>

#include "game/core/balance/Levels.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace game {

class SelectorLevels : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH_RESOURCES = "Game/SelectorLevels";

    std::shared_ptr<Levels> easy;
    std::shared_ptr<Levels> normal;

    static ResourceAsset<SelectorLevels>& asset();

    /// The table in use: easy when ABTest::DifficultyEasy(), else normal.
    static Levels& GetLevels();

  private:
    static void ResetStatics();
};

/// "Game.SelectorLevels".
void DescribeType(lang::TypeBuilder<SelectorLevels>& t);

}  // namespace game

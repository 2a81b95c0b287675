/*
 * Registers UnitResult under its fixed type name, with no fields.
 */
#include "game/core/util/UnitResult.h"

namespace game {

void DescribeType(lang::TypeBuilder<UnitResult>& t) {
    t.Named("Game.UnitResult");
}

}  // namespace game

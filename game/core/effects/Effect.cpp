/*
 * Hands the effect's whole object back to its pool and registers the base type.
 */
#include "game/core/effects/Effect.h"

#include "framework/pools/ObjectPoolHelper.h"

namespace game {

void Effect::Stop() {
    framework::ObjectPoolHelper::ReturnToPool(GetGameObject());
}

void DescribeType(lang::TypeBuilder<Effect>& t) {
    t.Named("Game.Effect").Base<engine::Behaviour>();
}

}  // namespace game

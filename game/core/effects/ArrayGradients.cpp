/*
 * Describes the gradient list to the type system, so an asset can fill it.
 */
#include "game/core/effects/ArrayGradients.h"

namespace game {

void DescribeType(lang::TypeBuilder<ArrayGradients>& t) {
    t.Named("Game.ArrayGradients")
        .Base<engine::ScriptableObject>()
        .Field("Gradients", &ArrayGradients::Gradients);
}

}  // namespace game

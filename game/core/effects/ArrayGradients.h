#pragma once
// Colour gradients of the shells' trails; a shell picks one by its weapon's damage level (modulo their
// count). A settings asset: `{"$type": "Game.ArrayGradients", "Gradients": [...]}`.

#include <vector>

#include "platform/engine/math/Gradient.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Type.h"

namespace game {

class ArrayGradients : public engine::ScriptableObject {
  public:
    std::vector<engine::Gradient> Gradients;
};

/// "Game.ArrayGradients": Gradients.
void DescribeType(lang::TypeBuilder<ArrayGradients>& t);

}  // namespace game

#pragma once
// A scale factor that follows the shape of the screen: k times the main camera's aspect (width over
// height) plus b, computed on every read. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class UIScaler : public engine::Behaviour {
  public:
    float k = 0.0f;
    float b = 0.0f;

    /// b without a main camera.
    float Scale() const;
};

/// "Game.UIScaler": k, b.
void DescribeType(lang::TypeBuilder<UIScaler>& t);

}  // namespace game

#pragma once
// Background parts that stick to the screen edges of the main camera, placed once when they are created
// (after the camera was fitted): the ground to the lower edge, no higher than `maxTopValue`, the sky's top
// to the upper edge. x and z stay. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class ParallaxAdapteBottom : public engine::Behaviour {
  public:
    /// The highest world y the object may take.
    float maxTopValue = 0.0f;

  protected:
    void Awake() override;
};

class ParallaxAdapteTop : public engine::Behaviour {
  protected:
    void Awake() override;
};

/// "Game.ParallaxAdapteBottom": maxTopValue; "Game.ParallaxAdapteTop".
void DescribeType(lang::TypeBuilder<ParallaxAdapteBottom>& t);
void DescribeType(lang::TypeBuilder<ParallaxAdapteTop>& t);

}  // namespace game

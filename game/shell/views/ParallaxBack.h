#pragma once
// The arena background that follows the walking shooter: each layer's x is the shared walk offset
// (ShooterLegs::Offset, -1 at the left border to 1 at the right) times the layer's own offset, so far
// layers move less than near ones. Layers with a negative offset are shown only while ShouldShow is set.
// Main thread.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class Transform;
}

namespace game {

class ParallaxBack : public engine::Behaviour {
  public:
    struct Layer {
        /// The layer's x when the shooter stands at its right border.
        float Offset = 0.0f;
        engine::Ref<engine::Transform> Body;
    };

    /// True from the start; nothing in the game changes it.
    static bool ShouldShow;

    std::vector<Layer> layers;

    /// Shows or hides the layers of negative offset by ShouldShow.
    void UpdateParallax();

  protected:
    void OnEnable() override { UpdateParallax(); }
    void Update() override;
};

/// "Game.ParallaxBack": layers; "Game.ParallaxBack+Layer": Offset, Body.
void DescribeType(lang::TypeBuilder<ParallaxBack>& t);
void DescribeType(lang::TypeBuilder<ParallaxBack::Layer>& t);

}  // namespace game

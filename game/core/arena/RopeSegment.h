#pragma once
// One link of the figure's rope: a small body hinged to the body above it. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lang/Type.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class RopeSegment : public engine::Behaviour {
  public:
    engine::Ref<engine::HingeJoint2D> joint;

    /// Hangs the link from `previousRB` at `connectedPosition` in that body's local units.
    void Init(engine::Rigidbody2D* previousRB, engine::Vector2 connectedPosition);

  protected:
    void Awake() override;
};

/// "Game.RopeSegment": joint.
void DescribeType(lang::TypeBuilder<RopeSegment>& t);

}  // namespace game

#pragma once
// Implemented by components that want solid contacts (no trigger on either side) of their object's colliders
// (or of the colliders attached to their object's Rigidbody2D). Box2D reports solid contacts only when at
// least one of the two bodies is dynamic. Physics2D.h gives the order of the calls.

#include "platform/engine/physics/Collision2D.h"

namespace engine {

class ICollisionHandler2D {
  public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    /// The contact ended: the shapes parted, or one side was disabled, deactivated or destroyed.
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace engine

#pragma once
// What a solid contact handler (ICollisionHandler2D) is told. Valid only during the callback.

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;   ///< world position
    Vector2 normal;  ///< unit, pointing from the other collider toward this one
};

struct Collision2D {
    /// The other collider; on an exit, null when it was destroyed before the exit was delivered.
    Collider2D* collider = nullptr;
    /// This side's collider.
    Collider2D* otherCollider = nullptr;
    /// The other collider's body, and this side's (null for a collider without one).
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    /// The other's velocity minus this side's at the first contact point when the contact began (units per
    /// second); zero on exits.
    Vector2 relativeVelocity;
    /// Where the shapes touched when the contact began; empty on exits.
    std::vector<ContactPoint2D> contacts;
};

}  // namespace engine

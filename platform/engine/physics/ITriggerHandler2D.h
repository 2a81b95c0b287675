#pragma once
// Implemented by components that want trigger contacts of their object's colliders (or of the colliders
// attached to their object's Rigidbody2D). Physics2D.h gives the order of the calls.

namespace engine {

class Collider2D;

class ITriggerHandler2D {
  public:
    virtual ~ITriggerHandler2D() = default;
    /// A collider began to overlap a trigger of this object (or this object's trigger began to overlap it).
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    /// The overlap ended: they parted, or one of the two was disabled, deactivated or destroyed. `other` is
    /// null when the other collider was destroyed before the exit was delivered.
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace engine

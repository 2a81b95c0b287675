#pragma once
// Private to the engine library: the link between a Box2D body and the transform that drives it.

#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

namespace detail {

/// A transform's 2D pose: world x, y and the angle of its x axis about z, in radians.
struct Pose2D {
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    friend bool operator==(const Pose2D&, const Pose2D&) = default;
};
Pose2D ReadPose(const Transform& transform);

/// A Box2D body and the transform that drives it: a Rigidbody2D's, or the static body a collider without a
/// rigidbody makes for itself. Lives inside its owner; the world lists it while it has a b2Body.
struct PhysicsBody {
    b2Body* body = nullptr;
    Transform* transform = nullptr;    ///< the object whose pose the body follows
    Rigidbody2D* rigidbody = nullptr;  ///< null for a collider's own static body
    std::vector<Collider2D*> colliders;
    Pose2D synced;    ///< the transform's pose when last read or written
    Pose2D bodyPose;  ///< the body's pose then (its angle is not wrapped)
    int listIndex = -1;
    int moveIndex = -1;                ///< place in the world's list of bodies asked to MovePosition, or -1
    float moveX = 0.0f, moveY = 0.0f;  ///< where MovePosition asked it to be after the next step
    float keptVelocityX = 0.0f, keptVelocityY = 0.0f;  ///< its own velocity, back after that step
};

}  // namespace detail
}  // namespace engine

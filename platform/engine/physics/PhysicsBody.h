#pragma once
// Private to the engine library: the link between a Box2D body and the transform that drives it.

#include <cstdint>
#include <vector>

#include "platform/engine/math/Quaternion.h"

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
/// The same, reusing `angle` when the rotation is still `rotation` (then updated).
Pose2D ReadPose(const Transform& transform, Quaternion& rotation, float angle);

/// The kind of body its owner asked for, as Box2D numbers them (a collider's own body: static).
enum class BodyKind : uint8_t { Static = 0, Kinematic = 1, Dynamic = 2 };

/// A Box2D body and the transform that drives it: a Rigidbody2D's, or the static body a collider without a
/// rigidbody makes for itself. Lives inside its owner; the world lists it while it has a b2Body.
///
/// A body that is not dynamic and whose colliders are all triggers (a shell, a pick-up zone) is simulated as
/// a weightless, undamped dynamic body (`stand-in`), so that Box2D's broad phase pairs it with static and
/// kinematic bodies too and its trigger overlaps come from Box2D's contacts; it still behaves as its kind.
struct PhysicsBody {
    // What each step reads, first.
    b2Body* body = nullptr;
    Transform* transform = nullptr;    ///< the object whose pose the body follows
    Rigidbody2D* rigidbody = nullptr;  ///< null for a collider's own static body
    std::vector<Collider2D*> colliders;
    BodyKind kind = BodyKind::Static;
    bool standIn = false;         ///< simulated as a weightless dynamic body (above)
    bool drifts = false;          ///< its own velocity is not zero (it may move in a step however it is kind)
    bool wakeNext = false;        ///< listed to have its contacts looked at by the next step (WakeContacts)
    bool childColliders = false;  ///< some collider is on a child of the body's object
    uint32_t syncedStamp = ~0u;   ///< the transform's ChangeStamp when last read or written
    uint32_t syncedShape = ~0u;   ///< its ShapeStamp when the colliders last looked at it
    uint64_t moverStep = 0;       ///< the step it was listed as moving in (or as needing that exact look)
    Pose2D synced;                ///< the transform's pose then
    Pose2D bodyPose;              ///< the body's pose then (its angle is not wrapped)
    Quaternion syncedRotation{0.0f, 0.0f, 0.0f, 0.0f};  ///< its world rotation then (none at first)
    int listIndex = -1;
    int moveIndex = -1;                ///< place in the world's list of bodies asked to MovePosition, or -1
    float moveX = 0.0f, moveY = 0.0f;  ///< where MovePosition asked it to be after the next step
    float keptVelocityX = 0.0f, keptVelocityY = 0.0f;  ///< its own velocity, back after that step
};

}  // namespace detail
}  // namespace engine

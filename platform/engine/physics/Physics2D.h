#pragma once
// 2D physics settings and queries, on Box2D. One Box2D world per engine, shared by the loaded scenes; one
// engine unit is one metre. Bodies: Rigidbody2D.h; shapes: Collider2D.h; joints: Joint2D.h.
//
// Contact callbacks. After each fixed step (the engine's OnTriggerCallbacks hook) the contacts that began
// or ended in that step, or since the last step (a collider disabled, deactivated or destroyed in between),
// are delivered:
//   - first every exit of a pair that began before, in the order those pairs began;
//   - then every enter, ordered by the pair's first collider, then its second (oldest first);
//   - then the exit of any pair that began and ended within the same step.
// The first collider of a pair is the one enabled (attached to the world) earlier. For each event the first
// collider's side is called, then the second's. A side is the collider's object and, when the collider is
// carried by a Rigidbody2D on another object, that object too; on each object its components that
// implement ITriggerHandler2D (triggers) or ICollisionHandler2D (solid contacts) are called in component
// order, when active and enabled. An object destroyed (even deferred) or deactivated by an earlier callback
// gets no further callback: its remaining components are skipped, in this and later events. The other side
// still gets its call, with the deactivated or destroy-pending collider (a shell handing its contact to the
// figure after returning itself to its pool). An enter whose other collider was destroyed at once
// (DestroyImmediate) is dropped; an exit then gets null. Contacts that begin or end during the delivery (a
// callback disabling a collider) are delivered after the next step.
//
// Layers: two colliders touch only when their objects' layers collide (all do unless IgnoreLayerCollision
// says otherwise); a layer change takes effect at the next step. Main thread; the settings belong to the
// running engine.

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace engine {

class Collider2D;

class Physics2D {
  public:
    /// Every layer.
    static constexpr int kAllLayers = -1;

    /// (0, -9.81) unless set, in units per second squared. Throws ArgumentOutOfRangeException when not
    /// finite.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    /// Layers 0..31 (ArgumentOutOfRangeException otherwise). Symmetric: (a, b) and (b, a) are one switch.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// The oldest collider containing the world point on a layer of `layerMask` (bit n: layer n), triggers
    /// included; null when none. Positions are those of the last step unless SyncTransforms ran since.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    /// Every such collider, oldest first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
    /// Moves bodies to their transforms now instead of at the next step.
    static void SyncTransforms();

    /// Registers the physics components and enums with the type registry, so that templates find them by
    /// name ("Engine.BoxCollider2D"). The engine calls it when it is created.
    static void RegisterTypes();
};

}  // namespace engine

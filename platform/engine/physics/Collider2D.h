#pragma once
// The base of the 2D colliders (box, circle, polygon, edge): a shape on its object, in the object's local
// units (scaled by the object's scale), moved by `offset`.
//
// Its body: the nearest Rigidbody2D on its object or a parent; without one, the collider makes a static body
// of its own that follows its object's transform (move it freely: it is cheap). A collider on a child of its
// body's object sits where the child is on that body, and follows when the child moves; moved under another
// parent, it goes to the body it now belongs to at the next step.
//
// A collider touches others while it is enabled and its object is active; disabling, deactivating or
// destroying it ends its contacts (their exits reach the other side). Changing its shape, size, offset,
// trigger switch or its object's scale rebuilds it. A shape too small for Box2D (a side or radius under
// 0.005 units after scaling, as an object growing from scale 0 has) touches nothing until it is big
// enough. Triggers overlap (ITriggerHandler2D) and never push; solid colliders push and report contacts
// (ICollisionHandler2D). Main thread.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/PhysicsBody.h"

class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

namespace detail {
struct ShapeFrame;
class ShapeList;
}  // namespace detail

class Collider2D : public Behaviour {
  public:
    ~Collider2D() override;

    /// A trigger reports overlaps and pushes nothing. False unless set.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// The shape's centre in the object's local units. Throws ArgumentOutOfRangeException when not finite.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    /// The Rigidbody2D whose body carries it, or null (its own static body, or not enabled).
    Rigidbody2D* AttachedRigidbody() const { return host_ ? host_->rigidbody : nullptr; }
    /// True when the shape, as simulated now, contains the world point.
    bool OverlapPoint(Vector2 worldPoint) const;

    /// Registered as "Engine.Collider2D" (abstract) with fields isTrigger, offset.
    friend void DescribeType(lang::TypeBuilder<Collider2D>& t);

  protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The shapes in the body's frame. Too small or bad shapes add nothing.
    virtual void BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) = 0;
    /// Derived setters call this after a change of shape.
    void Rebuild();

  private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    /// The Rigidbody2D that should carry it now, or null.
    Rigidbody2D* FindRigidbody() const;
    void Attach();
    void Detach();
    void BuildFixtures();
    void DestroyFixtures();
    /// Called before each step: moves to another body after a change of parent, rebuilds or refilters when
    /// the object's scale, layer or place changed (the layer only looked at when `layers` says some object's
    /// may have changed).
    void Sync(bool layers);
    /// The transform's place on the body, and the scale, the fixtures were built for.
    void CurrentFrame(detail::Pose2D& place, Vector2& scale) const;

    // What each step reads first, together.
    detail::PhysicsBody* host_ = nullptr;  ///< the body it is on while attached
    PhysicsWorld2D* world_ = nullptr;
    Transform* parent_ = nullptr;  ///< its transform's parent when attached; a new one may mean a new body
    uint64_t serial_ = 0;          ///< order of attachment; older colliders come first in events
    int layer_ = 0;
    uint32_t syncedStamp_ = ~0u;  ///< its transform's ChangeStamp when its place and scale were last read
    Vector2 builtScale_;
    bool isTrigger_ = false;
    detail::Pose2D builtPlace_;
    int triggerSlot_ = -1;
    Vector2 offset_;
    std::vector<b2Fixture*> fixtures_;
    detail::PhysicsBody ownBody_;  ///< used when no Rigidbody2D carries it
};

}  // namespace engine

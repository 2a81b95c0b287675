#pragma once
// The base of the 2D joints. A joint ties the Rigidbody2D on its own object to `connectedBody`, or to a fixed
// point of the world when that is null. It acts while it is enabled and its object is active; it is built
// (again) before the next fixed step after it is enabled or changed, or after either body was made again.
// A joint whose object has no Rigidbody2D, or whose connected body is its own, logs an error once and does
// nothing. A connected body that is destroyed leaves the joint tied to the world. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

class b2Joint;
class b2Body;
class b2World;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

class Joint2D : public Behaviour {
  public:
    ~Joint2D() override;

    /// The other body, or null for the world.
    Rigidbody2D* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// Whether the two bodies' colliders still touch each other. False unless set.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    /// The Rigidbody2D on its own object, or null.
    Rigidbody2D* AttachedRigidbody() const;

    /// Registered as "Engine.Joint2D" (abstract) with field enableCollision.
    friend void DescribeType(lang::TypeBuilder<Joint2D>& t);

  protected:
    Joint2D() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the Box2D joint between `own` and `other` (the world's ground body when there is no connected
    /// body); `ownBody` and `connected` are the components (connected may be null).
    virtual b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, Rigidbody2D& ownBody,
                                 Rigidbody2D* connected) = 0;
    /// Before each step while built: keeps values that depend on the bodies (spring stiffness) current.
    virtual void Refresh(b2Joint& joint, Rigidbody2D& ownBody, Rigidbody2D* connected) {
        (void)joint, (void)ownBody, (void)connected;
    }
    /// Derived setters call this: the joint is built again before the next step.
    void MarkChanged() { dirty_ = true; }
    /// A Rigidbody2D's Box2D body (made if it has none yet).
    static b2Body* BodyOf(Rigidbody2D& body);

  private:
    friend class PhysicsWorld2D;

    /// Builds the joint when it needs it and both bodies are there; then Refresh.
    void Prepare();
    void DestroyJoint();
    /// Box2D destroyed the joint with a body.
    void Lost() {
        joint_ = nullptr;
        dirty_ = true;
    }

    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;
    bool dirty_ = true;
    bool reported_ = false;
    b2Joint* joint_ = nullptr;
    PhysicsWorld2D* world_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine

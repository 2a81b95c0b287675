#pragma once
// A 2D body on Box2D: the colliders on its object and on its children (down to the next Rigidbody2D) are
// its shapes. Units: engine units (metres), seconds, degrees for angles; mass in kilograms.
//
// Transforms and bodies: each fixed step, before Box2D steps, a body whose object was moved or turned about z
// since the last step is put where its transform is (a teleport: its velocity is kept); static and kinematic
// bodies are usually moved that way. After the step, bodies that moved write their position (x, y; z kept)
// and z rotation back to their transforms. Position, rotation and velocity set here act at once.
//
// The body exists while its object is active; deactivating keeps its velocity for the next activation.
// Forces, impulses and velocities do nothing to static bodies; kinematic bodies follow their velocity and
// ignore forces. The mass is the body's whole mass, spread as its colliders' areas are; a body without
// colliders is a point mass that does not rotate. Main thread.

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/PhysicsBody.h"

namespace engine {

class PhysicsWorld2D;

enum class RigidbodyType2D {
    Dynamic = 0,    ///< moved by forces, gravity and contacts
    Kinematic = 1,  ///< moved by its velocity or its transform; pushes dynamic bodies, is never pushed
    Static = 2,     ///< does not move unless its transform is moved
};
void DescribeType(lang::TypeBuilder<RigidbodyType2D>& t);

enum class ForceMode2D {
    Force = 0,    ///< newtons, applied over the next fixed step
    Impulse = 1,  ///< newton-seconds, changes the velocity at once
};
void DescribeType(lang::TypeBuilder<ForceMode2D>& t);

class Rigidbody2D final : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// True: Kinematic; false: Dynamic.
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    /// 1 unless set. Throws ArgumentOutOfRangeException unless above 0 and finite.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// Linear drag: the velocity is divided by (1 + drag * dt) each step. 0 unless set; throws
    /// ArgumentOutOfRangeException below 0 or not finite.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    /// The same for the angular velocity; 0.05 unless set.
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    /// Multiplies Physics2D's gravity for this body; 1 unless set. Throws ArgumentOutOfRangeException when
    /// not finite.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    /// Units per second. Throws ArgumentOutOfRangeException for values that are not finite.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The body's world position; setting it moves the transform too.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// Moves the body to `position` during the next fixed step, as motion rather than a jump: it takes the
    /// velocity that gets it there in one step, so a kinematic body pushes the dynamic ones in its way and a
    /// dynamic one is stopped by what it hits; after the step it has its own velocity again. The last call
    /// before the step counts. A static body, or one not simulated now (its object inactive), is put there
    /// at once. Throws ArgumentOutOfRangeException when not finite.
    void MovePosition(Vector2 position);
    /// Degrees about z; setting it turns the transform too (to a rotation about z only).
    float Rotation() const;
    void SetRotation(float degrees);

    /// At the centre of mass. Dynamic bodies only (others ignore it); wakes the body. Throws
    /// ArgumentOutOfRangeException for values that are not finite.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    /// A body at rest for a while sleeps (Box2D's sleep): it is not simulated until something touches,
    /// pushes or moves it.
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    /// Registered as "Engine.Rigidbody2D" with fields bodyType, mass, drag, angularDrag, gravityScale.
    friend void DescribeType(lang::TypeBuilder<Rigidbody2D>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider2D;
    friend class Joint2D;
    friend class PhysicsWorld2D;

    /// The body, made (disabled until OnEnable) when a collider or joint needs it first.
    detail::PhysicsBody& Host();
    b2Body* Body() const { return host_.body; }
    /// Whole mass `mass_`, spread as the fixtures' areas are.
    void RefreshMass();
    /// Colliders below this body that should be on it and are elsewhere move to it.
    void AdoptColliders();
    void ReleaseColliders();
    void DropBody();
    static void CheckFinite(float value, const char* name);

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    Vector2 velocity_;              ///< kept while there is no body
    float angularVelocity_ = 0.0f;  ///< degrees per second, kept while there is no body
    detail::PhysicsBody host_;
    PhysicsWorld2D* world_ = nullptr;
};

}  // namespace engine

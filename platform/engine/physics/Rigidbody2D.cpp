/*
 * Keeps one Box2D body in step with the component's settings and its object's transform. Host
 * builds the body on first need from the stored fields, and later calls return the same one. Most
 * setters store their value first and pass it on only when a body exists, so they also work before
 * Host has run. Disabling the component keeps the body but takes it out of simulation, while
 * DropBody detaches the colliders and destroys it. Box2D works in radians and this interface in
 * degrees, so angles are converted at each crossing.
 */
#include "platform/engine/physics/Rigidbody2D.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld2D.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Degrees per radian: divide by it on the way into Box2D, multiply on the way out. 180 degrees per
// second goes in as about 3.1416.
constexpr float kDegrees = 57.29578f;

// A value outside the enum, which a directly written field could hold, falls to the default and
// becomes dynamic. KindOf must map the same way, so that host_.kind agrees with the Box2D type.
b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

detail::BodyKind KindOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return detail::BodyKind::Kinematic;
        case RigidbodyType2D::Static:
            return detail::BodyKind::Static;
        default:
            return detail::BodyKind::Dynamic;
    }
}

float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

void DescribeType(lang::TypeBuilder<RigidbodyType2D>& t) {
    t.Named("Engine.RigidbodyType2D")
        .Value("Dynamic", RigidbodyType2D::Dynamic)
        .Value("Kinematic", RigidbodyType2D::Kinematic)
        .Value("Static", RigidbodyType2D::Static);
}

void DescribeType(lang::TypeBuilder<ForceMode2D>& t) {
    t.Named("Engine.ForceMode2D").Value("Force", ForceMode2D::Force).Value("Impulse", ForceMode2D::Impulse);
}

// The fields are bound straight to the members, so values written through them skip the setters'
// checks. Host checks the numeric ones again before Box2D sees them.
void DescribeType(lang::TypeBuilder<Rigidbody2D>& t) {
    t.Named("Engine.Rigidbody2D")
        .Base<Component>()
        .Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_);
}

Rigidbody2D::~Rigidbody2D() {
    DropBody();
}

void Rigidbody2D::CheckFinite(float value, const char* name) {
    if (!std::isfinite(value))
        throw lang::ArgumentOutOfRangeException(name, "Rigidbody2D: the value must be a finite number.");
}

// ---- the body -------------------------------------------------------------------------------------------

detail::PhysicsBody& Rigidbody2D::Host() {
    if (host_.body) return host_;
    world_ = &PhysicsWorld2D::Require("Rigidbody2D");
    // Values written straight into the fields (templates) are checked here: Box2D asserts on bad ones.
    auto fix = [this](float& value, float fallback, bool positive, const char* name) {
        // The finite test is needed because NaN fails both comparisons. A mass of 0 is replaced by
        // 1, while a drag of 0 is valid and stays.
        bool bad = !std::isfinite(value) || value < 0.0f || (positive && value == 0.0f);
        if (!bad) return;
        lang::Log::Error("physics", "Rigidbody2D on '" + Name() + "': " + name + " must be " +
                                        (positive ? "above 0" : "0 or more") + "; the default is used.");
        value = fallback;
    };
    fix(mass_, 1.0f, true, "mass");
    fix(drag_, 0.0f, false, "drag");
    fix(angularDrag_, 0.05f, false, "angularDrag");
    // Negative scales are allowed and make the body rise against gravity, so only the finite test
    // applies here, without a log entry.
    if (!std::isfinite(gravityScale_)) gravityScale_ = 1.0f;

    // A transform with a broken coordinate still gives a usable body: each part that is not finite
    // becomes 0 on its own and the others are kept.
    detail::Pose2D pose = detail::ReadPose(*GetTransform());
    pose = {Finite(pose.x), Finite(pose.y), Finite(pose.angle)};
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ / kDegrees;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    // Host may run before OnEnable, when a collider or joint asks for the body. It then starts
    // disabled, and OnEnable switches it on.
    def.enabled = IsActiveAndEnabled();
    // Lets code that holds only the b2Body find its way back to host_. The pointer aims into this
    // component, so the body must be gone before the component is; the destructor sees to that
    // through DropBody.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&host_);
    host_.body = world_->Box2D().CreateBody(&def);
    host_.transform = GetTransform();
    host_.rigidbody = this;
    host_.kind = KindOf(bodyType_);
    host_.standIn = false;
    host_.drifts = velocity_.x != 0.0f || velocity_.y != 0.0f || angularVelocity_ != 0.0f;
    // synced records what the transform reports, bodyPose where the body really is. The two differ
    // when Finite had to replace a coordinate.
    host_.synced = detail::ReadPose(*GetTransform());
    host_.bodyPose = pose;
    world_->AddBody(host_);
    RefreshMass();
    return host_;
}

// Box2D derives mass from the fixtures' areas and densities, but the component promises a total of
// mass_. The fixture result is therefore computed afresh and scaled, which has to be repeated
// whenever the fixtures or the mass change.
void Rigidbody2D::RefreshMass() {
    b2Body* b = host_.body;
    if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia grows in proportion to mass, so one factor serves both and the centre stays put.
        // Fixtures weighing 2 with inertia 4 and a mass_ of 3 give a scale of 1.5, hence mass 3
        // and inertia 6.
        float scale = mass_ / data.mass;
        data.I *= scale;
        data.mass = mass_;
    } else {
        // With no fixture mass there is nothing to scale. All of mass_ sits at the body's origin,
        // and zero inertia makes Box2D ignore torque.
        data.mass = mass_;
        data.center.SetZero();
        data.I = 0.0f;
    }
    b->SetMassData(&data);
}

void Rigidbody2D::OnEnable() {
    Host();
    // Follow the transform from where it is now; the body kept its velocity while the object was inactive.
    detail::Pose2D pose = detail::ReadPose(*GetTransform());
    // If any part of the pose is not finite, the body stays where it was, since Box2D asserts on
    // such values.
    if (std::isfinite(pose.x) && std::isfinite(pose.y) && std::isfinite(pose.angle)) {
        host_.body->SetTransform({pose.x, pose.y}, pose.angle);
        host_.synced = pose;
        host_.bodyPose = pose;
    }
    // Host returns an existing body unchanged, so one that was made early or disabled before has
    // to be enabled here.
    host_.body->SetEnabled(true);
    AdoptColliders();
}

void Rigidbody2D::OnDisable() {
    if (!host_.body) return;
    // The body survives with its Box2D velocity, which is why OnEnable only has to place it again.
    host_.body->SetEnabled(false);
    ReleaseColliders();
}

void Rigidbody2D::OnDestroy() {
    DropBody();
}

void Rigidbody2D::AdoptColliders() {
    for (Collider2D* c : GetComponentsInChildren<Collider2D>()) {
        // Takes only colliders that are already attached elsewhere and whose own search ends at
        // this component. Those below a nested Rigidbody2D resolve to that one and are left alone.
        if (c->host_ && c->host_ != &host_ && c->FindRigidbody() == this) {
            c->Detach();
            c->Attach();
        }
    }
}

void Rigidbody2D::ReleaseColliders() {
    // Only a Rigidbody2D destroyed on its own leaves live colliders behind: they move to the next body up,
    // or to bodies of their own. Colliders of an object going inactive detach in their own OnDisable.
    for (Collider2D* c : std::vector<Collider2D*>(host_.colliders)) {
        GameObject* g = c->GetGameObject();
        // Skips colliders that are inactive, disabled or about to be destroyed, because attaching
        // them again would give them a body they should not have.
        if (!g->ActiveInHierarchy() || !c->Enabled() || c->IsDestroyPending()) continue;
        c->Detach();
        c->Attach();
    }
}

// Runs from both OnDestroy and the destructor. Clearing host_.body at the end makes the second
// call return at once.
void Rigidbody2D::DropBody() {
    if (!host_.body || !world_) return;
    // Destroying a Box2D body frees its fixtures too, so the colliders let go first. The loop
    // walks a copy, which lets Detach change host_.colliders.
    for (Collider2D* c : std::vector<Collider2D*>(host_.colliders)) c->Detach();
    world_->RemoveBody(host_);
    world_->DestroyBody(host_.body);
    host_.body = nullptr;
}

// ---- settings -------------------------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!host_.body) return;
    host_.kind = KindOf(type);
    // Without a body the new type simply waits in bodyType_ until Host reads it; with one, the
    // world is told after kind is updated.
    world_->RefreshKind(host_);
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f)
        throw lang::ArgumentOutOfRangeException("mass", "Rigidbody2D: the mass must be above 0 and finite.");
    mass_ = mass;
    RefreshMass();
}

void Rigidbody2D::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f)
        throw lang::ArgumentOutOfRangeException("drag",
                                                "Rigidbody2D: the drag must be 0 or more and finite.");
    drag_ = drag;
    // While standIn is set the body is left untouched and only the field changes. The other
    // damping and gravity setters follow the same rule.
    if (host_.body && !host_.standIn) host_.body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f)
        throw lang::ArgumentOutOfRangeException("angularDrag",
                                                "Rigidbody2D: the drag must be 0 or more and finite.");
    angularDrag_ = drag;
    if (host_.body && !host_.standIn) host_.body->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    CheckFinite(scale, "gravityScale");
    gravityScale_ = scale;
    if (host_.body && !host_.standIn) host_.body->SetGravityScale(scale);
}

// ---- motion ---------------------------------------------------------------------------------------------

Vector2 Rigidbody2D::Velocity() const {
    if (!host_.body) return velocity_;
    b2Vec2 v = host_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    CheckFinite(velocity.x, "velocity");
    CheckFinite(velocity.y, "velocity");
    velocity_ = velocity;
    // For a static body the value is only remembered in velocity_, which Host reads when it next
    // builds a body.
    if (host_.body && bodyType_ != RigidbodyType2D::Static) {
        host_.body->SetLinearVelocity({velocity.x, velocity.y});
        // drifts covers both kinds of motion, so the part not being set is read from the body.
        // Stopping the linear motion of a spinning body leaves it true.
        host_.drifts = velocity.x != 0.0f || velocity.y != 0.0f || host_.body->GetAngularVelocity() != 0.0f;
    }
}

float Rigidbody2D::AngularVelocity() const {
    return host_.body ? host_.body->GetAngularVelocity() * kDegrees : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    CheckFinite(degreesPerSecond, "angularVelocity");
    angularVelocity_ = degreesPerSecond;
    if (host_.body && bodyType_ != RigidbodyType2D::Static) {
        host_.body->SetAngularVelocity(degreesPerSecond / kDegrees);
        b2Vec2 v = host_.body->GetLinearVelocity();
        host_.drifts = v.x != 0.0f || v.y != 0.0f || degreesPerSecond != 0.0f;
    }
}

Vector2 Rigidbody2D::Position() const {
    if (host_.body) {
        b2Vec2 p = host_.body->GetPosition();
        return {p.x, p.y};
    }
    Transform* t = GetTransform();
    return t ? Vector2(t->Position()) : Vector2();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    CheckFinite(position.x, "position");
    CheckFinite(position.y, "position");
    Transform* t = GetTransform();
    if (!t) return;
    t->SetPosition({position.x, position.y, t->Position().z});
    if (!host_.body) return;
    host_.body->SetTransform({position.x, position.y}, host_.body->GetAngle());
    world_->WakeContacts(host_);  // it may sleep, so that the step would not look at its contacts
    // Read back after the transform was set, so that this move is not later taken for an outside
    // change of the transform.
    host_.synced = detail::ReadPose(*t);
    host_.bodyPose = {position.x, position.y, host_.body->GetAngle()};
}

void Rigidbody2D::MovePosition(Vector2 position) {
    CheckFinite(position.x, "position");
    CheckFinite(position.y, "position");
    // Only a body that is being simulated can travel during a step, so the others are placed
    // directly.
    if (!host_.body || !host_.body->IsEnabled() || bodyType_ == RigidbodyType2D::Static) {
        SetPosition(position);
        return;
    }
    host_.moveX = position.x;
    host_.moveY = position.y;
    world_->RequestMove(host_);
}

float Rigidbody2D::Rotation() const {
    if (host_.body) return host_.body->GetAngle() * kDegrees;
    Transform* t = GetTransform();
    return t ? detail::ReadPose(*t).angle * kDegrees : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    CheckFinite(degrees, "rotation");
    Transform* t = GetTransform();
    if (!t) return;
    t->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    if (!host_.body) return;
    b2Vec2 p = host_.body->GetPosition();
    // Turns about the body's origin: its position is passed back unchanged.
    host_.body->SetTransform(p, degrees / kDegrees);
    world_->WakeContacts(host_);
    host_.synced = detail::ReadPose(*t);
    host_.bodyPose = {p.x, p.y, degrees / kDegrees};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    CheckFinite(force.x, "force");
    CheckFinite(force.y, "force");
    b2Body* b = host_.body;
    // A force without an enabled dynamic body is dropped, not saved for later. The finite checks
    // come first, so a bad value throws even then.
    if (!b || !b->IsEnabled() || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        b->ApplyForceToCenter({force.x, force.y}, true);
}

bool Rigidbody2D::IsAwake() const {
    // Without a body this is false, so IsSleeping reports true.
    return host_.body && host_.body->IsEnabled() && host_.body->IsAwake();
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocity and pending forces of a body put to sleep this way, so WakeUp
    // does not resume the old motion.
    if (host_.body) host_.body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (host_.body) host_.body->SetAwake(true);
}

}  // namespace engine

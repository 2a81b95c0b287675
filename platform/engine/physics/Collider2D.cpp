/*
 * Ties a collider's shapes to a Box2D body and keeps them in step with its transform. Attach picks
 * the body, a Rigidbody2D's or the collider's own static one, and creates fixtures from the shapes
 * that the derived class's BuildShapes supplies; Detach undoes this. A non-null host_ marks the
 * attached state, and the other methods test it first or rely on it. Sync compares the transform
 * with the state recorded at the last build and does the least that is needed: nothing, a
 * refilter, a rebuild or a move to another body.
 */
#include "platform/engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsWorld2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/ShapeBuilder.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// A collider on a child of its body's object is rebuilt when its place on the body moves by more than this
// (units, radians); smaller differences are rounding in the transforms.
constexpr float kPlaceTolerance = 1e-4f;
// Relative change of scale that rebuilds the shapes.
constexpr float kScaleTolerance = 1e-4f;

// The tolerance is absolute for values up to 1 and relative above: 1000 and 1000.05 count as equal
// (limit about 0.1), while 0 and 0.05 differ.
bool Differs(float a, float b, float tolerance) {
    float larger = std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) > tolerance * larger;
}

}  // namespace

void DescribeType(lang::TypeBuilder<Collider2D>& t) {
    t.Named("Engine.Collider2D")
        .Base<Behaviour>()
        .Field("isTrigger", &Collider2D::isTrigger_)
        .Field("offset", &Collider2D::offset_);
}

Collider2D::~Collider2D() {
    Detach();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // A collider that turns into a trigger (or back) ends its contacts and starts afresh.
    bool attached = host_ != nullptr;
    // Detach must run before the flag changes, so that the collider leaves the world in the role
    // it joined with.
    Detach();
    isTrigger_ = trigger;
    if (attached) Attach();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        throw lang::ArgumentOutOfRangeException("offset", "Collider2D: the offset must be finite.");
    offset_ = offset;
    Rebuild();
}

// A detached collider has no fixtures and so contains nothing.
bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    for (b2Fixture* f : fixtures_)
        if (f->GetBody()->IsEnabled() && f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

void Collider2D::OnEnable() {
    Attach();
}
void Collider2D::OnDisable() {
    Detach();
}
void Collider2D::OnDestroy() {
    Detach();
}

// The search starts at the collider's own object. A body that is about to be destroyed is passed
// over and the search goes on upwards, so the collider can land on a body further up.
Rigidbody2D* Collider2D::FindRigidbody() const {
    for (Transform* t = GetTransform(); t; t = t->Parent()) {
        Rigidbody2D* rb = t->GetGameObject()->GetComponent<Rigidbody2D>();
        if (rb && !rb->IsDestroyPending()) return rb;
    }
    return nullptr;
}

void Collider2D::Attach() {
    if (host_) return;
    world_ = &PhysicsWorld2D::Require("Collider2D");
    if (Rigidbody2D* rb = FindRigidbody()) {
        host_ = &rb->Host();
    } else {
        detail::Pose2D pose = detail::ReadPose(*GetTransform());
        b2BodyDef def;
        def.type = b2_staticBody;
        // A non-finite pose is kept out of Box2D; the body then starts at the definition's
        // default, the origin with angle 0.
        if (std::isfinite(pose.x) && std::isfinite(pose.y) && std::isfinite(pose.angle)) {
            def.position.Set(pose.x, pose.y);
            def.angle = pose.angle;
        }
        def.userData.pointer = reinterpret_cast<uintptr_t>(&ownBody_);
        ownBody_.body = world_->Box2D().CreateBody(&def);
        ownBody_.transform = GetTransform();
        ownBody_.rigidbody = nullptr;
        ownBody_.kind = detail::BodyKind::Static;
        ownBody_.standIn = false;
        ownBody_.synced = pose;
        ownBody_.bodyPose = pose;
        world_->AddBody(ownBody_);
        host_ = &ownBody_;
    }
    // Each attachment takes a new serial, so switching the trigger flag or changing body moves the
    // collider back in event order; Rebuild keeps its serial.
    serial_ = world_->NextColliderSerial();
    layer_ = GetGameObject()->Layer();
    parent_ = GetTransform()->Parent();
    host_->colliders.push_back(this);
    BuildFixtures();
    if (isTrigger_) world_->AddTrigger(*this);
    world_->RefreshKind(*host_);  // also has its new contacts tested exactly
}

// Fixtures go while their body still exists, and the own body goes last because destroying a Box2D
// body frees its fixtures.
void Collider2D::Detach() {
    if (!host_) return;
    world_->ForgetTrigger(*this);
    DestroyFixtures();
    auto& list = host_->colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Kept because host_ is cleared before RefreshKind, which is called only for a Rigidbody2D's
    // body; the own one is already gone.
    detail::PhysicsBody* host = host_;
    if (host_ == &ownBody_) {
        world_->RemoveBody(ownBody_);
        world_->DestroyBody(ownBody_.body);
        ownBody_.body = nullptr;
    }
    host_ = nullptr;
    if (host != &ownBody_) world_->RefreshKind(*host);
}

void Collider2D::CurrentFrame(detail::Pose2D& place, Vector2& scale) const {
    Transform& own = *GetTransform();
    Vector3 s = own.LossyScale();
    scale = {s.x, s.y};
    place = {};
    // On the body's own object, or while detached, the place on the body is zero.
    if (!host_ || host_->transform == &own) return;
    detail::Pose2D body = detail::ReadPose(*host_->transform);
    detail::Pose2D self = detail::ReadPose(own);
    // The world offset is turned back by the body's angle. With the body at (2, 0) turned 90
    // degrees and the child at (2, 1), the offset (0, 1) becomes place (1, 0).
    float dx = self.x - body.x, dy = self.y - body.y;
    float c = std::cos(-body.angle), sn = std::sin(-body.angle);
    place = {c * dx - sn * dy, sn * dx + c * dy, self.angle - body.angle};
}

void Collider2D::BuildFixtures() {
    CurrentFrame(builtPlace_, builtScale_);
    // Recording the stamp with the place and scale keeps the next Sync from reading an unchanged
    // transform again.
    syncedStamp_ = GetTransform()->ChangeStamp();
    detail::ShapeFrame frame;
    frame.origin.Set(builtPlace_.x, builtPlace_.y);
    frame.angle = builtPlace_.angle;
    frame.scale.Set(builtScale_.x, builtScale_.y);
    if (!std::isfinite(frame.origin.x) || !std::isfinite(frame.origin.y) || !std::isfinite(frame.angle) ||
        !std::isfinite(frame.scale.x) || !std::isfinite(frame.scale.y))
        return;
    detail::ShapeList shapes;
    BuildShapes(frame, shapes);
    // CreateFixture clones the shape, so the list may be freed on return.
    for (const auto& shape : shapes.Shapes()) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = 1.0f;  // the Rigidbody2D rescales to its mass
        def.friction = 0.4f;
        def.restitution = 0.0f;
        def.isSensor = isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(host_->body->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    if (!host_ || !host_->body) {
        fixtures_.clear();
        return;
    }
    // Walks a copy, since DestroyFixture ends contacts and can call the contact listener while the
    // loop runs.
    for (b2Fixture* f : std::vector<b2Fixture*>(fixtures_)) host_->body->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::Rebuild() {
    if (!host_) return;  // built when enabled
    world_->BeginRebuild(*this);
    DestroyFixtures();
    BuildFixtures();
    world_->EndRebuild();
    world_->WakeContacts(*host_);  // a sleeping body's new contacts would not be looked at
    // Creating or destroying fixtures that have density makes Box2D recompute the body's mass, so
    // this comes after both.
    if (host_->rigidbody) host_->rigidbody->RefreshMass();
}

void Collider2D::Sync(bool layers) {
    if (!host_) return;
    Transform* own = GetTransform();
    if (own->Parent() != parent_) {
        parent_ = own->Parent();
        Rigidbody2D* rb = FindRigidbody();
        // Without a Rigidbody2D the expected host is the own body. A new parent under the same
        // Rigidbody2D leaves the host as it is, and the checks below still run.
        if ((rb ? &rb->Host() : &ownBody_) != host_) {
            Detach();
            Attach();
            return;
        }
    }
    // When layers is false, layer_ is compared with itself and the refilter is skipped.
    if (int layer = layers ? GetGameObject()->Layer() : layer_; layer != layer_) {
        layer_ = layer;
        for (b2Fixture* f : fixtures_) f->Refilter();
        world_->WakeContacts(*host_);
    }
    // Its scale and its place on the body change only with its transform (or an ancestor's).
    uint32_t stamp = own->ChangeStamp();
    if (stamp == syncedStamp_) return;
    syncedStamp_ = stamp;
    if (host_->transform == own) {  // on its body's object: only its scale matters
        Vector3 s = own->LossyScale();
        if (Differs(s.x, builtScale_.x, kScaleTolerance) || Differs(s.y, builtScale_.y, kScaleTolerance))
            Rebuild();
        return;
    }
    detail::Pose2D place;
    Vector2 scale;
    // Moving the whole body changes the stamp too, but the place relative to the body stays within
    // tolerance, so nothing is rebuilt.
    CurrentFrame(place, scale);
    bool changed =
        Differs(scale.x, builtScale_.x, kScaleTolerance) || Differs(scale.y, builtScale_.y, kScaleTolerance);
    if (!changed)
        changed = std::fabs(place.x - builtPlace_.x) > kPlaceTolerance ||
                  std::fabs(place.y - builtPlace_.y) > kPlaceTolerance ||
                  std::fabs(place.angle - builtPlace_.angle) > kPlaceTolerance;
    if (changed) Rebuild();
}

}  // namespace engine

#include "platform/engine/physics/Joint2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/PhysicsWorld2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<Joint2D>& t) {
    t.Named("Engine.Joint2D").Base<Behaviour>().Field("enableCollision", &Joint2D::enableCollision_);
}

Joint2D::~Joint2D() {
    // Comes before RemoveJoint and needs world_ still set: without a world, DestroyJoint merely
    // forgets the pointer.
    DestroyJoint();
    if (world_) world_->RemoveJoint(*this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    if (connectedBody_ == body) return;
    connectedBody_ = body;
    // A new partner may be wrong in its own way, so the error may be logged once more.
    reported_ = false;
    MarkChanged();
}

void Joint2D::SetEnableCollision(bool enable) {
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    MarkChanged();
}

b2Body* Joint2D::BodyOf(Rigidbody2D& body) {
    return body.Host().body;
}

Rigidbody2D* Joint2D::AttachedRigidbody() const {
    // The object's kept list of its bodies: asked before every step, it costs no search.
    auto bodies = GetGameObject()->ComponentsOfType<Rigidbody2D>();
    if (bodies.empty()) return nullptr;
    auto* rb = static_cast<Rigidbody2D*>(bodies.front().typed);
    return rb->IsDestroyPending() ? nullptr : rb;
}

void Joint2D::OnEnable() {
    world_ = &PhysicsWorld2D::Require("Joint2D");
    world_->AddJoint(*this);
    dirty_ = true;
}

void Joint2D::OnDisable() {
    DestroyJoint();
    if (world_) world_->RemoveJoint(*this);
    world_ = nullptr;  // a disabled joint may outlive the physics world; OnEnable asks for it again
}

void Joint2D::DestroyJoint() {
    if (joint_ && world_) {
        // The bodies are read first because Box2D frees the joint. RefreshKind has to wait until
        // after that, since it looks at the body's joint list.
        b2Body* a = joint_->GetBodyA();
        b2Body* b = joint_->GetBodyB();
        world_->Box2D().DestroyJoint(joint_);
        world_->RefreshKind(a);  // without joints a body may be simulated as a stand-in again
        world_->RefreshKind(b);
    }
    joint_ = nullptr;
    dirty_ = true;
}

void Joint2D::Prepare() {
    Rigidbody2D* own = AttachedRigidbody();
    Rigidbody2D* connected = connectedBody_.Get();
    if (connected && connected->IsDestroyPending()) connected = nullptr;
    if (joint_ && !dirty_) {
        if (own) Refresh(*joint_, *own, connected);
        return;
    }
    // From here on dirty_ is true, and the early returns below leave it so. A joint that can't be
    // built yet is therefore tried again at the next sync.
    DestroyJoint();
    auto report = [this](const std::string& what) {
        if (reported_) return;
        reported_ = true;
        lang::Log::Error("physics",
                         World::TypeName(*this) + " on '" + Name() + "' " + what + "; it does nothing.");
    };
    if (!own) return report("needs a Rigidbody2D on its object");
    if (connected == own) return report("is connected to its own body");
    b2Body* ownBody = BodyOf(*own);
    b2Body* otherBody = connected ? BodyOf(*connected) : world_->Ground();
    if (!ownBody->IsEnabled() || !otherBody->IsEnabled()) return;  // built when both are back
    joint_ = CreateJoint(world_->Box2D(), ownBody, otherBody, *own, connected);
    if (!joint_) return;
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    world_->RefreshKind(ownBody);  // a jointed body is simulated as what it is
    world_->RefreshKind(otherBody);
    dirty_ = false;
    Refresh(*joint_, *own, connected);
}

}  // namespace engine

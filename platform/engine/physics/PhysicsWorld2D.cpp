#include "platform/engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/EngineModule.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/ICollisionHandler2D.h"
#include "platform/engine/physics/ITriggerHandler2D.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/lang/Exceptions.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vector2 ToVector(b2Vec2 v) {
    return {v.x, v.y};
}

class CollectFixtures final : public b2QueryCallback {
  public:
    explicit CollectFixtures(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

  private:
    std::vector<b2Fixture*>& out_;
};

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

detail::Pose2D detail::ReadPose(const Transform& transform) {
    Vector3 p = transform.Position();
    Vector3 right = transform.Rotation() * Vector3::right;
    return {p.x, p.y, std::atan2(right.y, right.x)};
}

// ================================================================================================
// Life
// ================================================================================================

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    std::fill(std::begin(collides_), std::end(collides_), ~0u);
    stepHook_ = engine.OnPhysicsStep().Subscribe(lang::Delegate<void(float)>(this, &PhysicsWorld2D::Step));
    callbackHook_ =
        engine.OnTriggerCallbacks().Subscribe(lang::Delegate<void()>(this, &PhysicsWorld2D::DeliverEvents));
}

PhysicsWorld2D::~PhysicsWorld2D() {
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    for (detail::PhysicsBody* pb : bodies_) {
        for (Collider2D* c : pb->colliders) {
            c->fixtures_.clear();
            c->host_ = nullptr;
            c->world_ = nullptr;
            c->triggerSlot_ = -1;
        }
        pb->colliders.clear();
        pb->body = nullptr;
        pb->listIndex = -1;
        pb->moveIndex = -1;
        if (pb->rigidbody) pb->rigidbody->world_ = nullptr;
    }
    for (Joint2D* joint : joints_) {
        joint->joint_ = nullptr;
        joint->world_ = nullptr;
        joint->slot_ = -1;
    }
}

PhysicsWorld2D& PhysicsWorld2D::Require(const char* caller) {
    World::Require(caller);
    return EngineModule<PhysicsWorld2D>::Require(caller);
}

PhysicsWorld2D* PhysicsWorld2D::Find() {
    return EngineModule<PhysicsWorld2D>::Find();
}

// ================================================================================================
// Registration
// ================================================================================================

void PhysicsWorld2D::AddBody(detail::PhysicsBody& body) {
    if (body.listIndex >= 0) return;
    body.listIndex = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld2D::RemoveBody(detail::PhysicsBody& body) {
    CancelMove(body);
    if (body.listIndex < 0) return;
    size_t i = static_cast<size_t>(body.listIndex);
    bodies_[i] = bodies_.back();
    bodies_[i]->listIndex = static_cast<int>(i);
    bodies_.pop_back();
    body.listIndex = -1;
}

void PhysicsWorld2D::RequestMove(detail::PhysicsBody& body) {
    if (body.moveIndex >= 0) return;
    body.moveIndex = static_cast<int>(moving_.size());
    moving_.push_back(&body);
}

void PhysicsWorld2D::CancelMove(detail::PhysicsBody& body) {
    if (body.moveIndex < 0) return;
    size_t i = static_cast<size_t>(body.moveIndex);
    moving_[i] = moving_.back();
    moving_[i]->moveIndex = static_cast<int>(i);
    moving_.pop_back();
    body.moveIndex = -1;
}

void PhysicsWorld2D::ApplyMoves(float dt, bool after) {
    for (detail::PhysicsBody* pb : moving_) {
        b2Body* b = pb->body;
        if (!b || !b->IsEnabled()) continue;
        if (!after) {
            b2Vec2 v = b->GetLinearVelocity();
            pb->keptVelocityX = v.x;
            pb->keptVelocityY = v.y;
            b2Vec2 p = b->GetPosition();
            b->SetLinearVelocity({(pb->moveX - p.x) / dt, (pb->moveY - p.y) / dt});
            b->SetAwake(true);
            continue;
        }
        // A kinematic body arrives exactly; a dynamic one where its contacts let it.
        if (b->GetType() == b2_kinematicBody) b->SetTransform({pb->moveX, pb->moveY}, b->GetAngle());
        b->SetLinearVelocity({pb->keptVelocityX, pb->keptVelocityY});
    }
    if (!after) return;
    for (detail::PhysicsBody* pb : moving_) pb->moveIndex = -1;
    moving_.clear();
}

void PhysicsWorld2D::DestroyBody(b2Body* body) {
    if (body) world_->DestroyBody(body);
}

void PhysicsWorld2D::AddTrigger(Collider2D& collider) {
    if (collider.triggerSlot_ >= 0) return;
    collider.triggerSlot_ = static_cast<int>(triggers_.size());
    triggers_.push_back(&collider);
}

void PhysicsWorld2D::ForgetTrigger(Collider2D& collider) {
    if (int slot = collider.triggerSlot_; slot >= 0) {
        triggers_[static_cast<size_t>(slot)] = triggers_.back();
        triggers_[static_cast<size_t>(slot)]->triggerSlot_ = slot;
        triggers_.pop_back();
        collider.triggerSlot_ = -1;
    }
    uint64_t serial = collider.serial_;
    for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
        if (it->first.first == serial || it->first.second == serial) {
            QueueExit(EventKind::TriggerExit, it->second.sides, it->first, it->second.order);
            it = triggerPairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld2D::AddJoint(Joint2D& joint) {
    if (joint.slot_ >= 0) return;
    joint.slot_ = static_cast<int>(joints_.size());
    joints_.push_back(&joint);
}

void PhysicsWorld2D::RemoveJoint(Joint2D& joint) {
    int slot = joint.slot_;
    if (slot < 0) return;
    joints_.erase(joints_.begin() + slot);
    for (size_t i = static_cast<size_t>(slot); i < joints_.size(); ++i)
        joints_[i]->slot_ = static_cast<int>(i);
    joint.slot_ = -1;
}

// ================================================================================================
// Settings
// ================================================================================================

Vector2 PhysicsWorld2D::Gravity() const {
    return ToVector(world_->GetGravity());
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void PhysicsWorld2D::SetLayersCollide(int a, int b, bool collide) {
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        collides_[a] |= bitB;
        collides_[b] |= bitA;
    } else {
        collides_[a] &= ~bitB;
        collides_[b] &= ~bitA;
    }
    RefilterAll();
}

void PhysicsWorld2D::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// ================================================================================================
// The step
// ================================================================================================

void PhysicsWorld2D::SyncTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    for (Joint2D* joint : std::vector<Joint2D*>(joints_)) joint->Prepare();
}

void PhysicsWorld2D::SyncBody(detail::PhysicsBody& pb) {
    if (!pb.body || !pb.body->IsEnabled() || !pb.transform) return;
    detail::Pose2D now = detail::ReadPose(*pb.transform);
    if (!(now == pb.synced) && std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.angle)) {
        pb.body->SetTransform({now.x, now.y}, now.angle);
        if (pb.body->GetType() != b2_staticBody) pb.body->SetAwake(true);
        pb.synced = now;
        pb.bodyPose = now;
    }
    for (Collider2D* c : std::vector<Collider2D*>(pb.colliders)) c->Sync();
}

void PhysicsWorld2D::Step(float dt) {
    SyncTransforms();
    ++stepCount_;
    ApplyMoves(dt, false);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    ApplyMoves(dt, true);
    WriteBack();
    FindTriggerPairs();
    EndLapsedPairs();
    FlushEnters();
}

void PhysicsWorld2D::WriteBack() {
    std::vector<std::pair<int, detail::PhysicsBody*>> moved;
    for (detail::PhysicsBody* pb : bodies_) {
        b2Body* b = pb->body;
        if (!pb->rigidbody || !b || !b->IsEnabled() || b->GetType() == b2_staticBody || !b->IsAwake())
            continue;
        b2Vec2 p = b->GetPosition();
        detail::Pose2D pose{p.x, p.y, b->GetAngle()};
        if (pose == pb->bodyPose) continue;
        moved.emplace_back(Depth(*pb->transform), pb);
    }
    // Parents first: writing a parent moves its children's transforms, which their own bodies then correct.
    std::stable_sort(moved.begin(), moved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, pb] : moved) {
        b2Body* b = pb->body;
        Transform& t = *pb->transform;
        b2Vec2 p = b->GetPosition();
        detail::Pose2D pose{p.x, p.y, b->GetAngle()};
        t.SetPosition({p.x, p.y, t.Position().z});
        if (pose.angle != pb->bodyPose.angle)
            t.SetRotation(Quaternion::Euler(0.0f, 0.0f, pose.angle * 57.29578f));
        pb->bodyPose = pose;
        pb->synced = detail::ReadPose(t);
    }
}

void PhysicsWorld2D::FindTriggerPairs() {
    CollectFixtures collect(found_);
    for (Collider2D* trigger : triggers_) {
        for (b2Fixture* f : trigger->fixtures_) {
            b2Body* body = f->GetBody();
            if (!body->IsEnabled()) continue;
            const b2Shape* shape = f->GetShape();
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                found_.clear();
                world_->QueryAABB(&collect, f->GetAABB(child));
                for (b2Fixture* g : found_) {
                    b2Body* otherBody = g->GetBody();
                    if (otherBody == body) continue;
                    if (body->GetType() == b2_staticBody && otherBody->GetType() == b2_staticBody) continue;
                    Collider2D* other = ColliderOf(g);
                    if (!other || other == trigger) continue;
                    if (other->isTrigger_ && other->serial_ < trigger->serial_)
                        continue;  // found from its side
                    if (!LayersCollide(trigger->layer_, other->layer_)) continue;
                    PairKey key = KeyOf(*trigger, *other);
                    auto existing = triggerPairs_.find(key);
                    if (existing != triggerPairs_.end() && existing->second.seenStep == stepCount_) continue;
                    bool overlap = false;
                    for (int32 gc = 0; gc < g->GetShape()->GetChildCount() && !overlap; ++gc)
                        overlap = b2TestOverlap(shape, child, g->GetShape(), gc, body->GetTransform(),
                                                otherBody->GetTransform());
                    if (!overlap) continue;
                    if (existing != triggerPairs_.end()) {
                        existing->second.seenStep = stepCount_;
                        continue;
                    }
                    TriggerPair pair;
                    pair.sides = SidesOf(*trigger, *other);
                    pair.seenStep = stepCount_;
                    PendingEvent enter;
                    enter.kind = EventKind::TriggerEnter;
                    enter.sides = pair.sides;
                    enter.key = key;
                    newEnters_.push_back(std::move(enter));
                    triggerPairs_.emplace(key, std::move(pair));
                }
            }
        }
    }
    for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
        if (it->second.seenStep != stepCount_) {
            QueueExit(EventKind::TriggerExit, it->second.sides, it->first, it->second.order);
            it = triggerPairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld2D::EndLapsedPairs() {
    for (auto it = collisionPairs_.begin(); it != collisionPairs_.end();) {
        CollisionPair& pair = it->second;
        if (pair.lapsed && pair.touching > 0) pair.lapsed = false;
        if (pair.lapsed && pair.lapsedStep < stepCount_) {
            QueueExit(EventKind::CollisionExit, pair.sides, it->first, pair.order);
            it = collisionPairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld2D::FlushEnters() {
    if (newEnters_.empty()) return;
    std::sort(newEnters_.begin(), newEnters_.end(), [](const PendingEvent& a, const PendingEvent& b) {
        return a.key.first != b.key.first ? a.key.first < b.key.first : a.key.second < b.key.second;
    });
    for (PendingEvent& e : newEnters_) {
        e.order = ++pairOrder_;
        if (e.kind == EventKind::TriggerEnter) {
            if (auto it = triggerPairs_.find(e.key); it != triggerPairs_.end()) it->second.order = e.order;
        } else if (auto it = collisionPairs_.find(e.key); it != collisionPairs_.end()) {
            it->second.order = e.order;
        }
        pending_.push_back(std::move(e));
    }
    newEnters_.clear();
}

// ================================================================================================
// Box2D callbacks (during b2World::Step, or while fixtures and bodies are destroyed)
// ================================================================================================

bool PhysicsWorld2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;  // triggers are found after the step
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return false;
    return LayersCollide(ca->layer_, cb->layer_);
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    PairKey key = KeyOf(*a, *b);
    auto [it, inserted] = collisionPairs_.try_emplace(key);
    CollisionPair& pair = it->second;
    if (++pair.touching > 1) return;
    if (!inserted) {  // touching again after a rebuild
        pair.lapsed = false;
        return;
    }
    pair.sides = SidesOf(*a, *b);
    PendingEvent enter;
    enter.kind = EventKind::CollisionEnter;
    enter.sides = pair.sides;
    enter.key = key;
    enter.collision = DescribeContact(*contact, a->serial_ < b->serial_);
    newEnters_.push_back(std::move(enter));
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    PairKey key = KeyOf(*a, *b);
    auto it = collisionPairs_.find(key);
    if (it == collisionPairs_.end()) return;
    CollisionPair& pair = it->second;
    if (--pair.touching > 0) return;
    if (rebuilding_ && (rebuilding_ == a || rebuilding_ == b)) {
        pair.lapsed = true;
        pair.lapsedStep = stepCount_;
        return;
    }
    QueueExit(EventKind::CollisionExit, pair.sides, key, pair.order);
    collisionPairs_.erase(it);
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) owner->Lost();
}

void PhysicsWorld2D::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) {
        auto& list = c->fixtures_;
        list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
    }
}

// ================================================================================================
// Events
// ================================================================================================

PhysicsWorld2D::PairKey PhysicsWorld2D::KeyOf(const Collider2D& a, const Collider2D& b) {
    return a.serial_ < b.serial_ ? PairKey{a.serial_, b.serial_} : PairKey{b.serial_, a.serial_};
}

PhysicsWorld2D::PairSides PhysicsWorld2D::SidesOf(Collider2D& a, Collider2D& b) {
    Collider2D& first = a.serial_ < b.serial_ ? a : b;
    Collider2D& second = a.serial_ < b.serial_ ? b : a;
    auto bodyObject = [](Collider2D& c) -> GameObject* {
        Rigidbody2D* rb = c.AttachedRigidbody();
        return rb && rb->GetGameObject() != c.GetGameObject() ? rb->GetGameObject() : nullptr;
    };
    return {&first, &second, bodyObject(first), bodyObject(second)};
}

Collision2D PhysicsWorld2D::DescribeContact(b2Contact& contact, bool firstIsA) {
    Collision2D c;
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    int count = contact.GetManifold()->pointCount;
    b2Body* a = contact.GetFixtureA()->GetBody();
    b2Body* b = contact.GetFixtureB()->GetBody();
    // Box2D's normal points from A to B; ours from the other side toward the first collider.
    b2Vec2 normal = firstIsA ? -world.normal : world.normal;
    for (int i = 0; i < count; ++i) c.contacts.push_back({ToVector(world.points[i]), ToVector(normal)});
    b2Vec2 at = count > 0 ? world.points[0] : a->GetWorldCenter();
    b2Vec2 relative = b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at);
    c.relativeVelocity = ToVector(firstIsA ? relative : -relative);
    return c;
}

void PhysicsWorld2D::QueueExit(EventKind kind, const PairSides& sides, PairKey key, uint64_t order) {
    PendingEvent exit;
    exit.kind = kind;
    exit.sides = sides;
    exit.key = key;
    exit.order = order;
    EventKind enterKind =
        kind == EventKind::TriggerExit ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    auto sameEnter = [&](const PendingEvent& e) { return e.kind == enterKind && e.key == key; };
    exit.beganThisBatch = std::any_of(newEnters_.begin(), newEnters_.end(), sameEnter) ||
                          std::any_of(pending_.begin(), pending_.end(), sameEnter);
    pending_.push_back(std::move(exit));
}

void PhysicsWorld2D::DeliverEvents() {
    if (pending_.empty()) return;
    std::vector<PendingEvent> batch = std::move(pending_);
    pending_.clear();
    auto group = [](const PendingEvent& e) {
        bool exit = e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit;
        return exit ? (e.beganThisBatch ? 2 : 0) : 1;
    };
    std::stable_sort(batch.begin(), batch.end(), [&](const PendingEvent& a, const PendingEvent& b) {
        int ga = group(a), gb = group(b);
        if (ga != gb) return ga < gb;
        if (ga == 2)
            return a.key.first != b.key.first ? a.key.first < b.key.first : a.key.second < b.key.second;
        return a.order < b.order;
    });
    for (const PendingEvent& e : batch) Deliver(e);
}

void PhysicsWorld2D::Deliver(const PendingEvent& event) {
    DeliverSide(event, true);
    DeliverSide(event, false);
}

void PhysicsWorld2D::DeliverSide(const PendingEvent& event, bool firstSide) {
    Collider2D* self = (firstSide ? event.sides.first : event.sides.second).Get();
    Collider2D* other = (firstSide ? event.sides.second : event.sides.first).Get();
    bool enter = event.kind == EventKind::TriggerEnter || event.kind == EventKind::CollisionEnter;
    bool trigger = event.kind == EventKind::TriggerEnter || event.kind == EventKind::TriggerExit;
    if (!self || event.skip[firstSide ? 0 : 1]) return;
    if (enter && !other) {
        // Destroyed at once by an earlier callback: nothing to tell, and no exit to follow for this side.
        EventKind exitKind = trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        for (PendingEvent& later : pending_)
            if (later.kind == exitKind && later.key == event.key) later.skip[firstSide ? 0 : 1] = true;
        return;
    }

    Collision2D collision;
    if (!trigger) {
        collision = event.collision;
        if (!firstSide) {
            for (ContactPoint2D& p : collision.contacts) p.normal = -p.normal;
            collision.relativeVelocity = -collision.relativeVelocity;
        }
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other ? other->AttachedRigidbody() : nullptr;
        collision.otherRigidbody = self->AttachedRigidbody();
    }

    GameObject* objects[2] = {self->GetGameObject(),
                              (firstSide ? event.sides.firstBodyObject : event.sides.secondBodyObject).Get()};
    for (GameObject* object : objects) {
        if (!object) continue;
        auto alive = [object] { return !object->IsDestroyPending() && object->ActiveInHierarchy(); };
        if (!alive()) continue;
        if (trigger) {
            for (ITriggerHandler2D* handler : object->GetComponents<ITriggerHandler2D>()) {
                if (!alive()) break;
                auto* component = dynamic_cast<Component*>(handler);
                if (!component->IsActiveAndEnabled() || component->IsDestroyPending()) continue;
                if (enter)
                    World::Guard(*component, "OnTriggerEnter2D", [&] { handler->OnTriggerEnter2D(*other); });
                else
                    World::Guard(*component, "OnTriggerExit2D", [&] { handler->OnTriggerExit2D(other); });
            }
        } else {
            for (ICollisionHandler2D* handler : object->GetComponents<ICollisionHandler2D>()) {
                if (!alive()) break;
                auto* component = dynamic_cast<Component*>(handler);
                if (!component->IsActiveAndEnabled() || component->IsDestroyPending()) continue;
                if (enter)
                    World::Guard(*component, "OnCollisionEnter2D",
                                 [&] { handler->OnCollisionEnter2D(collision); });
                else
                    World::Guard(*component, "OnCollisionExit2D",
                                 [&] { handler->OnCollisionExit2D(collision); });
            }
        }
    }
}

// ================================================================================================
// Queries
// ================================================================================================

void PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = p - b2Vec2(0.001f, 0.001f);
    box.upperBound = p + b2Vec2(0.001f, 0.001f);
    found_.clear();
    CollectFixtures collect(found_);
    world_->QueryAABB(&collect, box);
    for (b2Fixture* f : found_) {
        Collider2D* c = ColliderOf(f);
        if (!c || !f->GetBody()->IsEnabled()) continue;
        if (!((static_cast<uint32_t>(layerMask) >> c->GetGameObject()->Layer()) & 1u)) continue;
        if (!f->TestPoint(p)) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
}

}  // namespace engine

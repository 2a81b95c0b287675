/*
 * Runs a Box2D world in step with the engine's transforms and turns its contacts into ordered
 * enter and exit callbacks. A step pushes transform changes into the bodies, prepares joints, lets
 * Box2D solve, writes moved bodies back and works out which pairs began or ended. Solid pairs come
 * from Box2D's begin and end calls, trigger pairs from sensor contacts or broad-phase queries
 * examined after the solve. Both feed newEnters_ and pending_, which DeliverEvents later sorts and
 * hands to the handlers. The step count stamps bodies and pairs, so marks from earlier steps
 * expire by themselves.
 */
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

// Gathers the fixtures a broad-phase query reports, so that the exact tests can run once the query
// has ended. Returning true keeps the query going. The caller owns the vector and clears it
// between queries.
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

bool Static(const detail::PhysicsBody* body) {
    return !body || body->kind == detail::BodyKind::Static;
}

// Null for the ground body, which is created without user data, so callers test the result.
detail::PhysicsBody* HostOf(b2Body* body) {
    return reinterpret_cast<detail::PhysicsBody*>(body->GetUserData().pointer);
}

bool IsSensorContact(b2Contact* c) {
    return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
}

// The trigger overlaps of a collider on this body are Box2D's sensor contacts.
bool PairsByContacts(const detail::PhysicsBody* body) {
    return body && (body->standIn || body->kind == detail::BodyKind::Dynamic);
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

// Reduces the rotation to one angle by following the x axis: a quarter turn about z sends it to
// (0, 1), and atan2(1, 0) is about 1.571. The result lies between -pi and pi, however often the
// object has turned.
detail::Pose2D detail::ReadPose(const Transform& transform) {
    Vector3 p = transform.Position();
    Vector3 right = transform.Rotation() * Vector3::right;
    return {p.x, p.y, std::atan2(right.y, right.x)};
}

detail::Pose2D detail::ReadPose(const Transform& transform, Quaternion& rotation, float angle) {
    Vector3 p = transform.Position();
    Quaternion q = transform.Rotation();
    // The remembered rotation starts as four zeros, which no unit quaternion equals, so the first
    // read computes the angle. Later reads of an identical rotation return the very same float,
    // which keeps the exact pose comparison in SyncBody from seeing a turn.
    if (!(q.x == rotation.x && q.y == rotation.y && q.z == rotation.z && q.w == rotation.w)) {
        Vector3 right = q * Vector3::right;
        angle = std::atan2(right.y, right.x);
        rotation = q;
    }
    return {p.x, p.y, angle};
}

// ================================================================================================
// Life
// ================================================================================================

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    b2BodyDef ground;
    // A default b2BodyDef gives a static body at the origin, which serves as the fixed end of
    // joints that have no connected body.
    ground_ = world_->CreateBody(&ground);
    // Full masks: layers collide with each other until SetLayersCollide clears a bit.
    std::fill(std::begin(collides_), std::end(collides_), ~0u);
    stepHook_ = engine.OnPhysicsStep().Subscribe(lang::Delegate<void(float)>(this, &PhysicsWorld2D::Step));
    callbackHook_ =
        engine.OnTriggerCallbacks().Subscribe(lang::Delegate<void()>(this, &PhysicsWorld2D::DeliverEvents));
}

// Components may outlive the world, so the pointers and list places they hold are reset here.
// Joint2D's destructor, for one, tests world_ before it touches Box2D or the joint list.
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
        pb->wakeNext = false;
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
    WakeContacts(body);
}

// The flag keeps a body in the list once, however often it is asked for. RemoveBody erases what
// std::find returns without a check, so flag and list must agree.
void PhysicsWorld2D::WakeContacts(detail::PhysicsBody& body) {
    if (body.wakeNext) return;
    body.wakeNext = true;
    wakeNext_.push_back(&body);
}

// The step number serves as the mark of membership: a body stamped with the current step is in
// movers_ already. A dynamic body that also has a requested move is therefore listed once.
void PhysicsWorld2D::ListMover(detail::PhysicsBody& body) {
    if (body.moverStep == stepCount_) return;
    body.moverStep = stepCount_;
    movers_.push_back(&body);
}

void PhysicsWorld2D::RemoveBody(detail::PhysicsBody& body) {
    CancelMove(body);
    if (body.wakeNext) {
        wakeNext_.erase(std::find(wakeNext_.begin(), wakeNext_.end(), &body));
        body.wakeNext = false;
    }
    if (body.moverStep == stepCount_)  // removed while the step runs (a destruction listener)
        std::erase(movers_, &body);
    if (body.listIndex < 0) return;
    // The last body fills the gap, so removal takes constant time but changes the order: taking
    // index 1 out of four puts the body from index 3 there. The index is set to -1 at the end
    // because, when the body is itself the last, the lines between give it an index again.
    size_t i = static_cast<size_t>(body.listIndex);
    bodies_[i] = bodies_.back();
    bodies_[i]->listIndex = static_cast<int>(i);
    bodies_.pop_back();
    body.listIndex = -1;
}

void PhysicsWorld2D::RefreshKind(b2Body* body) {
    if (!body) return;
    if (detail::PhysicsBody* host = HostOf(body)) RefreshKind(*host);
}

void PhysicsWorld2D::RefreshKind(detail::PhysicsBody& pb) {
    b2Body* b = pb.body;
    if (!b) return;
    pb.childColliders = std::any_of(pb.colliders.begin(), pb.colliders.end(),
                                    [&pb](const Collider2D* c) { return c->GetTransform() != pb.transform; });
    pb.syncedShape = ~0u;  // the colliders look again at the next sync
    bool standIn = pb.kind != detail::BodyKind::Dynamic && !pb.colliders.empty() && !b->GetJointList() &&
                   std::all_of(pb.colliders.begin(), pb.colliders.end(),
                               [](const Collider2D* c) { return c->isTrigger_; });
    // The cast works because BodyKind uses the numbers of b2BodyType: 0 static, 1 kinematic, 2
    // dynamic.
    b2BodyType type = standIn ? b2_dynamicBody : static_cast<b2BodyType>(pb.kind);
    bool changed = standIn != pb.standIn;
    pb.standIn = standIn;
    if (b->GetType() != type) b->SetType(type);  // its contacts are made afresh
    Rigidbody2D* rb = pb.rigidbody;
    if (standIn) {
        b->SetGravityScale(0.0f);
        b->SetLinearDamping(0.0f);
        b->SetAngularDamping(0.0f);
        // Under the dynamic type a leftover velocity would carry a static body away, so it is
        // stopped. A kinematic one keeps its velocity, which is meant to move it.
        if (pb.kind == detail::BodyKind::Static) {
            b->SetLinearVelocity({0.0f, 0.0f});
            b->SetAngularVelocity(0.0f);
        }
    } else if (changed && rb) {
        b->SetGravityScale(rb->gravityScale_);
        b->SetLinearDamping(rb->drag_);
        b->SetAngularDamping(rb->angularDrag_);
    }
    // Has to follow SetType, in which Box2D recomputes the mass data.
    if (rb) rb->RefreshMass();
    b2Vec2 v = b->GetLinearVelocity();
    // A kinematic body with a velocity moves without being dynamic. SyncBody reads this flag to
    // list it as a mover, without which WriteBack would pass over it.
    pb.drifts = v.x != 0.0f || v.y != 0.0f || b->GetAngularVelocity() != 0.0f;
    WakeContacts(pb);  // its contacts were made afresh
}

// Queues a body once. The target is in moveX and moveY on the body itself, so the list needs no
// change when the target does.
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

// Runs on both sides of the solve. Before it, the body's velocity is put aside for one that covers
// the distance in dt: from x = 2 to x = 2.5 in 0.02 seconds takes 25 units per second. Afterwards
// the kept velocity returns and the queue is emptied, so a request lasts for one step. dt must not
// be zero.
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
            // A kinematic body at rest was not listed by SyncBody, and WriteBack looks at listed
            // bodies alone.
            ListMover(*pb);
            continue;
        }
        // A kinematic body arrives exactly; a dynamic one where its contacts let it.
        if (pb->kind == detail::BodyKind::Kinematic) b->SetTransform({pb->moveX, pb->moveY}, b->GetAngle());
        b->SetLinearVelocity({pb->keptVelocityX, pb->keptVelocityY});
    }
    if (!after) return;
    // Includes the bodies skipped above because they were disabled: their request is dropped too,
    // not kept for when they return.
    for (detail::PhysicsBody* pb : moving_) pb->moveIndex = -1;
    moving_.clear();
}

void PhysicsWorld2D::DestroyBody(b2Body* body) {
    // Box2D reports the joints and fixtures that go with the body and ends its touching contacts,
    // so SayGoodbye and EndContact run inside this call.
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
    // The search covers both places of the key and does not depend on the slot, so it also ends
    // the pairs in which the collider is the solid partner. Sides and order come from the pair,
    // which lets the exit be sorted by when the pair began.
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
    // Erases in place, unlike the swap used for bodies, so joints go on being prepared in the
    // order they were added. The slots behind the gap move down: with slot 1 of four removed, 2
    // and 3 become 1 and 2.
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
    // Box2D doesn't apply gravity to sleeping bodies, so one at rest would ignore the new value
    // until something else woke it.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// Writes both halves of the table so that it stays symmetric. Switching off layers 3 and 5 clears
// bit 5 in row 3 and bit 3 in row 5, and LayersCollide may be asked in either order. Both numbers
// must lie in 0 to 31.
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
    // Pairs now allowed get contacts the step must look at, whoever sleeps.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
    // Refilter makes Box2D put the fixture's existing contacts to ShouldCollide again and look for
    // new partners in the broad phase. Forbidden pairs thus end and newly allowed ones can begin.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// ================================================================================================
// The step
// ================================================================================================

void PhysicsWorld2D::SyncTransforms() {
    movers_.clear();  // listed again for the coming step
    const uint64_t layerChanges = GameObject::LayerChanges();
    // The counter is shared by the game objects, so one layer change anywhere makes this pass
    // visit the colliders of all enabled bodies.
    layersChanged_ = layerChanges != seenLayerChanges_;
    seenLayerChanges_ = layerChanges;
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    jointScratch_.assign(joints_.begin(), joints_.end());  // preparing may add or remove joints
    for (Joint2D* joint : jointScratch_) joint->Prepare();
}

void PhysicsWorld2D::WakeListed() {
    for (detail::PhysicsBody* pb : wakeNext_) {
        pb->wakeNext = false;
        b2Body* b = pb->body;
        if (!b) continue;
        // A static body can't be awake in Box2D, and a contact is updated when one of its bodies
        // is awake and not static. For a static body, the partners in its contact list are woken
        // in its place.
        if (b->GetType() != b2_staticBody) {
            b->SetAwake(true);
            continue;
        }
        for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
            if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
    }
    wakeNext_.clear();
}

void PhysicsWorld2D::SyncBody(detail::PhysicsBody& pb) {
    if (!pb.body || !pb.body->IsEnabled() || !pb.transform) return;
    if (pb.kind == detail::BodyKind::Dynamic || pb.drifts) {  // it moves in the coming step
        // Step raises stepCount_ after the sync, so the mark is one ahead: at count 7 it is 8, the
        // number that ListMover and FindTriggerPairs compare with during the step.
        pb.moverStep = stepCount_ + 1;
        movers_.push_back(&pb);
    }
    if (uint32_t stamp = pb.transform->ChangeStamp(); stamp != pb.syncedStamp) {
        detail::Pose2D now = detail::ReadPose(*pb.transform, pb.syncedRotation, pb.synced.angle);
        pb.syncedStamp = stamp;
        // An equal 2D pose leaves the body alone, and a sleeping one asleep. A pose with a NaN or
        // an infinity is kept from Box2D; as the stamp is already stored, it isn't read again
        // until the stamp changes.
        if (!(now == pb.synced) && std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.angle)) {
            pb.body->SetTransform({now.x, now.y}, now.angle);
            if (pb.body->GetType() != b2_staticBody)
                pb.body->SetAwake(true);  // so that the step looks at its contacts
            else
                WakeContacts(pb);  // the step looks at a static body's contacts for its partners' sake
            pb.synced = now;
            pb.bodyPose = now;
        }
    }
    // Colliders on the body's own object change only with its shape (a move is the body's), or a layer.
    const uint32_t shape = pb.transform->ShapeStamp();
    if (shape == pb.syncedShape && !layersChanged_ && !pb.childColliders) return;
    pb.syncedShape = shape;
    // A collider that moves to another body leaves this list; one rebuilt stays in its place.
    for (size_t i = 0; i < pb.colliders.size();) {
        Collider2D* c = pb.colliders[i];
        c->Sync(layersChanged_);
        // The index moves on only if the same collider is still in its place. If B leaves [A, B,
        // C] and C slides into index 1, the loop looks at index 1 again and C is not missed.
        if (i < pb.colliders.size() && pb.colliders[i] == c) ++i;
    }
}

// The order carries the result. The count rises after the sync, so a collider rebuilt there lapses
// under the old number and this step can already settle its pairs. Trigger pairs are sought after
// the solve, on the poses it left, and FlushEnters comes last because that search adds enters to
// be sorted.
void PhysicsWorld2D::Step(float dt) {
    SyncTransforms();
    ++stepCount_;
    ApplyMoves(dt, false);
    // Pairs waiting since a refilter or a change of type get their contacts now, so that the step updates
    // every contact it leaves: only bodies moving in the step make new ones after that.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    WakeListed();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Before WriteBack, so that the exact target of a kinematic body is what reaches its
    // transform.
    ApplyMoves(dt, true);
    WriteBack();
    FindTriggerPairs();
    EndLapsedPairs();
    FlushEnters();
}

void PhysicsWorld2D::WriteBack() {
    moved_.clear();
    for (detail::PhysicsBody* pb : movers_) {  // nobody else moves in a step
        b2Body* b = pb->body;
        if (!pb->rigidbody || !b || !b->IsEnabled() || Static(pb) || !b->IsAwake()) continue;
        b2Vec2 p = b->GetPosition();
        detail::Pose2D pose{p.x, p.y, b->GetAngle()};
        // Compared with the body's own last pose, not the transform's. A body that has turned 3.5
        // radians reports 3.5, while ReadPose gives about -2.783 for the same direction, so that
        // comparison would find a difference even at rest.
        if (pose == pb->bodyPose) continue;
        moved_.emplace_back(Depth(*pb->transform), pb);
    }
    // Parents first: writing a parent moves its children's transforms, which their own bodies then correct.
    // Among equal depths in the order of the list (a stable sort would need a buffer).
    auto before = [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->listIndex < b.second->listIndex;
    };
    if (!std::is_sorted(moved_.begin(), moved_.end(), before))
        std::sort(moved_.begin(), moved_.end(), before);
    for (auto& [depth, pb] : moved_) {
        b2Body* b = pb->body;
        Transform& t = *pb->transform;
        b2Vec2 p = b->GetPosition();
        detail::Pose2D pose{p.x, p.y, b->GetAngle()};
        t.SetPosition({p.x, p.y, t.Position().z});
        // 57.29578 is the number of degrees in a radian: pi / 2 becomes 90. The rotation is
        // written only when the angle changed, because this write drops a tilt about x or y.
        if (pose.angle != pb->bodyPose.angle)
            t.SetRotation(Quaternion::Euler(0.0f, 0.0f, pose.angle * 57.29578f));
        pb->bodyPose = pose;
        // The transform is read back and its new stamp kept, so the next SyncBody doesn't take
        // this write for a move from outside, push it into the body again and wake it.
        pb->synced = detail::ReadPose(t, pb->syncedRotation, pb->synced.angle);
        pb->syncedStamp = t.ChangeStamp();
    }
}

// Stamps the pairs that overlap in this step, from three sources: the contacts of movers, the
// touching sensor contacts of bodies that did not move, and box queries. A pair whose stamp is
// older at the end has parted and gets its exit, so a source left out would end pairs that still
// overlap.
void PhysicsWorld2D::FindTriggerPairs() {
    // Box2D paired the triggers that take their pairs from contacts with everything whose box is near. Where
    // neither body moved in the step, its own overlap test of the step holds; the contacts of the bodies
    // that moved are tested again on the poses the step left.
    for (detail::PhysicsBody* pb : movers_) {
        if (!pb->body) continue;
        for (b2ContactEdge* e = pb->body->GetContactList(); e; e = e->next)
            TestSensorContact(*e->contact, -1);
    }
    for (b2Contact* c : touchingSensors_) {
        const detail::PhysicsBody* a = HostOf(c->GetFixtureA()->GetBody());
        const detail::PhysicsBody* b = HostOf(c->GetFixtureB()->GetBody());
        // With a mover on either side the contact was measured above on the final poses. Its
        // touching state dates from within the step and must not overrule that.
        if ((a && a->moverStep == stepCount_) || (b && b->moverStep == stepCount_)) continue;  // tested
        TestSensorContact(*c, 1);
    }
    // The others query the broad phase.
    CollectFixtures collect(found_);
    for (Collider2D* trigger : triggers_) {
        if (PairsByContacts(trigger->host_)) continue;
        for (b2Fixture* f : trigger->fixtures_) {
            // A disabled body has no proxies in the broad phase, so its fixtures have no box to
            // ask GetAABB for.
            if (!f->GetBody()->IsEnabled()) continue;
            const b2Shape* shape = f->GetShape();
            // A chain shape has one child for each segment, with a box of its own, so both sides
            // are tested child by child.
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                found_.clear();
                world_->QueryAABB(&collect, f->GetAABB(child));
                for (b2Fixture* g : found_)
                    for (int32 gc = 0; gc < g->GetShape()->GetChildCount(); ++gc)
                        TestTriggerPair(*trigger, f, child, g, gc);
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

// Decides which collider acts as the trigger and passes `touching` on: 1 takes Box2D's result as
// it is, 0 means apart, and -1 asks for a new overlap test. If both could act, the older does:
// with serial 7 for a and 3 for b, aTests is cleared and b tests. This matches TestTriggerPair,
// which leaves a pair of triggers to the older one.
void PhysicsWorld2D::TestSensorContact(b2Contact& c, int touching) {
    b2Fixture* fa = c.GetFixtureA();
    b2Fixture* fb = c.GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    bool aTests = fa->IsSensor() && PairsByContacts(a->host_);
    bool bTests = fb->IsSensor() && PairsByContacts(b->host_);
    if (aTests && bTests) (b->serial_ < a->serial_ ? aTests : bTests) = false;
    if (aTests)
        TestTriggerPair(*a, fa, c.GetChildIndexA(), fb, c.GetChildIndexB(), touching);
    else if (bTests)
        TestTriggerPair(*b, fb, c.GetChildIndexB(), fa, c.GetChildIndexA(), touching);
}

// Rejects by cheap checks first and tests geometry last. The first hit stamps the pair, so further
// fixtures or children of the same two colliders return at the seenStep check. An unknown pair is
// stored and its enter put in newEnters_; FlushEnters gives both their order.
void PhysicsWorld2D::TestTriggerPair(Collider2D& trigger, b2Fixture* self, int32 childSelf, b2Fixture* other,
                                     int32 childOther, int touching) {
    b2Body* body = self->GetBody();
    b2Body* otherBody = other->GetBody();
    if (otherBody == body || !otherBody->IsEnabled()) return;
    Collider2D* collider = ColliderOf(other);
    if (!collider || collider == &trigger) return;
    if (Static(trigger.host_) && Static(collider->host_)) return;
    if (collider->isTrigger_ && collider->serial_ < trigger.serial_) return;  // found from its side
    if (!LayersCollide(trigger.layer_, collider->layer_) || touching == 0) return;
    PairKey key = KeyOf(trigger, *collider);
    auto existing = triggerPairs_.find(key);
    if (existing != triggerPairs_.end() && existing->second.seenStep == stepCount_) return;
    if (touching < 0 && !b2TestOverlap(self->GetShape(), childSelf, other->GetShape(), childOther,
                                       body->GetTransform(), otherBody->GetTransform()))
        return;
    if (existing != triggerPairs_.end()) {
        existing->second.seenStep = stepCount_;
        return;
    }
    TriggerPair pair;
    pair.sides = SidesOf(trigger, *collider);
    pair.seenStep = stepCount_;
    PendingEvent enter;
    enter.kind = EventKind::TriggerEnter;
    enter.sides = pair.sides;
    enter.key = key;
    newEnters_.push_back(std::move(enter));
    triggerPairs_.emplace(key, std::move(pair));
}

// Settles the solid pairs that lost their last contact in a rebuild. Lapsed at count 40, a pair
// has step 41 to touch again; if it does not, 40 < 41 holds after that step and the exit is
// queued.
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

// Numbers the new pairs in key order and puts their enters behind what is already pending. If {4,
// 9}, {2, 7} and {2, 5} were found in that order, {2, 5} gets the lowest number, then {2, 7}, then
// {4, 9}. The pair keeps the number too, so its exit can be sorted by it many steps later.
void PhysicsWorld2D::FlushEnters() {
    if (newEnters_.empty()) return;
    // Indices are sorted, not the events, which are heavy to move.
    deliveryOrder_.resize(newEnters_.size());
    for (uint32_t i = 0; i < deliveryOrder_.size(); ++i) deliveryOrder_[i] = i;
    std::sort(deliveryOrder_.begin(), deliveryOrder_.end(), [this](uint32_t i, uint32_t j) {
        const PairKey &a = newEnters_[i].key, &b = newEnters_[j].key;
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    for (uint32_t i : deliveryOrder_) {
        PendingEvent& e = newEnters_[i];
        e.order = ++pairOrder_;
        if (e.kind == EventKind::TriggerEnter) {
            // A pair that has already ended is no longer in its map. Its enter is still passed on,
            // with a number of its own.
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
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb || !LayersCollide(ca->layer_, cb->layer_)) return false;
    if (!a->IsSensor() && !b->IsSensor()) return true;
    // A sensor contact is a trigger's candidate pair (FindTriggerPairs), wanted only where a trigger takes
    // its pairs from contacts and the pair can count.
    if (Static(ca->host_) && Static(cb->host_)) return false;
    // The counterpart of PairsByContacts in FindTriggerPairs: a trigger that is served by queries
    // gets no sensor contact here, unless the other side is a trigger that needs one.
    return (a->IsSensor() && PairsByContacts(ca->host_)) || (b->IsSensor() && PairsByContacts(cb->host_));
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    if (IsSensorContact(contact)) {  // a trigger's candidate, decided after the step
        touchingSensors_.push_back(contact);
        return;
    }
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    PairKey key = KeyOf(*a, *b);
    auto [it, inserted] = collisionPairs_.try_emplace(key);
    CollisionPair& pair = it->second;
    // Two colliders can share several contacts, for example when one has several fixtures. The
    // first raises the count to 1 and makes the enter, a second returns here at 2, and EndContact
    // makes the exit when the count is back at 0.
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
    // Described now because the manifold belongs to the contact, which may be gone when the event
    // is delivered.
    enter.collision = DescribeContact(*contact, a->serial_ < b->serial_);
    newEnters_.push_back(std::move(enter));
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    if (IsSensorContact(contact)) {
        // Box2D may free the contact after this call, and FindTriggerPairs would then follow a
        // dead pointer. The order of the list has no meaning, so the last entry fills the gap.
        if (auto it = std::find(touchingSensors_.begin(), touchingSensors_.end(), contact);
            it != touchingSensors_.end()) {
            *it = touchingSensors_.back();
            touchingSensors_.pop_back();
        }
        return;
    }
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    PairKey key = KeyOf(*a, *b);
    auto it = collisionPairs_.find(key);
    if (it == collisionPairs_.end()) return;
    CollisionPair& pair = it->second;
    if (--pair.touching > 0) return;
    // While a collider's fixtures are being made anew, losing the last contact just marks the
    // pair. If the new fixtures touch in the next step, the handlers hear neither an exit nor a
    // second enter.
    if (rebuilding_ && (rebuilding_ == a || rebuilding_ == b)) {
        pair.lapsed = true;
        pair.lapsedStep = stepCount_;
        return;
    }
    QueueExit(EventKind::CollisionExit, pair.sides, key, pair.order);
    collisionPairs_.erase(it);
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    // Called for a joint that goes with one of its bodies, not for one that Joint2D destroys
    // itself. Lost leaves it dirty, so a later Prepare builds it again if it can.
    if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) owner->Lost();
}

void PhysicsWorld2D::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) {
        auto& list = c->fixtures_;
        // The fixture is freed along with its body, so the collider must not keep the pointer.
        list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
    }
}

// ================================================================================================
// Events
// ================================================================================================

PhysicsWorld2D::PairKey PhysicsWorld2D::KeyOf(const Collider2D& a, const Collider2D& b) {
    // The lower serial goes first, so a pair has one key whichever way round Box2D reports it: 9
    // with 4 and 4 with 9 both give {4, 9}.
    return a.serial_ < b.serial_ ? PairKey{a.serial_, b.serial_} : PairKey{b.serial_, a.serial_};
}

PhysicsWorld2D::PairSides PhysicsWorld2D::SidesOf(Collider2D& a, Collider2D& b) {
    Collider2D& first = a.serial_ < b.serial_ ? a : b;
    Collider2D& second = a.serial_ < b.serial_ ? b : a;
    auto bodyObject = [](Collider2D& c) -> GameObject* {
        Rigidbody2D* rb = c.AttachedRigidbody();
        // Taken when the pair begins, so the exit goes to the same object even if the collider has
        // changed bodies since. Null when body and collider share an object, which would otherwise
        // get its calls twice.
        return rb && rb->GetGameObject() != c.GetGameObject() ? rb->GetGameObject() : nullptr;
    };
    return {&first, &second, bodyObject(first), bodyObject(second)};
}

// Describes the contact as the first collider sees it. Say the first is A, lying still, and B
// falls on it at (0, -5): Box2D's normal (0, 1) becomes (0, -1), from B toward A, and the relative
// velocity is B's minus A's, (0, -5). If the first is B, both signs are the other way round.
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
    // Without a contact point the velocities are compared at the centre of mass of A's body.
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
    // Looks for an enter that has not been delivered yet, which puts the exit behind it in
    // DeliverEvents. Enters already being delivered sit in batch_ and are not searched, so an exit
    // caused by a callback counts as that of an older pair.
    exit.beganThisBatch = std::any_of(newEnters_.begin(), newEnters_.end(), sameEnter) ||
                          std::any_of(pending_.begin(), pending_.end(), sameEnter);
    pending_.push_back(std::move(exit));
}

// Callbacks may queue more exits while this runs. They land in pending_, which has been swapped
// for an empty list, so the batch being walked doesn't grow and they wait for the next delivery.
void PhysicsWorld2D::DeliverEvents() {
    if (pending_.empty()) return;
    std::vector<PendingEvent>& batch = batch_;
    batch.swap(pending_);  // both keep their memory for the next steps
    pending_.clear();
    auto group = [](const PendingEvent& e) {
        bool exit = e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit;
        return exit ? (e.beganThisBatch ? 2 : 0) : 1;
    };
    // In place of a stable sort (and its buffer): indices, ties broken by the place in the batch.
    deliveryOrder_.resize(batch.size());
    for (uint32_t i = 0; i < deliveryOrder_.size(); ++i) deliveryOrder_[i] = i;
    std::sort(deliveryOrder_.begin(), deliveryOrder_.end(), [&](uint32_t i, uint32_t j) {
        const PendingEvent &a = batch[i], &b = batch[j];
        int ga = group(a), gb = group(b);
        if (ga != gb) return ga < gb;
        // Such an exit may have been queued before FlushEnters numbered its pair, so its order
        // can't be relied on. The key is used in its place, and it sorts as the enters were
        // sorted.
        if (ga == 2 && !(a.key == b.key))
            return a.key.first != b.key.first ? a.key.first < b.key.first : a.key.second < b.key.second;
        if (ga != 2 && a.order != b.order) return a.order < b.order;
        return i < j;
    });
    for (uint32_t i : deliveryOrder_) Deliver(batch[i]);
    batch.clear();
}

void PhysicsWorld2D::Deliver(const PendingEvent& event) {
    DeliverSide(event, true);
    DeliverSide(event, false);
}

// Calls the handlers on one side of the pair. The colliders are looked up again here, so one
// destroyed by an earlier callback shows as null: without self there is nobody to call, while an
// exit without other is still delivered.
void PhysicsWorld2D::DeliverSide(const PendingEvent& event, bool firstSide) {
    Collider2D* self = (firstSide ? event.sides.first : event.sides.second).Get();
    Collider2D* other = (firstSide ? event.sides.second : event.sides.first).Get();
    bool enter = event.kind == EventKind::TriggerEnter || event.kind == EventKind::CollisionEnter;
    bool trigger = event.kind == EventKind::TriggerEnter || event.kind == EventKind::TriggerExit;
    if (!self || event.skip[firstSide ? 0 : 1]) return;
    if (enter && !other) {
        // Destroyed at once by an earlier callback: nothing to tell, and no exit to follow for this side.
        EventKind exitKind = trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        // This side was told of no enter, so its exit must stay silent too. An exit caused during
        // this delivery is in pending_, hence the search there; the mark is kept for one side, and
        // the other side's call is not affected.
        for (PendingEvent& later : pending_)
            if (later.kind == exitKind && later.key == event.key) later.skip[firstSide ? 0 : 1] = true;
        return;
    }

    Collision2D collision;
    if (!trigger) {
        collision = event.collision;
        if (!firstSide) {
            // The stored description is the first collider's view. For the second, a normal of (0,
            // -1) becomes (0, 1) and the velocity changes sign as well; this works on the copy, so
            // the event stays as it was.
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
        // Asked again before each handler, because the one before may have deactivated the object
        // or marked it for destruction.
        auto alive = [object] { return !object->IsDestroyPending() && object->ActiveInHierarchy(); };
        if (!alive()) continue;
        // A copy: a callback may add or remove components.
        auto found = trigger ? object->ComponentsOfType<ITriggerHandler2D>()
                             : object->ComponentsOfType<ICollisionHandler2D>();
        handlers_.assign(found.begin(), found.end());
        if (trigger) {
            for (const detail::TypedComponent& h : handlers_) {
                if (!alive()) break;
                Component* component = h.component;
                auto* handler = static_cast<ITriggerHandler2D*>(h.typed);
                // handlers_ was filled before the first call, so it can still hold a component
                // that an earlier handler disabled.
                if (!component->IsActiveAndEnabled() || component->IsDestroyPending()) continue;
                if (enter)
                    World::Guard(*component, "OnTriggerEnter2D", [&] { handler->OnTriggerEnter2D(*other); });
                else
                    World::Guard(*component, "OnTriggerExit2D", [&] { handler->OnTriggerExit2D(other); });
            }
        } else {
            for (const detail::TypedComponent& h : handlers_) {
                if (!alive()) break;
                Component* component = h.component;
                auto* handler = static_cast<ICollisionHandler2D*>(h.typed);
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
    // The small box just finds candidates, as the broad phase works with enlarged boxes; TestPoint
    // below decides. Edge and chain shapes contain no point in Box2D, so they are not found here.
    box.lowerBound = p - b2Vec2(0.001f, 0.001f);
    box.upperBound = p + b2Vec2(0.001f, 0.001f);
    found_.clear();
    CollectFixtures collect(found_);
    world_->QueryAABB(&collect, box);
    for (b2Fixture* f : found_) {
        Collider2D* c = ColliderOf(f);
        if (!c || !f->GetBody()->IsEnabled()) continue;
        // Bit n of the mask stands for layer n: with a mask of 32, layer 5 gives 32 >> 5 = 1 and
        // passes, while layer 4 gives 2, whose lowest bit is 0. The cast makes -1 a mask with all
        // bits set.
        if (!((static_cast<uint32_t>(layerMask) >> c->GetGameObject()->Layer()) & 1u)) continue;
        if (!f->TestPoint(p)) continue;
        // A collider with several fixtures over the point is still reported once.
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    // The broad phase reports in no useful order. Sorting by serial puts the oldest first, which
    // Physics2D::OverlapPoint relies on when it takes the front.
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
}

}  // namespace engine

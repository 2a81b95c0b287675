#pragma once
// Private to the engine library: the Box2D world of one engine (an EngineModule) and the step the main loop
// drives. The public types (Rigidbody2D, the colliders, the joints, Physics2D) reach it through Require().
//
// One Box2D world per engine, shared by every loaded scene: the game loads its scenes alone, and objects
// that move to another scene (DontDestroyOnLoad, SetParent) keep their bodies. One engine unit is one metre.
//
// Each fixed step (the engine's OnPhysicsStep hook):
//   1. sync      transforms drive bodies: a body whose object was moved (position or z rotation) since the
//                last sync is moved there; colliders whose scale, layer or place on their body changed are
//                rebuilt or refiltered; joints that need it are (re)built
//   2. step      b2World::Step with the fixed delta, 8 velocity and 3 position iterations; a body asked to
//                MovePosition has the velocity that takes it there for this step only
//   3. write     moving bodies write their pose to their transforms, parents before children
//   4. triggers  trigger overlaps are found (see below); begun and ended pairs are queued
// then the OnTriggerCallbacks hook delivers the queued events (Physics2D.h describes the order).
//
// Trigger overlaps are decided here after each step, on the poses the step left. A trigger pair counts when
// the two colliders are on different bodies, at least one body is not static, and their layers collide.
// Box2D makes no contact between two bodies that are not dynamic, but a shell (a kinematic body moved by its
// transform) must still meet static walls and kinematic obstacles: so a body that is not dynamic and whose
// colliders are all triggers is simulated as a weightless dynamic body (PhysicsBody.h), and the candidates
// of a trigger on such a body, or on a dynamic one, are Box2D's own sensor contacts; only a trigger on a
// static or kinematic body that also carries solid colliders queries the broad phase itself. Box2D tests a
// sensor contact's overlap during the step, before bodies move: where neither body moves in the step (no
// velocity, no constraint, no MovePosition) and the step looked at the contact, that answer holds after it,
// so only the contacts of the bodies that move are tested again here. Box2D looks at a contact when one of
// its bodies is awake and not static: a body teleported or reshaped while it sleeps is woken for it, or,
// when static, what touches it (WakeContacts).
// Solid contacts (no trigger on either side) come from Box2D's contact listener.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/PhysicsBody.h"
#include "platform/lang/Event.h"

namespace engine {

class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;
class Transform;

class PhysicsWorld2D final : private b2ContactListener,
                             private b2ContactFilter,
                             private b2DestructionListener {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld2D(Engine& engine);
    /// Leaves every body, collider and joint still attached without its Box2D object (the engine drops its
    /// modules before it destroys its objects).
    ~PhysicsWorld2D() override;

    /// The running engine's world, made on first use (an EngineModule). InvalidOperationException without an
    /// engine, while it shuts down, or off the main thread; `caller` names the call in that message.
    static PhysicsWorld2D& Require(const char* caller);
    /// The running engine's world if one was made, else null.
    static PhysicsWorld2D* Find();

    b2World& Box2D() { return *world_; }
    /// A static body at the origin: the other end of joints anchored to a world point.
    b2Body* Ground() { return ground_; }

    // ---- bodies and colliders (called by their components) ----
    void AddBody(detail::PhysicsBody& body);
    void RemoveBody(detail::PhysicsBody& body);
    /// The body moves to its (moveX, moveY) in the next step (Rigidbody2D::MovePosition).
    void RequestMove(detail::PhysicsBody& body);
    /// Something about the body's contacts changed while Box2D may not look at them (a teleport while it
    /// sleeps, new shapes, a new layer): before the next step it is woken, or, when static, the bodies
    /// touching it are.
    void WakeContacts(detail::PhysicsBody& body);
    /// After its kind, colliders or joints changed: whether it is simulated as a stand-in (PhysicsBody.h),
    /// and its Box2D type, gravity and damping to match.
    void RefreshKind(detail::PhysicsBody& body);
    void RefreshKind(b2Body* body);
    /// Destroys a b2Body; joints and fixtures still on it are reported to their components first.
    void DestroyBody(b2Body* body);
    uint64_t NextColliderSerial() { return ++colliderSerial_; }
    void AddTrigger(Collider2D& collider);
    /// Drops the collider's trigger pairs (queueing their exits) and its place in the trigger list.
    void ForgetTrigger(Collider2D& collider);
    /// Before a collider's fixtures are rebuilt: its solid contacts that end now are kept for one step, and
    /// only reported as ended when the rebuilt fixtures do not touch again.
    void BeginRebuild(Collider2D& collider) { rebuilding_ = &collider; }
    void EndRebuild() { rebuilding_ = nullptr; }
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);

    // ---- settings ----
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    bool LayersCollide(int a, int b) const { return (collides_[a] >> b) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

    // ---- the step ----
    /// Moves bodies to their transforms and rebuilds what changed (step 1 above); queries call it too.
    void SyncTransforms();
    void Step(float dt);
    /// Delivers the events queued since the last delivery.
    void DeliverEvents();

    // ---- queries ----
    /// Colliders (triggers included) whose shapes contain the point, on layers in `layerMask`, oldest first.
    void OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out);

  private:
    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

    struct PairKey {
        uint64_t first = 0;   ///< serial of the older collider
        uint64_t second = 0;  ///< serial of the newer one
        friend bool operator==(const PairKey& a, const PairKey& b) {
            return a.first == b.first && a.second == b.second;
        }
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
        }
    };
    /// The two colliders of a pair, and the other objects their Rigidbody2Ds sit on (null when the same).
    struct PairSides {
        Ref<Collider2D> first, second;
        Ref<GameObject> firstBodyObject, secondBodyObject;
    };
    struct TriggerPair {
        PairSides sides;
        uint64_t order = 0;  ///< when it began, for the order of exits
        uint64_t seenStep = 0;
    };
    struct CollisionPair {
        PairSides sides;
        uint64_t order = 0;
        int touching = 0;     ///< Box2D contacts touching (a collider may have several shapes)
        bool lapsed = false;  ///< no contact left after a rebuild; ends unless one begins by the next step
        uint64_t lapsedStep = 0;
    };
    struct PendingEvent {
        EventKind kind = EventKind::TriggerEnter;
        PairSides sides;
        PairKey key;
        uint64_t order = 0;
        bool beganThisBatch = false;    ///< an exit whose enter is in the same batch goes after the enters
        bool skip[2] = {false, false};  ///< an exit not told to a side whose enter was dropped
        Collision2D collision;          ///< seen from the first collider
    };

    // b2ContactListener, b2ContactFilter, b2DestructionListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void SyncBody(detail::PhysicsBody& body);
    /// Wakes what WakeContacts asked for (after the contacts waiting to be made are made).
    void WakeListed();
    /// A trigger's fixture (child `childSelf`) against another's (child `childOther`): queues the enter or
    /// marks the pair seen when they overlap.
    /// `touching`: whether they overlap when that is known already (1 or 0), else -1.
    void TestTriggerPair(Collider2D& trigger, b2Fixture* self, int32 childSelf, b2Fixture* other,
                         int32 childOther, int touching = -1);
    /// A sensor contact: the trigger that takes its pairs from contacts tests it (of two, the older).
    void TestSensorContact(b2Contact& contact, int touching);
    /// Lists the body as moving in this step: its contacts are tested exactly, its pose written back.
    void ListMover(detail::PhysicsBody& body);
    void CancelMove(detail::PhysicsBody& body);
    /// Gives the bodies asked to move the velocity that takes them there in `dt`; after the step, puts their
    /// own velocity back (`after`).
    void ApplyMoves(float dt, bool after);
    void WriteBack();
    void FindTriggerPairs();
    void EndLapsedPairs();
    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    static PairSides SidesOf(Collider2D& a, Collider2D& b);
    void QueueExit(EventKind kind, const PairSides& sides, PairKey key, uint64_t order);
    /// Orders the enters found in this step and moves them to the pending events.
    void FlushEnters();
    void Deliver(const PendingEvent& event);
    void DeliverSide(const PendingEvent& event, bool firstSide);
    void RefilterAll();
    static Collision2D DescribeContact(b2Contact& contact, bool firstIsA);

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<detail::PhysicsBody*> bodies_;
    std::vector<detail::PhysicsBody*> moving_;    ///< asked to MovePosition in the next step
    std::vector<detail::PhysicsBody*> movers_;    ///< bodies that may move in this step
    std::vector<detail::PhysicsBody*> wakeNext_;  ///< WakeContacts's for the next step
    std::vector<b2Contact*> touchingSensors_;     ///< sensor contacts Box2D found overlapping
    uint64_t seenLayerChanges_ = 0;               ///< GameObject::LayerChanges() at the last sync
    bool layersChanged_ = true;  ///< some object's layer changed since the sync before  ///< every sensor
                                 ///< contact is tested exactly in the next step (after a refilter)
    std::vector<Joint2D*> jointScratch_;
    std::vector<std::pair<int, detail::PhysicsBody*>> moved_;  ///< scratch of the write-back
    std::vector<PendingEvent> batch_;                          ///< scratch of the delivery
    std::vector<detail::TypedComponent> handlers_;             ///< scratch of one side's delivery
    std::vector<uint32_t> deliveryOrder_;                      ///< scratch: an order of events
    std::vector<Collider2D*> triggers_;
    std::vector<Joint2D*> joints_;
    uint32_t collides_[32];
    uint64_t colliderSerial_ = 0;
    uint64_t pairOrder_ = 0;
    uint64_t stepCount_ = 0;
    std::unordered_map<PairKey, TriggerPair, PairKeyHash> triggerPairs_;
    std::unordered_map<PairKey, CollisionPair, PairKeyHash> collisionPairs_;
    std::vector<PendingEvent> pending_;
    std::vector<b2Fixture*> found_;        ///< query results, reused
    std::vector<PendingEvent> newEnters_;  ///< enters found in the current step, ordered before queueing
    Collider2D* rebuilding_ = nullptr;
    lang::Subscription stepHook_;
    lang::Subscription callbackHook_;
};

}  // namespace engine

/*
 * Checks the arguments of the static physics calls and passes them to the running PhysicsWorld2D.
 * Each settings call or query looks the world up through Require with its own name as the caller,
 * and no state is kept here.
 */
#include "platform/engine/physics/Physics2D.h"

#include <cmath>
#include <string>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/physics/HingeJoint2D.h"
#include "platform/engine/physics/PhysicsWorld2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SpringJoint2D.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace {

// The world shifts a 32-bit mask by the layer number, and a shift by 32 or by a negative number is
// undefined in C++. Layer 31 is therefore the last one let through.
void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer > 31)
        throw lang::ArgumentOutOfRangeException(name, "Physics2D: layers are 0 to 31.");
}

}  // namespace

Vector2 Physics2D::Gravity() {
    return PhysicsWorld2D::Require("Physics2D::Gravity").Gravity();
}

void Physics2D::SetGravity(Vector2 gravity) {
    // One NaN or infinite component would spread through the solver into the velocity and position
    // of the dynamic bodies, so both are tested before the world sees them.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y))
        throw lang::ArgumentOutOfRangeException("gravity", "Physics2D: the gravity must be finite.");
    PhysicsWorld2D::Require("Physics2D::SetGravity").SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA, "layerA");
    CheckLayer(layerB, "layerB");
    PhysicsWorld2D::Require("Physics2D::IgnoreLayerCollision").SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA, "layerA");
    CheckLayer(layerB, "layerB");
    // The world stores which layers collide, the opposite of what is asked here, hence the
    // negation; IgnoreLayerCollision negates in the same way.
    return !PhysicsWorld2D::Require("Physics2D::GetIgnoreLayerCollision").LayersCollide(layerA, layerB);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    // The list is sorted oldest first, so its front is the oldest hit.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsWorld2D::Require("Physics2D::OverlapPointAll").OverlapPoint(point, layerMask, out);
    return out;
}

void Physics2D::RegisterTypes() {
    lang::TypeRegistry::Register<RigidbodyType2D, ForceMode2D, Rigidbody2D, BoxCollider2D, CircleCollider2D,
                                 PolygonCollider2D, EdgeCollider2D, SpringJoint2D, HingeJoint2D>();
}

void Physics2D::SyncTransforms() {
    PhysicsWorld2D::Require("Physics2D::SyncTransforms").SyncTransforms();
}

}  // namespace engine

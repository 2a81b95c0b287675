/*
 * Hangs one link by its hinge at a given point of the body above; without a hinge, Init does
 * nothing.
 */
#include "game/core/arena/RopeSegment.h"

#include "platform/engine/physics/HingeJoint2D.h"

namespace game {

void RopeSegment::Awake() {
    if (!joint) joint = GetComponent<engine::HingeJoint2D>();
}

void RopeSegment::Init(engine::Rigidbody2D* previousRB, engine::Vector2 connectedPosition) {
    engine::HingeJoint2D* hinge = joint.Get();
    if (!hinge) return;
    // Off first, so that the engine does not work out an anchor of its own.
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedBody(previousRB);
    hinge->SetConnectedAnchor(connectedPosition);
}

void DescribeType(lang::TypeBuilder<RopeSegment>& t) {
    t.Named("Game.RopeSegment").Base<engine::Behaviour>().Field("joint", &RopeSegment::joint);
}

}  // namespace game

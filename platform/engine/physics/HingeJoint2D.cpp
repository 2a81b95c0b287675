/*
 * Builds a Box2D revolute joint from the anchors that the base class resolves at that moment.
 */
#include "platform/engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<HingeJoint2D>& t) {
    t.Named("Engine.HingeJoint2D").Base<AnchoredJoint2D>();
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, Rigidbody2D& ownBody,
                                   Rigidbody2D* connected) {
    b2RevoluteJointDef def;
    def.bodyA = own;
    def.bodyB = other;
    ResolveAnchors(ownBody, connected, def.localAnchorA, def.localAnchorB);
    // The bodies' present angles count as joint angle 0: with own at 10 degrees and other at 40,
    // the reference is 30.
    def.referenceAngle = other->GetAngle() - own->GetAngle();
    def.collideConnected = EnableCollision();
    return world.CreateJoint(&def);
}

}  // namespace engine

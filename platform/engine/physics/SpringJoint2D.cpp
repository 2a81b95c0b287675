#include "platform/engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <cfloat>
#include <cmath>

#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

void CheckNonNegative(float value, const char* name) {
    if (!std::isfinite(value) || value < 0.0f)
        throw lang::ArgumentOutOfRangeException(name,
                                                "SpringJoint2D: the value must be 0 or more and finite.");
}

}  // namespace

void DescribeType(lang::TypeBuilder<SpringJoint2D>& t) {
    t.Named("Engine.SpringJoint2D")
        .Base<AnchoredJoint2D>()
        .Field("distance", &SpringJoint2D::distance_)
        .Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance_)
        .Field("frequency", &SpringJoint2D::frequency_)
        .Field("dampingRatio", &SpringJoint2D::dampingRatio_);
}

void SpringJoint2D::SetDistance(float distance) {
    CheckNonNegative(distance, "distance");
    distance_ = distance;
    MarkChanged();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    MarkChanged();
}

void SpringJoint2D::SetFrequency(float hertz) {
    CheckNonNegative(hertz, "frequency");
    // Between two springy values the joint keeps its shape; only rigid <-> springy rebuilds it.
    if ((hertz > 0.0f) != (frequency_ > 0.0f)) MarkChanged();
    frequency_ = hertz;
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    CheckNonNegative(ratio, "dampingRatio");
    dampingRatio_ = ratio;
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, Rigidbody2D& ownBody,
                                    Rigidbody2D* connected) {
    b2DistanceJointDef def;
    def.bodyA = own;
    def.bodyB = other;
    ResolveAnchors(ownBody, connected, def.localAnchorA, def.localAnchorB);
    if (autoConfigureDistance_)
        distance_ = b2Distance(own->GetWorldPoint(def.localAnchorA), other->GetWorldPoint(def.localAnchorB));
    if (!connected && frequency_ > 0.0f && !(distance_ > b2_linearSlop)) {
        // A Box2D distance joint this short has no direction to pull along, and its lower limit lets a body
        // that overshot the point perch on the far side; a mouse joint pulls the anchor onto the point
        // instead.
        b2MouseJointDef point;
        point.bodyA = other;
        point.bodyB = own;
        point.target = own->GetWorldPoint(def.localAnchorA);  // fixes the anchor on the body
        point.maxForce = FLT_MAX;
        point.collideConnected = EnableCollision();
        auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&point));
        joint->SetTarget(def.localAnchorB);  // the world point
        return joint;
    }
    // Template values skip the setters; Box2D wants a finite length.
    float length = std::isfinite(distance_) ? std::fmax(distance_, b2_linearSlop) : b2_linearSlop;
    def.length = length;
    if (frequency_ > 0.0f) {
        def.minLength = 0.0f;
        def.maxLength = FLT_MAX;
    } else {
        def.minLength = length;
        def.maxLength = length;
    }
    def.collideConnected = EnableCollision();
    return world.CreateJoint(&def);
}

void SpringJoint2D::Refresh(b2Joint& joint, Rigidbody2D&, Rigidbody2D*) {
    if (!(frequency_ > 0.0f) || !std::isfinite(frequency_)) return;
    float stiffness = 0.0f, damping = 0.0f;
    float ratio = std::isfinite(dampingRatio_) && dampingRatio_ > 0.0f ? dampingRatio_ : 0.0f;
    b2LinearStiffness(stiffness, damping, frequency_, ratio, joint.GetBodyA(), joint.GetBodyB());
    if (joint.GetType() == e_mouseJoint) {
        auto& point = static_cast<b2MouseJoint&>(joint);
        point.SetStiffness(stiffness);
        point.SetDamping(damping);
        return;
    }
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    spring.SetStiffness(stiffness);
    spring.SetDamping(damping);
}

}  // namespace engine

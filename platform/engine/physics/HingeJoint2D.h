#pragma once
// A pin: the two anchors are held together and the bodies turn freely about them (a rope's links, a
// figure on the rope's end). Box2D solves joints by iteration: a chain of ten links holds its length within
// 5 % while the body it carries is at most about 25 times as heavy as one link; heavier loads stretch it.

#include "platform/engine/physics/AnchoredJoint2D.h"

namespace engine {

class HingeJoint2D final : public AnchoredJoint2D {
  public:
    HingeJoint2D() = default;

    /// Registered as "Engine.HingeJoint2D".
    friend void DescribeType(lang::TypeBuilder<HingeJoint2D>& t);

  protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, Rigidbody2D& ownBody,
                         Rigidbody2D* connected) override;
};

}  // namespace engine

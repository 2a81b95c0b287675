#pragma once
// A spring between the two anchors: it pulls them toward `distance` apart, oscillating at `frequency` (Hz)
// with `dampingRatio` (0: no damping, 1: critical), whatever the bodies' masses. A frequency of 0 makes it
// a rigid rod. With autoConfigureDistance (on unless set) the distance is the anchors' distance when the
// joint is built.
//
// Along the spring only: a body swinging round the other end keeps its sideways speed. A spring of distance
// 0.005 or less to a world point (no connected body) is a point spring instead: it pulls the anchor onto the
// point from every side and damps all its motion, so a figure held by it comes to rest there (under gravity
// g / (2 pi frequency)^2 below it).

#include "platform/engine/physics/AnchoredJoint2D.h"

namespace engine {

class SpringJoint2D final : public AnchoredJoint2D {
  public:
    SpringJoint2D() = default;

    /// 0.005 unless set (Box2D's shortest); shorter values count as that, except for a point spring (above).
    /// Throws ArgumentOutOfRangeException when negative or not finite.
    float Distance() const { return distance_; }
    void SetDistance(float distance);
    bool AutoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    /// 1 unless set. Throws ArgumentOutOfRangeException when negative or not finite.
    float Frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    /// 0 unless set. Throws ArgumentOutOfRangeException when negative or not finite.
    float DampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

    /// Registered as "Engine.SpringJoint2D" with fields distance, autoConfigureDistance, frequency,
    /// dampingRatio.
    friend void DescribeType(lang::TypeBuilder<SpringJoint2D>& t);

  protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, Rigidbody2D& ownBody,
                         Rigidbody2D* connected) override;
    void Refresh(b2Joint& joint, Rigidbody2D& ownBody, Rigidbody2D* connected) override;

  private:
    float distance_ = 0.005f;
    bool autoConfigureDistance_ = true;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine

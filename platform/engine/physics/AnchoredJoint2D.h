#pragma once
// A joint with an anchor on each side: `anchor` in its own object's local units, `connectedAnchor` in the
// connected body's object's local units, or a world point when there is no connected body. Both are
// scaled by their object's scale.
//
// With autoConfigureConnectedAnchor (on unless set) the connected anchor is computed whenever the joint is
// built, so that it lies where the anchor is at that moment; a value set meanwhile is replaced. Switch it off
// before setting the connected anchor yourself.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/Joint2D.h"

struct b2Vec2;

namespace engine {

class AnchoredJoint2D : public Joint2D {
  public:
    /// Throws ArgumentOutOfRangeException when not finite.
    Vector2 Anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    Vector2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    /// Registered as "Engine.AnchoredJoint2D" (abstract) with fields anchor, connectedAnchor,
    /// autoConfigureConnectedAnchor.
    friend void DescribeType(lang::TypeBuilder<AnchoredJoint2D>& t);

  protected:
    AnchoredJoint2D() = default;

    /// The two anchors in their bodies' frames (the other in the world when there is no connected body),
    /// after filling in the automatic connected anchor.
    void ResolveAnchors(Rigidbody2D& ownBody, Rigidbody2D* connected, b2Vec2& ownLocal, b2Vec2& otherLocal);

  private:
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
};

}  // namespace engine

/*
 * Stores a joint's two anchors and turns them into body-frame points each time a joint is built.
 * The setters only store a value and call MarkChanged; a derived class's CreateJoint then passes
 * its joint definition to ResolveAnchors, which scales both anchors and, in automatic mode,
 * overwrites the connected one.
 */
#include "platform/engine/physics/AnchoredJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Runs before the setters store anything, so a throw leaves the old anchor in place.
void CheckFinite(Vector2 v, const char* name) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
        throw lang::ArgumentOutOfRangeException(name, "AnchoredJoint2D: the anchor must be finite.");
}

Vector2 ScaleOf(Rigidbody2D& body) {
    Vector3 s = body.GetTransform()->LossyScale();
    return {s.x, s.y};
}

}  // namespace

void DescribeType(lang::TypeBuilder<AnchoredJoint2D>& t) {
    t.Named("Engine.AnchoredJoint2D")
        .Base<Joint2D>()
        .Field("anchor", &AnchoredJoint2D::anchor_)
        .Field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_)
        .Field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor_);
}

void AnchoredJoint2D::SetAnchor(Vector2 anchor) {
    CheckFinite(anchor, "anchor");
    anchor_ = anchor;
    MarkChanged();
}

void AnchoredJoint2D::SetConnectedAnchor(Vector2 anchor) {
    CheckFinite(anchor, "connectedAnchor");
    connectedAnchor_ = anchor;
    MarkChanged();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    if (automatic == autoConfigureConnectedAnchor_) return;
    autoConfigureConnectedAnchor_ = automatic;
    MarkChanged();
}

void AnchoredJoint2D::ResolveAnchors(Rigidbody2D& ownBody, Rigidbody2D* connected, b2Vec2& ownLocal,
                                     b2Vec2& otherLocal) {
    Vector2 s = ScaleOf(ownBody);
    ownLocal.Set(anchor_.x * s.x, anchor_.y * s.y);
    // With no connected body the connected anchor is a world point, so a scale of 1 passes it
    // through unchanged.
    Vector2 cs = connected ? ScaleOf(*connected) : Vector2(1.0f, 1.0f);
    if (autoConfigureConnectedAnchor_) {
        b2Vec2 world = BodyOf(ownBody)->GetWorldPoint(ownLocal);
        // Own anchor (1, 0) at scale 2 on an unturned body at (3, 0) gives world (5, 0). For an
        // unturned connected body at (1, 0) with scale 4, local x is 4 and the stored anchor x is
        // 1.
        if (connected) {
            b2Vec2 local = BodyOf(*connected)->GetLocalPoint(world);
            // An axis scaled to 0 can't be divided back, so it stores 0.
            connectedAnchor_ = {cs.x != 0.0f ? local.x / cs.x : 0.0f, cs.y != 0.0f ? local.y / cs.y : 0.0f};
        } else {
            connectedAnchor_ = {world.x, world.y};
        }
    }
    otherLocal.Set(connectedAnchor_.x * cs.x, connectedAnchor_.y * cs.y);
}

}  // namespace engine

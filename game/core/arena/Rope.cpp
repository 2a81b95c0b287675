/*
 * Builds a chain of jointed links between the hook and a figure and keeps a line drawn along it.
 * While the figure hangs, CurvedLineRenderer reads ropeSegments_; once it leaves,
 * isFakeRopeGenerated_ makes FixedUpdate draw a straight line from hook to figure instead.
 * GenerateRope needs Awake to have run and the figure to be initialised.
 */
#include "game/core/arena/Rope.h"

#include "game/core/arena/CurvedLineRenderer.h"
#include "game/core/arena/RopeSegment.h"
#include "game/core/arena/Tumblet.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/HingeJoint2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/resources/Template.h"

namespace game {

void Rope::Awake() {
    lineRenderer_ = GetComponent<engine::LineRenderer>();
    curvedLineRenderer_ = GetComponent<CurvedLineRenderer>();
    // Made once here, unlike figureLeaving_, which GenerateRope renews for each rope.
    figureDestroyed_ = Tumblet::OnTumbletDestroy.Subscribe(lang::Delegate<void()>(this, &Rope::DestroyRope));
}

void Rope::GenerateRope(Tumblet* target) {
    // A rope left from a figure that was removed without its event (a new level came first) goes now.
    if (!ropeSegments_.empty()) DestroyRope();
    isFakeRopeGenerated_ = false;
    tumblet_ = target;
    GetTransform()->SetLocalPosition(engine::Vector3::zero);
    engine::Rigidbody2D* top = hook.Get();
    if (!target || !top || !ropeSegmentTemplate || segmentsNumber <= 0) return;
    if (auto* hinge = top->GetComponent<engine::HingeJoint2D>()) {
        // Automatic anchoring goes off first, or it could replace the anchor assigned next.
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedAnchor(top->Position());
    }
    // The length runs to the figure's rest place, not to where it is now: a distance of 5 with 10
    // segments offsets each link by -0.5.
    float d = engine::Vector3::Distance(target->Place(), top->GetTransform()->Position());
    engine::Rigidbody2D* previous = top;
    engine::Vector3 start = target->GetTransform()->Position();
    for (int i = 0; i < segmentsNumber; ++i) {
        engine::GameObject* object =
            engine::Object::Instantiate(ropeSegmentTemplate.get(), start, engine::Quaternion::identity);
        if (!object) return;
        object->GetTransform()->SetParent(GetTransform(), true);
        auto* link = object->GetComponent<RopeSegment>();
        ropeSegments_.emplace_back(link);
        if (link) link->Init(previous, {0.0f, -d / static_cast<float>(segmentsNumber)});
        if (i < segmentsNumber - 1) {
            if (auto* body = object->GetComponent<engine::Rigidbody2D>()) previous = body;
        } else {
            target->ConnectRopeEnd(object->GetComponent<engine::Rigidbody2D>());
            // The last link is entered twice, so 10 segments give a list of 11 entries, and the
            // curve derives its steps from that size.
            ropeSegments_.emplace_back(link);
        }
    }
    if (CurvedLineRenderer* curve = curvedLineRenderer_.Get())
        curve->StartRendering(lineRenderer_.Get(), &ropeSegments_);
    figureLeaving_ = Tumblet::OnTumbletLeaveTween.Subscribe(lang::Delegate<void()>(this, &Rope::Leave));
}

void Rope::DestroyRope() {
    for (const auto& link : ropeSegments_)
        if (RopeSegment* segment = link.Get()) engine::Object::Destroy(segment->GetGameObject());
    // An empty list also ends the curve's coroutine, but only at its next frame; the line is
    // emptied here at once.
    ropeSegments_.clear();
    if (engine::LineRenderer* line = lineRenderer_.Get()) line->SetPositionCount(0);
    isFakeRopeGenerated_ = false;
}

// The curve has to stop, since it would overwrite the straight line every frame. The links
// themselves stay until DestroyRope, and dropping the subscription makes this run once per rope.
void Rope::Leave() {
    if (CurvedLineRenderer* curve = curvedLineRenderer_.Get()) curve->StopRendering();
    isFakeRopeGenerated_ = true;
    figureLeaving_.Reset();
}

void Rope::FixedUpdate() {
    if (!isFakeRopeGenerated_) return;
    engine::LineRenderer* line = lineRenderer_.Get();
    engine::Rigidbody2D* top = hook.Get();
    Tumblet* figure = tumblet_.Get();
    if (!line || !top || !figure) return;
    line->SetPositions({top->GetTransform()->Position(), figure->GetTransform()->Position()});
}

void DescribeType(lang::TypeBuilder<Rope>& t) {
    t.Named("Game.Rope")
        .Base<engine::Behaviour>()
        .Field("hook", &Rope::hook)
        .Field("ropeSegmentTemplate", &Rope::ropeSegmentTemplate)
        .Field("segmentsNumber", &Rope::segmentsNumber);
}

}  // namespace game

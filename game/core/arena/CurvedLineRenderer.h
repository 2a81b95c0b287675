#pragma once
// Draws the rope as one smooth line through its links: every frame two keyed curves (x and y against the
// link's number) with smoothed tangents are sampled `points` / (links - 1) times between neighbouring links.
// It reads the rope's own link list, so it ends in the first frame after the rope emptied it. Main thread.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class LineRenderer;
}

namespace game {

class RopeSegment;

class CurvedLineRenderer : public engine::Behaviour {
  public:
    /// The budget of drawn points for the whole line.
    int points = 100;

    /// Draws `ropeSegments` (kept by reference: the rope's own list) into `lineRenderer` every frame.
    void StartRendering(engine::LineRenderer* lineRenderer,
                        const std::vector<engine::Ref<RopeSegment>>* ropeSegments);
    void StopRendering();
    bool IsRendering() const { return renderingRoutine_.IsRunning(); }
    /// Drawn steps from one link to the next.
    int SegmentsBetweenTwoPoints() const { return segmentsBetweenTwoPoints_; }
    /// Samples the line once from the links' positions now (the routine calls it every frame).
    void Sample();

  private:
    engine::Routine Render();

    engine::Ref<engine::LineRenderer> line_;
    const std::vector<engine::Ref<RopeSegment>>* linePoints_ = nullptr;
    std::vector<engine::Vector3> linePositions_;
    int segmentsBetweenTwoPoints_ = 0;
    std::vector<engine::Vector3> lineSegments_;
    engine::RoutineHandle renderingRoutine_;
};

/// "Game.CurvedLineRenderer": points.
void DescribeType(lang::TypeBuilder<CurvedLineRenderer>& t);

}  // namespace game

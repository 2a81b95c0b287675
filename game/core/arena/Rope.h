#pragma once
// The rope the figure hangs from: a chain of hinged links from the hook's body down to the figure, drawn as
// one smooth line; while the figure rises out after a lost level it is a straight line from the hook to the
// figure, updated every physics step. The arena builds a new rope for every figure; the broken figure's
// removal and the arena's loss remove it. Main thread.

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class LineRenderer;
class Rigidbody2D;
class Template;
}  // namespace engine

namespace game {

class CurvedLineRenderer;
class RopeSegment;
class Tumblet;

class Rope : public engine::Behaviour {
  public:
    /// The fixed top of the rope; carries its own hinge joint.
    engine::Ref<engine::Rigidbody2D> hook;
    std::shared_ptr<engine::Template> ropeSegmentTemplate;
    int segmentsNumber = 10;

    /// Builds the chain from the hook to the figure's rest place and ties the figure to its last link.
    void GenerateRope(Tumblet* target);
    /// Removes every link and the line.
    void DestroyRope();
    /// The straight line from now on (the figure rises).
    void Leave();

    /// The links from the hook down, then the last link once more (the drawn line ends on it twice).
    const std::vector<engine::Ref<RopeSegment>>& RopeSegments() const { return ropeSegments_; }
    bool IsFakeRopeGenerated() const { return isFakeRopeGenerated_; }

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    engine::Ref<engine::LineRenderer> lineRenderer_;
    engine::Ref<CurvedLineRenderer> curvedLineRenderer_;
    engine::Ref<Tumblet> tumblet_;
    std::vector<engine::Ref<RopeSegment>> ropeSegments_;
    bool isFakeRopeGenerated_ = false;
    lang::Subscription figureDestroyed_;
    lang::Subscription figureLeaving_;
};

/// "Game.Rope": hook, ropeSegmentTemplate, segmentsNumber.
void DescribeType(lang::TypeBuilder<Rope>& t);

}  // namespace game

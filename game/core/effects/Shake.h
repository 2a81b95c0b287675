#pragma once
// Shakes a transform (the main camera) for a while: each frame it stands at a random point of a circle of
// `magnitude` times the curve's value around where it stood, and at the end it is back there. It runs on the
// per-frame hub, so the caller's object may go meanwhile; the caller keeps the Shake only to stop it.
// Main thread.

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class Shake : public std::enable_shared_from_this<Shake> {
  public:
    static constexpr float DOUBLE_PI = 6.2831855f;

    /// Starts a shake of `transform` (nothing moves for a null one). Needs the per-frame hub.
    static std::shared_ptr<Shake> Play(engine::Transform* transform, float duration, float magnitude,
                                       const engine::AnimationCurve& curve);
    /// Ends it and puts the transform back at its start position; nothing once it has ended.
    void Stop();
    bool IsRunning() const { return routine_.IsRunning(); }
    /// A random point of the unit circle, z 0.
    static engine::Vector3 RandomUnitCircle();

  private:
    static engine::Routine Run(std::shared_ptr<Shake> self, float duration, float magnitude,
                               engine::AnimationCurve curve);

    engine::RoutineHandle routine_;
    engine::Ref<engine::Transform> shakeObjectTransform_;
    engine::Vector3 shakeObjectStartPosition_;
};

}  // namespace game

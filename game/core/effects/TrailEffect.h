#pragma once
// A pooled trail that a shell drags behind it (the shell moves it every frame). When the shell ends, the
// trail stays for `delayAfterShellDestroy` seconds, so it fades out behind a shell already gone, and then
// goes back to its pool. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class TrailEffect : public engine::Behaviour {
  public:
    engine::Ref<engine::TrailRenderer> trail;
    float delayAfterShellDestroy = 0.3f;

    TrailEffect();
    /// Clears the trail and colours it with the gradient.
    void Init(const engine::Gradient& gradient);
    /// Starts the routine "ReturnToPool".
    void DisableAfterDelay();
    engine::Routine ReturnToPool();
};

/// "Game.TrailEffect": trail, delayAfterShellDestroy.
void DescribeType(lang::TypeBuilder<TrailEffect>& t);

}  // namespace game

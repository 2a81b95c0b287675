#pragma once
// One pooled flying sprite of an AnnouncerPlayer series: it takes its sprite, flies from its start to its
// finish, grows and fades as the curves it is given say, and goes back to its pool after its life time.
// Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine
namespace sdk {
class Tween;
}

namespace game {

class Announcer : public engine::Behaviour {
  public:
    /// Opaque white at scale one with the sprite; with a move curve it flies from `startPosition` to
    /// `finishPosition` (world) over `lifeTime`, with a scale curve it grows from zero to one, with an alpha
    /// curve it fades out, each eased by its curve; after `lifeTime` scaled seconds it goes back to its pool.
    /// Without a move curve it stays where the pool put it.
    void Init(std::shared_ptr<engine::Sprite> sprite, const engine::Vector3& startPosition,
              const engine::Vector3& finishPosition, const std::optional<engine::AnimationCurve>& moveCurve,
              const std::optional<engine::AnimationCurve>& scaleCurve,
              const std::optional<engine::AnimationCurve>& alphaCurve, float lifeTime);
    engine::SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer_.Get(); }

  protected:
    void Awake() override;

  private:
    engine::Routine Hide(float lifeTime);
    void KillTweens();

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    std::vector<std::shared_ptr<sdk::Tween>> tweens_;
};

/// "Game.Announcer".
void DescribeType(lang::TypeBuilder<Announcer>& t);

}  // namespace game

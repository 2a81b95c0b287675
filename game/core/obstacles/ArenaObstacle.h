#pragma once
// A bar of the level: `width` wide and 0.64 high, standing still or moving back and forth between where it
// starts and `end`, one leg at a time after its delays; with `canStop` it pauses once per leg somewhere
// between 20% and 80% of the way. With `isSlowerSpeedShooter`, a bar whose full cycle is close to the
// shooter's walk period (within the level table's `factorAround`) moves more slowly, by 1 / (1 -
// `factorSlower`), so the two do not stay in step. Its health comes from the level table. Main thread.

#include <memory>

#include "game/core/obstacles/Obstacle.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace sdk {
class Sequence;
class Tweener;
}  // namespace sdk

namespace game {

class ArenaObstacle : public Obstacle {
  public:
    static constexpr float height = 0.64f;
    static constexpr float RANDOM_OFFSET = 0.2f;

    bool canMove = false;
    /// The far end of the movement.
    engine::Ref<engine::Transform> end;
    float width = 1.0f;
    /// Seconds per leg.
    float moveDuration = 1.0f;
    /// Seconds before the leg toward the end, and before the leg back.
    float delayStart = 0.0f;
    float delayFinish = 0.0f;
    bool isSlowerSpeedShooter = false;
    bool canStop = false;
    float stopDuration = 0.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    /// The leg duration for a bar of `moveDuration` against the shooter's walk period: slowed when the full
    /// cycle is within `factorAround` of the period.
    static float AdjustedDuration(float moveDuration, float delayStart, float delayFinish,
                                  float shooterPeriod, float factorAround, float factorSlower);

    engine::Vector3 StartPosition() const { return startPosition_; }
    engine::Vector3 EndPosition() const { return endPosition_; }
    bool Forward() const { return forward_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    float CalcDuration() const;
    void Move();

    engine::Vector3 startPosition_;
    engine::Vector3 endPosition_;
    std::shared_ptr<sdk::Sequence> sequence_;
    bool forward_ = true;
    float delay_ = 0.0f;
};

/// "Game.ArenaObstacle": the fields above, after the base's.
void DescribeType(lang::TypeBuilder<ArenaObstacle>& t);

}  // namespace game

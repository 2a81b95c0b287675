#pragma once
// An obstacle that circles the figure: every frame it stands `circleRadius` from the figure at its angle,
// which runs clockwise from the top at `rotateSpeed` radians a second, turned with it. Shells pass through it
// until it has fully appeared: only then does it get its collider and show its trail. Its health comes from
// the level table. Main thread.

#include "game/core/obstacles/Obstacle.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game {

class TumbletObstacle : public Obstacle {
  public:
    /// Degrees from the top of the figure, clockwise.
    float startPosAngle = 0.0f;
    float circleRadius = 1.0f;
    /// Radians per second.
    float rotateSpeed = 1.0f;
    /// Shown once it has appeared.
    engine::Ref<engine::TrailRenderer> trai;
    /// The figure it circles; the arena sets it when it creates the group.
    engine::Ref<engine::Transform> target;

    void Init(engine::Transform* tumbletTransform) { target = tumbletTransform; }
    /// Radians.
    float Angle() const { return angle_; }

  protected:
    void Awake() override;
    void Update() override;
    void TweenScaleCallback() override;

  private:
    float angle_ = 0.0f;
};

/// "Game.TumbletObstacle": startPosAngle, circleRadius, rotateSpeed, trai, after the base's.
void DescribeType(lang::TypeBuilder<TumbletObstacle>& t);

}  // namespace game

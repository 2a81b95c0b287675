#pragma once
// An obstacle that circles the figure it is given. Main thread.

#include "game/core/obstacles/Obstacle.h"
#include "platform/engine/core/Transform.h"

namespace game {

class TumbletObstacle : public Obstacle {
  public:
    /// The figure it circles; the arena sets it when it creates the group.
    engine::Ref<engine::Transform> target;

    void Init(engine::Transform* tumbletTransform) { target = tumbletTransform; }
};

/// "Game.TumbletObstacle".
void DescribeType(lang::TypeBuilder<TumbletObstacle>& t);

}  // namespace game

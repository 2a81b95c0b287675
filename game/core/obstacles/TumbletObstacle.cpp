#include "game/core/obstacles/TumbletObstacle.h"

#include "platform/engine/core/Transform.h"

namespace game {

void DescribeType(lang::TypeBuilder<TumbletObstacle>& t) {
    t.Named("Game.TumbletObstacle").Base<Obstacle>();
}

}  // namespace game

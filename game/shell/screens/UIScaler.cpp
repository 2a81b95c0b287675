/*
 * Turns the main camera's aspect into a linear scale: k 0.5 and b 0.2 at aspect 2 give 1.2.
 */
#include "game/shell/screens/UIScaler.h"

#include "platform/engine/render/Camera.h"

namespace game {

float UIScaler::Scale() const {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? k * camera->Aspect() + b : b;
}

void DescribeType(lang::TypeBuilder<UIScaler>& t) {
    t.Named("Game.UIScaler").Base<engine::Behaviour>().Field("k", &UIScaler::k).Field("b", &UIScaler::b);
}

}  // namespace game

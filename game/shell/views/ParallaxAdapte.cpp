/*
 * Moves background objects to the main camera's vertical edges on Awake, using the orthographic
 * size as the edge's distance from world y 0. Without a main camera they stay where they are.
 */
#include "game/shell/views/ParallaxAdapte.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"

namespace game {
namespace {

void PlaceAtY(engine::Transform* transform, float y) {
    engine::Vector3 p = transform->Position();
    transform->SetPosition({p.x, y, p.z});
}

}  // namespace

void ParallaxAdapteBottom::Awake() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // With maxTopValue -6, size 10 gives -10, while size 5 gives -5, which lies above the limit
    // and becomes -6.
    float y = -camera->OrthographicSize();
    if (y > maxTopValue) y = maxTopValue;
    PlaceAtY(GetTransform(), y);
}

void ParallaxAdapteTop::Awake() {
    if (engine::Camera* camera = engine::Camera::Main()) PlaceAtY(GetTransform(), camera->OrthographicSize());
}

void DescribeType(lang::TypeBuilder<ParallaxAdapteBottom>& t) {
    t.Named("Game.ParallaxAdapteBottom")
        .Base<engine::Behaviour>()
        .Field("maxTopValue", &ParallaxAdapteBottom::maxTopValue);
}

void DescribeType(lang::TypeBuilder<ParallaxAdapteTop>& t) {
    t.Named("Game.ParallaxAdapteTop").Base<engine::Behaviour>();
}

}  // namespace game

/*
 * Slides the background layers sideways each frame by the shared walk offset, and switches the
 * negative-offset ones on or off when the component is enabled.
 */
#include "game/shell/views/ParallaxBack.h"

#include "game/core/shooter/ShooterLegs.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace game {

bool ParallaxBack::ShouldShow = true;

void ParallaxBack::UpdateParallax() {
    // Runs on enable, not per frame, so a change of ShouldShow needs another call to take effect.
    for (Layer& layer : layers)
        if (layer.Offset < 0.0f && layer.Body) layer.Body->GetGameObject()->SetActive(ShouldShow);
}

void ParallaxBack::Update() {
    float walk = ShooterLegs::Offset;
    for (Layer& layer : layers) {
        engine::Transform* body = layer.Body.Get();
        if (!body) continue;
        engine::Vector3 p = body->LocalPosition();
        // A walk of -0.5 with Offset 2 puts x at -1; y and z keep their values.
        body->SetLocalPosition({walk * layer.Offset, p.y, p.z});
    }
}

void DescribeType(lang::TypeBuilder<ParallaxBack::Layer>& t) {
    t.Named("Game.ParallaxBack+Layer")
        .Field("Offset", &ParallaxBack::Layer::Offset)
        .Field("Body", &ParallaxBack::Layer::Body);
}

void DescribeType(lang::TypeBuilder<ParallaxBack>& t) {
    t.Named("Game.ParallaxBack").Base<engine::Behaviour>().Field("layers", &ParallaxBack::layers);
}

}  // namespace game

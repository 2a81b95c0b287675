/*
 * Turns each live particle into one coloured quad of the canvas mesh. Awake finds the particle
 * system on the same object, and OnPopulateMesh reads its current particles, sizes and colours.
 */
#include "game/shell/menu/UIParticles.h"

#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/VertexHelper.h"

namespace game {

void UIParticles::Awake() {
    engine::Graphic::Awake();
    system_ = GetComponent<engine::ParticleSystem>();
}

void UIParticles::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::ParticleSystem* system = system_.Get();
    if (!system || system->ParticleCount() == 0) return;
    const auto& sprite = system->GetSprite();
    // Without a sprite the quad spans the full texture range.
    const engine::Rect uv = sprite ? sprite->UvRect() : engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    vh.UseTexture(sprite ? sprite->Texture() : nullptr);
    const engine::Color tint = DrawColor();
    for (const engine::ParticleSystem::Particle& p : system->Particles()) {
        // Corners lie half a size from the centre: size 20 at (100, 50) spans (90, 40) to (110,
        // 60). Particle depth and rotation are not used.
        const float h = system->CurrentSize(p) * 0.5f;
        const engine::Vector2 c(p.position.x, p.position.y);
        const engine::Vector2 corners[4] = {
            {c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
        vh.AddQuad(corners, uv, engine::Color32(engine::Color(system->CurrentColor(p)) * tint));
    }
}

void DescribeType(lang::TypeBuilder<UIParticles>& t) {
    t.Named("Game.UIParticles").Base<engine::Graphic>();
}

}  // namespace game

/*
 * Builds a new material on each call, names it and gives it the atlas texture when there is one;
 * an empty shader name selects the engine's default.
 */
#include "legacy_ui/sprites/AtlasMaterial.h"

#include "platform/engine/render/Sprites.h"

namespace legacy_ui::detail {

std::shared_ptr<engine::Material> MakeAtlasMaterial(const std::string& texturePath, const std::string& shader,
                                                    const std::string& name) {
    auto material =
        std::make_shared<engine::Material>(shader.empty() ? engine::Material::kDefaultShader : shader);
    material->name = name;
    if (texturePath.empty()) return material;
    // A failed load still returns the material, just without a texture, so callers need no null
    // check.
    if (std::shared_ptr<engine::Sprite> atlas = engine::Sprites::Load(texturePath))
        material->SetMainTexture(atlas->Texture());
    return material;
}

}  // namespace legacy_ui::detail

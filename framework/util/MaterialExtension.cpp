/*
 * Reads and writes a material's light-map texture through the same choice of property, so a
 * texture set here is the one read back.
 */
#include "framework/util/MaterialExtension.h"

#include "platform/engine/render/Material.h"

namespace framework {

bool MaterialExtension::IsAOMaterial(const engine::Material& mat) {
    return mat.HasProperty(AO_KEY);
}

std::shared_ptr<engine::Texture2D> MaterialExtension::GetLightmapTexture(const engine::Material& mat) {
    // The choice rests on the property being present, not on a texture being assigned to it.
    if (mat.HasProperty(LIGHTMAP_KEY)) return mat.GetTexture(LIGHTMAP_KEY);
    if (mat.HasProperty(AO_KEY)) return mat.GetTexture(AO_KEY);
    return nullptr;
}

void MaterialExtension::SetLightmapTexture(engine::Material& mat,
                                           std::shared_ptr<engine::Texture2D> texture) {
    if (mat.HasProperty(LIGHTMAP_KEY))
        mat.SetTexture(LIGHTMAP_KEY, std::move(texture));
    else if (mat.HasProperty(AO_KEY))
        mat.SetTexture(AO_KEY, std::move(texture));
}

}  // namespace framework

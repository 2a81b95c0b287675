#pragma once
// The light-map texture of a material: the "_Lightmap" property, or "_AO" (an ambient-occlusion map) for
// materials that carry that one instead. Stateless; any thread that owns the material.

#include <memory>

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace framework {

class MaterialExtension {
  public:
    static constexpr const char* LIGHTMAP_KEY = "_Lightmap";
    static constexpr const char* AO_KEY = "_AO";

    /// The material has the property "_AO".
    static bool IsAOMaterial(const engine::Material& mat);
    /// The texture of "_Lightmap" when the material has that property, else of "_AO" when it has that one,
    /// else null.
    static std::shared_ptr<engine::Texture2D> GetLightmapTexture(const engine::Material& mat);
    /// Sets the texture of the first of the two properties the material has; nothing when it has neither.
    static void SetLightmapTexture(engine::Material& mat, std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace framework

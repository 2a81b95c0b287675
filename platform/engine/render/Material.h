#pragma once
// How a renderer draws: a shader name and named properties (floats, colours, textures with offset and
// scale), a plain record of data with typed accessors. Materials are shared between renderers;
// Renderer::GetMaterial() gives a renderer its own copy.
//
// The drawing every shader name gets here: the texture (the sprite's, or the material's "_MainTex" for
// meshes, lines, trails and particles) at uv × its scale + its offset, times the vertex colour, times the
// colour properties "_Color" and "_TintColor" where they are set. Two shaders also change the texels first
// (Shade): kGrayscaleShader shows each texel's luminance (locked items), kShadowShader maps the luminance
// onto a palette of three colours, dark through middle to light (the helper shooters' shadow look). Other
// properties are kept for the code that reads them back.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

class Material {
  public:
    static constexpr const char* kDefaultShader = "Sprites/Default";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kTintColor = "_TintColor";
    static constexpr const char* kGrayscaleShader = "Sprites/Grayscale";
    static constexpr const char* kShadowShader = "Sprites/Shadow";
    /// The shadow palette: luminance 0 takes the dark colour, 0.5 the middle one, 1 the light one (each
    /// opaque black unless set).
    static constexpr const char* kShadowColorDark = "_ShadowColorDark";
    static constexpr const char* kShadowColorMiddle = "_ShadowColorMiddle";
    static constexpr const char* kShadowColorLight = "_ShadowColorLight";

    explicit Material(std::string shaderName = kDefaultShader) : shader(std::move(shaderName)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    bool HasProperty(const std::string& property) const;

    /// 0 when not set.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    /// Opaque white when not set.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value) { colors[property] = value; }
    /// "_Color".
    Color GetColor() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }

    /// Null when not set.
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
        textures[property] = std::move(texture);
    }
    std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTexture, std::move(texture)); }
    /// (0, 0) and (1, 1) when not set.
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset) { textureOffsets[property] = offset; }
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 scale) { textureScales[property] = scale; }
    Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }

    /// Copies every property of `other` (not its shader or name).
    void CopyPropertiesFromMaterial(const Material& other);

    /// "_Color" × "_TintColor", each opaque white when unset: what this material multiplies colours by.
    Color Tint() const;
    /// `texture` as this material's shader shows its texels: the texture itself, or for the grayscale and
    /// shadow shaders a recoloured copy of the same size (alpha kept), made once per texture version and
    /// palette. Null stays null.
    std::shared_ptr<const Texture2D> Shade(const std::shared_ptr<const Texture2D>& texture) const;

    // Data, by the names material files use.
    std::string name;
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
    std::map<std::string, Vector2> textureOffsets;
    std::map<std::string, Vector2> textureScales;

  private:
    struct Shaded {
        std::weak_ptr<const Texture2D> source;
        uint64_t sourceId = 0;
        uint32_t sourceVersion = 0;
        std::string shader;
        Color palette[3];
        std::shared_ptr<const Texture2D> texture;
    };
    mutable std::vector<Shaded> shaded_;  ///< the last recoloured textures, newest last
};

/// "Engine.Material": name, shader, floats, colors, textures, textureOffsets, textureScales.
void DescribeType(lang::TypeBuilder<Material>& t);

}  // namespace engine

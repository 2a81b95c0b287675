#include "platform/engine/render/Material.h"

#include "platform/lang/Type.h"

namespace engine {

bool Material::HasProperty(const std::string& property) const {
    return floats.count(property) || colors.count(property) || textures.count(property) ||
           textureOffsets.count(property) || textureScales.count(property);
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors.find(property);
    return it == colors.end() ? Color::white : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = textureOffsets.find(property);
    return it == textureOffsets.end() ? Vector2::zero : it->second;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
    auto it = textureScales.find(property);
    return it == textureScales.end() ? Vector2::one : it->second;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    floats = other.floats;
    colors = other.colors;
    textures = other.textures;
    textureOffsets = other.textureOffsets;
    textureScales = other.textureScales;
}

Color Material::Tint() const {
    return GetColor(kColor) * GetColor(kTintColor);
}

void DescribeType(lang::TypeBuilder<Material>& t) {
    t.Named("Engine.Material")
        .Field("name", &Material::name)
        .Field("shader", &Material::shader)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("textures", &Material::textures)
        .Field("textureOffsets", &Material::textureOffsets)
        .Field("textureScales", &Material::textureScales);
}

}  // namespace engine

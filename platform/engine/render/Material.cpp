/*
 * Answers lookups in the named property maps with neutral defaults, and bakes recoloured copies of
 * textures for the grayscale and shadow shaders. Shade reads the shader name and palette anew on
 * each call and compares them, with the texture's id and version, against a short list of earlier
 * results. Edits to the properties therefore need no invalidation. That list is mutable, so calls
 * to the const Shade on one material must not overlap between threads.
 */
#include "platform/engine/render/Material.h"

#include <algorithm>
#include <cmath>

#include "platform/lang/Type.h"

namespace engine {
namespace {

// Textures a material keeps recoloured at once (an atlas of several pages, a few sprites).
constexpr size_t kShadedKept = 8;

float Luminance(Color32 c) {
    return (0.299f * static_cast<float>(c.r) + 0.587f * static_cast<float>(c.g) +
            0.114f * static_cast<float>(c.b)) /
           255.0f;
}

// Clamping comes before the cast, so values past 0..1 saturate instead of wrapping; 0.5 gives
// 127.5 and rounds to 128.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// A texture set to null still counts, as its key is in the map, though GetTexture returns null for
// it just as for a missing one.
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

std::shared_ptr<const Texture2D> Material::Shade(const std::shared_ptr<const Texture2D>& texture) const {
    const bool gray = shader == kGrayscaleShader, shadow = shader == kShadowShader;
    if (!texture || (!gray && !shadow)) return texture;
    // Left black under grayscale, so changing the shadow colours does not cost a new grayscale
    // copy.
    Color palette[3] = {Color::black, Color::black, Color::black};
    if (shadow) {
        // GetColor would answer white for an unset name; the palette's default is black.
        auto colour = [this](const char* name) {
            auto it = colors.find(name);
            return it == colors.end() ? Color::black : it->second;
        };
        palette[0] = colour(kShadowColorDark);
        palette[1] = colour(kShadowColorMiddle);
        palette[2] = colour(kShadowColorLight);
    }
    auto same = [&](const Shaded& e) {
        return e.sourceId == texture->Id() && e.sourceVersion == texture->Version() && e.shader == shader &&
               std::equal(std::begin(palette), std::end(palette), std::begin(e.palette));
    };
    if (auto it = std::find_if(shaded_.begin(), shaded_.end(), same); it != shaded_.end()) return it->texture;
    // Entries whose source is gone leave first, so they do not push out live ones at the limit.
    // After that the oldest made goes, as a hit does not move its entry.
    std::erase_if(shaded_, [](const Shaded& e) { return e.source.expired(); });
    if (shaded_.size() >= kShadedKept) shaded_.erase(shaded_.begin());

    auto out = std::make_shared<Texture2D>(*texture);
    out->SetName(texture->Name() + (gray ? " (grayscale)" : " (shadow)"));
    for (Color32& c : out->TopDownPixels()) {
        float l = Luminance(c);
        if (gray) {
            uint8_t v = Channel(l);
            c = Color32(v, v, v, c.a);
            continue;
        }
        // Luminance 0.25 lands halfway from dark to middle, 0.75 halfway from middle to light;
        // both halves meet in the middle colour at 0.5.
        Color p = l < 0.5f ? Color::Lerp(palette[0], palette[1], l * 2.0f)
                           : Color::Lerp(palette[1], palette[2], l * 2.0f - 1.0f);
        // The palette's alpha scales the texel's: 0.5 over 128 gives 64.
        c = Color32(Channel(p.r), Channel(p.g), Channel(p.b),
                    Channel(p.a * static_cast<float>(c.a) / 255.0f));
    }
    out->Apply();
    Shaded entry;
    entry.source = texture;
    entry.sourceId = texture->Id();
    entry.sourceVersion = texture->Version();
    entry.shader = shader;
    std::copy(std::begin(palette), std::end(palette), std::begin(entry.palette));
    entry.texture = out;
    shaded_.push_back(std::move(entry));
    return out;
}

// The recoloured copies are not registered; Shade can make them again from these fields.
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

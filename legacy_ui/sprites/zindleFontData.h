#pragma once
// A toolkit bitmap font: glyphs by character code (a dense list, or a dictionary of codes and glyphs),
// kerning pairs and line metrics. Authored as a JSON asset (docs/ASSETS.md) and loaded by Resources.
// A character the font lacks is measured and drawn with the glyph of its fallback code.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "legacy_ui/sprites/IGlyphTable.h"
#include "legacy_ui/sprites/zindleFontChar.h"
#include "legacy_ui/sprites/zindleSpriteCollectionData.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace legacy_ui {

class zindleFontData : public engine::ScriptableObject, public IGlyphTable {
  public:
    static constexpr int32_t CURRENT_VERSION = 2;

    int32_t version = 0;
    float lineHeight = 0.0f;
    /// Glyphs indexed by character code.
    std::vector<zindleFontChar> chars;
    /// Parallel lists of character codes and their glyphs, used when useDictionary is set.
    std::vector<int32_t> charDictKeys;
    std::vector<zindleFontChar> charDictValues;
    bool useDictionary = false;
    bool isPacked = false;
    bool premultipliedAlpha = false;
    /// Added to every vertex of a text mesh built with this font.
    engine::Vector3 resultMeshCustomOffset;
    std::vector<zindleFontKerning> kerning;
    bool textureGradients = false;
    int32_t gradientCount = 0;
    engine::Vector2 texelSize;
    float invOrthoSize = 1.0f;
    float halfTargetHeight = 1.0f;
    /// Resource path of the glyph atlas (a PNG, or a shape described in JSON); empty: untextured.
    std::string texture;
    /// The sprite collection the glyphs were packed into, when they share one.
    std::shared_ptr<zindleSpriteCollectionData> spriteCollection;

    /// The material text meshes draw this font with, made on first use from `texture`.
    const std::shared_ptr<engine::Material>& MaterialInst() const;

    /// With useDictionary, from the dictionary (built on first use, a later duplicate key winning);
    /// otherwise chars[code] when the list is long enough, else chars[fallback]. Null when neither exists.
    /// The first call logs, once, a table with more codes than glyphs or without a glyph for code 0.
    const zindleFontChar* GetCharForIndex(int32_t code, int32_t fallback) const override;
    float KerningAmount(int32_t first, int32_t second) const override;
    float LineHeight() const override { return lineHeight; }
    int32_t Version() const override { return version; }
    engine::Vector2 TexelSize() const override { return texelSize; }
    bool TextureGradients() const override { return textureGradients; }
    int32_t GradientCount() const override { return gradientCount; }
    bool IsPacked() const override { return isPacked; }

  private:
    void CheckGlyphs() const;
    const zindleFontChar* FromDictionary(int32_t code) const;
    const zindleFontChar* FromList(int32_t code) const;

    /// code -> index into charDictValues.
    mutable std::optional<std::unordered_map<int32_t, size_t>> dictionary_;
    mutable std::shared_ptr<engine::Material> materialInst_;
    mutable bool glyphsChecked_ = false;
};

/// "LegacyUI.zindleFontData".
void DescribeType(lang::TypeBuilder<zindleFontData>& t);

}  // namespace legacy_ui

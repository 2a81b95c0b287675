#pragma once
// The settings of one toolkit text mesh and the formatting of its text. Formatting (FormatTextImpl) turns the
// text into what is laid out: localised (LocalisationManager::LocalizedStringOrSource), colour markup taken
// out (zindleColoredText), numbers shortened or grouped, then wrapped, cut with "..." or scaled to the
// limits (lineBreakScale). The result is kept until a setting that changes it calls ClearFormattedText.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "legacy_ui/sprites/IGlyphTable.h"
#include "legacy_ui/sprites/zindleColoredText.h"
#include "legacy_ui/sprites/zindleFontData.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/TextMesh.h"

namespace legacy_ui {

class zindleTextMeshData {
  public:
    /// What is done with a text wider than maxTextLength.
    enum class LineBreakMode : int32_t { ScaleDown = 0, LineBreak = 1, ThreeDots = 2, DoNothing = 3 };

    std::shared_ptr<zindleFontData> font;
    /// UTF-8; may be a localisation key.
    std::string text;
    /// The user scale.
    engine::Vector3 scale = engine::Vector3::one;
    /// Added to every glyph's advance, in font units.
    float spacing = 0.0f;
    /// Limits in scaled units; 0 or less means none.
    float maxTextLength = 0.0f;
    float maxTextHeight = 0.0f;
    LineBreakMode breakMode = LineBreakMode::ScaleDown;
    /// Percent of the line height added between lines.
    float lineSpacing = 0.0f;
    bool disableNumberGrouping = false;
    bool useShortNumbers = false;
    engine::Color color = engine::Color::white;
    engine::Color color2 = engine::Color::white;
    /// The default colour of colour markup.
    engine::Color colorS = engine::Color::white;
    bool useGradient = false;
    int32_t textureGradient = 0;
    /// Where the text sits around its origin.
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    int32_t renderLayer = 0;
    bool kerning = false;
    /// Glyph slots to allocate at least.
    int32_t prewarmedCharactersCount = 0;
    bool shouldScaleInCellSize = false;
    /// Written by formatting: the extra scale that fits the text to its limits.
    engine::Vector3 lineBreakScale = engine::Vector3::one;
    /// The glyph table laid out against instead of `font` (a font's run-time instance); unset: `font`.
    std::shared_ptr<const IGlyphTable> fontInstance;

    /// fontInstance, else font; null without either.
    const IGlyphTable* FontInst() const;
    /// The spacing, doubled on a high-density display.
    float Spacing() const;
    const engine::Vector3& UserScale() const { return scale; }
    /// Clears the formatted text only when the scale moves by a squared distance of 1e-10 or more.
    void SetUserScale(const engine::Vector3& value);
    /// Font line height x scale.y x lineBreakScale.y; 0 without a font.
    float ActualLineHeight() const;
    /// max(the glyphs of the formatted text (line feeds take none), prewarmedCharactersCount).
    int32_t RequiredCharactersCount();

    /// The formatted text, formatted now when there is none.
    const zindleColoredText& FormattedText();
    void ClearFormattedText() { formattedTextCache_.reset(); }
    /// Formats `text` with the settings of `data` (writing its lineBreakScale).
    static zindleColoredText FormatTextImpl(const std::string& text, zindleTextMeshData& data);

    /// The box a string would fill (markup taken out with white as the default colour), without formatting
    /// it: centred as the anchor puts it, size (width, height, 0).
    engine::Bounds GetEstimatedMeshBoundsForString(const std::string& value) const;
    /// The same for the formatted text.
    engine::Bounds EstimatedMeshBounds();

  private:
    engine::Bounds BoundsOf(const zindleColoredText& coloured) const;
    static void ConvertString(zindleColoredText& coloured, zindleTextMeshData& data);

    std::optional<zindleColoredText> formattedTextCache_;
};

/// "LegacyUI.zindleTextMeshData+LineBreakMode", "LegacyUI.zindleTextMeshData" (the authored settings).
void DescribeType(lang::TypeBuilder<zindleTextMeshData::LineBreakMode>& t);
void DescribeType(lang::TypeBuilder<zindleTextMeshData>& t);

}  // namespace legacy_ui

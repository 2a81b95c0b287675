#pragma once
// Text in the world, drawn in one font (the default unless set) and one colour (times the material's
// colours). A line's em size is fontSize × characterSize / 100 world units, so fontSize 50 at
// characterSize 1 stands half a unit tall, as a sprite of 100 pixels per unit would. "\n" breaks lines;
// lines are aligned left, centred or right within the block, and the block sits on the object's origin at
// its anchor. Glyphs are rasterised at the size the camera shows them, so text stays sharp at any scale.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
  public:
    TextMesh() = default;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    /// 32 unless set.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    /// Multiplies the distance between lines.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    /// Null: Font::Default().
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    std::shared_ptr<Font> GetFont() const { return font_ ? font_ : Font::Default(); }

    /// The block's local rectangle in world units (before the object's scale and turn).
    Rect LocalRect() const;
    Bounds GetBounds() const override;

  protected:
    void Submit(const DrawContext& context) override;

  private:
    friend void DescribeType(lang::TypeBuilder<TextMesh>& t);
    float EmSize() const { return static_cast<float>(fontSize_) * characterSize_ / 100.0f; }

    std::string text_;
    Color color_ = Color::white;
    int fontSize_ = 32;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Center;
    FontStyle fontStyle_ = FontStyle::Normal;
    std::shared_ptr<Font> font_;

    // The lines as last laid out, reused while the text, its raster size and its layout settings stay.
    struct Run {
        std::shared_ptr<const Texture2D> texture;
        float left = 0.0f;  ///< raster pixels from the origin
        float top = 0.0f;
    };
    struct LaidOut {
        std::string text;
        int pixels = 0;
        const Font* font = nullptr;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 0.0f;
        TextAnchor anchor = TextAnchor::MiddleCenter;
        TextAlignment alignment = TextAlignment::Center;
        std::vector<Run> runs;
        Rect block;  ///< raster pixels around the origin
    };
    /// laidOut_ for this raster size, laid out again only when something it depends on changed.
    const LaidOut& LayOut(Font& font, int pixels);
    LaidOut laidOut_;
};

/// "Engine.TextMesh": text, color, fontSize, characterSize, lineSpacing, anchor, alignment, fontStyle.
void DescribeType(lang::TypeBuilder<TextMesh>& t);
void DescribeType(lang::TypeBuilder<TextAnchor>& t);
void DescribeType(lang::TypeBuilder<TextAlignment>& t);

}  // namespace engine

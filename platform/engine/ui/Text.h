#pragma once
// Text on a canvas in the engine's font, laid out in its rectangle: the graphic's colour, fontSize in canvas
// units, lines aligned by `alignment`, words wrapped at the rectangle's width (horizontalOverflow Wrap) and
// lines that do not fit its height left out (verticalOverflow Truncate). With supportRichText the markup of
// RichText.h applies: colours, sizes, bold, italic, <br> and inline sprites <sprite=N> taken from the
// text's sprite list (an index outside the list draws nothing), each one font size tall. With
// resizeTextForBestFit the largest whole size from resizeTextMinSize to resizeTextMaxSize that fits the
// rectangle is used (sizes in tags scale with it). Glyphs are rasterised at the size the screen shows them.
// For layouts it prefers the width of its longest unwrapped line and the height of its text wrapped at its
// current width.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/Font.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ILayoutElement.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
  public:
    Text() = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// 14 unless set.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    /// UpperLeft unless set.
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool SupportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool on) { supportRichText_ = on; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    bool ResizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool on) { resizeTextForBestFit_ = on; }
    int ResizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int size) { resizeTextMinSize_ = size; }
    int ResizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int size) { resizeTextMaxSize_ = size; }
    /// The pictures of <sprite=N>, by index.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites) { sprites_ = std::move(sprites); }
    /// Null: Font::Default().
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    std::shared_ptr<Font> GetFont() const;

    /// The font size the text is laid out at now (the best fit when that is on).
    int LaidOutFontSize() const;
    /// The block's size in canvas units as laid out now.
    Vector2 LaidOutSize() const;

    void SetAllDirty() override { hasDrawn_ = hasWide_ = hasTall_ = false; }

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    friend void DescribeType(lang::TypeBuilder<Text>& t);

    struct Run {
        std::shared_ptr<const Texture2D> texture;
        Rect rect;  ///< local units
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
        Color32 color;
    };
    struct Layout {
        std::vector<Run> runs;
        Vector2 size;  ///< of the block, local units
        int fontSize = 0;
    };
    struct Key {
        std::string text;
        int fontSize = 0, minSize = 0, maxSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        bool rich = true, wrap = true, truncate = true, bestFit = false;
        Rect rect;
        float scale = 1.0f;
        Color32 color;
        size_t sprites = 0;
        const Font* font = nullptr;
        bool operator==(const Key&) const = default;
    };

    Key MakeKey(const Rect& rect, bool wrap, bool truncate, bool bestFit) const;
    const Layout& LayoutFor(const Key& key, Layout& cache, Key& cachedKey) const;
    Layout Build(const Key& key) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::shared_ptr<Font> font_;

    mutable Layout drawn_, wide_, tall_;
    mutable Key drawnKey_, wideKey_, tallKey_;
    mutable bool hasDrawn_ = false, hasWide_ = false, hasTall_ = false;
};

/// "Engine.Text": text, fontSize, fontStyle, alignment, lineSpacing, supportRichText, horizontalOverflow,
/// verticalOverflow, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, sprites.
void DescribeType(lang::TypeBuilder<Text>& t);
void DescribeType(lang::TypeBuilder<HorizontalWrapMode>& t);
void DescribeType(lang::TypeBuilder<VerticalWrapMode>& t);

}  // namespace engine

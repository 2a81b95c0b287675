/*
 * Draws a block of text as one textured quad per line that has a picture, and works out its
 * bounds. Submit chooses a raster size from the camera's resolution and the object's scale, LayOut
 * renders and places the lines at that size or reuses the last result, and a factor of EmSize over
 * raster pixels brings them back to local units. Bounds have no camera, so LocalRect measures at a
 * fixed size instead; both use Arrange, which keeps the placing rules the same.
 */
#include "platform/engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Pixel size the block is laid out at when no camera is involved (bounds).
constexpr int kLayoutPixelSize = 64;

// Returns views into text, which must outlive them. The loop runs one past the end to close the
// last line, so there is at least one line, as Arrange needs: "" gives one empty line, and "a\n"
// gives "a" and an empty one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            std::string_view line = text.substr(start, i - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.push_back(line);
            start = i + 1;
        }
    return lines;
}

// Positions are in raster pixels with y upwards, so top is a line's upper edge and later lines
// have smaller values.
struct Layout {
    struct Line {
        std::string_view text;
        float left = 0.0f;  ///< raster pixels from the origin
        float top = 0.0f;
    };
    std::vector<Line> lines;
    Rect block;  ///< raster pixels around the origin
};

// Places lines of the given widths (raster pixels) around the origin.
Layout Arrange(const std::vector<std::string_view>& lines, const std::vector<float>& widths, float lineHeight,
               float lineSpacing, TextAnchor anchor, TextAlignment alignment) {
    Layout out;
    float advance = lineHeight * lineSpacing;
    float blockWidth = 0.0f;
    for (float w : widths) blockWidth = std::max(blockWidth, w);
    // Spacing applies between lines and not after the last: three lines of height 20 at spacing
    // 1.5 make 20 + 2 * 30 = 80.
    float blockHeight = lineHeight + advance * static_cast<float>(lines.size() - 1);
    // Relies on the anchor values running left, centre, right within upper, middle, lower. Value 5
    // gives column 2 and row 1: the block's right edge at the origin, centred vertically.
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    float x0 = column == 0 ? 0.0f : (column == 1 ? -blockWidth * 0.5f : -blockWidth);
    float top = row == 0 ? 0.0f : (row == 1 ? blockHeight * 0.5f : blockHeight);
    for (size_t i = 0; i < lines.size(); ++i) {
        // In a block 100 wide, a line of 60 has 40 to spare: centred it moves by 20, right-aligned
        // by 40.
        float spare = blockWidth - widths[i];
        float left = x0 + (alignment == TextAlignment::Left
                               ? 0.0f
                               : (alignment == TextAlignment::Center ? spare * 0.5f : spare));
        out.lines.push_back({lines[i], left, top - advance * static_cast<float>(i)});
    }
    out.block = Rect(x0, top - blockHeight, blockWidth, blockHeight);
    return out;
}

}  // namespace

Rect TextMesh::LocalRect() const {
    std::shared_ptr<Font> font = GetFont();
    if (text_.empty() || !font->IsValid()) return {};
    std::vector<std::string_view> lines = SplitLines(text_);
    std::vector<float> widths;
    for (std::string_view l : lines) widths.push_back(font->Measure(l, kLayoutPixelSize, fontStyle_).x);
    Layout layout = Arrange(lines, widths, static_cast<float>(font->LineHeight(kLayoutPixelSize)),
                            lineSpacing_, anchor_, alignment_);
    // Local units per raster pixel: with an EmSize of 2, a block 160 pixels wide becomes 160 * 2 /
    // 64 = 5 units.
    float k = EmSize() / static_cast<float>(kLayoutPixelSize);
    const Rect& b = layout.block;
    return {b.x * k, b.y * k, b.width * k, b.height * k};
}

Bounds TextMesh::GetBounds() const {
    return detail::WorldBoundsOfRect(GetTransform()->LocalToWorldMatrix(), LocalRect());
}

// Keeps one layout, the last, and returns a reference to it that the next call may overwrite.
// Cameras needing different pixel sizes therefore take turns remaking it.
const TextMesh::LaidOut& TextMesh::LayOut(Font& font, int pixels) {
    LaidOut& l = laidOut_;
    // Compares everything the layout is made from, the text last as the costliest. A new setting
    // that affects placement must be added here and stored below, or a stale layout would be
    // drawn. Colour is absent because Submit applies it.
    if (l.pixels == pixels && l.font == &font && l.style == fontStyle_ && l.lineSpacing == lineSpacing_ &&
        l.anchor == anchor_ && l.alignment == alignment_ && l.text == text_)
        return l;
    // Runs come from the font's cache; their widths lay the lines out.
    std::vector<std::string_view> lines = SplitLines(text_);
    std::vector<std::shared_ptr<Texture2D>> runs;
    std::vector<float> widths;
    for (std::string_view line : lines) {
        runs.push_back(font.RenderRun(line, pixels, fontStyle_));
        // A line without a picture has width 0 but keeps its place, so the lines after it still
        // move down.
        widths.push_back(runs.back() ? static_cast<float>(runs.back()->Width()) : 0.0f);
    }
    Layout layout = Arrange(lines, widths, static_cast<float>(font.LineHeight(pixels)), lineSpacing_, anchor_,
                            alignment_);
    l.text = text_;
    l.pixels = pixels;
    l.font = &font;
    l.style = fontStyle_;
    l.lineSpacing = lineSpacing_;
    l.anchor = anchor_;
    l.alignment = alignment_;
    l.runs.clear();
    // Lines and runs share their index, so skipping a null run does not shift the others.
    for (size_t i = 0; i < layout.lines.size(); ++i)
        if (runs[i]) l.runs.push_back({std::move(runs[i]), layout.lines[i].left, layout.lines[i].top});
    l.block = layout.block;
    return l;
}

void TextMesh::Submit(const DrawContext& context) {
    if (text_.empty() || !(EmSize() > 0.0f)) return;
    std::shared_ptr<Font> font = font_ ? font_ : Font::Default();
    if (!font->IsValid()) return;
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // The length of the matrix's y column is the object's vertical scale in the world, whatever
    // its rotation.
    float scaleY = Vector2(m(0, 1), m(1, 1)).Magnitude();
    // An EmSize of 0.5 at 100 pixels per unit and scale 2 asks for 100 pixels, so the raster
    // matches the screen.
    int pixels = static_cast<int>(std::lround(EmSize() * context.pixelsPerUnit * scaleY));
    pixels = std::clamp(pixels, 1, Font::kMaxPixelSize);
    const LaidOut& layout = LayOut(*font, pixels);
    // Uses the clamped size, so text beyond the limit keeps its world size and is merely stretched
    // from a smaller raster. The lower clamp of 1 keeps this from dividing by zero.
    float k = EmSize() / static_cast<float>(pixels);
    const Rect& b = layout.block;
    // Tested after the layout because the block's size comes from it.
    if (!context.Sees(detail::WorldBoundsOfRect(m, {b.x * k, b.y * k, b.width * k, b.height * k}))) return;

    SortKey key = KeyAt(context, m(2, 3));
    Color32 color(color_ * MaterialTint());
    for (const Run& run : layout.runs) {
        float x0 = run.left * k, x1 = (run.left + static_cast<float>(run.texture->Width())) * k;
        float y1 = run.top * k, y0 = (run.top - static_cast<float>(run.texture->Height())) * k;
        // Corners run from the bottom left through bottom right and top right to top left; the
        // transform is applied to each, so rotated text stays in one piece.
        Vector2 corners[4] = {detail::Apply2D(m, x0, y0), detail::Apply2D(m, x1, y0),
                              detail::Apply2D(m, x1, y1), detail::Apply2D(m, x0, y1)};
        context.list->AddQuad(key, Shaded(run.texture), corners, {0.0f, 0.0f, 1.0f, 1.0f}, color, {},
                              GetInstanceID());
    }
}

// Arrange computes with these values, so the enumerators cannot be reordered freely.
void DescribeType(lang::TypeBuilder<TextAnchor>& t) {
    t.Named("Engine.TextAnchor")
        .Value("UpperLeft", TextAnchor::UpperLeft)
        .Value("UpperCenter", TextAnchor::UpperCenter)
        .Value("UpperRight", TextAnchor::UpperRight)
        .Value("MiddleLeft", TextAnchor::MiddleLeft)
        .Value("MiddleCenter", TextAnchor::MiddleCenter)
        .Value("MiddleRight", TextAnchor::MiddleRight)
        .Value("LowerLeft", TextAnchor::LowerLeft)
        .Value("LowerCenter", TextAnchor::LowerCenter)
        .Value("LowerRight", TextAnchor::LowerRight);
}

void DescribeType(lang::TypeBuilder<TextAlignment>& t) {
    t.Named("Engine.TextAlignment")
        .Value("Left", TextAlignment::Left)
        .Value("Center", TextAlignment::Center)
        .Value("Right", TextAlignment::Right);
}

// The fields are bound directly, without setters. That needs no extra call to refresh the layout,
// because LayOut compares the current values with those it last used.
void DescribeType(lang::TypeBuilder<TextMesh>& t) {
    t.Named("Engine.TextMesh")
        .Base<Renderer>()
        .Field("text", &TextMesh::text_)
        .Field("color", &TextMesh::color_)
        .Field("fontSize", &TextMesh::fontSize_)
        .Field("characterSize", &TextMesh::characterSize_)
        .Field("lineSpacing", &TextMesh::lineSpacing_)
        .Field("anchor", &TextMesh::anchor_)
        .Field("alignment", &TextMesh::alignment_)
        .Field("fontStyle", &TextMesh::fontStyle_);
}

}  // namespace engine

/*
 * Turns a string with optional markup into textured rectangles for a canvas mesh, and answers size
 * questions from the same kind of layout. A request is packed into a Key; LayoutFor compares it
 * with the key of one of three caches, and on a mismatch Build parses the markup, has Arrange
 * break it into lines and places the runs. Arrange works in raster pixels, while the runs and
 * sizes that Build returns are divided by the scale into local units. The caches notice a change
 * only through the Key or SetAllDirty.
 */
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

using detail::RichPiece;
using detail::RichStyle;

// A piece of a line that cannot be broken inside, in raster pixels.
struct Chunk {
    bool sprite = false;
    std::string text;  ///< with its trailing spaces
    RichStyle style;
    int pixels = 0;  ///< raster size
    int spriteIndex = -1;
    float width = 0.0f;  ///< with the trailing spaces
    float inked = 0.0f;  ///< without them
    // Set only when the chunk ends in spaces. Without it the chunk is glued to the next one, even
    // across a change of style or a sprite.
    bool breakAfter = false;
};

struct Line {
    std::vector<Chunk> chunks;
    float width = 0.0f;  ///< without the last trailing spaces
    float height = 0.0f;
    float ascent = 0.0f;
    bool empty() const { return chunks.empty(); }
};

struct Block {
    std::vector<Line> lines;
    float width = 0.0f, height = 0.0f;
    // A single word is wider than the limit by itself; best fit rejects such a size.
    bool overflowsWidth = false;
};

// Rounds to whole pixels and never goes below 1: 14 at scale 1.5 gives 21, and 0.2 at scale 1
// gives 1 instead of 0.
int RasterSize(float size, float scale) {
    return std::clamp(static_cast<int>(std::lround(size * scale)), 1, Font::kMaxPixelSize);
}

// The sprite becomes `pixels` tall and keeps its aspect: 64 by 32 at 20 pixels is 40 wide. The
// height check also prevents a division by zero.
float SpriteWidth(const std::shared_ptr<Sprite>& s, int pixels) {
    if (!s || s->TextureRect().height <= 0.0f) return 0.0f;
    return static_cast<float>(pixels) * s->TextureRect().width / s->TextureRect().height;
}

// Breaks the pieces into lines no wider than maxWidth (raster pixels; infinity: no wrapping).
Block Arrange(const std::vector<RichPiece>& pieces, Font& font, float sizeScale, float scale, float maxWidth,
              float lineSpacing, int baseSize, const std::vector<std::shared_ptr<Sprite>>& sprites) {
    Block block;
    // Chunks in order; a null entry stands for a line break.
    std::vector<std::optional<Chunk>> items;
    for (const RichPiece& p : pieces) {
        // Sizes set by tags shrink or grow with the text: a 28 in a text of 14 tried at size 10
        // becomes 28 * 10 / 14 = 20.
        int pixels = RasterSize(static_cast<float>(p.style.size) * sizeScale, scale);
        if (p.kind == RichPiece::Kind::Break) {
            items.emplace_back();
            continue;
        }
        if (p.kind == RichPiece::Kind::Sprite) {
            Chunk c;
            c.sprite = true;
            c.style = p.style;
            c.pixels = pixels;
            c.spriteIndex = p.sprite;
            // An index outside the list still makes a chunk, of zero width, so Build has to check
            // the index again.
            const std::shared_ptr<Sprite>* s = p.sprite >= 0 && static_cast<size_t>(p.sprite) < sprites.size()
                                                   ? &sprites[static_cast<size_t>(p.sprite)]
                                                   : nullptr;
            c.width = c.inked = s ? SpriteWidth(*s, pixels) : 0.0f;
            items.emplace_back(std::move(c));
            continue;
        }
        const std::string& t = p.text;
        for (size_t i = 0; i < t.size();) {
            // A chunk is a word plus the spaces after it: "ab  cd" gives "ab  " and "cd". Leading
            // spaces form a chunk of their own with an empty word.
            size_t j = i;
            while (j < t.size() && t[j] != ' ') ++j;
            size_t word = j;
            while (j < t.size() && t[j] == ' ') ++j;
            Chunk c;
            c.text = t.substr(i, j - i);
            c.style = p.style;
            c.pixels = pixels;
            c.width = font.Measure(c.text, pixels, p.style.fontStyle).x;
            c.inked = word == j ? c.width : font.Measure(t.substr(i, word - i), pixels, p.style.fontStyle).x;
            c.breakAfter = j > word;
            items.emplace_back(std::move(c));
            i = j;
        }
    }

    Line line;
    float lineExtent = 0.0f;  // width with the trailing spaces so far
    auto finish = [&] {
        block.lines.push_back(std::move(line));
        line = Line();
        lineExtent = 0.0f;
    };
    for (size_t i = 0; i < items.size();) {
        if (!items[i]) {
            // A break closes the line even when it is empty, so two in a row leave a blank line.
            finish();
            ++i;
            continue;
        }
        // A word: chunks up to one that may break after it.
        size_t end = i;
        float wordWidth = 0.0f, inked = 0.0f;
        while (end < items.size() && items[end]) {
            // Only the last chunk's trailing spaces are left out. Chunks of 20 and of 15 (10
            // without spaces) give inked 30 and wordWidth 35.
            inked = wordWidth + items[end]->inked;
            wordWidth += items[end]->width;
            ++end;
            if (items[end - 1]->breakAfter) break;
        }
        // The word's own trailing spaces may hang over the edge: with a limit of 100 and an extent
        // of 60, a word of 40 plus 5 of space stays. An empty line is not closed here, or an
        // oversized word would leave a blank line before it.
        if (!line.empty() && lineExtent + inked > maxWidth) finish();
        if (line.empty() && inked > maxWidth) block.overflowsWidth = true;
        for (size_t k = i; k < end; ++k) line.chunks.push_back(*items[k]);
        line.width = lineExtent + inked;
        lineExtent += wordWidth;
        i = end;
    }
    // The last line has no break after it. This also gives the block at least one line when there
    // are no pieces.
    finish();

    for (Line& l : block.lines) {
        if (l.chunks.empty()) {
            // A blank line has no chunk to take its height from, so it uses the text's own size.
            int pixels = RasterSize(static_cast<float>(baseSize) * sizeScale, scale);
            l.height = static_cast<float>(font.LineHeight(pixels));
            l.ascent = static_cast<float>(font.Ascent(pixels));
        }
        for (const Chunk& c : l.chunks) {
            l.height = std::max(l.height, static_cast<float>(font.LineHeight(c.pixels)));
            l.ascent = std::max(l.ascent, static_cast<float>(font.Ascent(c.pixels)));
        }
        block.width = std::max(block.width, l.width);
    }
    // Spacing stretches every line but the last: three lines of 20 at spacing 1.5 make 30 + 30 +
    // 20 = 80.
    for (size_t i = 0; i < block.lines.size(); ++i)
        block.height +=
            i + 1 < block.lines.size() ? block.lines[i].height * lineSpacing : block.lines[i].height;
    return block;
}

}  // namespace

std::shared_ptr<Font> Text::GetFont() const {
    return font_ ? font_ : Font::Default();
}

// The modes come from the caller and not from the fields, so that preferred sizes can be measured
// without truncation or best fit.
Text::Key Text::MakeKey(const Rect& rect, bool wrap, bool truncate, bool bestFit) const {
    Key k;
    k.text = text_;
    k.fontSize = fontSize_;
    k.minSize = resizeTextMinSize_;
    k.maxSize = resizeTextMaxSize_;
    k.style = fontStyle_;
    k.alignment = alignment_;
    k.lineSpacing = lineSpacing_;
    k.rich = supportRichText_;
    k.wrap = wrap;
    k.truncate = truncate;
    k.bestFit = bestFit;
    k.rect = rect;
    // Glyphs are rasterised for this scale, so a change of it has to lead to a new layout.
    k.scale = ScreenPixelsPerUnit();
    k.color = Color32(DrawColor());
    k.sprites = sprites_.size();
    k.font = GetFont().get();
    return k;
}

Text::Layout Text::Build(const Key& key) const {
    Layout out;
    std::shared_ptr<Font> font = GetFont();
    // The result then has no runs and font size 0. The size check also protects the division by
    // key.fontSize below.
    if (key.text.empty() || !font->IsValid() || key.fontSize <= 0) return out;
    float scale = key.scale;
    RichStyle base;
    base.color = key.color;
    base.size = key.fontSize;
    base.fontStyle = key.style;
    std::vector<RichPiece> pieces = detail::ParseRichText(key.text, base, key.rich);
    // Pieces in the base colour are skipped because it already carries the opacity; scaling an
    // alpha of 128 again would make it 64.
    for (RichPiece& p : pieces)  // tag colours keep the graphic's opacity
        if (!(p.style.color == base.color))
            p.style.color.a = static_cast<uint8_t>(std::lround(p.style.color.a * (key.color.a / 255.0f)));
    // With infinity no width comparison in Arrange succeeds, so only explicit breaks end a line.
    float maxWidth = key.wrap ? key.rect.width * scale : std::numeric_limits<float>::infinity();
    float maxHeight = key.rect.height * scale;

    int size = key.fontSize;
    auto arrange = [&](int s) {
        return Arrange(pieces, *font, static_cast<float>(s) / static_cast<float>(key.fontSize), scale,
                       maxWidth, key.lineSpacing, key.fontSize, sprites_);
    };
    Block block;
    // With a minimum above the maximum, or one that is not positive, fontSize is used as it
    // stands.
    if (key.bestFit && key.maxSize >= key.minSize && key.minSize > 0) {
        // The width is compared here as well, because without wrapping overflowsWidth is never
        // set. Half a raster pixel of slack absorbs rounding.
        auto fits = [&](const Block& b) {
            return !b.overflowsWidth && b.height <= maxHeight + 0.5f &&
                   b.width <= key.rect.width * scale + 0.5f;
        };
        // Binary search, which relies on sizes above one that does not fit not fitting either.
        // From 10 to 40 with 23 the largest fit it tries 25, 17, 21, 23 and 24. When nothing fits,
        // the minimum stays.
        int lo = key.minSize, hi = key.maxSize;
        size = lo;
        while (lo <= hi) {  // the largest size that fits
            int mid = (lo + hi) / 2;
            if (fits(arrange(mid))) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // Arranged once more, since the last size tried need not be the one chosen.
    block = arrange(size);
    out.fontSize = size;

    // Lines that do not fit the height are left out.
    size_t count = block.lines.size();
    if (key.truncate) {
        float used = 0.0f;
        size_t fit = 0;
        for (size_t i = 0; i < block.lines.size(); ++i) {
            // The spacing below a line does not count against that line. With lines of 20, spacing
            // 1.5 and room for 50 the bottoms are 20, 50 and 80, so two lines stay.
            float bottom = used + block.lines[i].height;
            if (bottom > maxHeight + 0.5f) break;
            used += block.lines[i].height * key.lineSpacing;
            fit = i + 1;
        }
        count = fit;
        // Measured again over the kept lines, so that alignment and the reported size ignore the
        // dropped ones. Both stay 0 when no line fits.
        block.height = 0.0f;
        block.width = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            block.height += i + 1 < count ? block.lines[i].height * key.lineSpacing : block.lines[i].height;
            block.width = std::max(block.width, block.lines[i].width);
        }
    }

    const Rect& r = key.rect;
    // Relies on the anchors being numbered in rows of three from the upper left: 5 gives column 2
    // and row 1, right and middle.
    int column = static_cast<int>(key.alignment) % 3, row = static_cast<int>(key.alignment) / 3;
    float blockHeight = block.height / scale;
    // Local y grows upwards while the lines are counted downwards, so each vertical position below
    // is subtracted from this top edge.
    float top = row == 0 ? r.YMax() : (row == 1 ? r.Center().y + blockHeight * 0.5f : r.YMin() + blockHeight);
    out.size = {block.width / scale, blockHeight};
    float y = 0.0f;  // raster pixels down from the block's top
    for (size_t li = 0; li < count; ++li) {
        const Line& line = block.lines[li];
        float lineWidth = line.width / scale;
        float left =
            column == 0 ? r.XMin() : (column == 1 ? r.Center().x - lineWidth * 0.5f : r.XMax() - lineWidth);
        float baseline = y + line.ascent;  // pixels down from the top
        float x = 0.0f;
        for (size_t ci = 0; ci < line.chunks.size();) {
            const Chunk& c = line.chunks[ci];
            if (c.sprite) {
                const std::shared_ptr<Sprite>* s =
                    c.spriteIndex >= 0 && static_cast<size_t>(c.spriteIndex) < sprites_.size()
                        ? &sprites_[static_cast<size_t>(c.spriteIndex)]
                        : nullptr;
                if (s && *s) {
                    // The picture stands on the bottom of the font's line, not on the baseline:
                    // with a line height of 20 and an ascent of 16 it reaches 4 pixels below it.
                    float descent = static_cast<float>(font->LineHeight(c.pixels) - font->Ascent(c.pixels));
                    float bottom = baseline + descent, height = static_cast<float>(c.pixels);
                    Run run;
                    run.texture = (*s)->Texture();
                    run.uv = (*s)->UvRect();
                    run.rect = Rect(left + x / scale, top - bottom / scale, c.width / scale, height / scale);
                    // White instead of the text colour; only the graphic's opacity is passed on.
                    run.color = Color32(255, 255, 255, key.color.a);
                    out.runs.push_back(run);
                }
                x += c.width;
                ++ci;
                continue;
            }
            // Neighbouring chunks of one style are drawn as one run.
            std::string text = c.text;
            size_t next = ci + 1;
            while (next < line.chunks.size() && !line.chunks[next].sprite &&
                   line.chunks[next].style == c.style)
                text += line.chunks[next++].text;
            ci = next;
            float width = font->Measure(text, c.pixels, c.style.fontStyle).x;
            // Trailing spaces are not rasterised, but `width` includes them, so the next run
            // starts at the right place. A run of spaces alone only moves x.
            std::string inked = text;
            while (!inked.empty() && inked.back() == ' ') inked.pop_back();
            if (!inked.empty()) {
                if (auto texture = font->RenderRun(inked, c.pixels, c.style.fontStyle)) {
                    // Placing each texture's top one ascent above the shared baseline lines up
                    // runs of different sizes.
                    float runTop = baseline - static_cast<float>(font->Ascent(c.pixels));
                    Run run;
                    // Has to be computed before the texture is moved into the run.
                    run.rect =
                        Rect(left + x / scale, top - (runTop + static_cast<float>(texture->Height())) / scale,
                             static_cast<float>(texture->Width()) / scale,
                             static_cast<float>(texture->Height()) / scale);
                    run.texture = std::move(texture);
                    run.color = c.style.color;
                    out.runs.push_back(std::move(run));
                }
            }
            x += width;
        }
        y += line.height * key.lineSpacing;
    }
    return out;
}

// The flag is chosen by the address of `cache`, so pass the member itself: anything but drawn_ or
// wide_ counts as tall_. The returned reference shows new contents once the same cache is rebuilt.
const Text::Layout& Text::LayoutFor(const Key& key, Layout& cache, Key& cachedKey) const {
    bool* has = &cache == &drawn_ ? &hasDrawn_ : (&cache == &wide_ ? &hasWide_ : &hasTall_);
    if (!*has || !(cachedKey == key)) {
        cache = Build(key);
        cachedKey = key;
        *has = true;
    }
    return cache;
}

// Shares drawn_ and an equally built key with LaidOutFontSize and LaidOutSize, so asking for those
// between draws does not cause another build.
void Text::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetRectTransform()->GetRect();
    const Layout& layout =
        LayoutFor(MakeKey(r, horizontalOverflow_ == HorizontalWrapMode::Wrap,
                          verticalOverflow_ == VerticalWrapMode::Truncate, resizeTextForBestFit_),
                  drawn_, drawnKey_);
    for (const Run& run : layout.runs) {
        vh.UseTexture(run.texture);
        vh.AddRect(run.rect, run.uv, run.color);
    }
}

int Text::LaidOutFontSize() const {
    Rect r = GetRectTransform()->GetRect();
    return LayoutFor(MakeKey(r, horizontalOverflow_ == HorizontalWrapMode::Wrap,
                             verticalOverflow_ == VerticalWrapMode::Truncate, resizeTextForBestFit_),
                     drawn_, drawnKey_)
        .fontSize;
}

Vector2 Text::LaidOutSize() const {
    Rect r = GetRectTransform()->GetRect();
    return LayoutFor(MakeKey(r, horizontalOverflow_ == HorizontalWrapMode::Wrap,
                             verticalOverflow_ == VerticalWrapMode::Truncate, resizeTextForBestFit_),
                     drawn_, drawnKey_)
        .size;
}

float Text::PreferredWidth() const {
    // An empty rectangle is enough, as it affects only positions when wrapping, truncation and
    // best fit are off. Resizing therefore leaves this cache valid.
    return LayoutFor(MakeKey(Rect(), false, false, false), wide_, wideKey_).size.x;
}

float Text::PreferredHeight() const {
    Rect r = GetRectTransform()->GetRect();
    // The height cannot affect the result here, and clearing it keeps the cache valid when a
    // layout changes only the height.
    r.height = 0.0f;
    return LayoutFor(MakeKey(r, horizontalOverflow_ == HorizontalWrapMode::Wrap, false, false), tall_,
                     tallKey_)
        .size.y;
}

void DescribeType(lang::TypeBuilder<HorizontalWrapMode>& t) {
    t.Named("Engine.HorizontalWrapMode")
        .Value("Wrap", HorizontalWrapMode::Wrap)
        .Value("Overflow", HorizontalWrapMode::Overflow);
}

void DescribeType(lang::TypeBuilder<VerticalWrapMode>& t) {
    t.Named("Engine.VerticalWrapMode")
        .Value("Truncate", VerticalWrapMode::Truncate)
        .Value("Overflow", VerticalWrapMode::Overflow);
}

void DescribeType(lang::TypeBuilder<Text>& t) {
    t.Named("Engine.Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle_)
        .Field("alignment", &Text::alignment_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("supportRichText", &Text::supportRichText_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("verticalOverflow", &Text::verticalOverflow_)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit_)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize_)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize_)
        .Field("sprites", &Text::sprites_);
}

}  // namespace engine

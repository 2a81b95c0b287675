/*
 * Turns the source string into the formatted text that is drawn, and estimates the bounds it
 * takes. The text is localised, parsed for colours, number-formatted and fitted to the limits on
 * first request, then cached until ClearFormattedText. Fitting may change the characters, but also
 * writes lineBreakScale into the data, which line height and bounds read afterwards. So
 * lineBreakScale matches the text only once FormattedText has run.
 */
#include "legacy_ui/sprites/zindleTextMeshData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "legacy_ui/sprites/LocalisationManager.h"
#include "legacy_ui/sprites/zindleTextGeomGen.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

const IGlyphTable* zindleTextMeshData::FontInst() const {
    // A separate font instance takes precedence over the font asset; the result is null when
    // neither is set.
    if (fontInstance) return fontInstance.get();
    return font.get();
}

float zindleTextMeshData::Spacing() const {
    return spacing * (ToolkitDisplay::IsRetina() ? 2.0f : 1.0f);
}

void zindleTextMeshData::SetUserScale(const engine::Vector3& value) {
    // The limit is on the squared distance, so moves shorter than 0.00001 count as none: they are
    // stored but keep the cached text.
    const bool moved = (value - scale).SqrMagnitude() >= 1e-10f;
    scale = value;
    if (moved) ClearFormattedText();
}

float zindleTextMeshData::ActualLineHeight() const {
    const IGlyphTable* glyphs = FontInst();
    // Both scales apply: a font line of 20 with scale 0.5 and lineBreakScale 0.8 gives 8.
    return glyphs ? glyphs->LineHeight() * scale.y * lineBreakScale.y : 0.0f;
}

int32_t zindleTextMeshData::RequiredCharactersCount() {
    const std::u32string& characters = FormattedText().Characters();
    // Line breaks get no quad, spaces do: "ab", a break and "cd" need 4, or 10 if 10 are
    // prewarmed.
    const auto glyphs =
        static_cast<int32_t>(characters.size() - std::count(characters.begin(), characters.end(), U'\n'));
    return std::max(glyphs, prewarmedCharactersCount);
}

const zindleColoredText& zindleTextMeshData::FormattedText() {
    // The cache is still empty while FormatTextImpl runs, so nothing called from there may ask for
    // FormattedText, or it would recurse without end. The formatting code works on the text it is
    // handed instead.
    if (!formattedTextCache_) formattedTextCache_ = FormatTextImpl(text, *this);
    return *formattedTextCache_;
}

// Overwrites lineBreakScale in `data` even when `source` is not that data's own text.
zindleColoredText zindleTextMeshData::FormatTextImpl(const std::string& source, zindleTextMeshData& data) {
    zindleColoredText coloured(LocalisationManager::LocalizedStringOrSource(source), data.colorS);
    ConvertString(coloured, data);
    return coloured;
}

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Inserts the group separator before every third digit from the right of each digit run.
void GroupNumbers(zindleColoredText& text) {
    // Going from the right keeps the indices still to be visited valid after an insertion. In
    // 1234567 the fourth digit met is the 4, so a separator goes in after it; that 4 then counts
    // as the first digit of the next group, and another separator follows the 1.
    int digits = 0;
    for (int32_t i = text.Length() - 1; i >= 0; --i) {
        if (!IsDigit(text.At(i))) {
            digits = 0;
            continue;
        }
        if (++digits == 4) {
            text.Insert(i + 1, std::u32string(1, zindleColoredText::kGroupSeparator));
            digits = 1;
        }
    }
}

float Width(const zindleTextMeshData& data, const zindleColoredText& text, int32_t start, int32_t count) {
    return zindleTextGeomGen::GetMeshDimensionsForString(data, text, start, count).x;
}

/// Greedy wrapping at spaces: a line grows by words while it fits; a word too wide on its own keeps its line.
void BreakLines(zindleColoredText& text, const zindleTextMeshData& data) {
    // Stays valid throughout, since a break replaces a space one for one.
    const int32_t length = text.Length();
    int32_t lineStart = 0;
    int32_t accepted = -1;  // the last space that kept the line within the limit
    int32_t searchFrom = lineStart + 1;
    while (searchFrom < length - 1) {
        const int32_t space = text.IndexOf(U' ', searchFrom);
        const int32_t last = space >= 0 ? space : length - 1;
        // The space that ends a word is measured with it. With characters 1 wide and a limit of 7,
        // "aaa bbb ccc" accepts the space after "aaa", finds "aaa bbb " too wide at 8, and breaks
        // after "aaa"; "bbb ccc" then fits at exactly 7.
        if (Width(data, text, lineStart, last - lineStart + 1) <= data.maxTextLength) {
            if (space < 0) return;
            accepted = space;
            searchFrom = space + 1;
            continue;
        }
        // Breaks at the last space that fitted, or, when the line's first word is already too
        // wide, at the space right after it.
        int32_t breakAt = accepted >= 0 ? accepted : space;
        if (breakAt < 0) return;  // the last word alone is too wide: it stays whole
        text.Set(breakAt, U'\n');
        lineStart = breakAt + 1;
        accepted = -1;
        searchFrom = lineStart + 1;
    }
}

/// Appends "..." and removes characters before it until the text fits; the dots stay even when they alone
/// are wider than the limit.
void TrimWithDots(zindleColoredText& text, const zindleTextMeshData& data) {
    text.Append(U"...");
    // Starts at the character just before the dots and measures before each removal. "Hello..."
    // has length 8, so the first one removed is the "o" at index 4.
    for (int32_t i = text.Length() - 4; i >= 0; --i) {
        if (Width(data, text, 0, text.Length()) <= data.maxTextLength) return;
        text.Remove(i, 1);
    }
}

void Uniform(engine::Vector3& scale, float value) {
    scale = engine::Vector3(value, value, value);
}

}  // namespace

void zindleTextMeshData::ConvertString(zindleColoredText& text, zindleTextMeshData& data) {
    // Shortening runs before grouping, so it sees digit runs without separators, and both run
    // before measuring because they change the width.
    if (data.useShortNumbers) text.ApplyShortNumber();
    if (!data.disableNumberGrouping) GroupNumbers(text);

    // Reset first, or the scale left by the previous formatting would distort the measurements
    // below.
    data.lineBreakScale = engine::Vector3::one;
    const engine::Vector2 first = zindleTextGeomGen::GetMeshDimensionsForString(data, text);
    const float w0 = first.x, h0 = first.y;
    // A limit of zero or less switches the width check off.
    if (data.maxTextLength > 0.0f && w0 > data.maxTextLength) {
        switch (data.breakMode) {
            case LineBreakMode::ScaleDown:
                // A width of 300 with a limit of 200 scales by about 0.67, on the height as well.
                Uniform(data.lineBreakScale, data.maxTextLength / w0);
                break;
            case LineBreakMode::LineBreak:
                BreakLines(text, data);
                break;
            case LineBreakMode::ThreeDots:
                TrimWithDots(text, data);
                break;
            case LineBreakMode::DoNothing:
                break;
        }
    }

    // Measured again because breaking adds lines and scaling down lowers them.
    const float height = std::fabs(zindleTextGeomGen::GetMeshDimensionsForString(data, text).y);
    if (data.maxTextHeight > 0.0f && height > data.maxTextHeight)
        Uniform(data.lineBreakScale, std::min(data.lineBreakScale.x, data.maxTextHeight / height));

    if (data.shouldScaleInCellSize) {
        // A text that measures nothing along an axis sets no limit on it.
        constexpr float kNone = std::numeric_limits<float>::infinity();
        // Uses the size taken at scale 1 before any breaking or trimming, and replaces the scale
        // chosen above. It can also enlarge: 100 by 20 in a 300 by 40 cell gives min(3, 2) = 2.
        const float byWidth = w0 > 0.0f ? data.maxTextLength / w0 : kNone;
        const float byHeight = std::fabs(h0) > 0.0f ? data.maxTextHeight / std::fabs(h0) : kNone;
        const float fit = std::min(byWidth, byHeight);
        // An empty text leaves both ratios infinite, and the scale stays as it was.
        if (std::isfinite(fit)) Uniform(data.lineBreakScale, fit);
    }

    // Done last: until now the separator differed from a space, so BreakLines could not split a
    // number at its groups.
    text.Replace(zindleColoredText::kGroupSeparator, U' ');
}

engine::Bounds zindleTextMeshData::BoundsOf(const zindleColoredText& coloured) const {
    // The height is negative, so half of it moves the centre down from the first line, and it is
    // negated again for the size. With a font line of 20, lineSpacing 10 and scales of 1, the
    // centre is then raised by 30.
    const engine::Vector2 size = zindleTextGeomGen::GetMeshDimensionsForString(*this, coloured);
    const IGlyphTable* glyphs = FontInst();
    const float fontLineHeight = glyphs ? glyphs->LineHeight() : 0.0f;
    // lineSpacing enters here as its raw value, not as a percentage.
    const engine::Vector3 centre(zindleTextGeomGen::GetXAnchorForWidth(*this, size.x) + size.x / 2.0f,
                                 zindleTextGeomGen::GetYAnchorForHeight(*this, size.y) + size.y / 2.0f +
                                     (fontLineHeight + lineSpacing) * scale.y * lineBreakScale.y,
                                 0.0f);
    return engine::Bounds(centre, engine::Vector3(size.x, -size.y, 0.0f));
}

engine::Bounds zindleTextMeshData::GetEstimatedMeshBoundsForString(const std::string& value) const {
    // The string is measured as given, without localisation, number formatting or wrapping, at
    // whatever lineBreakScale the last formatting left.
    return BoundsOf(zindleColoredText(value, engine::Color::white));
}

engine::Bounds zindleTextMeshData::EstimatedMeshBounds() {
    // Formatting happens before BoundsOf runs, so the bounds use the lineBreakScale that belongs
    // to this text.
    return BoundsOf(FormattedText());
}

void DescribeType(lang::TypeBuilder<zindleTextMeshData::LineBreakMode>& t) {
    using Mode = zindleTextMeshData::LineBreakMode;
    t.Named("LegacyUI.zindleTextMeshData+LineBreakMode")
        .Value("ScaleDown", Mode::ScaleDown)
        .Value("LineBreak", Mode::LineBreak)
        .Value("ThreeDots", Mode::ThreeDots)
        .Value("DoNothing", Mode::DoNothing);
}

void DescribeType(lang::TypeBuilder<zindleTextMeshData>& t) {
    using D = zindleTextMeshData;
    t.Named("LegacyUI.zindleTextMeshData")
        .Field("font", &D::font)
        .Field("text", &D::text)
        .Field("scale", &D::scale)
        .Field("spacing", &D::spacing)
        .Field("maxTextLength", &D::maxTextLength)
        .Field("maxTextHeight", &D::maxTextHeight)
        .Field("breakMode", &D::breakMode)
        .Field("lineSpacing", &D::lineSpacing)
        .Field("disableNumberGrouping", &D::disableNumberGrouping)
        .Field("useShortNumbers", &D::useShortNumbers)
        .Field("color", &D::color)
        .Field("color2", &D::color2)
        .Field("colorS", &D::colorS)
        .Field("useGradient", &D::useGradient)
        .Field("textureGradient", &D::textureGradient)
        .Field("anchor", &D::anchor)
        .Field("renderLayer", &D::renderLayer)
        .Field("kerning", &D::kerning)
        .Field("prewarmedCharactersCount", &D::prewarmedCharactersCount)
        .Field("shouldScaleInCellSize", &D::shouldScaleInCellSize)
        .Field("lineBreakScale", &D::lineBreakScale);
}

}  // namespace legacy_ui

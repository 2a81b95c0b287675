// Formatting fits a text to its limits: numbers grouped or shortened, then wrapped at spaces, cut with dots
// or scaled, and never a NaN for texts or fonts that measure nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "legacy_ui/sprites/zindleTextGeomGen.h"
#include "tests/legacy_ui/sprites/TextTesting.h"

namespace legacy_ui {
namespace {

using Mode = zindleTextMeshData::LineBreakMode;
using testing::MakeData;

// Shown texts are compared exactly, so a row also pins that a line feed replaces the space it
// breaks at.
struct FitCase {
    const char* name;
    const char* text;
    Mode mode;
    float maxLength;
    const char* shown;
    float scale;  ///< the resulting lineBreakScale on every axis
};

// Grouping runs before wrapping: "Score 1 234 567" is 15 characters or 150 wide, and at a limit of
// 100 the break goes before the whole number, although "Score 1" alone would fit. A text exactly
// as wide as the limit still fits. Three dots use 30 of 70, which leaves room for four letters.
TEST(FormattingTest, TextsFitTheirWidth) {
    // The mono font advances 10 a character.
    const FitCase cases[] = {
        {"number grouped, wrapped before it", "Score 1234567", Mode::LineBreak, 100, "Score\n1 234 567", 1},
        {"fits", "Score 1234567", Mode::LineBreak, 150, "Score 1 234 567", 1},
        {"words fill lines", "one two three four", Mode::LineBreak, 80, "one two\nthree\nfour", 1},
        {"a lone word too wide stays whole", "Extraordinary", Mode::LineBreak, 50, "Extraordinary", 1},
        {"a wide word gets its own line", "aa bbbbbbbb cc", Mode::LineBreak, 40, "aa\nbbbbbbbb\ncc", 1},
        {"dots", "Extraordinary", Mode::ThreeDots, 70, "Extr...", 1},
        {"dots wider than the limit", "Extraordinary", Mode::ThreeDots, 20, "...", 1},
        {"dots not needed", "Extra", Mode::ThreeDots, 70, "Extra", 1},
        {"scaled down", "abcdefghij", Mode::ScaleDown, 50, "abcdefghij", 0.5f},
        {"left wide", "abcdefghij", Mode::DoNothing, 50, "abcdefghij", 1},
        {"no limit", "abcdefghij", Mode::ScaleDown, 0, "abcdefghij", 1},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        zindleTextMeshData data = MakeData(c.text);
        data.breakMode = c.mode;
        data.maxTextLength = c.maxLength;
        EXPECT_EQ(data.FormattedText().ToString(), c.shown);
        // Formatting writes lineBreakScale as a side effect, so it is read after FormattedText has
        // run. The scaled row gives 50 / 100 = 0.5.
        EXPECT_EQ(data.lineBreakScale, engine::Vector3(c.scale, c.scale, c.scale));
    }
}

// Short numbers win when both flags are on. Digits on each side of a decimal point are grouped as
// runs of their own, counted from the right, so 5678 after the point becomes 5 678.
TEST(FormattingTest, NumbersAreGroupedOrShortened) {
    struct Case {
        const char* text;
        bool grouping, shortNumbers;
        const char* shown;
    };
    const Case cases[] = {
        {"Score 1234567", true, false, "Score 1 234 567"},
        {"Score 1234567", false, false, "Score 1234567"},
        {"Score 1234567", true, true, "Score 1.2M"},
        {"15000 pts, 999 left", false, true, "15k pts, 999 left"},
        {"-1234.5678", true, false, "-1 234.5 678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        zindleTextMeshData data = MakeData(c.text);
        data.disableNumberGrouping = !c.grouping;
        data.useShortNumbers = c.shortNumbers;
        EXPECT_EQ(data.FormattedText().ToString(), c.shown);
    }
}

// The digits around the command count as one number, 12345, and the separator lands just where the
// command sits. The 3 moves from index 8 to index 9, and the command's key has to move with it, or
// it would point at the separator.
TEST(FormattingTest, GroupingKeepsACommandOnItsCharacter) {
    zindleTextMeshData data = MakeData("Gold: 12^cF00F345");
    const zindleColoredText& text = data.FormattedText();
    ASSERT_EQ(text.ToString(), "Gold: 12 345");
    ASSERT_EQ(text.Commands().size(), 1u);
    EXPECT_EQ(text.At(text.Commands().begin()->first), U'3');
}

// The height limit applies to the wrapped text, so the factor is 30 / 60. In the cell the width
// asks for 50 / 100 = 0.5 while the height would allow 40 / 20 = 2; the smaller factor goes on
// every axis.
TEST(FormattingTest, TallTextsAndCellFitsScaleEvenly) {
    zindleTextMeshData tall = MakeData("one two three four");
    tall.breakMode = Mode::LineBreak;
    tall.maxTextLength = 80;
    tall.maxTextHeight = 30;  // three lines of 20 measure 60
    tall.FormattedText();
    EXPECT_EQ(tall.lineBreakScale, engine::Vector3(0.5f, 0.5f, 0.5f));

    zindleTextMeshData cell = MakeData("abcdefghij");
    cell.shouldScaleInCellSize = true;
    cell.maxTextLength = 50;
    cell.maxTextHeight = 40;
    cell.FormattedText();
    EXPECT_EQ(cell.lineBreakScale, engine::Vector3(0.5f, 0.5f, 0.5f));
}

// A measured size of 0 would turn a fit ratio such as 5 / 0 into infinity, and 0 / 0 into NaN,
// which would then spread to the vertices.
TEST(FormattingTest, TextsThatMeasureNothingFormatWithoutNaN) {
    struct Case {
        const char* name;
        bool font;
        bool emptyTable;
        const char* text;
    };
    const Case cases[] = {
        {"no font", false, false, "abc 123"},
        {"an empty glyph table", true, true, "abc 123"},
        {"an empty text", true, false, ""},
    };
    for (const Case& c : cases) {
        for (Mode mode : {Mode::ScaleDown, Mode::LineBreak, Mode::ThreeDots}) {
            SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(static_cast<int>(mode)));
            // Each pass needs a new font, because clearing the table changes the font object
            // itself.
            auto font = testing::MakeMonoFont();
            if (c.emptyTable) font->chars.clear();
            zindleTextMeshData data = MakeData(c.text, c.font ? font : nullptr);
            data.breakMode = mode;
            data.maxTextLength = 5;
            data.maxTextHeight = 5;
            data.shouldScaleInCellSize = true;
            data.FormattedText();
            for (float axis : {data.lineBreakScale.x, data.lineBreakScale.y, data.lineBreakScale.z})
                EXPECT_TRUE(std::isfinite(axis));
            const engine::Vector2 size =
                zindleTextGeomGen::GetMeshDimensionsForString(data, data.FormattedText());
            EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
        }
    }
}

// The text is a plain field, so writing it leaves the cached result in place. Code that changes it
// must call ClearFormattedText, or a setter that clears, before the new text shows.
TEST(FormattingTest, TheCacheLastsUntilASettingClearsIt) {
    zindleTextMeshData data = MakeData("abc");
    EXPECT_EQ(data.FormattedText().ToString(), "abc");
    data.text = "xyz";
    EXPECT_EQ(data.FormattedText().ToString(), "abc");
    data.SetUserScale({1.0f, 1.000001f, 1.0f});  // a move below the threshold keeps the cache
    EXPECT_EQ(data.FormattedText().ToString(), "abc");
    data.SetUserScale({2.0f, 1.0f, 1.0f});
    EXPECT_EQ(data.FormattedText().ToString(), "xyz");
    EXPECT_EQ(data.UserScale(), engine::Vector3(2.0f, 1.0f, 1.0f));
    data.text = "line\nfeed";
    data.prewarmedCharactersCount = 4;
    data.ClearFormattedText();
    EXPECT_EQ(data.RequiredCharactersCount(), 8);  // the line feed takes no glyph
    // The prewarmed count is a lower bound, the larger of it and the glyph count being used, and
    // it takes effect without clearing the cache.
    data.prewarmedCharactersCount = 12;
    EXPECT_EQ(data.RequiredCharactersCount(), 12);
}

}  // namespace
}  // namespace legacy_ui

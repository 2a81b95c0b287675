// Colour markup becomes inline commands, and the commands are taken out of the shown text and recorded by
// the position of the character they apply from.

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "legacy_ui/sprites/zindleColoredText.h"

namespace legacy_ui {
namespace {

using engine::Color;
using engine::Color32;

struct MarkupCase {
    const char* markup;
    Color defaultColor;
    const char* commands;
};

TEST(ColoredTextTest, ColourTagsBecomeCommands) {
    const Color white = Color::white;
    const MarkupCase cases[] = {
        {"no brackets at all", white, "no brackets at all"},
        {"<color=rgb(255;0;0)>Hi</color>", white, "^CFFFFFFFF^CFF0000FFHi^CFFFFFFFF"},
        {"<color=flt(0.5;1;0)>x", white, "^CFFFFFFFF^C7FFF00FFx"},
        {"<color=hex(aa;0B;cc)>x", white, "^CFFFFFFFF^Caa0BccFFx"},
        // The default colour goes through two decimals: 0.499 reads as 0.50, 0.25 * 255 is cut to 63.
        {"a<b>c", Color(0.499f, 0.25f, 1.0f, 0.1f), "^C7F3FFFFFabc"},
        // Kinds that are not known, and bad arguments, make the tag vanish.
        {"<color=hsv(1;2;3)>x", white, "^CFFFFFFFFx"},
        {"<color=rgb(12;x;3)>x", white, "^CFFFFFFFFx"},
        {"<color=rgb(1;2)>x", white, "^CFFFFFFFFx"},
        {"<color=rgb(1;2;3>x", white, "^CFFFFFFFFx"},
        {"<color=rgb>x", white, "^CFFFFFFFFx"},
        {"<color=hex(ABC;00;00)>x", white, "^CFFFFFFFFx"},
        {"<color=flt(NaN;0;0)>x", white, "^CFFFFFFFFx"},
        // Out of range numbers are clamped, so the command keeps its length.
        {"<color=rgb(300;-5;16)>x", white, "^CFFFFFFFF^CFF0010FFx"},
        {"<color=flt(2;-1;0.1)>x", white, "^CFFFFFFFF^CFF0019FFx"},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(zindleColoredText::Colorize(c.markup, c.defaultColor), c.commands);
    }
}

TEST(ColoredTextTest, TagNumbersReadTheSameUnderACommaDecimalLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const std::string markedUp =
        zindleColoredText::Colorize("<color=flt(0.5;1;0)>x", Color(0.5f, 0.5f, 0.5f, 1.0f));
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(markedUp, "^C7F7F7FFF^C7FFF00FFx");
}

struct CommandCase {
    const char* markedUp;
    const char* shown;
    int position;         ///< of the one command; -1 for none
    Color32 top, bottom;  ///< of a colour command
    float texU;           ///< of a gradient command; -1 for a colour command
};

constexpr Color32 kError = SetColorCommand::ErrorColor;

TEST(ColoredTextTest, CommandsAreTakenOutAndRecordedWhereTheyApply) {
    const CommandCase cases[] = {
        {"^^x", "^x", -1, {}, {}, -1},
        {"^xyz", "xyz", -1, {}, {}, -1},
        {"ab^", "ab", -1, {}, {}, -1},
        {"^CFF0000FFab", "ab", 0, {255, 0, 0, 255}, {255, 0, 0, 255}, -1},
        {"a^cF00Fb", "ab", 1, {255, 0, 0, 255}, {255, 0, 0, 255}, -1},
        {"^G11223344AABBCCDDz", "z", 0, {0x11, 0x22, 0x33, 0x44}, {0xAA, 0xBB, 0xCC, 0xDD}, -1},
        {"^g12348888q", "q", 0, {17, 34, 51, 68}, {136, 136, 136, 136}, -1},
        {"ab^c", "ab", 2, kError, kError, -1},          // cut short by the end of the text
        {"^CFF00G0FFab", "ab", 0, kError, kError, -1},  // a character that is not a hex digit
        {"^cfF0zab", "ab", 0, kError, kError, -1},
        {"^C11111111^C22222222x", "x", 0, {0x22, 0x22, 0x22, 0x22}, {0x22, 0x22, 0x22, 0x22}, -1},
        {"a^3b", "ab", 1, {}, {}, 3.0f},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.markedUp);
        zindleColoredText text(c.markedUp, Color::white);
        EXPECT_EQ(text.ToString(), c.shown);
        if (c.position < 0) {
            EXPECT_TRUE(text.Commands().empty());
            continue;
        }
        ASSERT_EQ(text.Commands().size(), 1u);
        ASSERT_EQ(text.Commands().begin()->first, c.position);
        zindleTextGeomGen::InlineStyler styler;
        styler.curGradientCount = 4;
        text.ApplyColorCommand(styler, c.position);
        if (c.texU >= 0.0f) {
            EXPECT_EQ(styler.meshGradientTexU, c.texU / 4.0f);
            EXPECT_EQ(styler.meshTopColor, Color32(255, 255, 255, 255));
        } else {
            EXPECT_EQ(styler.meshTopColor, c.top);
            EXPECT_EQ(styler.meshBottomColor, c.bottom);
        }
    }
}

TEST(ColoredTextTest, EditingMovesCommandsWithTheirCharacters) {
    zindleColoredText text("^c0F0Fab^cF00Fcd", Color::white);
    ASSERT_EQ(text.ToString(), "abcd");
    auto positions = [&text] {
        std::vector<int> at;
        for (const auto& entry : text.Commands()) at.push_back(entry.first);
        return at;
    };
    EXPECT_EQ(positions(), (std::vector<int>{0, 2}));
    text.Insert(2, U"XY");  // at the command's position: the command moves on with its character
    EXPECT_EQ(text.ToString(), "abXYcd");
    EXPECT_EQ(positions(), (std::vector<int>{0, 4}));
    text.Remove(0, 1);  // the command on the removed character goes with it
    EXPECT_EQ(text.ToString(), "bXYcd");
    EXPECT_EQ(positions(), (std::vector<int>{3}));
    text.Set(3, U'C');
    text.Replace(U'X', U'x');
    EXPECT_EQ(text.ToString(), "bxYCd");
    EXPECT_EQ(positions(), (std::vector<int>{3}));
    EXPECT_EQ(text.IndexOf(U'C'), 3);
    EXPECT_EQ(text.IndexOf(U'b', 1), -1);
    EXPECT_EQ(text.IndexOf(U'b', 99), -1);
    text.Remove(4, 10);  // clamped to what is there
    EXPECT_EQ(text.ToString(), "bxYC");
}

TEST(ColoredTextTest, CharactersAreCodePoints) {
    zindleColoredText text("h\xC3\xA9^c0F0F\xE2\x82\xAC", Color::white);  // "hé", a command, "€"
    EXPECT_EQ(text.Length(), 3);
    EXPECT_EQ(text.At(1), U'\u00E9');
    EXPECT_EQ(text.Commands().begin()->first, 2);
    EXPECT_EQ(text.ToString(), "h\xC3\xA9\xE2\x82\xAC");
    zindleColoredText broken(
        "a\xFF"
        "b",
        Color::white);
    EXPECT_EQ(broken.Length(), 3);
    EXPECT_EQ(broken.At(1), U'\uFFFD');
}

}  // namespace
}  // namespace legacy_ui

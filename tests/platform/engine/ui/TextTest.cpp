// Rich text markup, wrapping, best fit and preferred sizes of UI text.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/Text.h"

using namespace engine;
using namespace uitest;
using engine::detail::RichPiece;
using engine::detail::RichStyle;

namespace {

struct MarkupCase {
    const char* name;
    const char* text;
    bool markup;
    /// Each piece as text: "T:<text>|<r>,<g>,<b>,<a>|<size>|<style>", "S:<index>", "B".
    std::vector<std::string> expected;
};

// Flattens a piece into one string, so that whole results compare as lists and a mismatch prints
// readably. A sprite piece gives its index and size, as in S:2|20.
std::string Describe(const RichPiece& p) {
    if (p.kind == RichPiece::Kind::Break) return "B";
    if (p.kind == RichPiece::Kind::Sprite)
        return "S:" + std::to_string(p.sprite) + "|" + std::to_string(p.style.size);
    const Color32& c = p.style.color;
    return "T:" + p.text + "|" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           "," + std::to_string(c.a) + "|" + std::to_string(p.style.size) + "|" +
           std::to_string(static_cast<int>(p.style.fontStyle));
}

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, Pieces) {
    const MarkupCase& c = GetParam();
    RichStyle base;
    base.size = 20;
    std::vector<std::string> got;
    for (const RichPiece& p : detail::ParseRichText(c.text, base, c.markup)) got.push_back(Describe(p));
    EXPECT_EQ(got, c.expected);
}

// Closing a tag returns to the style around it: once the size tag ends, y is back at 20 but still
// blue. Bold text is style 1 and becomes 3 with italic inside it, and the hex alpha 80 is 128.
// With markup off a newline still splits the text.
const MarkupCase kMarkupCases[] = {
    {"Plain", "Hello", true, {"T:Hello|255,255,255,255|20|0"}},
    {"Colour",
     "a<color=#FF000080>b</color>c",
     true,
     {"T:a|255,255,255,255|20|0", "T:b|255,0,0,128|20|0", "T:c|255,255,255,255|20|0"}},
    {"NamedColourAndSize",
     "<color=blue><size=30>x</size>y</color>",
     true,
     {"T:x|0,0,255,255|30|0", "T:y|0,0,255,255|20|0"}},
    {"BoldItalic", "<b>b<i>bi</i></b>", true, {"T:b|255,255,255,255|20|1", "T:bi|255,255,255,255|20|3"}},
    {"Breaks",
     "one\ntwo<br>three",
     true,
     {"T:one|255,255,255,255|20|0", "B", "T:two|255,255,255,255|20|0", "B", "T:three|255,255,255,255|20|0"}},
    {"Sprite", "+5 <sprite=2>!", true, {"T:+5 |255,255,255,255|20|0", "S:2|20", "T:!|255,255,255,255|20|0"}},
    {"UnknownTagsStay",
     "<u>x</u> < 3 <color=nope>",
     true,
     {"T:<u>x</u> < 3 <color=nope>|255,255,255,255|20|0"}},
    {"MarkupOff", "<b>x</b>\ny", false, {"T:<b>x</b>|255,255,255,255|20|0", "B", "T:y|255,255,255,255|20|0"}},
};

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Markup, ::testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TextTest : public ::testing::Test, protected UiFixture {
  protected:
    // The tests measure against this box of 80 x 100 units. They draw no frame and read sizes
    // right after the setters, so the layout has to follow those at once.
    TextTest() {
        canvas = MakeCanvas("Canvas");
        text = MakeRect(canvas, "Text", {0, 0}, {80, 100})->GetGameObject()->AddComponent<engine::Text>();
        text->SetFontSize(20);
    }
    Canvas* canvas;
    engine::Text* text;
};

TEST_F(TextTest, WrapsAtTheWidth) {
    text->SetText("word");
    float oneLine = text->LaidOutSize().y;
    ASSERT_GT(oneLine, 10.0f);
    text->SetText("word word word word word word");
    // More than 2.5 line heights means at least three lines, without tying the test to exact font
    // metrics.
    EXPECT_GT(text->LaidOutSize().y, 2.5f * oneLine);
    EXPECT_LE(text->LaidOutSize().x, 80.0f);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text->LaidOutSize().y, oneLine, 0.5f);
    EXPECT_GT(text->LaidOutSize().x, 80.0f);
}

TEST_F(TextTest, BreaksMakeLinesAndTruncationDropsThem) {
    text->SetText("a\nb<br>c");
    float three = text->LaidOutSize().y;
    text->SetText("a");
    float one = text->LaidOutSize().y;
    EXPECT_NEAR(three, 3.0f * one, 1.0f);
    // Room for two lines and one unit to spare, so rounding cannot cost the second line while the
    // third has no place.
    text->GetRectTransform()->SetSizeDelta({80, one * 2.0f + 1.0f});
    text->SetText("a\nb\nc");
    EXPECT_NEAR(text->LaidOutSize().y, 2.0f * one, 1.0f);
}

// Best fit takes the largest size that fits: a longer text gets a smaller size, never below the minimum.
TEST_F(TextTest, BestFitBetweenMinAndMax) {
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(60);
    text->SetText("Hi");
    int shortSize = text->LaidOutFontSize();
    // Above 20, the size the fixture set, so best fit replaces the fixed font size and can enlarge
    // the text too.
    EXPECT_GT(shortSize, 20);
    EXPECT_LE(shortSize, 60);
    text->SetText("A much longer sentence that has to wrap over several lines to fit");
    int longSize = text->LaidOutFontSize();
    EXPECT_LT(longSize, shortSize);
    EXPECT_GE(longSize, 8);
    EXPECT_LE(text->LaidOutSize().y, 100.0f);
    // One size up no longer fits.
    text->SetResizeTextForBestFit(false);
    text->SetFontSize(longSize + 1);
    // Otherwise the height could be cut to the lines that fit, and the check below would miss a
    // text that is too tall.
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    Vector2 bigger = text->LaidOutSize();
    EXPECT_TRUE(bigger.y > 100.0f || bigger.x > 80.0f);
}

TEST_F(TextTest, PreferredSizes) {
    text->SetText("short");
    float shortWidth = text->PreferredWidth();
    text->SetText("a rather longer line");
    EXPECT_GT(text->PreferredWidth(), shortWidth);
    // The preferred height depends on the width of the box: at 300 units the four words share a
    // line, at 30 each takes its own.
    text->GetRectTransform()->SetSizeDelta({300, 100});
    float wide = text->PreferredHeight();  // one line
    text->GetRectTransform()->SetSizeDelta({30, 100});
    EXPECT_NEAR(text->PreferredHeight(), wide * 4.0f, 2.0f);  // a word a line
}

}  // namespace

// A toolkit file a designer broke gives one error line naming it and what is wrong: a missing sprite
// collection or font, a sprite's material id outside its collection, a glyph table cut short.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/StaticState.h"
#include "legacy_ui/Registration.h"
#include "legacy_ui/sprites/zindleFontData.h"
#include "legacy_ui/sprites/zindleSpriteCollectionData.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/AssetsFolder.h"

namespace legacy_ui {
namespace {

// Bases are constructed in the order listed, so AssetsFolder is complete before EngineFixture is
// built. Each test writes its broken file into that folder and compares the whole captured log, so
// an extra, repeated or reordered message fails as well.
class DesignerErrorsTest : public ::testing::Test,
                           protected engine::test::AssetsFolder,
                           protected engine::testing::EngineFixture {
  protected:
    DesignerErrorsTest() : EngineFixture(Settings()) {
        // The static state is cleared before the toolkit's types are registered, so that a test
        // starts without what earlier ones left.
        framework::StaticState::ResetAll();
        RegisterTypes();
    }
    void Write(const std::string& relative, const std::string& text) {
        // Paths such as "Zindle/Sheet.json" name a subfolder, which has to exist before the file
        // can be written.
        std::filesystem::create_directories((assets / relative).parent_path());
        engine::test::WriteFileBytes(assets / relative, text);
    }
    std::string File(const std::string& relative) const { return (assets / relative).string(); }
};

// Regression: a missing collection or font loaded as nothing with no log.
TEST_F(DesignerErrorsTest, AMissingCollectionOrFontIsReportedOnceWithItsFile) {
    lang::LogCapture log;
    // The second round must again return null but add no message, which shows that a missing file
    // is reported once and not at each load.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(engine::Resources::Load<zindleSpriteCollectionData>("Zindle/Nope"), nullptr);
        EXPECT_EQ(engine::Resources::Load<zindleFontData>("Zindle/NoFont"), nullptr);
    }
    // Asking for the base type Asset logs nothing, so callers can use it to test whether a file
    // exists.
    EXPECT_EQ(engine::Resources::Load<engine::Asset>("Zindle/Optional"), nullptr)
        << "a generic probe stays quiet";
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  File("Zindle/Nope.json") +
                      ": no such file: the LegacyUI.zindleSpriteCollectionData 'Zindle/Nope' is missing",
                  File("Zindle/NoFont.json") +
                      ": no such file: the LegacyUI.zindleFontData 'Zindle/NoFont' is missing"}));
}

// Regression: a material id outside the collection's materials was taken silently.
TEST_F(DesignerErrorsTest, AMaterialIdOutsideTheCollectionIsReportedOncePerSprite) {
    // With one material only id 0 is valid. The ids 3 and -1 miss the range on either side.
    Write("Zindle/Sheet.json", R"({"$type": "LegacyUI.zindleSpriteCollectionData", "version": 3,
        "materials": [{"texture": ""}],
        "spriteDefinitions": [{"name": "fine", "materialId": 0}, {"name": "far", "materialId": 3},
                              {"name": "below", "materialId": -1}]})");
    auto collection = engine::Resources::Load<zindleSpriteCollectionData>("Zindle/Sheet");
    ASSERT_NE(collection, nullptr);
    // Opened after the load, so the messages counted come from PlatformInstance. Its second call
    // must add none.
    lang::LogCapture log;
    collection->PlatformInstance();
    collection->PlatformInstance();
    EXPECT_EQ(
        log.Messages(),
        (std::vector<std::string>{
            "Sprite collection 'Zindle/Sheet': sprite 'far' has material id 3, but the collection has 1 "
            "materials; it is drawn without one.",
            "Sprite collection 'Zindle/Sheet': sprite 'below' has material id -1, but the collection has 1 "
            "materials; it is drawn without one."}));
    EXPECT_NE(collection->spriteDefinitions[0].materialInst, nullptr);
    // The sprite stays in the collection with a null material, so code that reads materialInst has
    // to allow for null.
    EXPECT_EQ(collection->spriteDefinitions[1].materialInst, nullptr);
}

// Regression: a glyph table cut short was taken silently.
TEST_F(DesignerErrorsTest, AGlyphTableCutShortIsReportedOnce) {
    const std::string glyph = R"({"p0": [0, 0], "p1": [1, 1], "advance": 1})";
    const struct {
        const char* name;
        // JSON members without the outer braces; they are placed after the type and version below.
        std::string fields;
        // Empty when the file is sound. The texts leave out the font's name, which the loop puts
        // in front.
        std::vector<std::string> problems;
    } cases[] = {
        {"Fine", R"("chars": [)" + glyph + "]", {}},
        {"NoChars",
         R"("chars": [])",
         {"no glyph for code 0, which draws the characters the font lacks; they are left out."}},
        {"FewerGlyphs",
         R"("useDictionary": true, "charDictKeys": [0, 65, 66], "charDictValues": [)" + glyph + "]",
         {"3 character codes for 1 glyphs; the codes without a glyph are left out."}},
        {"NoCodeZero",
         R"("useDictionary": true, "charDictKeys": [65], "charDictValues": [)" + glyph + "]",
         {"no glyph for code 0, which draws the characters the font lacks; they are left out."}},
    };
    // In FewerGlyphs the codes 0, 65 and 66 share one glyph, which goes to code 0, so the lack of
    // a glyph for code 0 is not reported too. NoCodeZero has matching counts but no entry for 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Fonts/") + c.name;
        Write(path + ".json", R"({"$type": "LegacyUI.zindleFontData", "version": 2, )" + c.fields + "}");
        auto font = engine::Resources::Load<zindleFontData>(path);
        ASSERT_NE(font, nullptr);
        lang::LogCapture log;
        // The table's problems are expected from looking up characters, not from loading, and the
        // second lookup must not repeat them. In Fine neither 65 nor 66 has a glyph, yet nothing
        // is logged, because code 0 covers them.
        font->GetCharForIndex(65, 0);
        font->GetCharForIndex(66, 0);
        std::vector<std::string> expected;
        for (const auto& problem : c.problems) expected.push_back("Font '" + path + "': " + problem);
        EXPECT_EQ(log.Messages(), expected);
    }
}

}  // namespace
}  // namespace legacy_ui

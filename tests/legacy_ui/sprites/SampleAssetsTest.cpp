// The toolkit samples shipped in assets/Zindle load through the engine's resources and draw: the sprite
// collection with its atlas, and the digits font with every glyph of a grouped number.

#include <gtest/gtest.h>

#include "framework/util/StaticState.h"
#include "legacy_ui/Registration.h"
#include "legacy_ui/sprites/zindleSprite.h"
#include "legacy_ui/sprites/zindleTextMesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace legacy_ui {
namespace {

/// The repository's resources root, with a data directory of the test's own.
struct ShippedAssets {
    // Data written during a test goes to this directory and so stays out of the shipped assets.
    engine::test::TemporaryDirectory data;

    engine::EngineSettings Settings() const {
        engine::EngineSettings settings;
        settings.assetsPath = GAME_SHIPPED_ASSETS;
        settings.dataPath = data.Path().string();
        return settings;
    }
};

// The order of the bases matters: ShippedAssets is built before EngineFixture, so the data
// directory exists when Settings is passed to the engine, and it is removed only after the engine
// has shut down.
class SampleAssetsTest : public ::testing::Test,
                         protected ShippedAssets,
                         protected engine::testing::EngineFixture {
  protected:
    SampleAssetsTest() : EngineFixture(Settings()) {
        framework::StaticState::ResetAll();
        RegisterTypes();
    }
};

TEST_F(SampleAssetsTest, TheSpriteCollectionDrawsFromItsAtlas) {
    // Capture starts before the load, so the empty log at the end covers loading the collection as
    // well as building the sprite.
    lang::LogCapture log;
    auto collection = engine::Resources::Load<zindleSpriteCollectionData>("Zindle/UiSprites");
    ASSERT_NE(collection, nullptr);
    zindleSprite* button =
        zindleSprite::AddComponent(engine::GameObject::Create("Button"), collection, "button_pressed");
    ASSERT_NE(button, nullptr);
    auto material = button->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->MainTexture(), nullptr);
    EXPECT_EQ(material->MainTexture()->Width(), 64);
    EXPECT_EQ(button->GetBounds().Size(), engine::Vector3(32, 16, 0));
    // Vertex 1 is the lower right corner, so its u of 1 puts the sprite against the right edge of
    // the atlas.
    EXPECT_EQ(button->GetComponent<engine::MeshFilter>()->GetSharedMesh()->Uv()[1], engine::Vector2(1, 0));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(SampleAssetsTest, TheDigitsFontHasEveryGlyphOfAGroupedNumber) {
    auto font = engine::Resources::Load<zindleFontData>("Zindle/DigitsFont");
    ASSERT_NE(font, nullptr);
    // A code the font lacks returns this same glyph, so comparing pointers below tells a real
    // glyph from the fallback.
    const zindleFontChar* fallback = font->GetCharForIndex(0, 0);
    ASSERT_NE(fallback, nullptr);
    // Besides digits, the set holds the space used for grouping and the letters of shortened
    // numbers.
    for (char c : std::string("0123456789 .,+-:%KMB")) {
        const zindleFontChar* glyph = font->GetCharForIndex(c, 0);
        EXPECT_NE(glyph, fallback) << c;
    }
    auto* object = engine::GameObject::Create("Score");
    // The object stays inactive until font and text are set, so the text mesh wakes with both.
    object->SetActive(false);
    auto* text = object->AddComponent<zindleTextMesh>();
    text->data.font = font;
    text->data.text = "1234567";
    object->SetActive(true);
    StepFrame();
    EXPECT_EQ(text->FormattedText().ToString(), "1 234 567");
    // Seven digits and two separators make nine quads: a space takes a slot like any other glyph.
    EXPECT_EQ(text->GetComponent<engine::MeshFilter>()->GetSharedMesh()->VertexCount(), 9 * 4);
    ASSERT_NE(font->MaterialInst()->MainTexture(), nullptr);
    EXPECT_EQ(font->MaterialInst()->MainTexture()->Width(), 128);
}

}  // namespace
}  // namespace legacy_ui

/*
 * Draws skeletons through a headless engine and checks the result by single pixels and by the list
 * of drawn items. The totem tests build the figure with MakeTotem, change its pose, transform,
 * colours, materials or sorting, call Draw, and then read pixels where attachments overlap or end,
 * so that the colour tells which one won. Draw has to come between a change and the reads, because
 * the reads look at the last frame drawn. The sample skeleton test works the same way over the
 * project's own assets folder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SkeletonRenderFixture.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"

using namespace enginetest;
using engine::Color;
using engine::Color32;

namespace {

class SkeletonRendererTest : public sdktest::SkeletonRenderFixture {};

TEST_F(SkeletonRendererTest, AttachmentsDrawInDrawOrderAtTheirPosedPlaces) {
    auto* totem = MakeTotem();
    auto lift = totem->GetAnimationState().SetAnimation(0, "lift", false);
    // With a time scale of 0 the track stays at the time set below, however much time passes
    // before the pixels are read.
    lift->SetTimeScale(0.0f);
    lift->SetTrackTime(0.5f);  // the neck half way up: the head covers y 4..6
    Draw();
    struct Case {
        const char* what;
        float x, y;
        Color32 expected;
    };
    // Points are picked so that a wrong pose changes the colour. (0, 3.5) lies in the unlifted
    // head's y 3..5 but under the lifted one. An unturned arm would be centred at (-2, -5) and
    // cover x -3..-1, so (-1.5, -5) would be white without the bone's quarter turn.
    const Case cases[] = {
        {"back plate alone", -1.5f, 0.0f, kRed},
        {"front plate over the back one", 1.5f, 0.5f, kGreen},
        {"front plate beyond the back one", 2.5f, -0.5f, kGreen},
        {"head where the lift put it", 0.0f, 5.5f, kBlue},
        {"below the lifted head", 0.0f, 3.5f, kBackdrop},
        {"arm turned up its bone", -3.0f, -3.5f, kWhite},
        {"where an unturned arm would be", -1.5f, -5.0f, kBackdrop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Near(PixelAt(c.x, c.y), c.expected));
    }
    ASSERT_EQ(DrawnSources().size(), 4u) << "one item per attachment";
    for (int source : DrawnSources()) EXPECT_EQ(source, Renderer()->GetInstanceID());
}

TEST_F(SkeletonRendererTest, TheObjectsTransformPlacesAndMirrorsTheSkeleton) {
    auto* totem = MakeTotem();
    struct Case {
        const char* what;
        engine::Vector3 position, scale;
        float x, y;
        Color32 expected;
    };
    // Every case sets both position and scale, so nothing carries over on the shared totem. Moved
    // by 1, the front plate covers x 2..4, which holds 3.5. At half size it covers x 0.5..1.5 and
    // the back plate x -1..1, so 1.25 is green and -1.25 is empty.
    const Case cases[] = {
        {"moved right", {1, 0, 0}, {1, 1, 1}, 3.5f, 0.0f, kGreen},
        {"mirrored: the front plate on the left", {0, 0, 0}, {-1, 1, 1}, -2.5f, 0.0f, kGreen},
        {"mirrored: the arm on the right", {0, 0, 0}, {-1, 1, 1}, 3.0f, -3.5f, kWhite},
        {"mirrored: nothing left where the arm was", {0, 0, 0}, {-1, 1, 1}, -3.0f, -3.5f, kBackdrop},
        {"half size", {0, 0, 0}, {0.5f, 0.5f, 1}, 1.25f, 0.0f, kGreen},
        {"half size: the back plate ends at 1", {0, 0, 0}, {0.5f, 0.5f, 1}, -1.25f, 0.0f, kBackdrop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        totem->GetTransform()->SetPosition(c.position);
        totem->GetTransform()->SetLocalScale(c.scale);
        Draw();
        EXPECT_TRUE(Near(PixelAt(c.x, c.y), c.expected));
    }
}

TEST_F(SkeletonRendererTest, ColourAndMaterialsTintTheAttachments) {
    auto* totem = MakeTotem();
    auto darker = std::make_shared<engine::Material>();
    darker->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    Renderer()->SetSharedMaterial(darker);
    Draw();
    // The back plate names the material "Wood", but nothing is set for that name yet, so the
    // renderer's shared material applies: red 1 times 0.5 gives about 128.
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.0f), Color32(128, 0, 0, 255))) << "the renderer's material by default";

    auto yellow = std::make_shared<engine::Material>();
    yellow->SetColor(Color(1.0f, 1.0f, 0.0f, 1.0f));
    totem->SetMaterial("Bright", yellow);
    // The override is a chain of names: "Wood" leads to "Bright", and "Bright" to the yellow
    // material. Red (1, 0, 0) times yellow (1, 1, 0) stays red, at full strength, which shows that
    // the darker material no longer applies.
    totem->SetMaterialOverride("Wood", "Bright");
    // "Skeleton/Default" is the name that attachments without a material of their own go by.
    // Overriding it takes the head and the arm off the half-dark shared material.
    totem->SetMaterialOverride("Skeleton/Default", std::make_shared<engine::Material>());
    Draw();
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.0f), kRed)) << "red slot through a yellow material";
    EXPECT_TRUE(Near(PixelAt(0.0f, 4.5f), kBlue)) << "the default material overridden by a plain one";
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), kWhite));

    totem->SetColor(Color(0.0f, 1.0f, 1.0f, 1.0f));
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), Color32(0, 255, 255, 255))) << "the whole skeleton's colour";
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.0f), kBlack)) << "cyan times red";
    totem->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), kBackdrop)) << "a transparent skeleton shows nothing";

    // The empty pointer is given its type so that the call means a material and not the name of
    // one.
    EXPECT_THROW(totem->SetMaterialOverride("Wood", std::shared_ptr<engine::Material>()),
                 lang::ArgumentNullException);
}

// A helper shooter's skeleton drawn through a shadow material: the white picture takes the palette's light
// colour, tinted by each slot's colour as usual.
TEST_F(SkeletonRendererTest, AShadowMaterialOverrideRecoloursTheSkeleton) {
    auto* totem = MakeTotem();
    auto shadow = std::make_shared<engine::Material>(engine::Material::kShadowShader);
    // The picture is white, so the light colour comes through whole: 0.4, 0.2 and 0.8 of 255 are
    // 102, 51 and 204. The blue slot then keeps just the last channel, giving (0, 0, 204).
    shadow->SetColor(engine::Material::kShadowColorLight, Color(0.4f, 0.2f, 0.8f, 1.0f));
    totem->SetMaterialOverride("Skeleton/Default", shadow);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), Color32(102, 51, 204, 255))) << "the arm's white slot";
    EXPECT_TRUE(Near(PixelAt(0.0f, 4.5f), Color32(0, 0, 204, 255))) << "the blue head";
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.0f), kRed)) << "the back plate keeps its own material";
}

TEST_F(SkeletonRendererTest, SplitPartsSortAtTheirOwnOrders) {
    auto* totem = MakeTotem();
    // A part ends with its separator slot, so the first parts renderer gets the back plate alone
    // and the second gets the front plate, head and arm. That is why the drawing order expected
    // below has three items from the second, then the square, then one from the first.
    totem->separatorSlotNames = {"back"};
    auto* separator = totem->GetGameObject()->AddComponent<sdk::SkeletonRenderSeparator>();
    auto* back = separator->AddPartsRenderer();
    auto* rest = separator->AddPartsRenderer();
    back->SetSortingOrder(5);
    rest->SetSortingOrder(0);
    // A yellow square at order 3 over the front plate's free end (x 2..3).
    auto* square = MakeSprite("Square", Solid({255, 255, 0, 255}, 10, 10), {2.5f, 0, 0}, "Default", 3);

    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kRed)) << "the back part (order 5) now covers the front plate";
    EXPECT_TRUE(Near(PixelAt(2.5f, 0.0f), Color32(255, 255, 0, 255)))
        << "the sprite at 3 covers the rest (at 0)";
    EXPECT_TRUE(Near(PixelAt(0.0f, 4.5f), kBlue)) << "the rest part draws the head";
    const std::vector<int> expected = {rest->GetInstanceID(), rest->GetInstanceID(), rest->GetInstanceID(),
                                       square->GetInstanceID(), back->GetInstanceID()};
    EXPECT_EQ(DrawnSources(), expected) << "the object's own renderer draws nothing while separated";

    rest->SetSortingLayerName("Foreground");
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kGreen)) << "a later layer beats any order";

    // With the separator off, the object's own renderer draws the four attachments again as one
    // run at order 0. The parts' orders stop counting: the front plate is over the back one, and
    // the square at 3 is over both.
    separator->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kGreen));
    EXPECT_TRUE(Near(PixelAt(2.5f, 0.0f), Color32(255, 255, 0, 255)));
    EXPECT_EQ(DrawnSources().size(), 5u);
    EXPECT_EQ(DrawnSources().front(), Renderer()->GetInstanceID()) << "the whole skeleton again, at order 0";
}

// The sample skeleton in the project's assets (docs/ASSETS.md) loads by its path and draws.
class SampleSkeletonTest : public ::testing::Test, protected RenderFixture {
  protected:
    SampleSkeletonTest() : RenderFixture(ProjectAssets()) {
        // The "$type" names in asset files have to be registered before the first load.
        sdk::RegisterTypes();
        // The sprite cache is reached through static calls and not through a test's engine, so it
        // is emptied before and after, lest a picture from another test's assets folder turn up
        // here.
        engine::Sprites::ClearCache();
        MakeCamera();
    }
    ~SampleSkeletonTest() override { engine::Sprites::ClearCache(); }
    static engine::EngineSettings ProjectAssets() {
        engine::EngineSettings settings = RenderSettingsForTests();
        settings.assetsPath = GAME_ASSETS_DIR;
        return settings;
    }
};

TEST_F(SampleSkeletonTest, TheSampleFlagLoadsAndDraws) {
    // Capturing starts before the load, so that the check at the end covers loading, building and
    // drawing alike.
    lang::LogCapture log;
    auto* go = engine::GameObject::Create("Flag");
    auto* flag = go->AddComponent<sdk::SkeletonAnimation>();
    flag->skeletonData = engine::Resources::Load<sdk::SkeletonData>("Skeletons/Sample");
    ASSERT_TRUE(flag->skeletonData);
    // The animation and its looping are set before Initialize, which is what starts the named
    // animation.
    flag->animationName = "idle";
    flag->loop = true;
    flag->Initialize();
    go->AddComponent<sdk::SkeletonRenderer>();
    Draw();
    EXPECT_TRUE(Near(PixelAt(0.0f, 1.0f), Color32(0x8A, 0x6A, 0x4B, 255))) << "the pole";
    EXPECT_TRUE(Near(PixelAt(0.3f, 2.4f), Color32(0xD1, 0x49, 0x5B, 255), 8)) << "the cloth";
    EXPECT_TRUE(Near(PixelAt(0.8f, 2.6f), kWhite, 8)) << "the badge";
    ASSERT_NE(flag->skeletonData->FindAnimation("wave"), nullptr);
    EXPECT_NE(flag->skeletonData->FindSkin("gold"), nullptr);
    for (const auto& record : log.Records())
        EXPECT_LT(record.level, lang::LogLevel::Warning) << record.message;
}

}  // namespace

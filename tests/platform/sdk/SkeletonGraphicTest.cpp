// The UI skeleton graphic: the totem drawn on an overlay canvas, through the canvas's walk (sorting, group
// alpha, masks), at the canvas's scale, and animated on real time when the game is paused.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SkeletonRenderFixture.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/skeletal/SkeletonGraphic.h"
#include "tests/platform/engine/ui/UiFixture.h"

using namespace enginetest;
using engine::Color;
using engine::Color32;
using uitest::UiFixture;

namespace {

// An overlay canvas at scale 1 has one canvas unit per screen pixel and its centre at pixel (50, 100). With
// 10 reference pixels per unit a skeleton at the centre at referenceScale 1 lands where the fixture camera
// shows the world one: PixelAt(x, y) reads skeleton point (x, y).
class SkeletonGraphicTest : public sdktest::SkeletonRenderFixture {
  protected:
    // The time scale is global, so the pause test's 0 would otherwise carry over and freeze later
    // tests.
    ~SkeletonGraphicTest() override { engine::Time::SetTimeScale(1.0f); }

    engine::Canvas* MakeCanvas(const std::string& name, int order = 0) {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(order);
        canvas->SetReferencePixelsPerUnit(10.0f);
        return canvas;
    }

    /// The totem as a UI graphic under `parent`, its origin at the anchored position.
    sdk::SkeletonGraphic* MakeUiTotem(engine::Component* parent, engine::Vector2 position = {0, 0}) {
        auto* go = UiFixture::MakeRect(parent, "UiTotem", position, {70, 110})->GetGameObject();
        // The animation shares the game object with the graphic, whose Animation() hands it back
        // to the tests. The data is assigned before Initialize, which builds the skeleton from it.
        auto* animation = go->AddComponent<sdk::SkeletonAnimation>();
        animation->skeletonData = TotemData();
        animation->Initialize();
        return go->AddComponent<sdk::SkeletonGraphic>();
    }

    // Gives the instance ID of the source behind each item drawn without a camera, which is how
    // overlay canvases appear in the frame. A graphic that draws several items is listed several
    // times.
    std::vector<int> OverlaySources() {
        std::vector<int> out;
        for (const auto& pass : GetEngine().Render().LastFrame().Passes())
            if (pass.camera == 0)
                for (const auto& item : pass.list.Items()) out.push_back(item.source);
        return out;
    }
};

TEST_F(SkeletonGraphicTest, AttachmentsDrawInDrawOrderAtTheirCanvasPlaces) {
    auto* canvas = MakeCanvas("Canvas");
    auto* graphic = MakeUiTotem(canvas);
    auto lift = graphic->Animation()->GetAnimationState().SetAnimation(0, "lift", false);
    // A track time scale of 0 holds the pose at the time set next, so the repeated Draw calls
    // below all see the same skeleton.
    lift->SetTimeScale(0.0f);
    lift->SetTrackTime(0.5f);  // the head covers y 4..6
    struct Case {
        const char* what;
        engine::Vector2 anchored;
        float referenceScale;
        float x, y;  ///< skeleton point, before placing and scaling
        Color32 expected;
    };
    const Case cases[] = {
        {"back plate alone", {0, 0}, 1.0f, -1.5f, 0.0f, kRed},
        {"front plate over the back one", {0, 0}, 1.0f, 1.5f, 0.5f, kGreen},
        {"front plate beyond the back one", {0, 0}, 1.0f, 2.5f, -0.5f, kGreen},
        {"head where the lift put it", {0, 0}, 1.0f, 0.0f, 5.5f, kBlue},
        {"below the lifted head", {0, 0}, 1.0f, 0.0f, 3.5f, kBackdrop},
        {"arm turned up its bone", {0, 0}, 1.0f, -3.0f, -3.5f, kWhite},
        {"where an unturned arm would be", {0, 0}, 1.0f, -1.5f, -5.0f, kBackdrop},
        {"moved: front plate", {10, -20}, 1.0f, 1.5f, 0.5f, kGreen},
        {"moved: head", {10, -20}, 1.0f, 0.0f, 5.5f, kBlue},
        {"half scale: front plate", {10, -20}, 0.5f, 1.5f, 0.5f, kGreen},
        {"half scale: the back plate ends at 2", {10, -20}, 0.5f, -2.5f, 0.0f, kBackdrop},
        {"half scale: head", {10, -20}, 0.5f, 0.0f, 5.5f, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graphic->GetRectTransform()->SetAnchoredPosition(c.anchored);
        graphic->SetReferenceScale(c.referenceScale);
        Draw();
        // Screen pixels per skeleton unit: 10 reference pixels times the reference scale. At half
        // scale and moved by (10, -20), the front plate's point (1.5, 0.5) is read at x = 50 + 10
        // + 1.5 * 5 = 67.5 and y = 100 - 20 + 0.5 * 5 = 82.5, cut to pixel (67, 82).
        const float s = c.referenceScale * 10.0f;
        EXPECT_TRUE(Near(Pixel(static_cast<int>(50.0f + c.anchored.x + c.x * s),
                               static_cast<int>(100.0f + c.anchored.y + c.y * s)),
                         c.expected));
    }
    const std::vector<int> sources = OverlaySources();
    // The expected list is as long as the actual one, so this checks that every item comes from
    // the graphic. It would also hold for an empty list, which the next line rules out.
    EXPECT_EQ(sources, std::vector<int>(sources.size(), graphic->GetInstanceID()));
    EXPECT_FALSE(sources.empty());
}

TEST_F(SkeletonGraphicTest, TheCanvasSortingDecidesWhatIsOnTop) {
    auto* skeletonCanvas = MakeCanvas("Skeleton canvas", 0);
    MakeUiTotem(skeletonCanvas);
    auto* coverCanvas = MakeCanvas("Cover canvas", 1);
    // Centred and 20 pixels high, the cover spans screen y 90 to 110, or skeleton y -1 to 1. That
    // hides the plates and leaves the head at 3.5 visible.
    UiFixture::MakeImage(coverCanvas, "Cover", kWhite, {0, 0}, {100, 20});  // over the plates
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kWhite)) << "the cover's canvas sorts above";
    EXPECT_TRUE(Near(PixelAt(0.0f, 3.5f), kBlue)) << "the head outside the cover";
    // Raising the order from 0 to 2 passes the cover's 1, and the next Draw has to pick up the
    // change on an existing canvas.
    skeletonCanvas->SetSortingOrder(2);
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kGreen)) << "now the skeleton's canvas sorts above";
}

TEST_F(SkeletonGraphicTest, GroupAlphaColoursAndMaterialsTintTheAttachments) {
    auto* canvas = MakeCanvas("Canvas");
    auto* group = UiFixture::MakeRect(canvas, "Group", {0, 0}, {100, 200})
                      ->GetGameObject()
                      ->AddComponent<engine::CanvasGroup>();
    auto* graphic = MakeUiTotem(group);
    auto* animation = graphic->Animation();
    auto material = [](Color tint) {
        auto m = std::make_shared<engine::Material>();
        m->SetColor(tint);
        return m;
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        float x, y;
        Color32 expected;
    };
    // At half alpha each channel is half attachment and half backdrop. The white arm gives 148 and
    // the red plate 148, 20, 20, which fits a backdrop of about 40 per channel.
    const Case cases[] = {
        {"group at half alpha: the white arm half over the backdrop", [&] { group->SetAlpha(0.5f); }, -3.0f,
         -3.5f, Color32(148, 148, 148, 255)},
        {"group at half alpha: the red plate", [&] { group->SetAlpha(0.5f); }, -1.5f, 0.0f,
         Color32(148, 20, 20, 255)},
        {"group at zero alpha hides it", [&] { group->SetAlpha(0.0f); }, -3.0f, -3.5f, kBackdrop},
        {"the graphic's colour multiplies", [&] { graphic->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f)); }, -3.0f,
         -3.5f, Color32(128, 128, 128, 255)},
        {"the skeleton's colour multiplies", [&] { animation->SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f)); },
         -3.0f, -3.5f, kGreen},
        {"the graphic's material tints attachments without their own",
         [&] { graphic->SetMaterial(material(Color(1.0f, 1.0f, 0.0f, 1.0f))); }, -3.0f, -3.5f,
         Color32(255, 255, 0, 255)},
        {"an attachment's own material wins over the graphic's",
         [&] {
             // The graphic's material is black, so the half red expected here can appear only if
             // the attachment's own grey material replaces it. Multiplying the two would give
             // black.
             graphic->SetMaterial(material(Color(0.0f, 0.0f, 0.0f, 1.0f)));
             animation->SetMaterial("Wood", material(Color(0.5f, 0.5f, 0.5f, 1.0f)));
         },
         -1.5f, 0.0f, Color32(128, 0, 0, 255)},
        {"a material override swaps the attachment's material",
         [&] {
             // Grey alone would leave the plate half red, as in the case before, so black shows
             // that the override took effect.
             animation->SetMaterial("Wood", material(Color(0.5f, 0.5f, 0.5f, 1.0f)));
             animation->SetMaterialOverride("Wood", material(Color(0.0f, 0.0f, 0.0f, 1.0f)));
         },
         -1.5f, 0.0f, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene, so everything a case may have changed is put back first.
        // Without this a tint would leak into the following cases.
        group->SetAlpha(1.0f);
        graphic->SetColor(Color::white);
        graphic->SetMaterial(nullptr);
        animation->SetColor(Color::white);
        animation->SetMaterial("Wood", nullptr);
        animation->ClearMaterialOverrides();
        c.set();
        Draw();
        EXPECT_TRUE(Near(PixelAt(c.x, c.y), c.expected));
    }
}

TEST_F(SkeletonGraphicTest, AMaskClipsTheSkeletonToItsRectangle) {
    auto* canvas = MakeCanvas("Canvas");
    // The mask's rectangle covers screen x 50..100: the skeleton's right half.
    auto* window = UiFixture::MakeImage(canvas, "Window", kWhite, {25, 0}, {50, 200});
    // The window still clips but is not drawn itself, so its white can't be mistaken for part of
    // the skeleton.
    window->GetGameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // The window's centre is 25 pixels right of the canvas centre. Shifting the totem by -25 puts
    // it back at screen x 50, where PixelAt expects it.
    MakeUiTotem(window, {-25, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kGreen)) << "inside";
    EXPECT_TRUE(Near(PixelAt(0.5f, 4.0f), kBlue)) << "the head's right half";
    EXPECT_TRUE(Near(PixelAt(-0.5f, 4.0f), kBackdrop)) << "the head's left half";
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.0f), kBackdrop)) << "the back plate's left half";
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), kBackdrop)) << "the arm";
}

TEST_F(SkeletonGraphicTest, WhileTheGameIsPausedOnlyAnUnscaledSkeletonPlays) {
    auto* canvas = MakeCanvas("Canvas");
    auto* paused = MakeUiTotem(canvas, {-25, 0});
    auto* playing = MakeUiTotem(canvas, {25, 0});
    playing->Animation()->unscaledTime = true;
    for (auto* g : {paused, playing}) {
        g->SetReferenceScale(0.5f);  // 5 pixels a unit: the lifted head spans y 120..130
        g->Animation()->GetAnimationState().SetAnimation(0, "lift", false);
    }
    engine::Time::SetTimeScale(0.0f);
    // Four frames of 0.125 s make 0.5 s of real time. At 5 pixels a unit, row 127 is skeleton y
    // 5.4, inside the lifted head, and row 117 is y 3.4, inside the resting one. Each skeleton
    // must be blue at one of them and show the backdrop at the other.
    for (int i = 0; i < 4; ++i) Draw(0.125f);
    EXPECT_TRUE(Near(Pixel(75, 127), kBlue)) << "the unscaled head rose half way";
    EXPECT_TRUE(Near(Pixel(75, 117), kBackdrop));
    EXPECT_TRUE(Near(Pixel(25, 117), kBlue)) << "the scaled head stayed down";
    EXPECT_TRUE(Near(Pixel(25, 127), kBackdrop));
}

TEST_F(SkeletonGraphicTest, AReferenceScaleThatIsNotAboveZeroAndFiniteIsRefused) {
    auto* graphic = MakeUiTotem(MakeCanvas("Canvas"));
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for "zero or less" would let it through.
    for (float bad : {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        try {
            graphic->SetReferenceScale(bad);
            // Reached only if nothing was thrown. It is a non-fatal failure, so the remaining
            // values are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const lang::ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(
                e.what(),
                "SkeletonGraphic: the reference scale must be above 0 and finite. (Parameter 'scale')");
        }
    }
    // The default is still in place after four refusals, so a bad value must be rejected before it
    // is stored.
    EXPECT_EQ(graphic->ReferenceScale(), 1.0f);
}

TEST_F(SkeletonGraphicTest, WithoutAnAnimationNothingDraws) {
    auto* canvas = MakeCanvas("Canvas");
    auto* graphic = MakeUiTotem(canvas);
    // Destroys the component at once and not at the end of the frame, so the very next Draw meets
    // a graphic without its animation.
    engine::Object::DestroyImmediate(graphic->Animation());
    Draw();
    EXPECT_TRUE(OverlaySources().empty());
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kBackdrop));
}

}  // namespace

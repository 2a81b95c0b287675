#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteMask.h"

using namespace engine;
using namespace enginetest;

namespace {

// A sprite of w x h pixels painted by a function of the pixel, 10 pixels a unit.
template <class Paint>
std::shared_ptr<Sprite> Painted(int w, int h, Paint paint, SpriteBorder border = {},
                                Vector2 pivot = {0.5f, 0.5f}) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, paint(x, y));
    t->SetFilterMode(FilterMode::Point);
    return Sprite::Create(t, pivot, 10.0f, border);
}

class SpriteRendererTest : public ::testing::Test, protected RenderFixture {
  protected:
    SpriteRendererTest() { MakeCamera(); }
};

TEST_F(SpriteRendererTest, FlipMirrorsAroundTheObject) {
    // Left half red, right half green; bottom half of the right side blue.
    auto sprite = Painted(20, 20, [](int x, int y) { return x < 10 ? kRed : (y < 10 ? kBlue : kGreen); });
    auto* r = MakeSprite("S", sprite, {0, 0, 0});
    struct Case {
        bool flipX, flipY;
        Color32 leftBottom, rightTop;
    };
    const Case cases[] = {
        {false, false, kRed, kGreen},
        {true, false, kBlue, kRed},
        {false, true, kRed, kBlue},
        {true, true, kGreen, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        r->SetFlipX(c.flipX);
        r->SetFlipY(c.flipY);
        Draw();
        EXPECT_TRUE(Near(PixelAt(-0.5f, -0.5f), c.leftBottom));
        EXPECT_TRUE(Near(PixelAt(0.5f, 0.5f), c.rightTop));
    }
}

TEST_F(SpriteRendererTest, PivotAndTransformPlaceTheSprite) {
    auto* r = MakeSprite("S", Painted(20, 20, [](int, int) { return kRed; }, {}, {0.0f, 0.0f}), {0, 0, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, 1.5f), kRed));
    EXPECT_TRUE(Near(PixelAt(-0.5f, -0.5f), kBackdrop));
    r->GetTransform()->SetLocalScale({2, 1, 1});
    r->GetTransform()->SetPosition({-3, 0, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(0.5f, 0.5f), kRed));  // 4 units wide from x = -3
    EXPECT_TRUE(Near(PixelAt(1.5f, 0.5f), kBackdrop));
}

// 30 x 30 pixels: a 10-pixel red frame around a green middle.
std::shared_ptr<Sprite> Framed() {
    return Painted(30, 30,
                   [](int x, int y) { return (x < 10 || x >= 20 || y < 10 || y >= 20) ? kRed : kGreen; },
                   {10, 10, 10, 10});
}

TEST_F(SpriteRendererTest, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    auto* r = MakeSprite("Panel", Framed(), {0, 0, 0});
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({8, 4});  // 80 x 40 pixels: x -4..4, y -2..2
    Draw();
    struct Probe {
        float x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {-3.5f, 0.0f, kRed},  {-2.5f, 0.0f, kGreen},   {3.5f, 0.0f, kRed},      {2.5f, 0.0f, kGreen},
        {0.0f, 1.5f, kRed},   {0.0f, 0.5f, kGreen},    {0.0f, -1.5f, kRed},     {-3.5f, 1.5f, kRed},
        {0.0f, 0.0f, kGreen}, {4.5f, 0.0f, kBackdrop}, {0.0f, 2.5f, kBackdrop},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
        EXPECT_TRUE(Near(PixelAt(p.x, p.y), p.expected));
    }
}

TEST_F(SpriteRendererTest, SlicedSmallerThanItsBorderShrinksTheBorder) {
    auto* r = MakeSprite("Panel", Framed(), {0, 0, 0});
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({1, 1});
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));          // no middle left
    EXPECT_TRUE(Near(PixelAt(0.8f, 0), kBackdrop));  // and no larger than asked
    r->SetDrawMode(SpriteDrawMode::Simple);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kGreen));  // the sprite at its own 3 x 3 units
    EXPECT_TRUE(Near(PixelAt(1.2f, 0), kRed));
}

TEST_F(SpriteRendererTest, ColourAndMaterialColoursMultiply) {
    auto* r = MakeSprite("S", Solid(kWhite), {0, 0, 0});
    r->SetColor({1.0f, 0.5f, 1.0f, 1.0f});
    auto material = std::make_shared<Material>();
    material->SetColor(Material::kColor, {0.5f, 1.0f, 1.0f, 1.0f});
    material->SetColor(Material::kTintColor, {1.0f, 1.0f, 0.0f, 1.0f});
    r->SetSharedMaterial(material);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), {128, 128, 0, 255}));
}

TEST_F(SpriteRendererTest, OwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>();
    auto* a = MakeSprite("A", Solid(kWhite), {-2, 0, 0});
    auto* b = MakeSprite("B", Solid(kWhite), {2, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->GetMaterial()->SetColor(Color::red);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-2, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(2, 0), kWhite));
    EXPECT_FALSE(shared->HasProperty(Material::kColor));
    EXPECT_NE(a->GetSharedMaterial(), shared);
    EXPECT_EQ(a->GetMaterial(), a->GetSharedMaterial());  // made once
}

// Tiled keeps the border and repeats the middle at its own size from the left, the last repeat cut; a
// sprite without a border repeats whole. Sliced without a border stretches the whole sprite to its size.
TEST_F(SpriteRendererTest, TiledRepeatsTheMiddleAndSizedDrawingFollowsTheSize) {
    // A red 10-pixel frame round a middle that is blue on its left half, green on its right.
    auto framed = Painted(30, 30,
                          [](int x, int y) {
                              if (x < 10 || x >= 20 || y < 10 || y >= 20) return kRed;
                              return x < 15 ? kBlue : kGreen;
                          },
                          {10, 10, 10, 10});
    auto* r = MakeSprite("Tiles", framed, {0, 0, 0});
    r->SetDrawMode(SpriteDrawMode::Tiled);
    r->SetSize({7.0f, 3.0f});  // the middle runs from x -2.5 to 2.5: five repeats
    Draw();
    const struct {
        float x;
        Color32 colour;
    } across[] = {{-3.25f, kRed},  {-2.25f, kBlue}, {-1.75f, kGreen}, {0.75f, kBlue},
                  {1.25f, kGreen}, {2.25f, kGreen}, {3.25f, kRed},    {3.75f, kBackdrop}};
    for (const auto& c : across) EXPECT_TRUE(Near(PixelAt(c.x, 0.0f), c.colour)) << "x " << c.x;
    EXPECT_TRUE(Near(PixelAt(0.75f, 1.25f), kRed));  // the top border
    r->SetSize({6.5f, 3.0f});                        // four and a half repeats: the last one is cut
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.75f, 0.0f), kBlue));
    EXPECT_TRUE(Near(PixelAt(2.25f, 0.0f), kRed));

    auto halves = Painted(20, 20, [](int x, int) { return x < 10 ? kRed : kGreen; });
    auto* plain = MakeSprite("Plain", halves, {0, 5, 0});
    plain->SetDrawMode(SpriteDrawMode::Tiled);
    plain->SetSize({4.0f, 2.0f});
    Draw();
    const Color32 repeated[] = {kRed, kGreen, kRed, kGreen};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(PixelAt(-1.5f + static_cast<float>(i), 5.0f), repeated[i])) << "quarter " << i;
    plain->SetDrawMode(SpriteDrawMode::Sliced);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-0.5f, 5.0f), kRed));
    EXPECT_TRUE(Near(PixelAt(0.5f, 5.0f), kGreen));
    EXPECT_TRUE(Near(PixelAt(1.9f, 5.0f), kGreen));
}

TEST_F(SpriteRendererTest, NoSpriteAddsNothing) {
    MakeSprite("Empty", nullptr, {0, 0, 0});
    Draw();
    EXPECT_TRUE(GetEngine().Render().LastFrame().Passes()[0].list.Empty());
}

class SpriteMaskTest : public SpriteRendererTest {
  protected:
    /// A 20 x 20 mask (2 x 2 units) at x.
    SpriteMask* MakeMask(float x, const std::string& name = "Mask") {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition({x, 0, 0});
        auto* m = go->AddComponent<SpriteMask>();
        m->SetSprite(Solid(kWhite));
        return m;
    }
    /// A 40 x 20 green sprite spanning x -2..2.
    SpriteRenderer* MakeMasked(SpriteMaskInteraction interaction, const std::string& layer = "Default") {
        auto* r = MakeSprite("Masked", Solid(kGreen, 40, 20), {0, 0, 0}, layer);
        r->SetMaskInteraction(interaction);
        return r;
    }
};

TEST_F(SpriteMaskTest, InsideShowsOnlyUnderTheMaskOutsideTheRest) {
    MakeMask(-1.0f);
    struct Case {
        SpriteMaskInteraction interaction;
        Color32 underMask, elsewhere;
    };
    const Case cases[] = {
        {SpriteMaskInteraction::None, kGreen, kGreen},
        {SpriteMaskInteraction::VisibleInsideMask, kGreen, kBackdrop},
        {SpriteMaskInteraction::VisibleOutsideMask, kBackdrop, kGreen},
    };
    auto* r = MakeMasked(SpriteMaskInteraction::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.interaction));
        r->SetMaskInteraction(c.interaction);
        Draw();
        EXPECT_TRUE(Near(PixelAt(-1.0f, 0.0f), c.underMask));
        EXPECT_TRUE(Near(PixelAt(1.0f, 0.0f), c.elsewhere));
    }
}

// Masks act on sprites drawn at a size too: an 8 x 0.6 bar (an obstacle of the arena), sliced or tiled,
// shows its crack mask's hole where the mask covers it, whichever way the bar is drawn.
TEST_F(SpriteMaskTest, MasksCoverSizedSprites) {
    auto* mask = MakeMask(2.0f);
    auto bar = Solid(kGreen, 20, 20, SpriteShapeKind::Box, {5, 5, 5, 5});
    auto* r = MakeSprite("Bar", bar, {0, 0, 0});
    r->SetSize({8.0f, 0.6f});
    r->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    for (SpriteDrawMode mode : {SpriteDrawMode::Sliced, SpriteDrawMode::Tiled}) {
        SCOPED_TRACE(static_cast<int>(mode));
        r->SetDrawMode(mode);
        mask->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
        Draw();
        EXPECT_TRUE(Near(PixelAt(2.0f, 0.0f), kBackdrop));
        EXPECT_TRUE(Near(PixelAt(-2.0f, 0.0f), kGreen));
        EXPECT_TRUE(Near(PixelAt(3.75f, 0.0f), kGreen));    // beyond the sprite's own 2 units
        EXPECT_TRUE(Near(PixelAt(0.0f, 0.5f), kBackdrop));  // above the bar
        mask->GetTransform()->SetPosition({-3.0f, 0.0f, 0.0f});
        Draw();
        EXPECT_TRUE(Near(PixelAt(-3.0f, 0.0f), kBackdrop));
        EXPECT_TRUE(Near(PixelAt(2.0f, 0.0f), kGreen));
    }
    r->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.0f, 0.0f), kGreen));
    EXPECT_TRUE(Near(PixelAt(2.0f, 0.0f), kBackdrop));
}

TEST_F(SpriteMaskTest, MovingOrDisablingTheMaskChangesWhatShows) {
    auto* mask = MakeMask(-1.0f);
    MakeMasked(SpriteMaskInteraction::VisibleInsideMask);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-1.0f, 0.0f), kGreen));
    mask->GetTransform()->SetPosition({1, 0, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(-1.0f, 0.0f), kBackdrop));
    EXPECT_TRUE(Near(PixelAt(1.0f, 0.0f), kGreen));
    mask->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.0f, 0.0f), kBackdrop));  // inside no mask: hidden
}

TEST_F(SpriteMaskTest, MaskMovingWithItsSpriteKeepsItsPlaceOnIt) {
    auto* r = MakeMasked(SpriteMaskInteraction::VisibleInsideMask);
    auto* mask = MakeMask(-1.0f);
    mask->GetTransform()->SetParent(r->GetTransform());
    Draw();
    r->GetTransform()->SetPosition({0, 5, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(-1.0f, 5.0f), kGreen));
    EXPECT_TRUE(Near(PixelAt(1.0f, 5.0f), kBackdrop));
}

TEST_F(SpriteMaskTest, AlphaCutoffDecidesWhatTheMaskCovers) {
    auto* mask = MakeMask(0.0f);
    auto faded = std::make_shared<Texture2D>(20, 20);
    faded->Fill({255, 255, 255, 100});  // alpha 0.39
    mask->SetSprite(Sprite::Create(faded, {0.5f, 0.5f}, 10.0f));
    MakeMasked(SpriteMaskInteraction::VisibleInsideMask);
    mask->SetAlphaCutoff(0.5f);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBackdrop));
    mask->SetAlphaCutoff(0.3f);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kGreen));
}

TEST_F(SpriteMaskTest, ACustomRangeActsOnlyWithinItsLayers) {
    auto* mask = MakeMask(-1.0f);
    mask->SetCustomRangeActive(true);
    mask->SetBackSortingLayerName("Background");
    mask->SetBackSortingOrder(0);
    mask->SetFrontSortingLayerName("Default");
    mask->SetFrontSortingOrder(0);
    auto* r = MakeMasked(SpriteMaskInteraction::VisibleInsideMask, "Default");
    Draw();
    EXPECT_TRUE(Near(PixelAt(-1.0f, 0.0f), kGreen));  // Default 0 lies in (Background 0, Default 0]
    r->SetSortingLayerName("Foreground");
    Draw();
    EXPECT_TRUE(Near(PixelAt(-1.0f, 0.0f), kBackdrop));  // out of range: no mask for it
    r->SetSortingLayerName("Background");
    Draw();
    EXPECT_TRUE(Near(PixelAt(-1.0f, 0.0f), kBackdrop));  // the back bound itself is excluded
}

}  // namespace

// The grayscale and shadow shaders recolour what they draw (locked items, the helper shooters), beyond the
// tint every material gives.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/ParticleSystem.h"

using namespace engine;
using namespace enginetest;

namespace {

class MaterialShaderTest : public ::testing::Test, protected RenderFixture {
  protected:
    MaterialShaderTest() { MakeCamera(); }

    /// Squares of 10 x 10 pixels in a row, one per colour, pivot at the left middle.
    static std::shared_ptr<Sprite> Stripes(std::initializer_list<Color32> colours) {
        const int n = static_cast<int>(colours.size());
        auto t = std::make_shared<Texture2D>(10 * n, 10);
        int i = 0;
        for (Color32 c : colours) {
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) t->SetPixel(10 * i + x, y, c);
            ++i;
        }
        t->Apply();
        t->SetFilterMode(FilterMode::Point);
        return Sprite::Create(t, {0.0f, 0.5f}, 10.0f);
    }
};

constexpr Color32 kGrey{128, 128, 128, 255};
constexpr Color32 kOrange{255, 160, 0, 255};

// Grayscale shows each texel's luminance, keeps alpha, and the material's colour still tints it; the plain
// sprite beside it and the texture itself are untouched.
TEST_F(MaterialShaderTest, GrayscaleShowsLuminance) {
    auto sprite = Stripes({kRed, kOrange, {0, 0, 255, 128}});
    auto* locked = MakeSprite("Locked", sprite, {-4, 0, 0});
    auto material = std::make_shared<Material>(Material::kGrayscaleShader);
    locked->SetSharedMaterial(material);
    MakeSprite("Owned", sprite, {-4, 3, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.5f, 0.0f), {76, 76, 76, 255}));     // 0.299 of red
    EXPECT_TRUE(Near(PixelAt(-2.5f, 0.0f), {170, 170, 170, 255}));  // 0.299 + 0.587 × 160 / 255
    // 0.114 × 255 = 29 at half alpha over the backdrop: (29 + 40) / 2
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.0f), {34, 34, 34, 255}, 4));
    EXPECT_TRUE(Near(PixelAt(-3.5f, 3.0f), kRed));
    EXPECT_EQ(sprite->Texture()->GetPixel32(5, 5), kRed);

    material->SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    Draw();
    EXPECT_TRUE(Near(PixelAt(-2.5f, 0.0f), {85, 170, 170, 255}));
    material->shader = Material::kDefaultShader;
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.5f, 0.0f), {128, 0, 0, 255}));
}

// The shadow shader maps luminance onto its palette: black takes the dark colour, mid grey the middle one,
// white the light one, shades between blend; a change of the palette shows at once.
TEST_F(MaterialShaderTest, ShadowPaletteRecoloursByLuminance) {
    auto* helper = MakeSprite("Helper", Stripes({kBlack, kGrey, kWhite, {64, 64, 64, 255}}), {-4, 0, 0});
    auto material = std::make_shared<Material>(Material::kShadowShader);
    const Color dark(0.1f, 0.0f, 0.3f), middle(0.4f, 0.2f, 0.6f), light(0.8f, 0.7f, 1.0f);
    material->SetColor(Material::kShadowColorDark, dark);
    material->SetColor(Material::kShadowColorMiddle, middle);
    material->SetColor(Material::kShadowColorLight, light);
    helper->SetSharedMaterial(material);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.5f, 0.0f), Color32(dark)));
    EXPECT_TRUE(Near(PixelAt(-2.5f, 0.0f), Color32(middle)));
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.0f), Color32(light)));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0.0f), Color32(Color::Lerp(dark, middle, 0.5f))));

    material->SetColor(Material::kShadowColorDark, Color::red);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-3.5f, 0.0f), kRed));
}

// Particles and other renderers that draw a material's texture take its shader too.
TEST_F(MaterialShaderTest, ParticlesTakeTheShaderOfTheirMaterial) {
    auto* go = GameObject::Create("Sparks");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Main().playOnAwake = false;
    ps->Main().startSpeed = 0.0f;
    ps->Main().startSize = 2.0f;
    ps->Shape().radius = 0.0f;
    ps->SetSprite(Solid(kOrange));
    ps->SetSharedMaterial(std::make_shared<Material>(Material::kGrayscaleShader));
    go->SetActive(true);
    ps->Emit(1);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0.0f, 0.0f), {170, 170, 170, 255}));
}

}  // namespace

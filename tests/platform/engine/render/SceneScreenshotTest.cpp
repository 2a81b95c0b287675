// A small scene with every kind of renderer, drawn headless after a few fixed frames: chosen pixels, the
// drawing order, and the whole picture against a stored one. The picture of each run is written beside
// the test program (Scene.actual.png) for a look; GAME_UPDATE_SCREENSHOTS=1 stores it as the new reference.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/render/TextMesh.h"

using namespace engine;
using namespace enginetest;

namespace {

class SceneScreenshot : public ::testing::Test, protected RenderFixture {
  protected:
    SceneScreenshot() {
        MakeCamera();
        // Back to front as the layers and orders say, made in a shuffled order.
        front =
            MakeSprite("Front", Solid(kRed, 30, 30, SpriteShapeKind::Circle), {1.5f, 6, 0}, "Foreground", 1);
        back = MakeSprite("Back", Solid(kBlue, 60, 60), {0, 6, 0}, "Background");
        // A sliced panel: a 10-pixel white frame around a dark middle, stretched to 8 x 5 units.
        auto frameTexture = std::make_shared<Texture2D>(30, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                frameTexture->SetPixel(
                    x, y, (x < 10 || x >= 20 || y < 10 || y >= 20) ? kWhite : Color32{20, 20, 80, 255});
        panel = MakeSprite("Panel", Sprite::Create(frameTexture, {0.5f, 0.5f}, 10.0f, {10, 10, 10, 10}),
                           {0, -1, 0}, "Default", 0);
        panel->SetDrawMode(SpriteDrawMode::Sliced);
        panel->SetSize({8, 5});

        line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetPositions({{-4, -4, 0}, {4, -4, 0}});
        line->SetWidthMultiplier(0.6f);
        line->SetStartColor(Color::yellow);
        line->SetEndColor(Color::yellow);
        line->SetSortingOrder(1);

        auto* meshObject = GameObject::Create("Mesh");
        auto mesh = meshObject->AddComponent<MeshFilter>()->GetMesh();
        mesh->SetVertices({{-4, -8, 0}, {-1, -8, 0}, {-4, -5, 0}});
        mesh->SetColors({Color::magenta, Color::magenta, Color::magenta});
        mesh->SetTriangles({0, 1, 2});
        this->mesh = meshObject->AddComponent<MeshRenderer>();
        this->mesh->SetSortingOrder(2);

        text = GameObject::Create("Text")->AddComponent<TextMesh>();
        text->SetText("OK");
        text->SetFontSize(150);
        text->GetTransform()->SetPosition({0, -1, 0});
        text->SetSortingOrder(3);

        burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        burst->GetTransform()->SetPosition({2.5f, -6.5f, 0});
        ParticleMainModule& main = burst->Main();
        main.playOnAwake = false;
        main.looping = false;
        main.startLifetime = 5.0f;
        main.startSpeed = 20.0f;
        main.startSize = 0.5f;
        main.startColor = Color::green;
        burst->SetUseAutoRandomSeed(false);
        burst->SetRandomSeed(3);
        burst->Emission().rateOverTime = 0.0f;
        burst->Emission().bursts = {{0.0f, 12, 1, 0.01f}};
        burst->Shape().radius = 0.0f;
        burst->SetSortingLayerName("Foreground");
    }

    SpriteRenderer *front, *back, *panel;
    LineRenderer* line;
    MeshRenderer* mesh;
    TextMesh* text;
    ParticleSystem* burst;
};

TEST_F(SceneScreenshot, EveryRendererInItsPlace) {
    burst->Play();
    for (int i = 0; i < 4; ++i) Draw(0.02f);  // one fixed step a frame
    ASSERT_EQ(burst->ParticleCount(), 12);

    // Drawing order: layers, then orders, then the order things were made.
    std::vector<int> order;
    for (const DrawItem& item : GetEngine().Render().LastFrame().Passes()[0].list.Items())
        order.push_back(item.source);
    const std::vector<int> expected = {back->GetInstanceID(), panel->GetInstanceID(), line->GetInstanceID(),
                                       mesh->GetInstanceID(), text->GetInstanceID(),  burst->GetInstanceID(),
                                       front->GetInstanceID()};
    EXPECT_EQ(order, expected);

    struct Probe {
        const char* what;
        float x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {"background square alone", -2.5f, 6, kBlue},
        {"foreground circle over it", 1.5f, 6, kRed},
        {"panel border", -3.5f, -1, kWhite},
        {"panel middle beside the text", -2.5f, -1, {20, 20, 80, 255}},
        {"line", 0, -4, {255, 235, 4, 255}},
        {"mesh", -3.5f, -7.5f, {255, 0, 255, 255}},
        {"nothing", 4.5f, 9.5f, kBackdrop},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(Near(PixelAt(p.x, p.y), p.expected, 4));
    }
    // The text inks the panel's middle; the particles have flown out of the emitter's place.
    int textInk = 0, sparks = 0;
    for (int x = 35; x < 65; ++x)
        for (int y = 80; y < 100; ++y) textInk += Pixel(x, y).r > 200 && Pixel(x, y).b > 200 ? 1 : 0;
    for (int x = 60; x < 100; ++x)
        for (int y = 10; y < 60; ++y) sparks += Near(Pixel(x, y), kGreen, 4) ? 1 : 0;
    EXPECT_GT(textInk, 20);
    EXPECT_GT(sparks, 12);

    // The whole picture against the stored one.
    const std::filesystem::path reference = std::filesystem::path(RENDER_TEST_DATA) / "Scene.png";
    ASSERT_TRUE(Sprites::SavePng(*Image(), std::filesystem::path(GAME_TEST_OUTPUT_DIR) / "Scene.actual.png",
                                 nullptr));
    if (const char* update = std::getenv("GAME_UPDATE_SCREENSHOTS"); update && std::string(update) == "1") {
        ASSERT_TRUE(Sprites::SavePng(*Image(), reference, nullptr));
    }
    std::string error;
    auto stored = Sprites::LoadPng(reference, &error);
    ASSERT_TRUE(stored) << error << " (GAME_UPDATE_SCREENSHOTS=1 writes it)";
    ASSERT_EQ(stored->Width(), Image()->Width());
    ASSERT_EQ(stored->Height(), Image()->Height());
    int differing = 0;
    for (int y = 0; y < stored->Height(); ++y)
        for (int x = 0; x < stored->Width(); ++x)
            differing += Near(stored->GetPixel32(x, y), Pixel(x, y), 16) ? 0 : 1;
    EXPECT_LE(differing, stored->Width() * stored->Height() / 200)
        << "see Scene.actual.png beside the test program";
}

}  // namespace

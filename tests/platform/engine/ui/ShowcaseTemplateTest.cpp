// One template holding every kind of drawing at once (sprites in two sorting layers, a line, a mesh, and a
// canvas with a sliced image, a radial fill at a quarter and rich text with an inline sprite), loaded from
// JSON and drawn headless: chosen pixels, overlaps that only the drawing order explains, and the world
// pass's order. The picture of each run is written beside the test program (Showcase.actual.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateReader.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/render/RenderFixture.h"

using namespace engine;
using namespace enginetest;

namespace {

constexpr Color32 kPanelMiddle{20, 20, 80, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
constexpr Color32 kMagenta{255, 0, 255, 255};
constexpr Color32 kCyan{0, 255, 255, 255};

class ShowcaseTemplate : public ::testing::Test, protected RenderFixture {
  protected:
    ShowcaseTemplate() : RenderFixture(Settings()) {}
    static EngineSettings Settings() {
        EngineSettings s = RenderSettingsForTests();
        s.assetsPath = UI_TEST_DATA;
        return s;
    }
};

TEST_F(ShowcaseTemplate, EverythingDrawsInItsPlaceAndOrder) {
    auto showcase = Resources::Load<Template>("Showcase/Showcase");
    ASSERT_TRUE(showcase);
    GameObject* root = Object::Instantiate(showcase.get());
    ASSERT_NE(root, nullptr);
    Draw();
    ASSERT_TRUE(Sprites::SavePng(
        *Image(), std::filesystem::path(GAME_TEST_OUTPUT_DIR) / "Showcase.actual.png", nullptr));

    // The world pass: the background layer first whatever its order, the foreground last though it came
    // first in the file, and the line and the mesh between them by their orders.
    auto idOf = [&](const char* name) {
        Transform* child = root->GetTransform()->Find(name);
        EXPECT_NE(child, nullptr) << name;
        return child ? child->GetGameObject()->GetComponent<Renderer>()->GetInstanceID() : 0;
    };
    std::vector<int> order;
    for (const DrawItem& item : GetEngine().Render().LastFrame().Passes()[0].list.Items())
        order.push_back(item.source);
    EXPECT_EQ(order, (std::vector<int>{idOf("Back"), idOf("Line"), idOf("Mesh"), idOf("Front")}));

    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {"background sprite alone", 30, 185, kBlue},
        {"foreground sprite over it, despite its lower order", 70, 170, kRed},
        {"line alone", 60, 40, kYellow},
        {"mesh over the line (higher order)", 14, 40, kMagenta},
        {"mesh alone", 14, 25, kMagenta},
        {"sliced frame, left edge", 22, 95, kWhite},
        {"sliced frame keeps its width where a stretched one would be white", 28, 95, kPanelMiddle},
        {"sliced middle", 50, 95, kPanelMiddle},
        {"sliced frame, top edge", 50, 108, kWhite},
        {"filled quarter over the background sprite", 42, 157, kGreen},
        {"unfilled quarter shows the sprite beneath", 25, 157, kBlue},
        {"unfilled lower quarter shows the sprite beneath", 42, 136, kBlue},
        {"unfilled quarter beside the sprite shows the backdrop", 15, 157, kBackdrop},
        {"filled quarter near its centre", 33, 148, kGreen},
        {"nothing", 95, 5, kBackdrop},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected, 6));
    }

    // The label (x 40..100, y 48..72): a red "W", then the inline sprite, one font size (20 pixels) square.
    auto* label = root->GetTransform()->Find("Canvas/Label")->GetGameObject()->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "<color=#FF0000>W</color><sprite=0>");
    int redInk = 0, cyanInk = 0, redRight = 0, cyanLeft = 200;
    for (int y = 48; y < 72; ++y)
        for (int x = 40; x < 100; ++x) {
            Color32 c = Pixel(x, y);
            if (c.r > 200 && c.g < 60 && c.b < 60) {
                ++redInk;
                redRight = std::max(redRight, x);
            } else if (Near(c, kCyan, 6)) {
                ++cyanInk;
                cyanLeft = std::min(cyanLeft, x);
            }
        }
    EXPECT_GT(redInk, 20);
    EXPECT_GT(cyanInk, 17 * 17);
    EXPECT_LT(cyanInk, 22 * 22);
    EXPECT_LE(redRight, cyanLeft + 1);
}

TEST_F(ShowcaseTemplate, DataErrorsInSpritesAndMeshesAreReported) {
    struct Case {
        const char* what;
        const char* component;
        const char* problem;
    };
    const Case cases[] = {
        {"missing sprite", R"({"$type": "Engine.Image", "sprite": "Showcase/Nothing"})",
         "no sprite at 'Showcase/Nothing'"},
        {"path outside", R"({"$type": "Engine.Image", "sprite": "../Showcase/Gem"})",
         "is not a resource path"},
        {"sprite as object", R"({"$type": "Engine.Image", "sprite": {}})", "expected the resource path"},
        {"triangle index",
         R"({"$type": "Engine.MeshFilter", "sharedMesh": {"vertices": [[0,0,0]], "triangles": [0, 1, 2]}})",
         "outside the vertices"},
        {"colour count",
         R"({"$type": "Engine.MeshFilter", "sharedMesh": {"vertices": [[0,0,0]], "colors": [[1,1,1,1],[1,1,1,1]]}})",
         "one per vertex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string json =
            std::string(R"({"$type": "Engine.GameObject", "components": [)") + c.component + "]}";
        std::string problem;
        auto made = detail::TemplateReader::Read(nlohmann::json::parse(json), "Bad", problem);
        EXPECT_FALSE(made);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

}  // namespace

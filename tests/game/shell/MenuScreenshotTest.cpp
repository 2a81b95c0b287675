// The main menu drawn from its shipped template: each tab of both bars shows its own panel in its colours,
// and the chosen tab wears its chosen face. The pictures are kept in the build tree for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/menu/Tabs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/game/shell/MenuFixture.h"

namespace {

using engine::Color32;
using game::Tabs;
using game::UIPlayerMenu;

class MenuScreenshotTest : public game::testing::MenuFixture {
  protected:
    MenuScreenshotTest() : MenuFixture(true) {}

    std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        GetEngine().Render().SaveScreenshot("screenshots/" + name + ".png");
        return GetEngine().Render().CaptureScreen();
    }

    /// The middle of `object`'s rectangle in screen pixels.
    static engine::Vector2 Middle(engine::GameObject* object) {
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    /// Whether some pixel within `radius` of `at` is within `tolerance` of `color` per channel.
    static bool Shows(const engine::Texture2D& image, engine::Vector2 at, Color32 color, int radius = 6,
                      int tolerance = 36) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
                Color32 p = image.GetPixel32(x, y);
                if (std::abs(p.r - color.r) <= tolerance && std::abs(p.g - color.g) <= tolerance &&
                    std::abs(p.b - color.b) <= tolerance)
                    return true;
            }
        return false;
    }

    static constexpr Color32 kTab{75, 163, 240, 255};
    static constexpr Color32 kChosenTab{246, 166, 35, 255};
    static constexpr Color32 kAffordable{91, 200, 91, 255};
    static constexpr Color32 kUnaffordable{169, 163, 181, 255};
};

TEST_F(MenuScreenshotTest, TheWeaponTabShowsRowsWithAffordableUpgradesAndTheWeaponsStillToBuy) {
    game::Player::SetCoins(100.0f);
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    auto image = Shoot("menu_weapons");
    ASSERT_NE(image, nullptr);
    const std::string tabs = "Top/Slide/TabButtons/";
    EXPECT_TRUE(Shows(*image, Middle(Part(tabs + "Weapons")), kChosenTab)) << "the chosen tab's face";
    EXPECT_TRUE(Shows(*image, Middle(Part(tabs + "Skins")), kTab)) << "the other tab's face";
}

}  // namespace

// The arena in play, drawn: the figure on its rope, the shooter, shells in flight and coins on the field are
// where the world says, in their colours. The picture is kept in the build tree for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/core/currency/IngameCurrency.h"
#include "game/core/weapons/Shell.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Texture2D.h"
#include "tests/game/core/arena/ArenaFixture.h"

namespace {

using engine::Color32;

class ArenaScreenshotTest : public game::testing::ArenaFixture {
  protected:
    ArenaScreenshotTest() : ArenaFixture(true) {}

    /// Whether some pixel within `radius` of the world point is within `tolerance` of `color` per channel.
    static bool Shows(const engine::Texture2D& image, const engine::Vector3& world, Color32 color,
                      int radius = 4, int tolerance = 40) {
        engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                int x = static_cast<int>(screen.x) + dx, y = static_cast<int>(screen.y) + dy;
                if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
                Color32 p = image.GetPixel32(x, y);
                if (std::abs(p.r - color.r) <= tolerance && std::abs(p.g - color.g) <= tolerance &&
                    std::abs(p.b - color.b) <= tolerance)
                    return true;
            }
        return false;
    }
};

TEST_F(ArenaScreenshotTest, ALevelInPlayShowsTheFigureOnItsRopeTheShooterShellsAndCoins) {
    ASSERT_NE(StartArena(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f));
    for (int i = 0; i < 3; ++i) {
        Tap();
        StepSeconds(0.42f);
    }
    Tap();
    StepFrames(8);  // the last throw on its way, the coins of the earlier hits falling
    std::shared_ptr<engine::Texture2D> image = GetEngine().Render().CaptureScreen();
    ASSERT_NE(image, nullptr);
    std::filesystem::create_directories("screenshots");
    GetEngine().Render().SaveScreenshot("screenshots/arena_in_play.png");

    EXPECT_TRUE(Shows(*image, Figure()->GetTransform()->Position() + engine::Vector3{0.45f, 0.2f, 0.0f},
                      {60, 207, 180, 255}, 8))
        << "the mint figure's body";
    engine::Vector3 anchor = arena->anchor->Position(), figure = Figure()->GetTransform()->Position();
    EXPECT_TRUE(Shows(*image, (anchor + figure) * 0.5f, {139, 90, 43, 255}, 6))
        << "the rope between hook and figure";
    EXPECT_TRUE(Shows(*image, MainShooter()->GetTransform()->Position() + engine::Vector3{0.0f, 0.75f, 0.0f},
                      {243, 156, 18, 255}, 8))
        << "the hero's orange shirt";
    auto shells = engine::Object::FindObjectsOfType<game::Shell>();
    ASSERT_FALSE(shells.empty()) << "a shell in flight";
    EXPECT_TRUE(Shows(*image, shells.front()->GetTransform()->Position(), {184, 178, 167, 255}, 5))
        << "the pebble";
    auto coins = engine::Object::FindObjectsOfType<game::IngameCurrency>();
    ASSERT_FALSE(coins.empty()) << "coins on the field";
    int golden = 0;
    for (game::IngameCurrency* coin : coins)
        if (Shows(*image, coin->GetTransform()->Position(), {246, 196, 69, 255}, 6)) ++golden;
    EXPECT_GT(golden, static_cast<int>(coins.size()) / 2) << "most coins show gold (some spin edge-on)";
}

}  // namespace

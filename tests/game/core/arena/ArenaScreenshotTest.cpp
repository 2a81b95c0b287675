// The arena in play, drawn: the figure on its rope, the shooter, shells in flight and coins on the field are
// where the world says, in their colours; on a boss level the banner, the blocks with their cracks, the
// orbiters, the hit effects and the pop-ups, and after the break the "completed" ribbon. The pictures are
// kept in the build tree for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "game/core/arena/Rope.h"
#include "game/core/currency/IngameCurrency.h"
#include "game/core/effects/ObstacleEffect.h"
#include "game/core/obstacles/ArenaObstacle.h"
#include "game/core/obstacles/TumbletObstacle.h"
#include "game/core/profile/Player.h"
#include "game/core/weapons/Shell.h"
#include "game/shell/screens/UIAnnouncers.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "tests/game/ScreenPixels.h"
#include "tests/game/core/arena/ArenaFixture.h"

namespace {

using engine::Color32;

// Each test brings the level to a wanted moment, takes a picture and looks for expected colours at
// points worked out from the live objects. World points go through the main camera to pixels, and
// a match anywhere within a small radius counts. No frame is stepped between a capture and its
// probes, because the objects would move on while the picture stayed behind.
class ArenaScreenshotTest : public game::testing::ArenaFixture {
  protected:
    ArenaScreenshotTest() : ArenaFixture(true) {}

    /// Whether some pixel within `radius` of the world point is within `tolerance` of `color` per channel.
    static bool Shows(const engine::Texture2D& image, const engine::Vector3& world, Color32 color,
                      int radius = 4, int tolerance = 40) {
        // The projection uses the camera as it stands at the call, not as it stood when the image
        // was taken.
        engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return game::testing::ShowsNear(image, screen.x, screen.y, color, radius, tolerance);
    }
    /// The world centre of a rectangle of the announcer panel (a camera canvas: its rectangles are in the
    /// world).
    static engine::Vector3 Centre(const engine::RectTransform* rect) {
        // Corners 0 and 2 are opposite each other, so their midpoint is the centre wherever the
        // pivot lies: (0, 0) and (4, 2) give (2, 1).
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    // The saved file is for people to look at, while the returned image is a capture of its own
    // for the pixel checks. The path is relative to the working directory, and creating a
    // directory that already exists is no error.
    std::shared_ptr<engine::Texture2D> Capture(const char* file) {
        std::filesystem::create_directories("screenshots");
        GetEngine().Render().SaveScreenshot(std::string("screenshots/") + file);
        return GetEngine().Render().CaptureScreen();
    }
};

TEST_F(ArenaScreenshotTest, ALevelInPlayShowsTheFigureOnItsRopeTheShooterShellsAndCoins) {
    ASSERT_NE(StartArena(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f));
    // Each round takes 27 frames, two in Tap and 25 in the wait, which gives the earlier hits time
    // to throw the coins looked for below.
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
    // The midpoint lies on the straight chord from hook to figure; the radius of 6 pixels leaves
    // room for a rope that bows a little.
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
    // The integer division rounds down, so this still asks for a true majority: 3 of 5 coins, or
    // the only one when there is one.
    EXPECT_GT(golden, static_cast<int>(coins.size()) / 2) << "most coins show gold (some spin edge-on)";
}

TEST_F(ArenaScreenshotTest,
       ABossLevelShowsItsBannerBlocksWithCracksOrbitersEffectsPopUpsAndTheCompletedRibbon) {
    // Set before StartArena, which plays the level saved at that moment.
    game::Player::SetLevelValue(9);  // stage 10: a boss with three orbiters, two blocks and a stopping bar
    ASSERT_NE(StartArena(), nullptr);
    // The banner is pictured 36 frames in, before the wait for the figure, which could run past
    // the time it is on screen.
    StepSeconds(0.6f);
    game::UIAnnouncers* panel = game::UIAnnouncers::Template.Instance();
    ASSERT_NE(panel, nullptr);
    std::shared_ptr<engine::Texture2D> image = Capture("arena_boss_banner.png");
    EXPECT_TRUE(
        Shows(*image, Centre(panel->boss.Get()) + engine::Vector3{-0.9f, 0.0f, 0.0f}, {255, 90, 78, 255}, 30))
        << "the boss banner";

    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f));
    auto orbiters = engine::Object::FindObjectsOfType<game::TumbletObstacle>();
    ASSERT_EQ(orbiters.size(), 3u);
    // An orbiter may still lack its collider when the figure is ready, so firing waits for the
    // third one. The size check above makes index 2 valid.
    ASSERT_TRUE(
        StepUntil([&] { return orbiters[2]->GetComponent<engine::PolygonCollider2D>() != nullptr; }, 2.0f));
    for (int i = 0; i < 4; ++i) {
        Tap();
        StepSeconds(0.3f);
    }
    // Stays null if no obstacle carries the name, and the assertion then stops the test before the
    // block is used.
    game::ArenaObstacle* block = nullptr;
    for (game::ArenaObstacle* bar : engine::Object::FindObjectsOfType<game::ArenaObstacle>())
        if (bar->GetGameObject()->Name() == "BlockLeft") block = bar;
    ASSERT_NE(block, nullptr);
    // A heavy shell on the block's right half: cracks there and chips flying.
    engine::Vector3 hit = block->GetTransform()->Position() + engine::Vector3{0.45f, 0.0f, 0.0f};
    // The shell comes from the pool and its hit is delivered by a direct call, so the damage to
    // the block does not depend on where the four taps went.
    auto* shell = framework::PoolManager::Instance()
                      ->PoolForObject(engine::Resources::Load<engine::Template>("Game/Game/Shells/Pebble"))
                      ->Pop()
                      ->GetComponent<game::Shell>();
    // The strength is taken from the block's own Health, for example 35 when that is 50. It stays
    // below the whole because the block has to be there for the probes that follow.
    shell->Init(hit, {0.0f, 1.0f, 0.0f}, block->Health * 0.7f, 1.0f, 0, nullptr, false, false);
    block->OnShellHit(*shell);
    // Switched off at once, so that it does not fly on and strike something during the frames
    // stepped below.
    shell->GetGameObject()->SetActive(false);
    EXPECT_GE(block->ActiveDamageMasksCount(), 2);
    // Both events are raised by hand, so the pop-ups do not hang on whether a tap happened to
    // score a critical hit.
    game::Tumblet::NeedHitAnnouncer.Raise(Figure()->GetTransform()->Position());
    game::Tumblet::NeedCritAnnouncer.Raise(Figure()->GetTransform()->Position());
    StepFrames(12);
    image = Capture("arena_boss_in_play.png");

    EXPECT_TRUE(Shows(*image, block->GetTransform()->Position() + engine::Vector3{-0.6f, 0.0f, 0.0f},
                      {143, 163, 184, 255}, 6))
        << "the stone block";
    // Samples a grid of about 17 by 6 points over the block. The radius of one pixel keeps
    // neighbouring samples from counting the same spot of crack, and six dark points are enough.
    int cracked = 0;
    for (float dx = -0.8f; dx <= 0.8f; dx += 0.1f)
        for (float dy = -0.25f; dy <= 0.25f; dy += 0.1f)
            if (Shows(*image, block->GetTransform()->Position() + engine::Vector3{dx, dy, 0.0f},
                      {43, 36, 56, 255}, 1, 45))
                ++cracked;
    EXPECT_GE(cracked, 6) << "cracks on the block";
    bool chips = false;
    for (game::ObstacleEffect* effect : engine::Object::FindObjectsOfType<game::ObstacleEffect>())
        if (effect->partsEffect->ParticleCount() > 0) chips = true;
    EXPECT_TRUE(chips) << "the hit's chips fly";
    // Two of the three are enough, since one may be covered by something else as they circle.
    int purple = 0;
    for (game::TumbletObstacle* orbiter : orbiters)
        if (Shows(*image, orbiter->GetTransform()->Position(), {125, 107, 168, 255}, 10)) ++purple;
    EXPECT_GE(purple, 2) << "the orbiters round the figure";
    // Ten steps lie between neighbouring links, so position 45 is halfway between the links at 40
    // and 50, where only the computed curve can put the line.
    auto* line = arena->rope->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 101);
    EXPECT_TRUE(Shows(*image, line->GetPosition(45), {139, 90, 43, 255}, 5))
        << "the rope's curve between links";
    // Children that are switched off are passed over, so a hidden pop-up under the same parent
    // does not add to the count.
    int popUps = 0;
    engine::Transform* parent = panel->perfectAnnouncerParent.Get();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        auto* rect = engine::RectTransform::Of(parent->GetChild(i)->GetGameObject());
        if (rect->GetGameObject()->ActiveSelf() && Shows(*image, Centre(rect), {43, 36, 56, 255}, 40, 45))
            ++popUps;
    }
    EXPECT_EQ(popUps, 2) << "the hit and the crit pop-ups, in bold outlined words";

    // The figure is ended directly rather than shot down, so the ribbon does not depend on
    // ammunition or aim.
    Figure()->KillTumblet();
    sdk::SkeletonAnimation* completed = panel->completedAnnouncer.Get();
    ASSERT_TRUE(StepUntil([&] { return completed->GetGameObject()->ActiveSelf(); }, 4.0f));
    // The object being active only marks the start of the ribbon's showing; 27 more frames let it
    // come into view before the picture.
    StepSeconds(0.45f);
    image = Capture("arena_boss_completed.png");
    EXPECT_TRUE(Shows(
        *image,
        Centre(engine::RectTransform::Of(completed->GetGameObject())) + engine::Vector3{0.0f, -0.55f, 0.0f},
        {233, 75, 60, 255}, 20))
        << "the completed ribbon";
}

}  // namespace

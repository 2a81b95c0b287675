// In a level in play, drawn: from level index 3 on a bird carries an offer across the arena, and a press on
// the bird through the arena camera claims it (the free coins need no video) without firing the shooter.
// The pictures are kept in the build tree for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "game/core/balance/Arsenal.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/offers/IngameOfferFlyAnimation.h"
#include "game/core/profile/Player.h"
#include "game/core/weapons/Shell.h"
#include "game/shell/screens/UIOfferDialog.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/game/BuiltinEvents.h"
#include "tests/game/core/offers/OffersFixture.h"

namespace {

using engine::Color32;
using game::IngameOfferFlyAnimation;
using game::Player;

// Runs the arena drawn and drives it through the screen: BirdInView waits until a bird with an
// offer has finished its entry, and ScreenOf turns its world position into the pixel that is then
// tapped or, through Shows, looked up in a captured image. Level, offer list and spawn delay are
// set before StartArena, so that the level start finds them.
class OfferArenaTest : public game::testing::OffersFixture {
  protected:
    // The path is relative to the working directory, like the screenshot names below; a directory
    // that already exists is no error.
    OfferArenaTest() : OffersFixture(true) { std::filesystem::create_directories("screenshots"); }

    // Drops the depth. Taps and pixel lookups both use these coordinates, so they must share one
    // origin. A main camera has to exist by then.
    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    /// Whether some pixel within `radius` of the world point is within 40 of `color` per channel.
    static bool Shows(const engine::Texture2D& image, const engine::Vector3& world, Color32 color,
                      int radius) {
        engine::Vector2 at = ScreenOf(world);
        // Scans a square, not a circle: radius 14 covers 29 x 29 pixels around the point.
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                // Pixels off the image are skipped, so a point far outside the view gives false
                // instead of a bad read.
                if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
                Color32 p = image.GetPixel32(x, y);
                // Alpha is ignored. For the box's {233, 75, 60} this accepts red from 193, green
                // 35 to 115 and blue 20 to 100.
                if (std::abs(p.r - color.r) <= 40 && std::abs(p.g - color.g) <= 40 &&
                    std::abs(p.b - color.b) <= 40)
                    return true;
            }
        return false;
    }
    /// The shown offer, once its bird has flown in.
    game::IngameOffer* BirdInView() {
        // The order matters: the second wait dereferences Shown(), so it may run only after the
        // first has found an offer. If either wait times out the result is null, which callers
        // must check.
        if (StepUntil([&] { return Shown() != nullptr; }, 4.0f) &&
            StepUntil(
                [&] {
                    return Shown()->GetComponent<IngameOfferFlyAnimation>()->FlyingType() !=
                           IngameOfferFlyAnimation::OfferFlyingType::Inner;
                },
                6.0f))
            return Shown();
        return nullptr;
    }
};

TEST_F(OfferArenaTest, FromLevelThreeABirdCarriesAnOfferAndAPressOnItClaimsIt) {
    Player::SetLevelValue(3);
    Controller()->offersSettings = SettingsWith({"FreeCoins"});
    Controller()->offersSettings->SetDebugOfferDelayBeforeSpawn(0.2f);  // drawn frames are slow
    ASSERT_NE(StartArena(), nullptr);
    game::IngameOffer* offer = BirdInView();
    ASSERT_NE(offer, nullptr);
    StepFrames(20);
    // Read with no frame stepped before the capture; otherwise the bird would have moved away from
    // the points sampled in the image.
    engine::Vector3 bird = offer->GetTransform()->Position();
    EXPECT_EQ(bird.z, IngameOfferFlyAnimation::PathZPosition);
    EXPECT_LT(std::fabs(bird.x), 6.0f) << "inside the view";
    std::shared_ptr<engine::Texture2D> image = GetEngine().Render().CaptureScreen();
    ASSERT_NE(image, nullptr);
    GetEngine().Render().SaveScreenshot("screenshots/offer_bird.png");
    EXPECT_TRUE(Shows(*image, bird + engine::Vector3{0.0f, -0.2f, 0.0f}, {77, 166, 255, 255}, 14))
        << "the bird";
    EXPECT_TRUE(Shows(*image, bird + engine::Vector3{0.0f, -1.5f, 0.0f}, {233, 75, 60, 255}, 14))
        << "its red box";

    game::testing::BuiltinEvents events;
    game::IngameCurrencySystem* field = arena->IngameCurrencySystemInstance();
    const float coinsBefore = field->GetIngameCurrencyPrice(game::IngameCurrencyType::Coin);
    int shells = 0;
    // Subscribed before the tap, so a shell fired by it is counted. The lambda refers to `shells`,
    // which is declared first and therefore outlives the subscription.
    lang::Subscription shot = game::Shell::OnShellSpawn.Subscribe(lang::Delegate<void()>([&] { ++shells; }));
    // 0.7 below the offer's position lies between the points sampled above for the bird (0.2) and
    // the box (1.5).
    Tap(ScreenOf(offer->GetTransform()->Position() + engine::Vector3{0.0f, -0.7f, 0.0f}));
    // The text stops after the placement, without the closing brace, so further event parameters
    // don't matter.
    EXPECT_TRUE(events.Contains(R"(bonus_click {"placement":"FreeCoinsBonus")"));
    EXPECT_EQ(shells, 0) << "the press went to the bird, not to the tap zone";
    EXPECT_FALSE(game::UIOfferDialog::Template.instance) << "free coins need no dialog";
    ASSERT_TRUE(StepUntil([&] { return Shown() == nullptr; }, 2.0f))
        << "claimed: the box opens and the bird goes";
    // `offer` can still be read here because a claimed offer's object is deactivated, not
    // destroyed.
    EXPECT_FALSE(offer->GetGameObject()->ActiveSelf());
    const float power = game::Arsenal::GetWeaponPower(Player::CurrentWeapon());
    // The coins may be split between field and shooter, so their sum is compared; 0.01 allows for
    // float rounding.
    EXPECT_GE(field->GetIngameCurrencyPrice(game::IngameCurrencyType::Coin) + MainShooter()->Coins(),
              coinsBefore + power - 0.01f)
        << "the coins worth the weapon's power reached the field or the shooter";
    ASSERT_NE(Handler()->SpawnTimer(), nullptr);
    // The built-in positive cooldown is 50 s, and part of it may already have run.
    EXPECT_GT(Handler()->SpawnTimer()->RemainingTime, 48.0f) << "the next offer after the positive cooldown";
}

// The shipped offers in a level: a bird comes with one of them; pressing a video offer opens the dialog over
// the level, drawn with the offer's content.
TEST_F(OfferArenaTest, AVideoOfferOpensItsDialogOverTheLevel) {
    Player::SetLevelValue(3);
    Controller()->offersSettings = SettingsWith({"VideoCoins"});
    Controller()->offersSettings->SetDebugOfferDelayBeforeSpawn(0.2f);
    ASSERT_NE(StartArena(), nullptr);
    game::IngameOffer* offer = BirdInView();
    ASSERT_NE(offer, nullptr);
    Tap(ScreenOf(offer->GetTransform()->Position()));
    // Gives the dialog time to open and be drawn before the capture.
    StepFrames(30);
    game::UIOfferDialog* dialog = game::UIOfferDialog::Template.Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsShowing());
    std::shared_ptr<engine::Texture2D> image = GetEngine().Render().CaptureScreen();
    ASSERT_NE(image, nullptr);
    GetEngine().Render().SaveScreenshot("screenshots/offer_dialog.png");
    engine::Vector3 corners[4];
    dialog->buttonGet->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corner 1 is the button's top left and y grows upwards, so 60 more is above the button. The
    // corners serve directly as pixels, without ScreenOf.
    Color32 panel =
        image->GetPixel32(static_cast<int>(corners[1].x) + 40, static_cast<int>(corners[1].y) + 60);
    EXPECT_NEAR(panel.r, 255, 20) << "the dialog's cream panel above its get button";
    EXPECT_NEAR(panel.g, 246, 20);
    EXPECT_NEAR(panel.b, 229, 20);
    // Corner 0 is the bottom left, so the same offset now lands inside the button: a corner at
    // (100, 200) samples (140, 260).
    Color32 button =
        image->GetPixel32(static_cast<int>(corners[0].x) + 40, static_cast<int>(corners[0].y) + 60);
    // Green must be within 165 to 225, which the panel's 246 would fail, so this tells button from
    // panel.
    EXPECT_NEAR(button.g, 195, 30) << "the green get button";
    EXPECT_NE(dialog->DialogContent(), nullptr);
}

}  // namespace

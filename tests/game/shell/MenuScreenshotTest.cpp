// The main menu drawn from its shipped template: each tab of both bars shows its own panel in its colours,
// and the chosen tab wears its chosen face. The pictures are kept in the build tree for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/balance/Skins.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/menu/Tabs.h"
#include "game/shell/panels/SkinsPanel.h"
#include "game/shell/panels/ViewSkin.h"
#include "game/shell/scenes/ScenePlayer.h"
#include "game/shell/screens/UICharacterUnlock.h"
#include "game/shell/screens/UIMiniBank.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "tests/game/ScreenPixels.h"
#include "tests/game/shell/MenuFixture.h"

namespace {

using engine::Color32;
using game::Tabs;
using game::UIPlayerMenu;

// The pictures are checked by sampling: a test brings the menu to a state, steps the clock,
// shoots, and looks for an expected colour near a point taken from a widget's own rectangle. The
// sample points therefore follow the layout when the template moves, while the expected colours
// are fixed here and must change with the art.
class MenuScreenshotTest : public game::testing::MenuFixture {
  protected:
    MenuScreenshotTest() : MenuFixture(true) {}

    // Saves the PNG for people and returns a separate capture for the pixel checks. No frame is
    // stepped between the two, and callers assert that the capture is not null before they
    // dereference it.
    std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        GetEngine().Render().SaveScreenshot("screenshots/" + name + ".png");
        return GetEngine().Render().CaptureScreen();
    }

    /// A point of `object`'s rectangle in screen pixels, at fractions of its width and height from its lower
    /// left corner (the middle by default).
    static engine::Vector2 Middle(engine::GameObject* object, float fx = 0.5f, float fy = 0.5f) {
        // Corners 0 and 2 are the lower left and upper right, and their world coordinates are used
        // directly as screen pixels. With x running from 100 to 300, an fx of 0.12 gives 124. The
        // object needs a RectTransform.
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x + (corners[2].x - corners[0].x) * fx,
                corners[0].y + (corners[2].y - corners[0].y) * fy};
    }
    /// Where a tab's face shows its colour: beside its icon or caption.
    static engine::Vector2 Face(engine::GameObject* tab) { return Middle(tab, 0.12f, 0.45f); }

    /// Whether some pixel within `radius` of `at` is within `tolerance` of `color` per channel.
    static bool Shows(const engine::Texture2D& image, engine::Vector2 at, Color32 color, int radius = 6,
                      int tolerance = 36) {
        return game::testing::ShowsNear(image, at.x, at.y, color, radius, tolerance);
    }

    // The colours checked against each other must stay further apart than twice the tolerance of
    // 36. Red spans 39 to 111 for kTab but starts at 210 for kChosenTab, so no pixel can pass as
    // both.
    static constexpr Color32 kTab{75, 163, 240, 255};
    static constexpr Color32 kChosenTab{246, 166, 35, 255};
    static constexpr Color32 kAffordable{91, 200, 91, 255};
    static constexpr Color32 kUnaffordable{169, 163, 181, 255};
};

// One menu serves all the cases, so their order matters: the second case expects Weapons, chosen
// by the first, to have its plain face again, and the fourth expects the same of Speed.
TEST_F(MenuScreenshotTest, EachTabShowsItsPanelAndWearsTheChosenFace) {
    struct Case {
        const char* shot;
        const char* tabs;   // the bar's tab buttons
        const char* tab;    // the one pressed
        const char* other;  // one not chosen
        const char* part;   // a part of the tab's panel
        Color32 partColor;
    };
    const std::vector<Case> cases = {
        {"menu_weapons", "Top/Slide/TabButtons/", "Weapons", "Skins",
         "Top/Slide/Lists/Weapons/Content/ViewGun(Clone)/Upgrade/Ammo/Button", kAffordable},
        {"menu_skins",
         "Top/Slide/TabButtons/",
         "Skins",
         "Weapons",
         "Top/Slide/Lists/Skins/Content/Prestige/Crown",
         {246, 196, 69, 255}},
        {"menu_skill_speed", "Bottom/Slide/TabButtons/", "Speed", "Offline",
         "Bottom/Slide/Panels/Speed/Upgrade", kUnaffordable},
        {"menu_skill_bonus",
         "Bottom/Slide/TabButtons/",
         "BonusCoins",
         "Speed",
         "Bottom/Slide/Panels/BonusCoins/Icon",
         {246, 196, 69, 255}},
        {"menu_skill_offline",
         "Bottom/Slide/TabButtons/",
         "Offline",
         "Speed",
         "Bottom/Slide/Panels/Offline/Icon",
         {155, 92, 246, 255}},
    };
    // Set before ShowMenu, so the menu comes up with every one of these tutorials already behind
    // the player.
    game::TutorialManager::SetIsShootTutorialStarted(true);
    game::TutorialManager::SetIsShootTutorialPassed(true);
    game::TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
    game::TutorialManager::SetIsBuyWeaponTutorialPassed(true);
    game::TutorialManager::SetIsUpgradeAbilityTutorialPassed(true);
    game::TutorialManager::SetIsPrestigeTutorialPassed(true);
    game::TutorialManager::SetIsBuySkinTutorialPassed(true);
    // One balance has to serve two cases: the weapon's button is expected in kAffordable and the
    // Speed upgrade in kUnaffordable, so the amount must stay between the two prices.
    game::Player::SetCoins(30.0f);  // the first weapon's ammunition, no skill
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // The std::string comes first because two C strings cannot be joined with +.
        Press(PartOf<engine::Button>(std::string(c.tabs) + c.tab));
        StepFrames(2);
        auto image = Shoot(c.shot);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(Shows(*image, Face(Part(std::string(c.tabs) + c.tab)), kChosenTab)) << "the chosen face";
        EXPECT_TRUE(Shows(*image, Face(Part(std::string(c.tabs) + c.other)), kTab)) << "another tab's face";
        engine::GameObject* part = Part(c.part);
        // Part has already recorded the failure; stopping here keeps Middle from dereferencing
        // null.
        ASSERT_NE(part, nullptr);
        // The wider radius of 24 lets a caption or a gap at the exact middle pass, as one matching
        // pixel nearby is enough.
        EXPECT_TRUE(Shows(*image, Middle(part), c.partColor, 24)) << "the panel's " << c.part;
    }
}

TEST_F(MenuScreenshotTest, TheCharacterUnlockShowsTheNewCharacterOverTheDimmedMenu) {
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    game::UICharacterUnlock* dialog = game::UICharacterUnlock::Template.Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(1, nullptr, nullptr);
    // Must outlast the wait of the close button, whose colour is checked below.
    StepSeconds(1.3f);
    auto image = Shoot("menu_character_unlock");
    ASSERT_NE(image, nullptr);
    // A button left in the bright kAffordable green would miss this colour by 144 in the green
    // channel, far beyond the tolerance of 30.
    EXPECT_TRUE(Shows(*image, Middle(Part("Center/Slide/Play"), 0.2f, 0.5f), {34, 56, 44, 255}, 6, 30))
        << "the play button dimmed behind the dialog";
    EXPECT_TRUE(Shows(*image, Middle(dialog->closeButton->GetGameObject(), 0.2f, 0.5f), kAffordable))
        << "the close button after its wait";
    EXPECT_TRUE(Shows(*image, Middle(dialog->body->GetGameObject(), 0.5f, 0.55f), {59, 80, 106, 255}, 30, 30))
        << "the ninja's blue shirt on the stage";
}

TEST_F(MenuScreenshotTest, TheShopButtonOpensTheCoinShopOverTheMenu) {
    game::ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
    game::ABTest::SetIsAbTestsInitialized(true);
    // The scene component has to exist before the press, since it is what answers the shop button.
    engine::GameObject::Create("ScenePlayer")->AddComponent<game::ScenePlayer>();
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    Press(menu->buttonMiniBank.Get());
    StepSeconds(0.5f);
    ASSERT_TRUE(IsUp(game::UIMiniBank::Template)) << "the menu scene opens the shop";
    game::UIMiniBank* shop = game::UIMiniBank::Template.Instance();
    auto image = Shoot("menu_coin_shop");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(
        Shows(*image, Middle(shop->slots[0].buttonBuy->GetGameObject(), 0.15f, 0.5f), {155, 92, 246, 255}))
        << "the free video's purple button";
    // Slot 0 is left out because its button has its own colour, checked above. The green ranges of
    // the two colours, 56 to 128 and 164 to 236, do not overlap.
    for (size_t i = 1; i < shop->slots.size(); ++i)
        EXPECT_TRUE(
            Shows(*image, Middle(shop->slots[i].buttonBuy->GetGameObject(), 0.15f, 0.5f), kAffordable))
            << i;
}

}  // namespace

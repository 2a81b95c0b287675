// The arena display: what the setters show, the banner squeeze, the booster badges and their countdown.

#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/screens/UILevel.h"
#include "legacy_ui/tweens/GUIControl.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/GameFixture.h"

namespace {

using game::UILevel;
using legacy_ui::GUIControl;

// Fixture that builds the panel and its badges in code, so a field UILevel comes to need must also
// be filled in MakePanel before a test can exercise it.
class UILevelTest : public game::testing::GameTest {
  protected:
    /// A control whose one tween scales its object in and out in 0.1 s.
    static GUIControl* MakeControl(engine::Component* parent, const std::string& name) {
        auto* rect = engine::RectTransform::CreateChild(parent, name);
        auto* tween = rect->GetGameObject()->AddComponent<legacy_ui::TweenScale>();
        tween->beginScale = engine::Vector3::zero;
        tween->endScale = engine::Vector3::one;
        tween->duration = 0.1f;
        auto* control = rect->GetGameObject()->AddComponent<GUIControl>();
        GUIControl::TweenData data;
        data.tween = tween;
        control->tweensData = {data};
        return control;
    }

    // The row control and the second-place control are siblings under the panel's body, so one can
    // be shown without the other. The head is a child of the ring, which makes its local position
    // an offset from the ring; the countdown test reads it that way.
    static void MakeBadge(engine::Component* parent, const std::string& name,
                          UILevel::BoosterTimerInfo& badge) {
        badge.horizontalContol = MakeControl(parent, name + "Row");
        badge.verticalContol = MakeControl(parent, name + "Second");
        auto* ring = engine::RectTransform::CreateChild(parent, name + "Ring");
        badge.progressBarImage = ring->GetGameObject()->AddComponent<engine::Image>();
        badge.progressBarImage->SetType(engine::ImageType::Filled);
        badge.progressBarHeadImage = engine::RectTransform::CreateChild(ring, name + "Head");
    }

    /// The panel built as its template would be, switched off so that only the test drives the badges.
    UILevel* MakePanel(float height = 1920.0f) {
        auto* root = engine::GameObject::Create("PanelArena");
        // The object stays inactive while its parts are put together, so that by the time it is
        // switched on below every reference of the panel has been set.
        root->SetActive(false);
        // No canvas of its own here: a root canvas would size the panel to the screen.
        auto* rect = engine::RectTransform::Of(root);
        // The width is fixed; the height is the value that decides the banner squeeze, so the
        // banner test passes its own.
        rect->SetSizeDelta({1080.0f, height});
        auto* panel = root->AddComponent<UILevel>();
        panel->body = engine::RectTransform::CreateChild(root->GetTransform(), "Body");
        panel->imageHealth = engine::RectTransform::CreateChild(panel->body.Get(), "Health")
                                 ->GetGameObject()
                                 ->AddComponent<engine::Image>();
        panel->imageHealth->SetType(engine::ImageType::Filled);
        auto text = [&](const char* name) {
            return engine::RectTransform::CreateChild(panel->body.Get(), name)
                ->GetGameObject()
                ->AddComponent<engine::Text>();
        };
        panel->textAmmo = text("Ammo");
        panel->textCoins = text("Coins");
        panel->textLevel = text("Level");
        panel->textNextLevel = text("NextLevel");
        panel->backNextLevel = engine::RectTransform::CreateChild(panel->body.Get(), "NextGlow")
                                   ->GetGameObject()
                                   ->AddComponent<engine::Image>();
        MakeBadge(panel->body.Get(), "Coins", panel->x2Coins);
        MakeBadge(panel->body.Get(), "Shooter", panel->x2Booster);
        auto* content = engine::RectTransform::CreateChild(root->GetTransform(), "Content");
        // Anchors at the parent's corners and a zero size delta make the content fill the panel
        // with all offsets at 0. An offset read after a banner change is therefore the squeeze
        // itself.
        content->SetAnchorMin({0.0f, 0.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetSizeDelta({0.0f, 0.0f});
        panel->bannerContent = content;
        root->SetActive(true);
        // Only the component is disabled. Its object stays active, so the tweens on the badge
        // controls keep running with the frames, and the panel's methods can still be called
        // directly.
        panel->SetEnabled(false);
        return panel;
    }
};

// The health bar shows what is lost: the fill is one minus the health, held at 1. Health 0.5 fills
// half, and -0.01 would give 1.01 but stays at 1. The glow behind the next level needs health
// below zero; at exactly 0 the bar is full and the glow still off.
TEST_F(UILevelTest, TheSettersShowHealthLostLevelNumbersCoinsAndAmmunition) {
    UILevel* panel = MakePanel();
    struct Case {
        float health, fill;
        bool highlight;
    } cases[] = {{1.0f, 0.0f, false}, {0.5f, 0.5f, false}, {0.0f, 1.0f, false}, {-0.01f, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        panel->HealthTumblet(c.health);
        EXPECT_FLOAT_EQ(panel->imageHealth->FillAmount(), c.fill);
        EXPECT_EQ(panel->backNextLevel->Enabled(), c.highlight);
    }
    // The next level's text is the given level plus one, so level 0 reads "0" and "1".
    panel->Level(0);
    EXPECT_EQ(panel->textLevel->GetText(), "0");
    EXPECT_EQ(panel->textNextLevel->GetText(), "1");
    panel->Coins(1234.0f);
    // Coins are shown in the short form: 1234 is 1.234 thousand and keeps two decimals.
    EXPECT_EQ(panel->textCoins->GetText(), "1.23K");
    panel->Ammo(12);
    EXPECT_EQ(panel->textAmmo->GetText(), "12");
}

// The height limit is inclusive: a panel of 2000 still gets the offset of 50, and one of 2001 gets
// 170.
TEST_F(UILevelTest, TheFirstBannerSqueezesTheContentOnceByThePanelsHeight) {
    struct Case {
        float height, offset;
    } cases[] = {{1920.0f, 50.0f}, {2000.0f, 50.0f}, {2001.0f, 170.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // Each height needs a new panel, because a panel that has been squeezed once keeps its
        // offsets.
        UILevel* panel = MakePanel(c.height);
        panel->OnBannerVisibilityChanged(true);
        EXPECT_FLOAT_EQ(panel->bannerContent->OffsetMin().y, c.offset);
        // The top offset is negative because it is measured from the upper anchor, so both edges
        // move inwards. At 50 the content loses 100 units of height, at 170 it loses 340.
        EXPECT_FLOAT_EQ(panel->bannerContent->OffsetMax().y, -c.offset);
        // The body's top anchor, unlike the content's offsets, follows every change: it makes room
        // when the banner shows and goes back when it hides.
        EXPECT_EQ(panel->body->AnchorMax(), panel->SaveTopWithBannerOffset());
        panel->OnBannerVisibilityChanged(false);
        // A squeeze added a second time would read 100 instead of 50 on the 1920 panel.
        panel->OnBannerVisibilityChanged(true);
        EXPECT_FLOAT_EQ(panel->bannerContent->OffsetMin().y, c.offset) << "once per panel";
        panel->OnBannerVisibilityChanged(false);
        EXPECT_EQ(panel->body->AnchorMax(), panel->SaveTopOffset());
        engine::Object::DestroyImmediate(panel->GetGameObject());
    }
}

// UpdateBoosters takes the remaining share and the seconds left, first for the coins booster, then
// for the shooter booster. A running booster shows its row; while both run, the one with fewer
// seconds left shows its second-place control too.
TEST_F(UILevelTest, TheBadgeOfTheBoosterWithLessTimeAlsoTakesItsSecondPlace) {
    UILevel* panel = MakePanel();
    auto& coins = panel->x2Coins;
    auto& shooter = panel->x2Booster;
    // The controls move by tweens of 0.1 s, so the frames must pass before IsShown and IsHidden
    // describe the end state.
    auto settle = [&] { StepFrames(20); };

    panel->UpdateBoosters(0.5f, 15.0f, 0.0f, 0.0f);
    settle();
    EXPECT_TRUE(coins.horizontalContol->IsShown());
    EXPECT_TRUE(coins.verticalContol->IsHidden());
    EXPECT_TRUE(shooter.horizontalContol->IsHidden());

    panel->UpdateBoosters(0.5f, 15.0f, 1.0f, 30.0f);  // the shooter booster starts with more time
    settle();
    EXPECT_TRUE(shooter.horizontalContol->IsShown());
    EXPECT_TRUE(coins.verticalContol->IsShown()) << "the coins booster has less time left";
    EXPECT_TRUE(shooter.verticalContol->IsHidden());

    panel->UpdateBoosters(0.0f, 0.0f, 0.9f, 27.0f);  // the coins booster ran out
    settle();
    EXPECT_TRUE(coins.horizontalContol->IsHidden());
    EXPECT_TRUE(shooter.horizontalContol->IsShown());

    // The coins badge returns with 6 s against 27 s, so a single update has to bring in both of
    // its controls.
    panel->UpdateBoosters(0.2f, 6.0f, 0.9f, 27.0f);  // coins again, with less time than the other
    settle();
    EXPECT_TRUE(coins.horizontalContol->IsShown());
    EXPECT_TRUE(coins.verticalContol->IsShown());

    panel->UpdateBoosters(0.2f, 6.0f, 0.0f, 0.0f);  // the other ends: the second place goes with it
    settle();
    EXPECT_TRUE(shooter.horizontalContol->IsHidden());
    EXPECT_TRUE(coins.verticalContol->IsHidden());
    EXPECT_TRUE(coins.horizontalContol->IsShown());
}

// The head sits on a circle of radius 70.5 at the angle amount times 6.28, starting at the bottom.
// A quarter puts it at the left, a half at the top. An amount of 2 is held at 1 for the head as
// well as for the fill: the angle is 6.28, not 12.56, which would move x from about 0.22 to 0.45.
TEST_F(UILevelTest, TheCountdownHeadTravelsTheRingAndAnEndedBoosterLeavesItWhereItWas) {
    UILevel* panel = MakePanel();
    struct Case {
        float amount, fill, x, y;
    } cases[] = {{0.0f, 0.0f, 0.0f, -70.5f},
                 {0.25f, 0.25f, -70.5f * std::sin(1.57f), -70.5f * std::cos(1.57f)},
                 {0.5f, 0.5f, -70.5f * std::sin(3.14f), -70.5f * std::cos(3.14f)},
                 {2.0f, 1.0f, -70.5f * std::sin(6.28f), -70.5f * std::cos(6.28f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        panel->SetProgressBarState(c.amount, panel->x2Coins);
        EXPECT_FLOAT_EQ(panel->x2Coins.progressBarImage->FillAmount(), c.fill);
        engine::Vector3 head = panel->x2Coins.progressBarHeadImage->GetTransform()->LocalPosition();
        EXPECT_NEAR(head.x, c.x, 1e-3f);
        EXPECT_NEAR(head.y, c.y, 1e-3f);
    }
    // The second update ends the booster without writing 0 to its ring, so the fill keeps the 0.4
    // of the last running update while the badge goes away.
    panel->UpdateBoosters(0.4f, 12.0f, 0.0f, 0.0f);
    panel->UpdateBoosters(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(panel->x2Coins.progressBarImage->FillAmount(), 0.4f);
}

}  // namespace

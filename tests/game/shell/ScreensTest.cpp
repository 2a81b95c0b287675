// The screen bases and their small helpers: the one input switch through show and hide, the slides and the
// backdrop fade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/util/UnitResult.h"
#include "game/shell/screens/EventSystemController.h"
#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UITweensUnit.h"
#include "game/shell/views/ShowHideTweens.h"
#include "game/shell/views/TweenAnchorPosition.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/game/GameFixture.h"

namespace {

using game::EventSystemController;
using game::ShowHideTweens;
using game::TweenAnchorPosition;
using game::TweenImageColor;
using game::UnitResult;

// Checks how screens and their tweens behave over time: when input goes off and comes back, when
// callbacks run, and where a slide or fade starts and ends. MakeScreen builds a minimal screen
// whose single panel has one slide in and one slide out; the screen tests show and hide it while
// counting frames. The last two tests play a position tween and a colour tween on their own,
// without a screen. The frame counts assume 60 frames a second, so 0.2 seconds are 12 frames.
class TestScreen : public game::UITweensUnit<UnitResult> {};

class ScreensTest : public game::testing::GameTest {
  protected:
    // The event system is made before any screen, as showing and hiding switch input through it
    // and InputOn reads it.
    ScreensTest() {
        events_ = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    /// A screen with one pair of slides of `seconds` each, made inactive as screens rest.
    TestScreen* MakeScreen(const std::string& name, float seconds) {
        auto* root = engine::GameObject::Create(name);
        // Made inactive before the components are added, so none of them runs until Show activates
        // the object.
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        auto* rect = engine::RectTransform::CreateChild(root->GetTransform(), "Panel");
        auto* show = rect->GetGameObject()->AddComponent<TweenAnchorPosition>();
        // Offsets count from the panel's resting position. The show slide leaves its end unset and
        // so stops at rest; the hide slide leaves its begin unset and goes from rest to 500 below.
        show->begin = {0.0f, -500.0f};
        auto* hide = rect->GetGameObject()->AddComponent<TweenAnchorPosition>();
        hide->end = {0.0f, -500.0f};
        auto* pair = rect->GetGameObject()->AddComponent<ShowHideTweens>();
        pair->Show = show;
        pair->Hide = hide;
        auto* screen = root->AddComponent<TestScreen>();
        screen->durationShow = screen->durationHide = seconds;
        screen->tweens = {pair};
        return screen;
    }

    // The component and the controller must agree; a switch that changed only one of them would
    // read as off.
    bool InputOn() const { return events_->Enabled() && EventSystemController::IsEnabled(); }

    engine::EventSystem* events_;
};

TEST_F(ScreensTest, InputIsOffWhileAScreenAppearsOrGoesAndOnWhenItRests) {
    TestScreen* screen = MakeScreen("Dialog", 0.2f);
    std::vector<std::string> calls;
    // The first callback belongs to the later Hide, although it is handed over here; the second
    // runs when the slide in is done.
    screen->Show([&](const UnitResult&) { calls.push_back("hided"); }, [&] { calls.push_back("showed"); });
    EXPECT_TRUE(screen->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(InputOn());
    // 6 of the slide's 12 frames. The 10 that follow make 16, past its end with a few to spare.
    StepFrames(6);
    EXPECT_FALSE(InputOn()) << "the slide has not ended yet";
    StepFrames(10);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(calls, std::vector<std::string>{"showed"});

    screen->Hide(UnitResult());
    EXPECT_FALSE(InputOn());
    StepFrames(16);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"showed", "hided"}));
}

TEST_F(ScreensTest, AScreenOpenedInAnothersHideCallbackKeepsInputOffUntilItHasAppeared) {
    TestScreen* first = MakeScreen("First", 0.1f);
    TestScreen* second = MakeScreen("Second", 0.1f);
    bool secondShown = false;
    // The first screen's Hided switches input on, then its callback opens the second, which switches it off.
    first->Show([&](const UnitResult&) { second->Show(nullptr, [&] { secondShown = true; }); }, nullptr);
    // A slide of 0.1 seconds takes 6 frames, so the first screen is at rest by now.
    StepFrames(10);
    ASSERT_TRUE(InputOn());
    first->Hide(UnitResult());
    int frames = 0;
    // The limit of 30 frames ends the loop if the second screen never reports; the check after it
    // then fails instead of the test hanging.
    while (!secondShown && frames < 30) {
        StepFrame();
        ++frames;
        // Looks at each frame in which the second screen is active but has not reported yet, as
        // input that came on for a single frame would let a press through.
        if (!secondShown && second->GetGameObject()->ActiveSelf()) {
            EXPECT_FALSE(InputOn());
        }
    }
    EXPECT_TRUE(secondShown);
    EXPECT_TRUE(InputOn());
}

TEST_F(ScreensTest, NullCallbacksStillShowAndHide) {
    TestScreen* screen = MakeScreen("Quiet", 0.0f);
    // No frame is stepped in this test: with 0 seconds the whole show, and later the whole hide,
    // is over before the call returns.
    screen->Show(nullptr, nullptr);
    EXPECT_TRUE(InputOn()) << "a slide of 0 seconds reports at once";
    screen->Hide(UnitResult());
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(InputOn());
}

TEST_F(ScreensTest, ASlideEndsAtItsEndStopsWhenReplayedAndNeverRunsOnAnInactiveObject) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* rect = engine::RectTransform::CreateChild(canvas->GetTransform(), "Bar");
    // A resting position other than zero lets the checks tell an offset from an absolute position.
    rect->SetAnchoredPosition({10.0f, 20.0f});
    auto* slide = rect->GetGameObject()->AddComponent<TweenAnchorPosition>();
    slide->begin = {0.0f, 100.0f};
    slide->duration = 0.5f;
    int finished = 0;
    slide->Play([&] { ++finished; }, true);
    // 3 of 30 frames, so the first slide is still running when the second Play replaces it.
    StepFrames(3);
    int replayed = 0;
    slide->Play([&] { ++replayed; }, false);  // backward: from the end offset to the begin offset
    StepFrames(40);
    EXPECT_EQ(finished, 0) << "a replaced slide never calls back";
    EXPECT_EQ(replayed, 1);
    // Resting y of 20 plus the begin offset of 100.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 120.0f);

    slide->duration = 0.0f;
    slide->Play([&] { ++finished; }, true);
    EXPECT_EQ(finished, 1) << "0 seconds: at the end and called back inside Play";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20.0f);

    rect->GetGameObject()->SetActive(false);
    // The duration is still 0, so on an active object this would call back at once. The count
    // staying at 1 shows that Play on an inactive object is dropped, not kept until the object is
    // active again.
    slide->Play([&] { ++finished; }, true);
    rect->GetGameObject()->SetActive(true);
    StepFrames(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreensTest, TheBackdropFadeRestartsFromItsOwnDirectionAndEndsOnItsColour) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* rect = engine::RectTransform::CreateChild(canvas->GetTransform(), "Dim");
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    auto* fade = rect->GetGameObject()->AddComponent<TweenImageColor>();
    fade->Begin = {0.0f, 0.0f, 0.0f, 0.0f};
    fade->End = {0.0f, 0.0f, 0.0f, 0.6f};
    fade->Duration = 0.3f;
    StepFrame();
    int forwardDone = 0, backwardDone = 0;
    fade->Play([&] { ++forwardDone; }, true);
    // No frame has been stepped since Play, so Play itself applies the first step. At an even pace
    // that is one of 18 frames, about 0.03 of the 0.6.
    EXPECT_GT(image->GetColor().a, 0.0f) << "the first step is already a frame ahead";
    StepFrames(5);
    fade->Play([&] { ++backwardDone; }, false);
    // After 6 steps forward an even fade has reached only about 0.2. A value above 0.5 therefore
    // shows that the backward fade starts from End and not from the current colour.
    EXPECT_GT(image->GetColor().a, 0.5f) << "backward starts near End";
    // 30 frames outlast the 18 of the fade. The replaced forward fade must not have called back by
    // then.
    StepFrames(30);
    EXPECT_EQ(forwardDone, 0);
    EXPECT_EQ(backwardDone, 1);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);

    fade->Duration = 0.0f;
    fade->Play([&] { ++forwardDone; }, true);
    EXPECT_EQ(forwardDone, 1);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.6f);
}

}  // namespace

// A masked scroll view: dragging moves the content within the limits of its movement type, the mask clips
// what is drawn and what can be pressed, and a drag takes the press from a button inside.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/ScrollRect.h"

using namespace engine;
using namespace uitest;

namespace {

class ScrollMaskTest : public ::testing::Test, protected UiFixture {
  protected:
    ScrollMaskTest() {
        MakeCamera();
        events = MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        // The view: screen x 30..70, y 80..120, blue where the content leaves it bare.
        view = MakeImage(canvas, "View", kBlue, {0, 0}, {40, 40});
        mask = view->GetGameObject()->AddComponent<Mask>();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(MovementType::Clamped);
        scroll->SetInertia(false);
        // 30 x 120 of red hanging from the view's top (x 35..65, y 0..120), green in its lowest 20.
        content = MakeImage(view, "Content", kRed, {0, 0}, {30, 120})->GetRectTransform();
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        RectTransform* bottom = MakeImage(content, "Bottom", kGreen, {0, 0}, {30, 20})->GetRectTransform();
        bottom->SetAnchorMin({0.5f, 0});
        bottom->SetAnchorMax({0.5f, 0});
        bottom->SetPivot({0.5f, 0});
        bottom->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
    }

    /// Presses at `from`, moves through `path` a frame each, releases at the last point.
    void Drag(Vector2 from, std::initializer_list<Vector2> path) {
        ScriptedInput::MouseDown(from);
        StepFrame();
        Vector2 last = from;
        for (Vector2 p : path) {
            ScriptedInput::MouseMove(p);
            StepFrame();
            last = p;
        }
        ScriptedInput::MouseUp(last);
        StepFrame();
    }

    EventSystem* events;
    engine::Image* view;
    Mask* mask;
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollMaskTest, MaskClipsDrawingToTheView) {
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 100), kRed, 4));
    EXPECT_TRUE(Near(Pixel(32, 100), kBlue, 4)) << "the mask's own graphic";
    EXPECT_TRUE(Near(Pixel(50, 60), kBackdrop, 4)) << "content below the view is clipped";
    EXPECT_TRUE(Near(Pixel(50, 10), kBackdrop, 4));
    mask->SetShowMaskGraphic(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(32, 100), kBackdrop, 4));
    EXPECT_TRUE(Near(Pixel(50, 100), kRed, 4));
    mask->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 60), kRed, 4));
}

TEST_F(ScrollMaskTest, MaskClipsPresses) {
    std::vector<RaycastResult> hits;
    events->RaycastAll({50, 60}, hits);
    EXPECT_TRUE(hits.empty());
    events->RaycastAll({50, 100}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, content->GetGameObject());
}

struct ScrollCase {
    const char* name;
    MovementType movement;
    float dragBy;             ///< pointer travel, up positive, in four moves
    float heldLow, heldHigh;  ///< the content's range while held
    float expectedLater;      ///< after the release and half a second
};

class Scrolling : public ScrollMaskTest, public ::testing::WithParamInterface<ScrollCase> {};

// The content is 80 taller than the view: it can move up by at most 80 and not down at all. The drag starts
// where the pointer crossed the threshold (the first move), so the content follows 3/4 of the travel.
TEST_P(Scrolling, KeepsTheContentInRange) {
    const ScrollCase& c = GetParam();
    scroll->SetMovementType(c.movement);
    ScriptedInput::MouseDown({50, 100});
    StepFrame();
    for (int i = 1; i <= 4; ++i) {
        ScriptedInput::MouseMove({50, 100 + c.dragBy * static_cast<float>(i) / 4.0f});
        StepFrame();
    }
    EXPECT_GE(content->AnchoredPosition().y, c.heldLow - 0.01f);
    EXPECT_LE(content->AnchoredPosition().y, c.heldHigh + 0.01f);
    ScriptedInput::MouseUp({50, 100 + c.dragBy});
    StepFrames(30);
    EXPECT_NEAR(content->AnchoredPosition().y, c.expectedLater, 0.5f);
    EXPECT_NEAR(content->AnchoredPosition().x, 0.0f, 1e-4f) << "horizontal scrolling is off";
}

const ScrollCase kScrollCases[] = {
    {"ClampedWithin", MovementType::Clamped, 80, 60, 60, 60},
    {"ClampedAtTheEnd", MovementType::Clamped, 200, 80, 80, 80},
    {"ClampedAtTheStart", MovementType::Clamped, -60, 0, 0, 0},
    // Pulled 70 past the end it gives only part of that, and springs back after the release.
    {"ElasticGivesAndReturns", MovementType::Elastic, 200, 85, 120, 80},
    {"Unrestricted", MovementType::Unrestricted, 200, 150, 150, 150},
};

INSTANTIATE_TEST_SUITE_P(Cases, Scrolling, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollMaskTest, NormalizedPosition) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 80.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 60.0f, 1e-3f);
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 82), kRed, 4));
    scroll->SetVerticalNormalizedPosition(0.0f);
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 90), kGreen, 4)) << "the lowest part scrolled into the view";
}

// A button inside the content clicks when pressed still; a drag past the threshold scrolls instead.
TEST_F(ScrollMaskTest, DragTakesThePressFromAButton) {
    int clicks = 0;
    auto* button = content->GetGameObject()->AddComponent<Button>();
    button->OnClick().AddListener([&] { ++clicks; });
    Drag({50, 100}, {{50, 105}});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-4f);
    Drag({50, 100}, {{50, 105}, {50, 125}, {50, 145}});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->AnchoredPosition().y, 20.0f, 0.5f);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(ScrollMaskTest, ScrollingCanBeSwitchedOff) {
    scroll->SetVertical(false);
    Drag({50, 100}, {{50, 120}, {50, 140}});
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-4f);
    scroll->SetVertical(true);
    scroll->SetEnabled(false);
    Drag({50, 100}, {{50, 120}, {50, 140}});
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-4f);
}

}  // namespace

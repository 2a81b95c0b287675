/*
 * Drives CustomGUI frame by frame with scripted input and checks when it shows, hides, draws and
 * blocks input. A test fills in the next input state and steps one frame of 0.1 seconds, then
 * looks at IsShown() or at a counter. The fixture supplies the input object and a tap area in the
 * top-right corner. Timing matters throughout, since a tap gesture depends on the simulated time
 * between frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/util/CustomGUI.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/resources/JsonFieldReader.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework {
namespace {

/// Input the case sets before each frame; it stays for one frame.
class ScriptedInput final : public IDebugInput {
  public:
    DebugInputState next;
    int resets = 0;
    DebugInputState Read() override {
        // Hands out the prepared state and leaves a blank one, so a press lasts for a single read.
        // Only the platform flag is carried over, as it describes the device and not an event.
        return std::exchange(next, DebugInputState{.isDevicePlatform = next.isDevicePlatform});
    }
    void ResetInputAxes() override { ++resets; }
};

class CustomGUITest : public testing::EngineFrameworkTest {
  protected:
    // Default member initialisers run before the constructor body, so `input` already exists here
    // although it is declared further down.
    CustomGUITest() {
        CustomGUI::SetInput(input);
        gui = CustomGUI::Instance();
        // The top-right corner, a tenth of the screen each way.
        gui->clicksRectMinRelativePosition = {0.9f, 0.9f};
        gui->clicksRectMaxRelativePosition = {1.0f, 1.0f};
    }
    // One tap is one frame with the button down. Consecutive taps are therefore 0.1 s apart, and
    // five of them span 0.4 s.
    void Tap(engine::Vector2 at) {
        input->next.leftMouseDown = true;
        input->next.mousePosition = at;
        StepFrame(0.1f);
    }
    void Idle(int frames) { StepFrames(frames, 0.1f); }

    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const engine::Vector2 corner{width - 1.0f, height - 1.0f};
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    CustomGUI* gui = nullptr;
};

TEST_F(CustomGUITest, FiveQuickTapsInTheAreaToggleOncePerGesture) {
    for (int i = 0; i < 4; ++i) Tap(corner);
    EXPECT_FALSE(CustomGUI::IsShown());
    Tap(corner);
    EXPECT_TRUE(CustomGUI::IsShown());
    Tap(corner);  // the times were reset: one tap is no gesture
    EXPECT_TRUE(CustomGUI::IsShown());
    // Together with the lone tap above these make five, so the second gesture completes and hides
    // the GUI.
    for (int i = 0; i < 4; ++i) Tap(corner);  // five within two seconds again
    EXPECT_FALSE(CustomGUI::IsShown());
}

// Regression: the tap area was not in the type description, so a template's area was dropped.
TEST_F(CustomGUITest, TheTapAreaIsSetFromData) {
    const lang::Type& type = lang::TypeOf<CustomGUI>();
    for (const char* name : {"clicksCount", "secondsForClicks", "clicksRectMinRelativePosition",
                             "clicksRectMaxRelativePosition"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(type.FindField(name), nullptr);
    }
    engine::JsonFieldReader reader(nullptr, nullptr);
    // ASSERT, because comparing the fields means nothing if the read failed. Both corners differ
    // from the fixture's values, so a dropped field shows up below.
    ASSERT_TRUE(reader.ReadFields(nlohmann::json::parse(R"({"clicksRectMinRelativePosition": [0.1, 0.2],
                                                           "clicksRectMaxRelativePosition": [0.3, 0.4]})"),
                                  type, gui))
        << reader.Error();
    EXPECT_EQ(gui->clicksRectMinRelativePosition, engine::Vector2(0.1f, 0.2f));
    EXPECT_EQ(gui->clicksRectMaxRelativePosition, engine::Vector2(0.3f, 0.4f));
}

TEST_F(CustomGUITest, TapsOutsideTheAreaOrTooSlowDoNotCount) {
    for (int i = 0; i < 5; ++i) Tap({width * 0.5f, height * 0.5f});
    EXPECT_FALSE(CustomGUI::IsShown());
    for (int i = 0; i < 5; ++i) {
        Tap(corner);
        Idle(5);  // 0.6 s between taps: five span 2.4 s
    }
    EXPECT_FALSE(CustomGUI::IsShown());
    // The area's bounds count.
    for (int i = 0; i < 5; ++i) Tap({width * 0.9f, height});
    EXPECT_TRUE(CustomGUI::IsShown());
}

TEST_F(CustomGUITest, HeldGesturesToggleOnce) {
    struct Case {
        const char* name;
        DebugInputState held;
    };
    for (Case c : {Case{"four fingers", {.isDevicePlatform = true, .touchCount = 4}},
                   Case{"right button", {.rightMouseDown = true}}}) {
        SCOPED_TRACE(c.name);
        bool before = CustomGUI::IsShown();
        for (int i = 0; i < 5; ++i) {
            // The state must be set again before each frame, because reading it clears the touch
            // count and the buttons.
            input->next = c.held;
            StepFrame(0.1f);
        }
        EXPECT_NE(CustomGUI::IsShown(), before);
        // The blank frame counts as letting go, so the next case starts as a new gesture.
        Idle(1);  // released
    }
    // Three fingers are no gesture.
    for (int i = 0; i < 5; ++i) {
        input->next = {.isDevicePlatform = true, .touchCount = 3};
        StepFrame(0.1f);
    }
    EXPECT_FALSE(CustomGUI::IsShown());  // toggled twice above
}

TEST_F(CustomGUITest, WhileShownItDrawsPanelsAndCanHoldBackInput) {
    int draws = 0;
    // The handler counts into `draws`, which is declared before the subscription and so outlives
    // it.
    lang::Subscription s = CustomGUI::OnDebugGUI().Subscribe([&] { ++draws; });
    gui->shouldStopTouches = true;
    Idle(2);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(input->resets, 0);
    input->next.rightMouseDown = true;
    StepFrame(0.1f);
    Idle(2);
    // The frame that toggles the GUI already draws, and two idle frames follow, which makes 3. The
    // two hidden frames added nothing, and with shouldStopTouches set the input axes are reset
    // once per shown frame.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(input->resets, 3);
}

}  // namespace
}  // namespace framework

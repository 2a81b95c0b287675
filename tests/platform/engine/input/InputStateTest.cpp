// Keys, buttons and touches frame by frame, scripted input, and the window's pixels on the phone screen.

#include <gtest/gtest.h>

#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/input/sdl/SdlInputSource.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// GoogleTest builds a fresh fixture object for each test. EngineFixture is a protected base, so
// StepFrame and StepFrames stay reachable in the test bodies, which are classes derived from this
// one.
class InputTest : public ::testing::Test, protected engine::testing::EngineFixture {};

// The three flags are compared as one value, so an expectation also pins the flags that must be
// off. The order in the braces is held, down, up: {true, true, false} is the frame of a press,
// {false, false, true} that of a release.
struct KeyState {
    bool held, down, up;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};
// Reads all three queries with no frame step between them, so the result describes a single frame.
KeyState KeyNow(KeyCode k) {
    return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)};
}
KeyState ButtonNow(int b) {
    return {Input::GetMouseButton(b), Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b)};
}

// Down and up hold for the frame of the change; a press and release within one frame shows both.
TEST_F(InputTest, KeysAndButtonsFrameByFrame) {
    ScriptedInput::KeyDown(KeyCode::Escape);
    // Button 1 is the right one; pressing it alone lets the check of button 0 below show that the
    // press does not reach the left button.
    ScriptedInput::MouseDown({10.0f, 20.0f}, 1);
    EXPECT_EQ(KeyNow(KeyCode::Escape), (KeyState{false, false, false}));  // nothing before the input phase
    StepFrame();
    EXPECT_EQ(KeyNow(KeyCode::Escape), (KeyState{true, true, false}));
    EXPECT_EQ(ButtonNow(1), (KeyState{true, true, false}));
    EXPECT_EQ(ButtonNow(0), (KeyState{false, false, false}));
    EXPECT_TRUE(Input::AnyKey());
    StepFrame();
    // With no new event the key stays held, but the down flag has lasted its one frame.
    EXPECT_EQ(KeyNow(KeyCode::Escape), (KeyState{true, false, false}));
    ScriptedInput::KeyUp(KeyCode::Escape);
    ScriptedInput::MouseUp({10.0f, 20.0f}, 1);
    StepFrame();
    EXPECT_EQ(KeyNow(KeyCode::Escape), (KeyState{false, false, true}));
    EXPECT_EQ(ButtonNow(1), (KeyState{false, false, true}));
    // AnyKey follows what is held, so it is already false in the frame that still reports both
    // releases.
    EXPECT_FALSE(Input::AnyKey());
    // Both events are queued before a single step. The last one leaves the key up, so held is
    // false although down and up are both reported.
    ScriptedInput::KeyDown(KeyCode::Space);
    ScriptedInput::KeyUp(KeyCode::Space);
    StepFrame();
    EXPECT_EQ(KeyNow(KeyCode::Space), (KeyState{false, true, true}));
    StepFrame();
    EXPECT_EQ(KeyNow(KeyCode::Space), (KeyState{false, false, false}));
    // The pointer keeps its last position after the button is released and through frames without
    // mouse events.
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(10.0f, 20.0f, 0.0f));
}

TEST_F(InputTest, BadArgumentsAreRefused) {
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
        [] { Input::GetMouseButton(3); },
        "Input: mouse buttons are 0 (left), 1 (right) and 2 (middle). (Parameter 'button')");
    // No touch has begun, so even index 0 is out of range; valid indices run from 0 to
    // TouchCount() - 1.
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
        [] { Input::GetTouch(0); }, "Input: there is no touch at that index. (Parameter 'index')");
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>([] { Input::GetKey(static_cast<KeyCode>(5000)); },
                                                          "Input: not a key code. (Parameter 'key')");
}

struct FingersCase {
    const char* name;
    bool multiTouch;
    int touchesWithTwoDown;
};

class FingersTest : public InputTest, public ::testing::WithParamInterface<FingersCase> {};

// The first finger drives the left button; a second one counts only with multi-touch on, and never
// presses the button.
TEST_P(FingersTest, SecondFingerCountsOnlyWithMultiTouch) {
    // Set before the first touch begins, so both fingers arrive under the same setting.
    engine::Time::SetMultiTouchEnabled(GetParam().multiTouch);
    ScriptedInput::TouchBegin(1, {100.0f, 100.0f});
    StepFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(ButtonNow(0), (KeyState{true, true, false}));
    // The second finger lands in the same frame in which the first one moves. If the newest touch
    // drove the pointer, the position would be (300, 300) and not (120, 100).
    ScriptedInput::TouchBegin(2, {300.0f, 300.0f});
    ScriptedInput::TouchMove(1, {120.0f, 100.0f});
    StepFrame();
    EXPECT_EQ(Input::TouchCount(), GetParam().touchesWithTwoDown);
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(120.0f, 100.0f, 0.0f));  // the first finger's
    // Lifting the second finger must not release the left button while the first finger is still
    // down.
    ScriptedInput::TouchEnd(2, {300.0f, 300.0f});
    StepFrame();
    EXPECT_EQ(ButtonNow(0), (KeyState{true, false, false}));
    ScriptedInput::TouchEnd(1, {120.0f, 100.0f});
    StepFrame();
    EXPECT_EQ(ButtonNow(0), (KeyState{false, false, true}));
    // An ended touch is still listed in the frame of its end, so the list is empty only after one
    // more step.
    StepFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FingersTest,
                         ::testing::Values(FingersCase{"MultiTouchOff", false, 1},
                                           FingersCase{"MultiTouchOn", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch goes Began, Moved (with its movement), Stationary, Ended, then leaves the list.
TEST_F(InputTest, TouchPhases) {
    ScriptedInput::TouchBegin(4, {10.0f, 10.0f});
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    ScriptedInput::TouchMove(4, {15.0f, 30.0f});
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement is measured from the previous frame's position: (15 - 10, 30 - 10) = (5, 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5.0f, 20.0f));
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f, 0.0f));
    ScriptedInput::TouchEnd(4, {15.0f, 30.0f});
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // GetTouch takes a position in the list, not a finger id: finger 4 is the only touch, so it
    // sits at index 0 and keeps its own id.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    StepFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A script's events arrive in the first frame at or after their time.
TEST_F(InputTest, ScriptPlaysOnTime) {
    // Each event is a line with a time in seconds, an action and its arguments. Comment lines,
    // blank lines and a carriage return before the newline are accepted, and mouse-down without a
    // button presses the left one.
    auto result = ScriptedInput::Play(
        "# consent\n"
        "0.05 key-down Return\r\n"
        "\n"
        "0.10 key-up Return\n"
        "0.10 mouse-down 540 960\n");
    ASSERT_TRUE(result.ok) << result.error;
    // The steps add up to 0.04, 0.06, 0.08 and 0.11 seconds. The press due at 0.05 arrives in the
    // second frame, and both events due at 0.10 arrive together in the fourth. No sum falls
    // exactly on an event's time, so float rounding cannot shift a result.
    StepFrame(0.04f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    StepFrame(0.02f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    StepFrame(0.02f);
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    StepFrame(0.03f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(540.0f, 960.0f, 0.0f));
}

struct BadScriptCase {
    const char* name;
    const char* script;
    int line;
    const char* error;
};

class BadScriptTest : public InputTest, public ::testing::WithParamInterface<BadScriptCase> {};

// A bad script names its first bad line, is logged once and plays nothing at all.
TEST_P(BadScriptTest, NamesTheLineAndPlaysNothing) {
    // Capturing starts before Play, which is where the error is logged.
    lang::LogCapture log;
    const BadScriptCase& c = GetParam();
    auto result = ScriptedInput::Play(c.script);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(log.Count("Input script, line " + std::to_string(c.line) + ": " + c.error +
                        "; the script does not play."),
              1u);
    // One second of frames passes the time of the valid "0 key-down A" lines. A script that played
    // up to its bad line would leave A held here, as no case releases it.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

const BadScriptCase kBadScripts[] = {
    {"UnknownAction", "0 key-down A\n1 jump 3", 2, "unknown action 'jump'"},
    {"CommaDecimal", "0,5 key-down A", 1, "'0,5' is not a time in seconds"},
    {"NegativeTime", "-1 key-down A", 1, "'-1' is not a time in seconds"},
    {"NoAction", "0 key-down A\n# fine\n2", 3, "an action must follow the time"},
    {"MissingY", "0 key-down A\n0 mouse-down 10", 2, "'mouse-down' takes the screen x and y"},
    {"BadFinger", "0 key-down A\n0 touch-begin one 1 2", 2,
     "'touch-begin' takes the finger id and the screen x and y"},
    {"UnknownKey", "0 key-down A\n0 key-up Enter", 2, "'Enter' is not a key name"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadScriptTest, ::testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// x and y are measured from the window's top left corner with y growing downward. They are in
// units of the logical size if one is given, else of the window size.
struct WindowCase {
    const char* name;
    float x, y;
    int windowW, windowH, logicalW, logicalH;
    Vector2 expected;
};

// Needs no engine fixture, as the mapping is called with everything it uses passed as arguments.
class WindowPixelsTest : public ::testing::TestWithParam<WindowCase> {};

// The window shows the phone screen scaled; screen y grows upward.
TEST_P(WindowPixelsTest, LandOnTheScreen) {
    const WindowCase& c = GetParam();
    Vector2 p = engine::WindowToScreen(c.x, c.y, c.windowW, c.windowH, c.logicalW, c.logicalH, 1080, 1920);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
}

// In LogicalSizeWins, x is 540 / 1080 * 1080 = 540 and y is (1 - 480 / 1920) * 1920 = 1440;
// dividing by the 800 x 600 window would give (729, 384). NoWindow has no size to divide by and
// must give (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPixelsTest,
    ::testing::Values(WindowCase{"TopLeft", 0.0f, 0.0f, 405, 720, 0, 0, {0.0f, 1920.0f}},
                      WindowCase{"Centre", 202.5f, 360.0f, 405, 720, 0, 0, {540.0f, 960.0f}},
                      WindowCase{"BottomRight", 405.0f, 720.0f, 405, 720, 0, 0, {1080.0f, 0.0f}},
                      WindowCase{"LogicalSizeWins", 540.0f, 480.0f, 800, 600, 1080, 1920, {540.0f, 1440.0f}},
                      WindowCase{"NoWindow", 5.0f, 5.0f, 0, 0, 0, 0, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Presses reach the user interface first, else the nearest collider under the pointer; the release goes to
// the pressed collider.

#include "platform/engine/input/IDrawOrder.h"
#include "platform/engine/input/IPointerCamera.h"
#include "platform/engine/input/IPointerRaycaster.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/OrthographicPointerCamera.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/render/Camera.h"
#include "tests/platform/engine/physics/PhysicsScene.h"

using engine::GameObject;
using engine::ScriptedInput;
using engine::Vector2;
using physicstest::Journal;
using physicstest::PhysicsScene;

namespace {

// The default pointer camera: 5 units from the centre to the top of a 1080 x 1920 screen.
Vector2 ScreenOf(Vector2 world) {
    const float halfHeight = 5.0f, halfWidth = 5.0f * 1080.0f / 1920.0f;
    return {(world.x / halfWidth + 1.0f) * 0.5f * 1080.0f, (world.y / halfHeight + 1.0f) * 0.5f * 1920.0f};
}

class FakeInterface final : public engine::IPointerRaycaster {
  public:
    bool takes = false;
    std::vector<Vector2> asked;
    bool TakesPress(Vector2 screenPosition) override {
        asked.push_back(screenPosition);
        return takes;
    }
};

class PointerTest : public PhysicsScene {
  protected:
    GameObject* Pad(const std::string& name, Vector2 at, float z, Vector2 size) {
        GameObject* g = Make(name, at);
        g->GetTransform()->SetPosition({at.x, at.y, z});
        Box(g, size, true);
        Log(g);
        return g;
    }
    /// Presses at `down`, releases at `up` one frame later; returns what the two frames recorded.
    Journal Click(Vector2 down, Vector2 up, bool touch = false) {
        journal.clear();
        if (touch)
            ScriptedInput::TouchBegin(7, ScreenOf(down));
        else
            ScriptedInput::MouseDown(ScreenOf(down));
        Step();
        if (touch)
            ScriptedInput::TouchEnd(7, ScreenOf(up));
        else
            ScriptedInput::MouseUp(ScreenOf(up));
        Step();
        return journal;
    }
};

struct ClickCase {
    const char* name;
    Vector2 down, up;
    bool touch;
    bool interfaceTakes;
    Journal expected;
};

class ClickTest : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

// "Near" (z = -1) lies in front of "Far" (z = 0) as the camera at z = -10 sees them; "Veil", nearer still,
// is on the Ignore Raycast layer.
TEST_P(ClickTest, ReachesTheTopmostCollider) {
    const ClickCase& c = GetParam();
    Pad("Far", {0.0f, 0.0f}, 0.0f, {4.0f, 4.0f});
    Pad("Near", {0.0f, 0.0f}, -1.0f, {2.0f, 2.0f});
    Pad("Veil", {0.0f, 0.0f}, -2.0f, {5.0f, 5.0f})->SetLayer(engine::Input::kIgnoreRaycastLayer);
    FakeInterface ui;
    ui.takes = c.interfaceTakes;
    lang::Subscription registration = engine::Input::AddPointerRaycaster(ui);
    EXPECT_EQ(Click(c.down, c.up, c.touch), c.expected);
    ASSERT_EQ(ui.asked.size(), 1u);  // the interface is asked first, once per press
    EXPECT_NEAR(ui.asked[0].x, ScreenOf(c.down).x, 1e-3f);
}

const ClickCase kClickCases[] = {
    {"OnBoth",
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     false,
     false,
     {"Near.MouseDown", "Near.MouseUp", "Near.MouseUpAsButton"}},
    {"ReleasedElsewhere", {0.0f, 0.0f}, {1.5f, 0.0f}, false, false, {"Near.MouseDown", "Near.MouseUp"}},
    {"ReleasedOverTheOther", {1.5f, 0.0f}, {0.0f, 0.0f}, false, false, {"Far.MouseDown", "Far.MouseUp"}},
    {"OnFarOnly",
     {1.5f, 1.5f},
     {1.5f, 1.5f},
     false,
     false,
     {"Far.MouseDown", "Far.MouseUp", "Far.MouseUpAsButton"}},
    {"OnNothing", {2.6f, 4.5f}, {2.6f, 4.5f}, false, false, {}},
    {"InterfaceTakesIt", {0.0f, 0.0f}, {0.0f, 0.0f}, false, true, {}},
    {"Finger",
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     true,
     false,
     {"Near.MouseDown", "Near.MouseUp", "Near.MouseUpAsButton"}},
    {"FingerAndInterface", {0.0f, 0.0f}, {0.0f, 0.0f}, true, true, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Drawn final : public engine::Behaviour, public engine::IDrawOrder {
  public:
    int layer = 0, order = 0;
    int SortingLayerValue() const override { return layer; }
    int SortingOrder() const override { return order; }
};

// At the same depth the one drawn on top is pressed (sorting layer, then order); without drawing order the
// one enabled last.
TEST_F(PointerTest, SameDepthGoesToWhatIsDrawnOnTop) {
    GameObject* a = Pad("A", {0.0f, 0.0f}, 0.0f, {2.0f, 2.0f});
    GameObject* b = Pad("B", {0.0f, 0.0f}, 0.0f, {2.0f, 2.0f});
    EXPECT_EQ(Click({0.0f, 0.0f}, {0.0f, 0.0f})[0], "B.MouseDown");
    a->AddComponent<Drawn>()->order = 3;
    b->AddComponent<Drawn>()->order = 2;
    EXPECT_EQ(Click({0.0f, 0.0f}, {0.0f, 0.0f})[0], "A.MouseDown");
    b->GetComponent<Drawn>()->layer = 1;
    EXPECT_EQ(Click({0.0f, 0.0f}, {0.0f, 0.0f})[0], "B.MouseDown");
}

// A press hits a collider where its transform is now, even before a physics step moved its body there.
TEST_F(PointerTest, PressFindsColliderMovedThisFrame) {
    GameObject* pad = Pad("Pad", {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
    Step();
    pad->GetTransform()->SetPosition({2.0f, 3.0f, 0.0f});
    EXPECT_EQ(Click({2.0f, 3.0f}, {2.0f, 3.0f}),
              (Journal{"Pad.MouseDown", "Pad.MouseUp", "Pad.MouseUpAsButton"}));
}

// The release goes only to the collider pressed; one deactivated meanwhile hears nothing.
TEST_F(PointerTest, ReleaseOfADeactivatedColliderIsDropped) {
    GameObject* pad = Pad("Pad", {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
    ScriptedInput::MouseDown(ScreenOf({0.0f, 0.0f}));
    EXPECT_EQ(Record(), (Journal{"Pad.MouseDown"}));
    pad->SetActive(false);
    ScriptedInput::MouseUp(ScreenOf({0.0f, 0.0f}));
    EXPECT_EQ(Record(), Journal{});
}

// Behind the camera nothing is pressed.
TEST_F(PointerTest, CollidersBehindTheCameraAreNotPressed) {
    Pad("Behind", {0.0f, 0.0f}, -11.0f, {1.0f, 1.0f});
    EXPECT_EQ(Click({0.0f, 0.0f}, {0.0f, 0.0f}), Journal{});
}

class ShiftedCamera final : public engine::IPointerCamera {
  public:
    Vector2 ScreenToWorld(Vector2 p) const override { return {p.x / 100.0f + 50.0f, p.y / 100.0f}; }
    float Depth(const engine::Vector3& p) const override { return p.z + 10.0f; }
};

// A registered camera replaces the default mapping until its registration ends; the default one's settings
// can be changed.
TEST_F(PointerTest, RegisteredCameraMapsThePointer) {
    Pad("Pad", {55.0f, 5.0f}, 0.0f, {1.0f, 1.0f});
    ShiftedCamera camera;
    {
        lang::Subscription use = engine::Input::UsePointerCamera(camera);
        ScriptedInput::MouseDown({500.0f, 500.0f});
        ScriptedInput::MouseUp({500.0f, 500.0f});
        EXPECT_EQ(Record(), (Journal{"Pad.MouseDown", "Pad.MouseUp", "Pad.MouseUpAsButton"}));
    }
    ScriptedInput::MouseDown({500.0f, 500.0f});
    ScriptedInput::MouseUp({500.0f, 500.0f});
    EXPECT_EQ(Record(), Journal{});
    engine::Input::DefaultPointerCamera().position = {55.0f, 5.0f, -10.0f};
    ScriptedInput::MouseDown({540.0f, 960.0f});
    ScriptedInput::MouseUp({540.0f, 960.0f});
    EXPECT_EQ(Record(), (Journal{"Pad.MouseDown", "Pad.MouseUp", "Pad.MouseUpAsButton"}));
}

// With a main camera in the scene presses go through it, and depth is measured in front of it: under the
// arena's camera far back at z -1000 an offer flying at z -110 is pressed, not the tap zone behind it, and
// a press beside it reaches the tap zone. A registered camera still takes precedence; without the main
// camera the default one maps again.
TEST_F(PointerTest, PressesGoThroughTheMainCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({1.0f, 2.0f, -1000.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    Pad("TapZone", {1.0f, 2.0f}, 0.0f, {12.0f, 19.0f});
    Pad("Offer", {3.0f, 6.0f}, -110.0f, {1.0f, 1.0f});
    auto screenOf = [&](Vector2 world) {
        engine::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return Vector2(p.x, p.y);
    };
    auto click = [&](Vector2 world) {
        journal.clear();
        ScriptedInput::MouseDown(screenOf(world));
        ScriptedInput::MouseUp(screenOf(world));
        Step();
        return journal;
    };
    EXPECT_EQ(click({3.0f, 6.0f}), (Journal{"Offer.MouseDown", "Offer.MouseUp", "Offer.MouseUpAsButton"}));
    EXPECT_EQ(click({3.7f, 6.0f}),
              (Journal{"TapZone.MouseDown", "TapZone.MouseUp", "TapZone.MouseUpAsButton"}));
    // Screen (540, 960) is the camera's centre, (1, 2) in the world; the default camera would see (0, 0).
    ScriptedInput::MouseDown({540.0f, 960.0f});
    ScriptedInput::MouseUp({540.0f, 960.0f});
    EXPECT_EQ(Record(), (Journal{"TapZone.MouseDown", "TapZone.MouseUp", "TapZone.MouseUpAsButton"}));

    ShiftedCamera shifted;  // sees (57.4, 13.6) there, where nothing is
    {
        lang::Subscription use = engine::Input::UsePointerCamera(shifted);
        EXPECT_EQ(click({3.0f, 6.0f}), Journal{});
    }
    camera->SetEnabled(false);  // the default camera at z -10 has the offer behind it
    ScriptedInput::MouseDown(ScreenOf({3.0f, 6.0f}));
    ScriptedInput::MouseUp(ScreenOf({3.0f, 6.0f}));
    EXPECT_EQ(Record(), (Journal{"TapZone.MouseDown", "TapZone.MouseUp", "TapZone.MouseUpAsButton"}));
}

// Once the interface's registration ends, presses go to the colliders again.
TEST_F(PointerTest, InterfaceRegistrationEnds) {
    Pad("Pad", {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
    FakeInterface ui;
    ui.takes = true;
    {
        lang::Subscription registration = engine::Input::AddPointerRaycaster(ui);
        EXPECT_EQ(Click({0.0f, 0.0f}, {0.0f, 0.0f}), Journal{});
    }
    EXPECT_EQ(Click({0.0f, 0.0f}, {0.0f, 0.0f}),
              (Journal{"Pad.MouseDown", "Pad.MouseUp", "Pad.MouseUpAsButton"}));
    EXPECT_EQ(ui.asked.size(), 1u);
}

}  // namespace

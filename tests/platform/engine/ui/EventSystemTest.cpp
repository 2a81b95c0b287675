// Presses on the interface: click listeners in order, the global switch, groups that block or disable,
// hits that never reach the colliders below, nested canvases and their own raycasters, toggles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/input/IMouseHandler.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/OrthographicPointerCamera.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"

using namespace engine;
using namespace uitest;

namespace {

// Stands for the game world below the interface. It writes to the same log as the button's
// listeners, so one comparison shows who received a press and in what order. The pointer must be
// set before a press arrives, as ColliderAt does.
class PressLog final : public Behaviour, public IMouseHandler {
  public:
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { log->push_back("collider down"); }
    void OnMouseUpAsButton() override { log->push_back("collider click"); }
};

// Builds an event system and a canvas with one button whose three listeners write to the log.
// GoogleTest makes a new fixture for each test, so changes to the button or the groups do not
// carry over.
class EventSystemTest : public ::testing::Test, protected UiFixture {
  protected:
    EventSystemTest() {
        events = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        // A 40 x 20 button at screen x 30..70, y 90..110.
        image = MakeImage(canvas, "Button", kWhite, {0, 0}, {40, 20});
        button = image->GetGameObject()->AddComponent<Button>();
        for (int i = 1; i <= 3; ++i)
            button->OnClick().AddListener([this, i] { log.push_back("listener " + std::to_string(i)); });
    }

    /// A collider under the screen point, through the pointer camera.
    void ColliderAt(Vector2 screen) {
        auto* go = GameObject::Create("Target");
        // Colliders live in world units while clicks are given in pixels, so the point goes
        // through the same pointer camera that input uses by default.
        Vector2 world = Input::DefaultPointerCamera().ScreenToWorld(screen);
        go->GetTransform()->SetPosition({world.x, world.y, 0});
        go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        go->AddComponent<PressLog>()->log = &log;
    }

    std::vector<std::string> log;
    EventSystem* events;
    Canvas* canvas;
    engine::Image* image;
    Button* button;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, ClickRunsListenersInOrder) {
    Click({50, 100});
    EXPECT_EQ(log, (Log{"listener 1", "listener 2", "listener 3"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClick) {
    // Pressed on the button and released at (90, 150), outside its 30..70 by 90..110 area.
    Click({50, 100}, {90, 150});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, ListenersRemovedByIdentity) {
    button->OnClick().RemoveAllListeners();
    // Kept in named variables because RemoveListener has to be given the same delegate that was
    // added; a new one made from an equal lambda would be a different listener.
    lang::Delegate<void()> first([this] { log.push_back("a"); });
    lang::Delegate<void()> second([this] { log.push_back("b"); });
    button->OnClick().AddListener(first);
    button->OnClick().AddListener(second);
    button->OnClick().RemoveListener(first);
    Click({50, 100});
    EXPECT_EQ(log, (Log{"b"}));
}

// One row of switches and the log expected from a click when they are set that way.
struct BlockCase {
    const char* name;
    bool eventSystemOn;
    bool groupBlocksRaycasts;
    bool groupInteractable;
    bool buttonInteractable;
    bool raycastTarget;
    Log expected;
};

class Blocking : public EventSystemTest, public ::testing::WithParamInterface<BlockCase> {};

// The collider lies right under the button: a press the interface takes never reaches it.
TEST_P(Blocking, WhoGetsThePress) {
    const BlockCase& c = GetParam();
    ColliderAt({50, 100});
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(c.groupBlocksRaycasts);
    group->SetInteractable(c.groupInteractable);
    button->SetInteractable(c.buttonInteractable);
    image->SetRaycastTarget(c.raycastTarget);
    events->SetEnabled(c.eventSystemOn);
    Click({50, 100});
    EXPECT_EQ(log, c.expected);
}

// Both logs are defined above the table because it copies them, and objects in one source file are
// initialised from top to bottom.
const Log kClicked = {"listener 1", "listener 2", "listener 3"};
const Log kCollider = {"collider down", "collider click"};

// There are three outcomes. The press clicks the button; or the interface does not see it (system
// off, group not blocking, image not a target) and the collider gets it; or the button is hit but
// not interactable, so the press is swallowed and the log stays empty.
const BlockCase kBlockCases[] = {
    {"Clicks", true, true, true, true, true, kClicked},
    {"EventSystemOff", false, true, true, true, true, kCollider},
    {"GroupStopsRaycasts", true, false, true, true, true, kCollider},
    {"GroupNotInteractable", true, true, false, true, true, {}},
    {"ButtonNotInteractable", true, true, true, false, true, {}},
    {"ImageNotATarget", true, true, true, true, false, kCollider},
};

INSTANTIATE_TEST_SUITE_P(Cases, Blocking, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, PressBesideTheInterfaceReachesTheCollider) {
    // The point lies outside the button. The canvas covers it, yet takes nothing where no graphic
    // is hit.
    ColliderAt({10, 20});
    Click({10, 20});
    EXPECT_EQ(log, kCollider);
}

// Switching input off while a button is held ends the press without a click.
TEST_F(EventSystemTest, SwitchedOffDuringThePress) {
    ScriptedInput::MouseDown({50, 100});
    StepFrame();
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    events->SetEnabled(false);
    // Read without stepping a frame: disabling the event system lets go of the button immediately.
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Normal);
    // Switched on again before the release, so that the missing click shows the press was dropped
    // and not merely that the system was off.
    events->SetEnabled(true);
    ScriptedInput::MouseUp({50, 100});
    StepFrame();
    EXPECT_TRUE(log.empty());
}

// The look follows the state: pressed while held, disabled while a group forbids interaction.
TEST_F(EventSystemTest, TintFollowsTheState) {
    ScriptedInput::MouseDown({50, 100});
    StepFrame();
    EXPECT_NEAR(image->DrawColor().r, button->Colors().pressedColor.r, 1e-4f);
    ScriptedInput::MouseUp({50, 100});
    StepFrame();
    EXPECT_NEAR(image->DrawColor().r, 1.0f, 1e-4f);
    // The group sits on the canvas, above the button, so the button has to pick up a state that
    // was set on a parent.
    canvas->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    StepFrame();
    EXPECT_NEAR(image->DrawColor().a, button->Colors().disabledColor.a, 1e-4f);
}

// A nested canvas on top takes presses only with a raycaster of its own, as the tutorials' highlighted
// buttons have.
TEST_F(EventSystemTest, NestedCanvasNeedsItsOwnRaycaster) {
    // Fills the whole 100 x 200 screen and takes presses itself, so while it is on top the button
    // below gets none.
    auto* cover = MakeImage(canvas, "Cover", kBlack, {0, 0}, {100, 200});
    auto* lifted = button->GetGameObject();
    lifted->GetTransform()->SetAsLastSibling();  // drawn after the cover
    cover->GetTransform()->SetAsLastSibling();   // now the cover is on top
    Click({50, 100});
    EXPECT_TRUE(log.empty());
    auto* own = lifted->AddComponent<Canvas>();
    // Lets the nested canvas sort by its own order, 4, instead of its place among the siblings,
    // which lifts the button above the cover.
    own->SetOverrideSorting(true);
    own->SetSortingOrder(4);
    Click({50, 100});
    EXPECT_TRUE(log.empty()) << "drawn on top, but not pressable without a raycaster";
    lifted->AddComponent<GraphicRaycaster>();
    Click({50, 100});
    EXPECT_EQ(log, kClicked);
}

TEST_F(EventSystemTest, ToggleFlipsAndGroupsKeepOneOn) {
    // Offsets count from the middle of the screen at (50, 100), so this toggle is centred on (20,
    // 160), where the clicks below land, and the other on (80, 160).
    auto* a = MakeImage(canvas, "A", kWhite, {-30, 60}, {20, 20})->GetGameObject()->AddComponent<Toggle>();
    auto* b = MakeImage(canvas, "B", kWhite, {30, 60}, {20, 20})->GetGameObject()->AddComponent<Toggle>();
    auto* markA = MakeImage(a, "Mark", kBlack, {0, 0}, {10, 10});
    // The mark lies over the middle of the toggle. Taken out of hit testing, it leaves the click
    // to the toggle's own image.
    markA->SetRaycastTarget(false);
    a->SetGraphic(markA);
    std::vector<std::string> changes;
    a->OnValueChanged().AddListener(
        [&](bool on) { changes.push_back(std::string("a ") + (on ? "on" : "off")); });
    b->OnValueChanged().AddListener(
        [&](bool on) { changes.push_back(std::string("b ") + (on ? "on" : "off")); });
    Click({20, 160});
    // A toggle starts on, so the first click turns it off and hides its mark by alpha.
    EXPECT_FALSE(a->IsOn());
    EXPECT_NEAR(markA->DrawColor().a, 0.0f, 1e-5f);
    Click({20, 160});
    EXPECT_TRUE(a->IsOn());
    EXPECT_NEAR(markA->DrawColor().a, 1.0f, 1e-5f);

    auto* group = canvas->GetGameObject()->AddComponent<ToggleGroup>();
    a->SetGroup(group);
    b->SetGroup(group);  // b was on too: joining turns a off
    EXPECT_FALSE(a->IsOn());
    // Clears the changes from the clicks and from joining the group, leaving those of the next
    // click.
    changes.clear();
    Click({20, 160});
    // The old choice is reported off before the new one is reported on, so a listener does not see
    // two toggles on at once.
    EXPECT_EQ(changes, (Log{"b off", "a on"}));
    Click({20, 160});  // the one on cannot be clicked off
    EXPECT_TRUE(a->IsOn());
    // Lifts the rule that one stays on: the same click that had no effect before now leaves the
    // group with none.
    group->SetAllowSwitchOff(true);
    Click({20, 160});
    EXPECT_FALSE(a->IsOn());
}

}  // namespace

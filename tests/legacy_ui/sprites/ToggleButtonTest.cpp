// The toolkit's toggle button over a real interface item: clicks or presses switch it, its two state
// objects follow, a grouped button stays on, and each press sends its message by name. Regression: the
// toggle button and control did not exist.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/reflection/MemberDeclaration.h"
#include "legacy_ui/sprites/zindleUIItem.h"
#include "legacy_ui/sprites/zindleUIToggleButton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/TypeRegistry.h"

namespace toggletest {

/// Receives the toggle message.
class Listener : public engine::Behaviour {
  public:
    engine::Ref<legacy_ui::zindleUIToggleButton> button;
    std::vector<bool> heard;
    // Reads the button at the moment the message arrives, so the list shows whether the state had
    // already switched by then.
    void OnToggled() { heard.push_back(button->IsOn()); }
};
void DescribeType(lang::TypeBuilder<Listener>& t);
inline void DescribeType(lang::TypeBuilder<Listener>& t) {
    t.Named("Tests.Toggle.Listener").Base<engine::Behaviour>();
    // The message finds its method through this name, so it must match the text a test puts in
    // SendMessageOnToggleMethodName.
    host::MemberDeclaration<Listener>(t).Method("OnToggled", &Listener::OnToggled, {});
}

}  // namespace toggletest

namespace legacy_ui {
namespace {

class ToggleButtonTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    ToggleButtonTest() {
        // Registered before any test adds the component or sends it a message by name.
        lang::TypeRegistry::Register<toggletest::Listener>();
        engine::GameObject* object = engine::GameObject::Create("Toggle");
        item = object->AddComponent<zindleUIItem>();
        on = engine::GameObject::Create("On");
        off = engine::GameObject::Create("Off");
        // The button is added while the object is inactive, so it wakes with both state objects
        // assigned and can set them from its starting state.
        object->SetActive(false);
        button = object->AddComponent<zindleUIToggleButton>();
        button->onStateGO = on;
        button->offStateGO = off;
        object->SetActive(true);
        StepFrame();
    }
    // The three calls a real click makes, in order: press, release, and release over the same
    // item. A test that wants only a press calls the first one itself.
    void Click() {
        item->OnMouseDown();
        item->OnMouseUp();
        item->OnMouseUpAsButton();
    }

    zindleUIItem* item = nullptr;
    zindleUIToggleButton* button = nullptr;
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
};

TEST_F(ToggleButtonTest, AClickTogglesAndTheStateObjectsFollow) {
    // The button starts switched on, and the state objects agree with it before anything has been
    // clicked.
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    std::vector<bool> raised;
    auto subscription =
        button->OnToggle().Subscribe([&](zindleUIToggleButton& b) { raised.push_back(b.IsOn()); });
    Click();
    EXPECT_FALSE(button->IsOn());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    item->OnMouseDown();  // a press alone does nothing without activateOnPress
    EXPECT_FALSE(button->IsOn());
    button->activateOnPress = true;
    // With activateOnPress the press alone switches the button, so reacting to the release as well
    // would switch it straight back.
    item->OnMouseDown();
    EXPECT_TRUE(button->IsOn());
    item->OnMouseUpAsButton();  // with activateOnPress the click does nothing
    EXPECT_TRUE(button->IsOn());
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));

    button->SetIsOn(true);  // unchanged: nothing
    // Switching from code raises the event just as a click does, which makes the third entry; the
    // unchanged write above added none.
    button->SetIsOn(false);
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_EQ(raised.size(), 3u);

    button->GetGameObject()->SetActive(false);  // disabled: it stops listening
    // Back to reacting to clicks, so the full click below would switch the button on if it were
    // still listening. The item's methods are called directly and so run although the object is
    // inactive.
    button->activateOnPress = false;
    Click();
    EXPECT_FALSE(button->IsOn());
}

TEST_F(ToggleButtonTest, AGroupedButtonStaysOnAndTheMessageGoesByName) {
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<toggletest::Listener>();
    listener->button = button;
    button->sendMessageTarget = listener->GetGameObject();
    button->SendMessageOnToggleMethodName = "OnToggled";
    button->SetIsInToggleGroup(true);
    // The button is on and grouped, so this click is refused and sends no message.
    Click();
    EXPECT_TRUE(button->IsOn()) << "grouped: cannot be switched off by pressing it";
    EXPECT_TRUE(listener->heard.empty());
    // The group rule holds for clicks only: code can still switch the button off, as a group must
    // do when another of its buttons is chosen.
    button->SetIsOn(false);
    EXPECT_TRUE(listener->heard.empty()) << "setting it sends no message";
    // From off, a grouped button can be clicked on, and this is the first change that sends the
    // message, once and with the new state.
    Click();
    EXPECT_TRUE(button->IsOn());
    EXPECT_EQ(listener->heard, std::vector<bool>{true});
    button->SendMessageOnToggleMethodName = "NoSuchMethod";
    // Leaves the group first, so the click is allowed to switch the button off and the unknown
    // method name is really tried. Nothing more is heard and the test carries on.
    button->SetIsInToggleGroup(false);
    Click();
    EXPECT_EQ(listener->heard.size(), 1u);

    auto* control = engine::GameObject::Create("Control")->AddComponent<zindleUIToggleControl>();
    // A control on its own, with no item, state objects or description assigned, still starts
    // switched on.
    EXPECT_TRUE(control->IsOn());
    EXPECT_EQ(control->descriptionTextMesh.Get(), nullptr);
}

}  // namespace
}  // namespace legacy_ui

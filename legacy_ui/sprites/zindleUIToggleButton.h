#pragma once
// A two-state button of the toolkit, driven by the press events of its interface item (`uiItem`, the
// object's own when unset): a click toggles it, or a press when activateOnPress. One of two objects shows
// its state: onStateGO while it is on, offStateGO while it is off. A button in a toggle group cannot be
// switched off by pressing it. Each toggle raises OnToggle and, when a message target and a method name are
// set, calls that method by name on the target's components (host::ReflectionHelper: a method without
// parameters declared with host::MemberDeclaration; the receiver reads the button it listens to). Main
// thread only.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace legacy_ui {

class zindleTextMesh;
class zindleUIItem;

class zindleUIToggleButton : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> offStateGO;
    engine::Ref<engine::GameObject> onStateGO;
    bool activateOnPress = false;
    bool isOn = true;
    bool isInToggleGroup = false;
    /// The method called on the message target at each toggle; nothing when empty.
    std::string SendMessageOnToggleMethodName;
    /// The item whose presses drive the button; the object's own when unset.
    engine::Ref<zindleUIItem> uiItem;
    /// The object the toggle message goes to; none when unset.
    engine::Ref<engine::GameObject> sendMessageTarget;

    /// Raised with the button after each change of its state.
    lang::Event<zindleUIToggleButton&>& OnToggle() { return onToggle_; }

    bool IsOn() const { return isOn; }
    /// A different value is stored, shown and raised (OnToggle; no message is sent).
    void SetIsOn(bool value);
    bool IsInToggleGroup() const { return isInToggleGroup; }
    void SetIsInToggleGroup(bool value) { isInToggleGroup = value; }
    /// What a click (or, with activateOnPress, a press) does.
    void ButtonToggle();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    zindleUIItem* Item();
    void SetState();
    void SendToggleMessage();

    lang::Event<zindleUIToggleButton&> onToggle_;
    lang::SubscriptionSet itemEvents_;
};

/// A toggle button with a description text.
class zindleUIToggleControl : public zindleUIToggleButton {
  public:
    engine::Ref<zindleTextMesh> descriptionTextMesh;
};

/// "LegacyUI.zindleUIToggleButton", "LegacyUI.zindleUIToggleControl".
void DescribeType(lang::TypeBuilder<zindleUIToggleButton>& t);
void DescribeType(lang::TypeBuilder<zindleUIToggleControl>& t);

}  // namespace legacy_ui

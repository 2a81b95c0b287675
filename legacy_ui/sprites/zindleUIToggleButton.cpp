/*
 * Runs a two-state button from the events of its interface item. Enabling subscribes to the item
 * and disabling drops the subscriptions; a click or press ends in ButtonToggle, which stores the
 * state, shows it, raises OnToggle and then sends the named message. SetIsOn takes the same path
 * from code, without the message.
 */
#include "legacy_ui/sprites/zindleUIToggleButton.h"

#include "host/reflection/ReflectionHelper.h"
#include "legacy_ui/sprites/zindleTextMesh.h"
#include "legacy_ui/sprites/zindleUIItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"

namespace legacy_ui {

zindleUIItem* zindleUIToggleButton::Item() {
    // The item found on the object is kept in uiItem; when none is found, the next enabling looks
    // again.
    if (!uiItem) uiItem = GetComponent<zindleUIItem>();
    return uiItem.Get();
}

void zindleUIToggleButton::Start() {
    // Only shows the initial isOn; no listener is told.
    SetState();
}

void zindleUIToggleButton::OnEnable() {
    // Cleared first, so enabling twice cannot leave two handlers that toggle the button twice for
    // one click.
    itemEvents_.Clear();
    zindleUIItem* item = Item();
    if (!item) return;
    // Both events are subscribed and activateOnPress is read when they fire, so changing it takes
    // effect without enabling the button again.
    itemEvents_.Add(item->OnClick().Subscribe([this] {
        if (!activateOnPress) ButtonToggle();
    }));
    itemEvents_.Add(item->OnDown().Subscribe([this] {
        if (activateOnPress) ButtonToggle();
    }));
}

void zindleUIToggleButton::OnDisable() {
    itemEvents_.Clear();
}

void zindleUIToggleButton::SetIsOn(bool value) {
    // An equal value ends here, which also stops listeners that set the same value back from
    // looping. The toggle group is not checked, so code can switch off a grouped button that a
    // press cannot.
    if (isOn == value) return;
    isOn = value;
    SetState();
    onToggle_.Raise(*this);
}

void zindleUIToggleButton::ButtonToggle() {
    if (isOn && isInToggleGroup) return;  // a grouped button is switched off by another one being switched on
    isOn = !isOn;
    SetState();
    onToggle_.Raise(*this);
    SendToggleMessage();
}

void zindleUIToggleButton::SetState() {
    if (engine::GameObject* off = offStateGO.Get()) off->SetActive(!isOn);
    if (engine::GameObject* on = onStateGO.Get()) on->SetActive(isOn);
}

void zindleUIToggleButton::SendToggleMessage() {
    engine::GameObject* target = sendMessageTarget.Get();
    if (!target || SendMessageOnToggleMethodName.empty()) return;
    const auto flags =
        host::BindingFlags::Instance | host::BindingFlags::Public | host::BindingFlags::NonPublic;
    for (engine::Component* component : target->GetAllComponents()) {
        const engine::Component& receiver = *component;
        // typeid of a polymorphic reference gives the run-time class, so methods of the derived
        // component are found; the dynamic_cast to void* below gives the address of that same
        // complete object. Components without the method are skipped, and each one that has it is
        // called.
        const lang::Type* type = lang::TypeRegistry::Find(typeid(receiver));
        if (!type || !host::ReflectionHelper::FindMethod(type, SendMessageOnToggleMethodName, flags))
            continue;
        // A view for the call only: the engine owns the component.
        const lang::ObjectPtr self(
            std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(component)), *type);
        if (auto call = host::ReflectionHelper::CreateDelegateToMethod<void()>(
                type, SendMessageOnToggleMethodName, flags, false, self))
            call();
    }
}

void DescribeType(lang::TypeBuilder<zindleUIToggleButton>& t) {
    t.Named("LegacyUI.zindleUIToggleButton")
        .Base<engine::Behaviour>()
        .Field("offStateGO", &zindleUIToggleButton::offStateGO)
        .Field("onStateGO", &zindleUIToggleButton::onStateGO)
        .Field("activateOnPress", &zindleUIToggleButton::activateOnPress)
        .Field("isOn", &zindleUIToggleButton::isOn)
        .Field("isInToggleGroup", &zindleUIToggleButton::isInToggleGroup)
        .Field("SendMessageOnToggleMethodName", &zindleUIToggleButton::SendMessageOnToggleMethodName)
        .Field("uiItem", &zindleUIToggleButton::uiItem)
        .Field("sendMessageTarget", &zindleUIToggleButton::sendMessageTarget);
}

// Lists only the field this class adds; the others are described with the base.
void DescribeType(lang::TypeBuilder<zindleUIToggleControl>& t) {
    t.Named("LegacyUI.zindleUIToggleControl")
        .Base<zindleUIToggleButton>()
        .Field("descriptionTextMesh", &zindleUIToggleControl::descriptionTextMesh);
}

}  // namespace legacy_ui

/*
 * Keeps an on/off value, fades its mark to match and reports changes. Clicks and setters meet in
 * Set, which applies the group's rule before it stores the value. The toggle is registered with
 * its group only while active and enabled.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/lang/Type.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowMark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group first, while group_ still refers to it.
    if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->UnregisterToggle(*this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::ShowMark() {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // An inactive toggle ignores its group's rules.
    ToggleGroup* group = IsActiveAndEnabled() ? group_.Get() : nullptr;
    // The last toggle on in a group that does not allow none stays on.
    if (!on && group && !group->AllowSwitchOff() && group->AnyTogglesOn() &&
        group->ActiveToggles().size() == 1)
        return;
    isOn_ = on;
    // The others go off, and their listeners run, before this toggle's own listeners.
    if (on && group) group->NotifyToggleOn(*this, notify);
    ShowMark();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        // It may have been switched on while outside the group's control, so the others are turned
        // off now.
        if (isOn_) group->NotifyToggleOn(*this);
    }
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void DescribeType(lang::TypeBuilder<Toggle>& t) {
    t.Named("Engine.Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic_)
        .Field("group", &Toggle::group_);
}

}  // namespace engine

/*
 * Holds plain pointers to registered toggles and turns the others off when one comes on. Toggles
 * must unregister before they go away.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ui/Toggle.h"
#include "platform/lang/Type.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice has no effect.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Works on a copy, because a listener may make toggles join or leave.
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other == &toggle || !other->isOn_) continue;
        // Written directly instead of through Set, so the rule that keeps the last toggle on is
        // not consulted.
        other->isOn_ = false;
        other->ShowMark();
        if (sendCallback) other->onValueChanged_.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = allowSwitchOff_;
    // Set would otherwise refuse to turn off the last one; the setting is restored after the loop.
    allowSwitchOff_ = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allow;
}

void DescribeType(lang::TypeBuilder<ToggleGroup>& t) {
    t.Named("Engine.ToggleGroup").Base<Behaviour>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

}  // namespace engine

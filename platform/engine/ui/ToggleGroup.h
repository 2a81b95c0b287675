#pragma once
// Keeps at most one of its toggles on. allowSwitchOff lets the one that is on be clicked off, leaving none.

#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
  public:
    ToggleGroup() = default;

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    /// Turns every other toggle of the group off (notifying them); `sendCallback` false does it silently.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    /// The enabled toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    // Called by toggles as they join and leave.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

  private:
    friend void DescribeType(lang::TypeBuilder<ToggleGroup>& t);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

/// "Engine.ToggleGroup": allowSwitchOff.
void DescribeType(lang::TypeBuilder<ToggleGroup>& t);

}  // namespace engine

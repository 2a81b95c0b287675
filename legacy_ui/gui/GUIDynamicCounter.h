#pragma once
// Counts the number shown by a toolkit text mesh up to a target: each frame the shown value moves by
// filterValue of the remaining distance (from its whole part), never past the target; a target below the
// value is reached in one frame. The label shows prefix + the value without decimals + postfix.
// Main thread only.

#include <string>

#include "legacy_ui/sprites/zindleTextMesh.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace legacy_ui {

class GUIDynamicCounter : public engine::Behaviour {
  public:
    engine::Ref<zindleTextMesh> counterLabel;
    /// The fraction of the remaining distance added per frame.
    float filterValue = 0.1f;
    /// Targets are raised to the next multiple of roundValue (a value of 0 or less rounds nothing).
    bool isRoundCounter = false;
    int32_t roundValue = 5;
    std::string postfixString;
    std::string prefixString;
    float currentValue = 0.0f;
    float finalValue = 0.0f;

    /// Raised in each frame in which the shown whole number changes.
    lang::Event<>& OnCounterValueChanged() { return onCounterValueChanged_; }
    /// Raised in each frame in which the value moves but its whole number stays.
    lang::Event<>& OnCounterValueChangeEnded() { return onCounterValueChangeEnded_; }
    zindleTextMesh* CounterLabel() const { return counterLabel.Get(); }
    const std::string& CurrentPrefixString() const { return prefixString; }
    /// Ignored for an empty value or the current one.
    void SetCurrentPrefixString(const std::string& value);
    const std::string& CurrentPostfixString() const { return postfixString; }
    void SetCurrentPostfixString(const std::string& value);
    /// prefix + the value with no decimals + postfix.
    std::string CurrentValueString() const;
    /// Sets the target (and, with `immediately`, the shown value). Raises nothing.
    void SetValue(float value, bool immediately, const std::string& prefix = {},
                  const std::string& postfix = {});

  protected:
    void Update() override;

  private:
    lang::Event<> onCounterValueChanged_;
    lang::Event<> onCounterValueChangeEnded_;
};

/// "LegacyUI.GUIDynamicCounter".
void DescribeType(lang::TypeBuilder<GUIDynamicCounter>& t);

}  // namespace legacy_ui

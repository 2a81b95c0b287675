/*
 * Moves a displayed number towards a target, one step per frame. SetValue sets the target and
 * Update takes the steps, writing the label and raising the changed event only when the floored
 * value differs. Once the two values are equal, Update returns at once.
 */
#include "legacy_ui/gui/GUIDynamicCounter.h"

#include <algorithm>
#include <cmath>

#include "platform/lang/NumberText.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void GUIDynamicCounter::SetCurrentPrefixString(const std::string& value) {
    // An empty value keeps the old text, so SetValue calls that leave out the prefix and postfix
    // do not erase them.
    if (!value.empty() && value != prefixString) prefixString = value;
}

void GUIDynamicCounter::SetCurrentPostfixString(const std::string& value) {
    if (!value.empty() && value != postfixString) postfixString = value;
}

std::string GUIDynamicCounter::CurrentValueString() const {
    return prefixString + lang::NumberText::ToString(currentValue, "F0") + postfixString;
}

void GUIDynamicCounter::SetValue(float value, bool immediately, const std::string& prefix,
                                 const std::string& postfix) {
    if (isRoundCounter && roundValue > 0) {
        const float step = static_cast<float>(roundValue);
        const float r = std::fmod(value, step);
        // With a step of 5, 12 leaves 2 and becomes 15; a remainder under 1 is ignored, so 10.4
        // stays 10.4.
        if (r >= 1.0f) value += step - r;
    }
    SetCurrentPostfixString(postfix);
    SetCurrentPrefixString(prefix);
    finalValue = value;
    if (immediately) {
        currentValue = value;
        if (zindleTextMesh* label = counterLabel.Get()) label->SetText(CurrentValueString());
    }
}

void GUIDynamicCounter::Update() {
    if (finalValue == currentValue) return;
    const float old = std::floor(currentValue);
    // Measuring from the floor stops the steps from shrinking to nothing near a whole target: with
    // filterValue 0.1 and target 10, 9.5 still moves by 0.1. The minimum also takes a lower target
    // at once: 20 with target 5 becomes 5.
    currentValue = std::min(currentValue + filterValue * std::fabs(finalValue - old), finalValue);
    const float next = std::floor(currentValue);
    if (next != old) {
        if (zindleTextMesh* label = counterLabel.Get()) label->SetText(CurrentValueString());
        onCounterValueChanged_.Raise();
    } else {
        onCounterValueChangeEnded_.Raise();
    }
}

void DescribeType(lang::TypeBuilder<GUIDynamicCounter>& t) {
    t.Named("LegacyUI.GUIDynamicCounter")
        .Base<engine::Behaviour>()
        .Field("counterLabel", &GUIDynamicCounter::counterLabel)
        .Field("filterValue", &GUIDynamicCounter::filterValue)
        .Field("isRoundCounter", &GUIDynamicCounter::isRoundCounter)
        .Field("roundValue", &GUIDynamicCounter::roundValue)
        .Field("postfixString", &GUIDynamicCounter::postfixString)
        .Field("prefixString", &GUIDynamicCounter::prefixString)
        .Field("currentValue", &GUIDynamicCounter::currentValue)
        .Field("finalValue", &GUIDynamicCounter::finalValue);
}

}  // namespace legacy_ui

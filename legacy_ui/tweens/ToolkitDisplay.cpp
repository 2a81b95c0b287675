/*
 * Holds two replaceable functions, one for the high-density flag and one for position scaling,
 * which the static methods call or, when empty, answer with a default.
 */
#include "legacy_ui/tweens/ToolkitDisplay.h"

#include <utility>

namespace legacy_ui {

namespace {
// A function-local static is built on first use, so a source can be installed even while other
// globals are still being constructed.
std::function<bool()>& RetinaSource() {
    static std::function<bool()> source;
    return source;
}
std::function<engine::Vector3(const engine::Vector3&)>& PositionScaler() {
    static std::function<engine::Vector3(const engine::Vector3&)> scaler;
    return scaler;
}
}  // namespace

bool ToolkitDisplay::IsRetina() {
    auto& source = RetinaSource();
    return source ? source() : false;
}

void ToolkitDisplay::SetRetinaSource(std::function<bool()> source) {
    RetinaSource() = std::move(source);
}

engine::Vector3 ToolkitDisplay::RecalculatePosition(const engine::Vector3& position) {
    auto& scaler = PositionScaler();
    return scaler ? scaler(position) : position;
}

void ToolkitDisplay::SetPositionScaler(std::function<engine::Vector3(const engine::Vector3&)> scaler) {
    PositionScaler() = std::move(scaler);
}

}  // namespace legacy_ui

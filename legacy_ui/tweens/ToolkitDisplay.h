#pragma once
// What the tweens need of the toolkit's screen setup, before the toolkit system and the size helper are
// there: the high-density flag and the conversion of authored positions to the working screen size.
// Each is a source the owner installs; without one the display is normal-density and positions keep
// their authored values. Main thread only.

#include <functional>

#include "platform/engine/math/Vector3.h"

namespace legacy_ui {

class ToolkitDisplay {
  public:
    /// High-density display: fixed positions are doubled. False while no source is installed.
    static bool IsRetina();
    /// Installs the source of IsRetina (empty: back to false).
    static void SetRetinaSource(std::function<bool()> source);

    /// An authored position scaled by the screen's width factor in x and its height factor in y (z kept),
    /// unrounded. Unchanged while no scaler is installed.
    static engine::Vector3 RecalculatePosition(const engine::Vector3& position);
    /// Installs that scaler (empty: back to unchanged).
    static void SetPositionScaler(std::function<engine::Vector3(const engine::Vector3&)> scaler);
};

}  // namespace legacy_ui

#pragma once
// Makes the graphics of its canvas (those whose nearest canvas it is) pressable. The event system asks
// every canvas's raycaster for the graphics under the pointer.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
  public:
    GraphicRaycaster() = default;

    /// The canvas on its object, or null.
    Canvas* GetCanvas() const;
    /// Adds the hits among its canvas's graphics at a screen point, topmost first.
    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
};

/// "Engine.GraphicRaycaster": no fields.
void DescribeType(lang::TypeBuilder<GraphicRaycaster>& t);

}  // namespace engine

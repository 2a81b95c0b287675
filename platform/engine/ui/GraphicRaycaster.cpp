/*
 * Narrows the canvas system's hits at a screen point to the graphics whose nearest enabled canvas
 * is the one on this object.
 */
#include "platform/engine/ui/GraphicRaycaster.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/lang/Type.h"

namespace engine {

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    CanvasSystem* system = CanvasSystem::Find();
    Canvas* canvas = GetCanvas();
    if (!system || !canvas || !IsActiveAndEnabled() || !canvas->IsActiveAndEnabled()) return;
    // Gathered apart from the caller's list, which may already hold other hits; filtering keeps
    // the topmost-first order.
    std::vector<RaycastResult> all;
    system->RaycastAll(screenPosition, all);
    for (const RaycastResult& r : all)
        if (r.graphic->GetCanvas() == canvas) results.push_back(r);
}

void DescribeType(lang::TypeBuilder<GraphicRaycaster>& t) {
    t.Named("Engine.GraphicRaycaster").Base<Behaviour>();
}

}  // namespace engine

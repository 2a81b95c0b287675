#pragma once
// One graphic under a pointer, as the event system's raycast finds it. Results sort topmost first: overlay
// canvases over camera canvases, then higher camera depth, sorting layer, sorting order, and finally what
// is drawn later. Valid during the call that received it.

#include "platform/engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
    int sortingLayer = 0;  ///< the layer's value (place in the layer order)
    int sortingOrder = 0;
    /// Place in the drawing order of the frame (later is higher).
    int depth = 0;
    bool overlay = false;
    float cameraDepth = 0.0f;

    bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace engine

#pragma once
// How a screen point becomes a world point for pressing colliders, and which collider is nearer. Presses go
// through the scene's main camera (render/Camera.h); a camera registered with Input::UsePointerCamera
// replaces it, and without either the input uses Input::DefaultPointerCamera (OrthographicPointerCamera.h).

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class IPointerCamera {
  public:
    virtual ~IPointerCamera() = default;
    /// The world x, y under a screen point (pixels, origin bottom left).
    virtual Vector2 ScreenToWorld(Vector2 screenPosition) const = 0;
    /// How far in front of the camera a world position lies; negative behind it. Nearer colliders are pressed
    /// first; those behind the camera never.
    virtual float Depth(const Vector3& worldPosition) const = 0;
};

}  // namespace engine

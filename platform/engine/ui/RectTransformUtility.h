#pragma once
// Screen points to canvas points and back. `camera` is the canvas's event camera: null for an overlay
// canvas (whose world units are screen pixels), else the camera that shows the canvas. A screen point
// stands for the line through it along the camera's view; it meets a rectangle's plane unless the plane
// is edge-on to the view.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    /// The point in `rect`'s local units under the screen point; false (point untouched) when the view
    /// runs along the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// The same in world units, on the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// Whether the screen point lies inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    /// Screen pixels of a world point (overlay: its x and y).
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine

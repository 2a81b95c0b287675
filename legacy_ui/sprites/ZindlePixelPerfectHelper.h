#pragma once
// Pixel-perfect sizing under a perspective camera.

namespace legacy_ui {

class ZindlePixelPerfectHelper {
  public:
    /// Half the view height at `zdist` from a camera with that vertical field of view (degrees).
    static float CalculateScaleForPerspectiveCamera(float fov, float zdist);
};

}  // namespace legacy_ui

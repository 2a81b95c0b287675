#pragma once
// Pixel-perfect sizing: the scale at which one texel of an atlas covers one screen pixel, under the toolkit
// camera that draws a layer or, without one, the main engine camera; and under a perspective camera.

#include "platform/engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace legacy_ui {

class ZindlePixelPerfectHelper {
  public:
    /// Half the view height at `zdist` from a camera with that vertical field of view (degrees).
    static float CalculateScaleForPerspectiveCamera(float fov, float zdist);

    /// How the scale was found.
    enum class Camera { Toolkit, Engine, None };
    /// The scale for a toolkit part on `object` whose atlas has `invOrthoSize` and `halfTargetHeight`: the
    /// toolkit camera drawing its layer's size at its distance, else the main engine camera's orthographic
    /// size, each times invOrthoSize (the toolkit camera also times halfTargetHeight); 1 without a camera.
    /// `used` tells which camera gave it.
    static float PixelPerfectScale(engine::GameObject& object, float invOrthoSize, float halfTargetHeight,
                                   Camera& used);
    /// `scale` with the sign of each component of `current` (a mirrored part stays mirrored).
    static engine::Vector3 WithSignsOf(float scale, const engine::Vector3& current);
};

}  // namespace legacy_ui

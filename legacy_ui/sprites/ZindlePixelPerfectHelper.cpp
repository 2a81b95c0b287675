/*
 * Computes the uniform scale that makes a toolkit part pixel-perfect and puts it back on the
 * part's axes. A toolkit camera for the object's layer comes first, then the main engine camera,
 * then a neutral scale of 1.
 */
#include "legacy_ui/sprites/ZindlePixelPerfectHelper.h"

#include <cmath>
#include <numbers>

#include "legacy_ui/sprites/ZindleCamera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"

namespace legacy_ui {

float ZindlePixelPerfectHelper::CalculateScaleForPerspectiveCamera(float fov, float zdist) {
    return std::tan(fov * std::numbers::pi_v<float> / 180.0f / 2.0f) * zdist;
}

float ZindlePixelPerfectHelper::PixelPerfectScale(engine::GameObject& object, float invOrthoSize,
                                                  float halfTargetHeight, Camera& used) {
    const float z = object.GetTransform()->Position().z;
    if (ZindleCamera* camera = ZindleCamera::CameraForLayer(object.Layer())) {
        used = Camera::Toolkit;
        // The distance is the signed difference along world z, wherever the camera faces. A pixel
        // size of 0.03125 with invOrthoSize 0.1 and halfTargetHeight 320 gives a scale of 1.
        return camera->GetSizeAtDistance(z - camera->GetTransform()->Position().z) * invOrthoSize *
               halfTargetHeight;
    }
    if (engine::Camera* main = engine::Camera::Main()) {
        used = Camera::Engine;
        return main->OrthographicSize() * invOrthoSize;  // the engine's cameras are orthographic
    }
    used = Camera::None;
    return 1.0f;
}

engine::Vector3 ZindlePixelPerfectHelper::WithSignsOf(float scale, const engine::Vector3& current) {
    // Zero counts as positive: scale 2 over (-1, 1, 0) gives (-2, 2, 2).
    auto signed_ = [scale](float sign) { return sign < 0.0f ? -scale : scale; };
    return {signed_(current.x), signed_(current.y), signed_(current.z)};
}

}  // namespace legacy_ui

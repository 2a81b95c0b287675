/*
 * Turns an object, or the name of one, into the screen point where a press would hit it. Interface
 * objects and world objects take separate paths, since only the first have a rectangle and a
 * canvas that decides the camera; the lookup by name ends in the same code.
 */
#include "app/ScreenPoint.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace app {

std::optional<engine::Vector2> ScreenPoint::Of(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their average is the middle even when the
        // rectangle is turned.
        engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
        const engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
        const engine::Camera* camera = nullptr;
        // The root canvas decides for nested ones. For an overlay the camera stays null, as its
        // corners are already in screen pixels.
        if (root && root->EffectiveRenderMode() != engine::RenderMode::ScreenSpaceOverlay)
            camera = root->WorldCamera() ? root->WorldCamera() : engine::Camera::Main();
        return engine::RectTransformUtility::WorldToScreenPoint(camera, middle);
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    engine::Vector3 screen = camera->WorldToScreenPoint(object.GetTransform()->Position());
    return engine::Vector2{screen.x, screen.y};
}

std::optional<engine::Vector2> ScreenPoint::Of(std::string_view nameOrPath) {
    engine::GameObject* object = engine::GameObject::Find(nameOrPath);
    if (!object) return std::nullopt;
    return Of(*object);
}

}  // namespace app

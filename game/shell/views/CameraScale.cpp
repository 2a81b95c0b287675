/*
 * Resizes an orthographic camera from its aspect and then shifts it so that the chosen edge stays
 * put.
 */
#include "game/shell/views/CameraScale.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"

namespace game {

engine::Camera* CameraScale::GameCamera() {
    if (!gameCamera_) gameCamera_ = GetComponent<engine::Camera>();
    return gameCamera_.Get();
}

void CameraScale::ChangeCameraSize() {
    engine::Camera* camera = GameCamera();
    if (!camera) return;
    float before = camera->OrthographicSize();
    float aspect = camera->Aspect();
    if (aspect <= 0.0f || width <= 0.0f) return;
    // Width 5 at aspect 0.5 gives size 10.
    float after = width / aspect;
    camera->SetOrthographicSize(after);
    float y = 0.0f;
    // Growing from 8 to 10, Top gives y = -2, so the upper edge stays at -2 + 10 = 8. This counts
    // on a start at local y 0; a repeat at the same aspect finds no difference and puts y back to
    // 0.
    if (anchor == Anchor::Top) y = before - after;
    if (anchor == Anchor::Bottom) y = after - before;
    GetTransform()->SetLocalPosition({0.0f, y, 0.0f});
}

void DescribeType(lang::TypeBuilder<CameraScale::Anchor>& t) {
    t.Named("Game.CameraScale+Anchor")
        .Value("Center", CameraScale::Anchor::Center)
        .Value("Top", CameraScale::Anchor::Top)
        .Value("Bottom", CameraScale::Anchor::Bottom);
}

void DescribeType(lang::TypeBuilder<CameraScale>& t) {
    t.Named("Game.CameraScale")
        .Base<engine::Behaviour>()
        .Field("width", &CameraScale::width)
        .Field("anchor", &CameraScale::anchor);
}

}  // namespace game

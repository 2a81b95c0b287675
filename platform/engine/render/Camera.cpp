/*
 * Maps points between world, screen pixel and viewport space for a camera without perspective.
 * PixelRect and PixelsPerUnit are worked out afresh on each call from the viewport fractions, the
 * screen size and the orthographic size, and the conversions build on them, so a changed setting
 * shows in the next call. World and viewport points convert by way of screen pixels. OnEnable and
 * OnDisable enter and remove the camera in the current RenderSystem, whose list Main and
 * AllCameras read.
 */
#include "platform/engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

Camera* Camera::Main() {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return nullptr;
    for (Camera* c : rs->Cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    RenderSystem* rs = RenderSystem::Current();
    return rs ? rs->Cameras() : std::vector<Camera*>{};
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negated comparison so that NaN is refused too. PixelsPerUnit divides by this
    // value.
    if (!(size > 0.0f))
        throw lang::ArgumentOutOfRangeException("size", "Camera: the orthographic size must be above 0.");
    orthographicSize_ = size;
}

// Clamps the edges rather than the size: on a screen 1000 pixels wide, x 0.75 with width 0.5 spans
// 750 to 1000, so the result is 250 wide, not 500.
Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float x0 = std::clamp(rect_.x, 0.0f, 1.0f) * w, y0 = std::clamp(rect_.y, 0.0f, 1.0f) * h;
    float x1 = std::clamp(rect_.XMax(), 0.0f, 1.0f) * w, y1 = std::clamp(rect_.YMax(), 0.0f, 1.0f) * h;
    // A negative width or height in the fractions collapses to zero here instead of giving an
    // inverted rectangle.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
    Rect r = PixelRect();
    // A viewport 1920 pixels high with size 5 shows 10 units, so 192 pixels per unit. A flat
    // viewport answers 1, which keeps ScreenToWorldPoint from dividing by zero.
    return r.height > 0.0f ? r.height / (2.0f * orthographicSize_) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Transform* t = GetTransform();
    // Undoes position, then rotation; the object's scale plays no part. With 192 pixels per unit
    // and a viewport 1080 wide starting at 0, a point 2 units to the camera's right lands at x =
    // 540 + 384 = 924.
    Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    Rect r = PixelRect();
    float ppu = PixelsPerUnit();
    return {r.x + r.width * 0.5f + local.x * ppu, r.y + r.height * 0.5f + local.y * ppu, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Transform* t = GetTransform();
    Rect r = PixelRect();
    float ppu = PixelsPerUnit();
    // Exact reverse of the steps in WorldToScreenPoint; z passes through unscaled as the distance
    // along the camera's forward axis.
    Vector3 local((screen.x - r.x - r.width * 0.5f) / ppu, (screen.y - r.y - r.height * 0.5f) / ppu,
                  screen.z);
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = PixelRect();
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Rect Camera::ViewBounds() const {
    Rect r = PixelRect();
    // The corners are taken at distance 0, on the camera's own plane. A turned camera moves them
    // off the axes, so the minimum and maximum must look at all four.
    Vector3 corners[4] = {
        ScreenToWorldPoint({r.XMin(), r.YMin(), 0}), ScreenToWorldPoint({r.XMax(), r.YMin(), 0}),
        ScreenToWorldPoint({r.XMax(), r.YMax(), 0}), ScreenToWorldPoint({r.XMin(), r.YMax(), 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void Camera::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->AddCamera(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveCamera(*this);
}

void DescribeType(lang::TypeBuilder<CameraClearFlags>& t) {
    t.Named("Engine.CameraClearFlags")
        .Value("SolidColor", CameraClearFlags::SolidColor)
        .Value("Nothing", CameraClearFlags::Nothing);
}

void DescribeType(lang::TypeBuilder<Camera>& t) {
    t.Named("Engine.Camera")
        .Base<Behaviour>()
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("clearFlags", &Camera::clearFlags_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("rect", &Camera::rect_);
}

}  // namespace engine

/*
 * Turns screen positions into points on a rectangle's plane by casting a line and intersecting it
 * with that plane. The world-point method does the geometry; the local-point method converts its
 * result, and the containment test compares that with the rectangle's bounds, so a failed
 * intersection passes up as false through all three. Projecting a world point to the screen is
 * independent of them.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Exceptions.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!rect) throw lang::ArgumentNullException("rect", "RectTransformUtility: no rectangle.");
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f), direction = Vector3::forward;
    if (camera) {
        origin = camera->ScreenToWorldPoint(origin);
        direction = camera->GetTransform()->Forward();
    }
    const Transform* t = rect->GetTransform();
    Vector3 normal = t->Forward(), onPlane = t->Position();
    float facing = Vector3::Dot(direction, normal);
    // A cosine near zero means line and plane are parallel; leaving here avoids the division below
    // and keeps worldPoint unwritten.
    if (std::fabs(facing) < 1e-6f) return false;
    // Signed distance along the line: from z = 0 to a plane at z = 5, both facing forward, it is 5
    // / 1 = 5. Negative results are accepted, so a plane behind the origin is hit too.
    float along = Vector3::Dot(onPlane - origin, normal) / facing;
    worldPoint = origin + direction * along;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->GetTransform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect->GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine

/*
 * Turns a list of points into one textured strip in the camera's draw list. WorldPoints gives both
 * GetBounds and Submit the points in world space; Submit then skips lines outside the view and
 * passes width and colour on as functions of the position along the line. Nothing is cached
 * between frames, so edits to points, curve or gradient show at the next draw.
 */
#include "platform/engine/render/LineRenderer.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/LineStrip.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

LineRenderer::LineRenderer() : widthCurve_(AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast, since a negative count would become an enormous size_t.
    if (count < 0)
        throw lang::ArgumentOutOfRangeException("count",
                                                "LineRenderer: the point count must not be negative.");
    positions_.resize(static_cast<size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw lang::ArgumentOutOfRangeException("index", "LineRenderer: the index is outside the points.");
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount())
        throw lang::ArgumentOutOfRangeException("index", "LineRenderer: the index is outside the points.");
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    // Colour and alpha have separate key lists, so the alpha of both ends is given again in the
    // second. Any keys between the ends are lost.
    colorGradient_.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    // World-space points are returned as stored, so moving the object does not move the line.
    if (useWorldSpace_) return positions_;
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(m.MultiplyPoint3x4(p));
    return out;
}

Bounds LineRenderer::GetBounds() const {
    std::vector<Vector3> pts = WorldPoints();
    // Without points there is nothing to enclose, so the box is empty and sits at the object's
    // position.
    if (pts.empty()) return Bounds(GetTransform()->Position(), Vector3::zero);
    float widest = 0.0f;
    // Takes the largest key by magnitude, so negative widths count as well: keys 0.5 and 2 with a
    // multiplier of -3 give 6.
    for (const Keyframe& k : widthCurve_.Keys()) widest = std::max(widest, std::abs(k.value));
    return detail::BoundsOfPoints(pts.begin(), pts.end(), widest * std::abs(widthMultiplier_));
}

void LineRenderer::Submit(const DrawContext& context) {
    if (positions_.size() < 2) return;
    std::vector<Vector3> pts = WorldPoints();
    float widest = 0.0f;
    for (const Keyframe& k : widthCurve_.Keys()) widest = std::max(widest, std::abs(k.value));
    // The same box as GetBounds, built from the points already at hand so they are not transformed
    // twice.
    if (!context.Sees(detail::BoundsOfPoints(pts.begin(), pts.end(), widest * std::abs(widthMultiplier_))))
        return;
    detail::LineStyle style;
    style.width = [this](float t) { return widthCurve_.Evaluate(t) * widthMultiplier_; };
    style.color = [this](float t) { return colorGradient_.Evaluate(t); };
    style.tint = MaterialTint();
    style.loop = loop_;
    std::shared_ptr<const Texture2D> texture = MaterialTexture();
    // The whole strip has a single sort key, built from the first point's world z; the depths of
    // later points do not affect its drawing order.
    detail::AddLineStrip(*context.list, KeyAt(context, pts.front().z), std::move(texture), pts, style,
                         GetInstanceID());
}

void DescribeType(lang::TypeBuilder<LineRenderer>& t) {
    t.Named("Engine.LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .Field("loop", &LineRenderer::loop_)
        .Field("widthCurve", &LineRenderer::widthCurve_)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
        .Field("colorGradient", &LineRenderer::colorGradient_);
}

}  // namespace engine

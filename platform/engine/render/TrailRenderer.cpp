/*
 * Records where an object has been and draws the path as a strip that changes with age.
 * LateUpdate() drops expired points and then may add one; Submit() builds a list from the object's
 * present position back to the oldest point and hands it to AddLineStrip. Both use scaled game
 * time, so ages in the drawing match those used for expiry.
 */
#include "platform/engine/render/TrailRenderer.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/LineStrip.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

TrailRenderer::TrailRenderer() : widthCurve_(AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw lang::ArgumentOutOfRangeException("index", "TrailRenderer: the index is outside the points.");
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Expire(double now) {
    // Points are appended in time order, so the first one young enough ends the expired run at the
    // front.
    auto alive =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time_; });
    points_.erase(points_.begin(), alive);
}

void TrailRenderer::LateUpdate() {
    double now = engine::Time::ScaledTimeAsDouble();
    Expire(now);
    if (!emitting_) return;
    Vector3 here = GetTransform()->Position();
    // Distance is measured from last_ rather than points_.back(), so an object standing still adds
    // nothing even after its last point has aged out.
    if (!hasLast_ || Vector3::Distance(last_, here) >= minVertexDistance_) {
        points_.push_back({here, now});
        last_ = here;
        hasLast_ = true;
    }
}

Bounds TrailRenderer::GetBounds() const {
    std::vector<Vector3> pts;
    for (const Point& p : points_) pts.push_back(p.position);
    // The strip starts at the object itself, so its position belongs in the bounds even with no
    // points kept.
    pts.push_back(GetTransform()->Position());
    float widest = 0.0f;
    for (const Keyframe& k : widthCurve_.Keys()) widest = std::max(widest, std::abs(k.value));
    return detail::BoundsOfPoints(pts.begin(), pts.end(), widest * std::abs(widthMultiplier_));
}

void TrailRenderer::Submit(const DrawContext& context) {
    // Ages are divided by time_ below, so a zero or negative lifetime draws nothing.
    if (points_.empty() || !(time_ > 0.0f)) return;
    double now = engine::Time::ScaledTimeAsDouble();
    // Newest first: the object, then the kept points back to the oldest.
    std::vector<Vector3> pts;
    std::vector<float> ages;
    pts.reserve(points_.size() + 1);
    Vector3 head = GetTransform()->Position();
    pts.push_back(head);
    ages.push_back(0.0f);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        pts.push_back(it->position);
        // Age as a share of the lifetime: with time_ = 5, a point born 2 seconds ago gets 0.4.
        ages.push_back(static_cast<float>(std::clamp((now - it->born) / time_, 0.0, 1.0)));
    }
    if (!context.Sees(GetBounds())) return;
    // The strip asks by share of length; map that back to the age at that place.
    std::vector<float> along(pts.size(), 0.0f);
    // Running length from the head to each point; it never decreases, which the binary search
    // below needs.
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i], pts[i - 1]);
    float total = along.back();
    // Finds the segment holding the place at t and blends the ages of its two ends. With along {0,
    // 2, 6} and ages {0, 0.2, 0.8}, t = 0.5 gives d = 3, i = 2 and f = 0.25, so the age is 0.35.
    auto ageAt = [&, total](float t) {
        if (total <= 0.0f) return 0.0f;
        float d = t * total;
        size_t i = static_cast<size_t>(std::upper_bound(along.begin(), along.end(), d) - along.begin());
        if (i == 0) return ages.front();
        // At t = 1 no entry lies beyond d, so the search runs off the end and the oldest age
        // applies.
        if (i >= along.size()) return ages.back();
        float span = along[i] - along[i - 1];
        float f = span > 0.0f ? (d - along[i - 1]) / span : 0.0f;
        return ages[i - 1] + (ages[i] - ages[i - 1]) * f;
    };
    detail::LineStyle style;
    style.width = [&](float t) { return widthCurve_.Evaluate(ageAt(t)) * widthMultiplier_; };
    style.color = [&](float t) { return colorGradient_.Evaluate(ageAt(t)); };
    style.tint = MaterialTint();
    std::shared_ptr<const Texture2D> texture = MaterialTexture();
    detail::AddLineStrip(*context.list, KeyAt(context, head.z), std::move(texture), pts, style,
                         GetInstanceID());
}

void DescribeType(lang::TypeBuilder<TrailRenderer>& t) {
    t.Named("Engine.TrailRenderer")
        .Base<Renderer>()
        .Field("time", &TrailRenderer::time_)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance_)
        .Field("emitting", &TrailRenderer::emitting_)
        .Field("widthCurve", &TrailRenderer::widthCurve_)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier_)
        .Field("colorGradient", &TrailRenderer::colorGradient_);
}

}  // namespace engine

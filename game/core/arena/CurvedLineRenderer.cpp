/*
 * Turns a list of rope links into the points of a line, refreshed by a coroutine. StartRendering
 * sizes the buffers from the link count and Sample fills them, relying on that count staying the
 * same. The list belongs to the caller and must outlive the rendering.
 */
#include "game/core/arena/CurvedLineRenderer.h"

#include "game/core/arena/RopeSegment.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/LineRenderer.h"

namespace game {

void CurvedLineRenderer::StartRendering(engine::LineRenderer* lineRenderer,
                                        const std::vector<engine::Ref<RopeSegment>>* ropeSegments) {
    StopRendering();
    line_ = lineRenderer;
    linePoints_ = ropeSegments;
    size_t c = ropeSegments ? ropeSegments->size() : 0;
    linePositions_.assign(c, engine::Vector3::zero);
    // Integer division rounds down: 100 points over 8 links give 100 / 7 = 14 steps per gap and 14
    // * 7 + 1 = 99 drawn points. The test for c > 1 avoids dividing by zero.
    segmentsBetweenTwoPoints_ = c > 1 ? points / static_cast<int>(c - 1) : 0;
    size_t drawn = c > 0 ? static_cast<size_t>(segmentsBetweenTwoPoints_) * (c - 1) + 1 : 0;
    lineSegments_.assign(drawn, engine::Vector3::zero);
    renderingRoutine_ = StartCoroutine(Render());
}

// Cancels the coroutine before its closing SetPositionCount(0), so the last drawn line stays until
// something else changes it.
void CurvedLineRenderer::StopRendering() {
    if (renderingRoutine_.IsRunning()) StopCoroutine(renderingRoutine_);
    renderingRoutine_ = {};
}

engine::Routine CurvedLineRenderer::Render() {
    while (linePoints_ && !linePoints_->empty()) {
        co_yield nullptr;
        // Tested again because the list may have been emptied during the wait.
        if (!linePoints_ || linePoints_->empty()) break;
        Sample();
    }
    if (engine::LineRenderer* line = line_.Get()) line->SetPositionCount(0);
}

void CurvedLineRenderer::Sample() {
    if (!linePoints_) return;
    const size_t c = linePoints_->size();
    // The buffers fit the count seen in StartRendering; a longer list would write past them.
    if (c != linePositions_.size()) return;
    // A link that is gone keeps its last known position.
    for (size_t i = 0; i < c; ++i)
        if (const RopeSegment* link = (*linePoints_)[i].Get())
            linePositions_[i] = link->GetTransform()->Position();

    engine::AnimationCurve x, y;
    for (size_t j = 0; j < c; ++j) {
        x.AddKey(engine::Keyframe(static_cast<float>(j), linePositions_[j].x));
        y.AddKey(engine::Keyframe(static_cast<float>(j), linePositions_[j].y));
    }
    // Tangents depend on neighbouring keys, so smoothing waits until all keys are in.
    for (int j = 0; j < static_cast<int>(c); ++j) {
        x.SmoothTangents(j, 0.0f);
        y.SmoothTangents(j, 0.0f);
    }
    const int n = segmentsBetweenTwoPoints_;
    for (size_t k = 0; k < c; ++k) {
        lineSegments_[k * static_cast<size_t>(n)] = linePositions_[k];
        if (k + 1 < c)
            for (int l = 1; l < n; ++l) {
                // Time is measured in links: n = 10, k = 2, l = 3 samples at 2.3 and fills slot
                // 23.
                float t = static_cast<float>(k) + static_cast<float>(l) / static_cast<float>(n);
                lineSegments_[k * static_cast<size_t>(n) + static_cast<size_t>(l)] = {x.Evaluate(t),
                                                                                      y.Evaluate(t), 0.0f};
            }
    }
    if (engine::LineRenderer* line = line_.Get()) line->SetPositions(lineSegments_);
}

void DescribeType(lang::TypeBuilder<CurvedLineRenderer>& t) {
    t.Named("Game.CurvedLineRenderer").Base<engine::Behaviour>().Field("points", &CurvedLineRenderer::points);
}

}  // namespace game

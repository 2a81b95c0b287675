#pragma once
// A ribbon behind a moving object: in each frame's LateUpdate it keeps its object's world position
// whenever that has moved minVertexDistance from the last point it kept, and forgets points older than
// `time` seconds of game time. The ribbon runs from the object (t = 0) to the oldest point (t = 1), by
// age; width follows the width curve times widthMultiplier and colour the gradient at t. Clear() forgets
// every point; while `emitting` is off no points are added (the old ones still age out).

#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    TrailRenderer();

    /// Seconds a point lives (5 unless set).
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    const AnimationCurve& WidthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float w) { widthMultiplier_ = w; }
    const Gradient& ColorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient g) { colorGradient_ = std::move(g); }

    /// Forgets every point; the next LateUpdate starts a new trail wherever the object is.
    void Clear() {
        points_.clear();
        hasLast_ = false;
    }
    /// Points kept now (the object's own position not counted).
    int PositionCount() const { return static_cast<int>(points_.size()); }
    /// Throws ArgumentOutOfRangeException for an index outside the points; 0 is the oldest.
    Vector3 GetPosition(int index) const;

    Bounds GetBounds() const override;

  protected:
    void LateUpdate() override;
    void Submit(const DrawContext& context) override;

  private:
    friend void DescribeType(lang::TypeBuilder<TrailRenderer>& t);
    struct Point {
        Vector3 position;
        double born = 0.0;
    };
    void Expire(double now);

    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    AnimationCurve widthCurve_;
    float widthMultiplier_ = 1.0f;
    Gradient colorGradient_;
    std::vector<Point> points_;  ///< oldest first
    Vector3 last_;               ///< the last point kept (it may have aged out since)
    bool hasLast_ = false;
};

/// "Engine.TrailRenderer": time, minVertexDistance, emitting, widthCurve, widthMultiplier, colorGradient.
void DescribeType(lang::TypeBuilder<TrailRenderer>& t);

}  // namespace engine

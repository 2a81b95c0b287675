#pragma once
// Draws a line through a list of points: in world space, or in its object's space when useWorldSpace is
// off. Width and colour follow a curve and a gradient along the line's length (0 at the first point, 1 at
// the last); the width curve is multiplied by widthMultiplier. With loop, the last point joins the first.
// Fewer than two points draw nothing. The material's "_MainTex" runs along the line (u 0..1).

#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    LineRenderer();

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops the last ones. Throws ArgumentOutOfRangeException below 0.
    void SetPositionCount(int count);
    /// Throws ArgumentOutOfRangeException for an index outside the points.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    /// Replaces every point (the count becomes the list's size).
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return positions_; }

    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// 1 along the whole line unless set.
    const AnimationCurve& WidthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float w) { widthMultiplier_ = w; }
    /// The width curve's value at the start and the end; setting either makes the curve a straight line
    /// between the two.
    float StartWidth() const { return widthCurve_.Evaluate(0.0f); }
    float EndWidth() const { return widthCurve_.Evaluate(1.0f); }
    void SetStartWidth(float w) { widthCurve_ = AnimationCurve::Linear(0.0f, w, 1.0f, EndWidth()); }
    void SetEndWidth(float w) { widthCurve_ = AnimationCurve::Linear(0.0f, StartWidth(), 1.0f, w); }
    /// Opaque white unless set.
    const Gradient& ColorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient g) { colorGradient_ = std::move(g); }
    /// Setting either makes the gradient a blend from start to end colour (alpha included).
    Color StartColor() const { return colorGradient_.Evaluate(0.0f); }
    Color EndColor() const { return colorGradient_.Evaluate(1.0f); }
    void SetStartColor(const Color& c) { SetColors(c, EndColor()); }
    void SetEndColor(const Color& c) { SetColors(StartColor(), c); }

    Bounds GetBounds() const override;

  protected:
    void Submit(const DrawContext& context) override;

  private:
    friend void DescribeType(lang::TypeBuilder<LineRenderer>& t);
    void SetColors(const Color& start, const Color& end);
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    AnimationCurve widthCurve_;
    float widthMultiplier_ = 1.0f;
    Gradient colorGradient_;
};

/// "Engine.LineRenderer": positions, useWorldSpace, loop, widthCurve, widthMultiplier, colorGradient.
void DescribeType(lang::TypeBuilder<LineRenderer>& t);

}  // namespace engine

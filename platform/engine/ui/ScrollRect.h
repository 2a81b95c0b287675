#pragma once
// A scrolling view: dragging inside it moves `content` (a RectTransform, usually a child of the viewport)
// within `viewport` (its own rectangle when unset), horizontally and/or vertically. How far the content
// may go past the view's edges is the movement type's: Unrestricted anywhere; Clamped never (the content's
// edges stop at the view's; content smaller than the view stays at its pivot's side); Elastic stretches
// with a growing resistance while dragged and springs back in `elasticity` seconds after. With inertia the
// content keeps moving after a drag and slows by decelerationRate per second. normalizedPosition is 0 at
// the left or bottom end, 1 at the right or top end. Drags begin past the event system's drag threshold
// and take the press from a button inside. Time is unscaled. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    ScrollRect() = default;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    /// The viewport, or its own rectangle when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    /// Seconds an elastic view takes to spring back (0.1 unless set).
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// The share of the speed left after a second (0.135 unless set).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    /// Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

    /// Raised with the normalized position when the content or the view moved during the frame.
    UIEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    friend void DescribeType(lang::TypeBuilder<ScrollRect>& t);

    struct Box {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };

    void UpdateBounds();
    Box ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Box viewBounds_, contentBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    Vector2 previousPosition_;
    Box previousView_, previousContent_;
    UIEvent<Vector2> onValueChanged_;
};

/// "Engine.ScrollRect": content, viewport, horizontal, vertical, movementType, elasticity, inertia,
/// decelerationRate.
void DescribeType(lang::TypeBuilder<ScrollRect>& t);
void DescribeType(lang::TypeBuilder<MovementType>& t);

}  // namespace engine

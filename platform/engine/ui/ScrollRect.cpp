/*
 * Moves a content rectangle behind a viewport in response to drags, inertia and direct position
 * requests. Both rectangles are kept as boxes in the viewport's local space, and these cached
 * boxes must be rebuilt with UpdateBounds before offsets or normalized positions are computed.
 * Drag events position the content relative to where the drag began; LateUpdate then springs or
 * coasts it when no drag is active, samples the velocity when one is, and reports changes.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// How far an elastic view gives when pulled `overStretching` past its edge.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows with the pull but stays below viewSize: pulling 100 past the edge of a
    // 200-unit view gives (1 - 1 / 1.275) * 200, about 43. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectTransform::Of(GetGameObject());
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    if (!content) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Going through world space allows content and viewport to have different parents, scales or
    // rotations; rotated content yields its enclosing axis-aligned box.
    Matrix4x4 toView = Viewport()->GetTransform()->WorldToLocalMatrix();
    Box b;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = toView.MultiplyPoint3x4(corners[i]);
        Vector2 q(p.x, p.y);
        // The first corner seeds the box, since starting from the default would stretch it to
        // include the origin.
        b.min = i == 0 ? q : Vector2::Min(b.min, q);
        b.max = i == 0 ? q : Vector2::Max(b.max, q);
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    Rect view = Viewport()->GetRect();
    viewBounds_ = {view.Min(), view.Max()};
    contentBounds_ = ContentBounds();
    RectTransform* content = content_.Get();
    if (!content) return;
    // Content smaller than the view counts as view-sized, around the content's pivot.
    Vector2 size = contentBounds_.Size(), centre = (contentBounds_.min + contentBounds_.max) * 0.5f;
    Vector2 excess = viewBounds_.Size() - size, pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (Axis(excess, axis) > 0.0f) {
            // The padding is split by the pivot. Content at 0..60 in a 0..100 view with pivot 0
            // has an excess of 40, so the centre moves from 30 to 50 and the box becomes 0..100:
            // the left edge stays put. A pivot of 1 would keep the right edge instead.
            Axis(centre, axis) -= Axis(excess, axis) * (Axis(pivot, axis) - 0.5f);
            Axis(size, axis) = Axis(viewBounds_.Size(), axis);
        }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal_) {
        float toMax = viewBounds_.max.x - max.x, toMin = viewBounds_.min.x - min.x;
        if (toMin < -0.001f)
            offset.x = toMin;
        else if (toMax > 0.001f)
            offset.x = toMax;
    }
    if (vertical_) {
        float toMax = viewBounds_.max.y - max.y, toMin = viewBounds_.min.y - min.y;
        if (toMax > 0.001f)
            offset.y = toMax;
        else if (toMin < -0.001f)
            offset.y = toMin;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 now = content->AnchoredPosition();
    // An axis that is switched off keeps its current coordinate, whatever the caller computed for
    // it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position.x != now.x || position.y != now.y) {
        content->SetAnchoredPosition(position);
        // The cached boxes describe the old position after a move, so they are rebuilt for whoever
        // reads them next.
        UpdateBounds();
    }
}

float ScrollRect::HorizontalNormalizedPosition() const {
    // Rebuilds the cached boxes first, so this getter writes to the object although it is const.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = contentBounds_.Size().x - viewBounds_.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    // Otherwise, content at -50..250 in a 0..100 view hides 200 and gives 50 / 200 = 0.25.
    if (hidden <= 0.0f) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = contentBounds_.Size().y - viewBounds_.Size().y;
    if (hidden <= 0.0f) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// Inverse of the getters: for value 0.25, 200 hidden units and a view starting at 0, the content's
// lower edge must lie at -50, and the position shifts by the difference. The value is not clamped,
// and the axis moves even if dragging along it is switched off.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = Axis(contentBounds_.Size(), axis) - Axis(viewBounds_.Size(), axis);
    float wantedMin = Axis(viewBounds_.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    float moved = Axis(position, axis) + wantedMin - Axis(contentBounds_.min, axis);
    if (std::fabs(Axis(position, axis) - moved) > 0.01f) {
        Axis(position, axis) = moved;
        content->SetAnchoredPosition(position);
        // Leftover speed would carry the content away from the requested position on the next
        // LateUpdate.
        velocity_ = Vector2::zero;
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    Canvas* canvas = GetComponentInParent<Canvas>();
    // A null camera selects the overlay case, where screen pixels serve as world units.
    Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), eventData.position, camera,
                                                                    local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    (void)eventData;
    // Pressing on coasting content stops it even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // If the cursor cannot be placed on the viewport's plane, dragging_ stays unset and later
    // OnDrag calls are ignored.
    if (!LocalCursor(eventData, pointerStart_)) return;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!LocalCursor(eventData, local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so errors do not build
    // up and the elastic resistance depends on the total pull.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset has already pulled the position back to the edge; this gives part of it back.
        // An offset of -100 in a 200-unit view leaves the content about 43 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    (void)eventData;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                float speed = Axis(velocity_, axis);
                // The target is the position with the gap closed. The velocity goes in and comes
                // back through speed, so a flick past the edge flows smoothly into the spring.
                Axis(position, axis) =
                    Mathf::SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis), speed,
                                      elasticity_, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                Axis(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // half a second leaves about 37% of the speed. Speeds under one unit per second
                // are cut to zero so that coasting ends.
                Axis(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(Axis(velocity_, axis)) < 1.0f) Axis(velocity_, axis) = 0.0f;
                Axis(position, axis) += Axis(velocity_, axis) * dt;
            } else {
                Axis(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // Must run before previousPosition_ is overwritten below. The blend smooths uneven pointer
        // movement: with dt = 0.02 the velocity moves 20% of the way to this frame's value, and
        // the result is what inertia continues with after release.
        Vector2 now = (content->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, now, dt * 10.0f);
    }
    Vector2 position = content->AnchoredPosition();
    if (!(viewBounds_ == previousView_) || !(contentBounds_ == previousContent_) ||
        position.x != previousPosition_.x || position.y != previousPosition_.y) {
        // The new state is stored before listeners run, so if one moves the content, the next
        // LateUpdate sees a difference and reports that too.
        previousView_ = viewBounds_;
        previousContent_ = contentBounds_;
        previousPosition_ = position;
        onValueChanged_.Invoke(NormalizedPosition());
    }
}

void DescribeType(lang::TypeBuilder<MovementType>& t) {
    t.Named("Engine.ScrollRect.MovementType")
        .Value("Unrestricted", MovementType::Unrestricted)
        .Value("Elastic", MovementType::Elastic)
        .Value("Clamped", MovementType::Clamped);
}

void DescribeType(lang::TypeBuilder<ScrollRect>& t) {
    t.Named("Engine.ScrollRect")
        .Base<Behaviour>()
        .Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("movementType", &ScrollRect::movementType_)
        .Field("elasticity", &ScrollRect::elasticity_)
        .Field("inertia", &ScrollRect::inertia_)
        .Field("decelerationRate", &ScrollRect::decelerationRate_);
}

}  // namespace engine

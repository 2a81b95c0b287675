/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into a rectangle and a local position on
 * the Transform. Setters adopt any outside move of the Transform, change their value and call
 * Changed, which rewrites this object or, when its rectangle may have changed, the whole tree
 * below. AdoptMoves and Apply share written_, the last position stored, to tell their own writes
 * from someone else's. Rectangles are not cached but computed on demand.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) throw lang::ArgumentNullException("object", "RectTransform::Of: no object.");
    if (auto* r = object->GetComponent<RectTransform>()) return r;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::CreateChild(Component* parent, const std::string& name) {
    if (!parent) throw lang::ArgumentNullException("parent", "RectTransform::CreateChild: no parent.");
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return Of(object);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform()->Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectValue() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 with sizeDelta 20 give 100 + 20 = 120; a
    // pivot of 0.5 then makes x run from -60 to 60.
    Vector2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_ * size, size};
}

// Asks the parent for its rectangle, which asks its own parent in turn, so the cost grows with the
// nesting depth.
Rect RectTransform::GetRect() const {
    return RectIn(ParentRectValue());
}

// Const because getters need it too; the fields it changes are mutable. Before the first Apply
// there is no written position to compare with, so nothing is adopted.
void RectTransform::AdoptMoves() const {
    if (!hasWritten_ || drivenByCanvas_) return;
    Vector3 p = GetTransform()->LocalPosition();
    if (p.x == written_.x && p.y == written_.y) return;
    // If 10 was written and the Transform now stands at 15, anchoredPosition grows by 5. Updating
    // written_ keeps the same move from being counted twice.
    anchoredPosition_ += Vector2(p.x - written_.x, p.y - written_.y);
    written_ = {p.x, p.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    AdoptMoves();
    return anchoredPosition_;
}

void RectTransform::Apply(const Rect& parentRect) {
    if (drivenByCanvas_) return;
    AdoptMoves();
    // The pivot also picks the point between the anchors: with anchors 0 and 1 and pivot 0.25, it
    // lies a quarter of the way across the parent.
    Vector2 between = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    Vector2 anchorPoint = parentRect.Min() + parentRect.Size() * between;
    Vector2 p = anchorPoint + anchoredPosition_;
    Transform* t = GetTransform();
    Vector3 local = t->LocalPosition();
    // Leaves the Transform untouched when nothing moved, and keeps its z, which layout does not
    // control.
    if (local.x != p.x || local.y != p.y) t->SetLocalPosition({p.x, p.y, local.z});
    written_ = p;
    hasWritten_ = true;
}

void RectTransform::ApplyTree(const Rect& parentRect) {
    Apply(parentRect);
    // Derived from the rectangle passed down, which spares each level a walk back up to the root.
    Rect own = RectIn(parentRect);
    // Plain transforms in between pass a point rectangle on, as a missing parent does.
    auto visit = [&own](auto& self, Transform* t, bool direct) -> void {
        // A child with a RectTransform handles its own subtree through ApplyTree; the lambda
        // descends only through plain transforms, where direct turns false.
        for (Transform* child : t->Children()) {
            if (auto* r = child->GetComponent<RectTransform>())
                r->ApplyTree(direct ? own : Rect());
            else
                self(self, child, false);
        }
    };
    visit(visit, GetTransform(), true);
}

void RectTransform::ForceUpdateRectTransforms() {
    ApplyTree(ParentRectValue());
}

void RectTransform::Changed(bool sizeChanged) {
    // Children are placed relative to this rectangle in local space, so a mere move carries them
    // along, while a new size or pivot shifts their anchor points.
    if (sizeChanged)
        ForceUpdateRectTransforms();
    else
        Apply(ParentRectValue());
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    AdoptMoves();
    anchorMin_ = anchor;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    AdoptMoves();
    anchorMax_ = anchor;
    Changed(true);
}

void RectTransform::SetPivot(Vector2 pivot) {
    AdoptMoves();
    pivot_ = pivot;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Must come before the assignment: Apply adopts moves as well, and would otherwise add a
    // pending one to the new position.
    AdoptMoves();
    anchoredPosition_ = position;
    Changed(false);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    AdoptMoves();
    sizeDelta_ = size;
    Changed(true);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // OffsetMin adopts pending moves itself. With sizeDelta 100, pivot 0.5 and position 0, raising
    // the offset from -50 to -30 gives size 80 and position 10, so the far corner stays at 10 + 40
    // = 50.
    Vector2 change = offset - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2::one - pivot_);
    Changed(true);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - OffsetMax();
    sizeDelta_ += change;
    // The pivot's share of the growth moves the position, which holds the lower-left corner still.
    anchoredPosition_ += change * pivot_;
    Changed(true);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    Rect r = GetRect();
    corners[0] = {r.XMin(), r.YMin(), 0.0f};
    corners[1] = {r.XMin(), r.YMax(), 0.0f};
    corners[2] = {r.XMax(), r.YMax(), 0.0f};
    corners[3] = {r.XMax(), r.YMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = ParentRectValue();
    // The part of the size that the anchors already supply: in a parent 200 wide with anchors 0
    // and 1, asking for 150 stores a sizeDelta of -50.
    float span = (i == 0 ? parent.width : parent.height) *
                 ((i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y));
    AdoptMoves();
    (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - span;
    Changed(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    AdoptMoves();
    // References select the fields of one axis, so the other axis keeps its anchors, size and
    // position.
    float& aMin = vertical ? anchorMin_.y : anchorMin_.x;
    float& aMax = vertical ? anchorMax_.y : anchorMax_.x;
    float& delta = vertical ? sizeDelta_.y : sizeDelta_.x;
    float& position = vertical ? anchoredPosition_.y : anchoredPosition_.x;
    float pivot = vertical ? pivot_.y : pivot_.x;
    aMin = aMax = anchor;
    delta = size;
    // The position is that of the pivot, not the edge. Inset 10, size 40 and pivot 0.5 give 10 +
    // 20 = 30 from the left, or -10 - 20 = -30 from the right; top and right insets run in the
    // negative direction.
    position = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Changed(true);
}

// The bookkeeping fields written_, hasWritten_ and drivenByCanvas_ are not described, as they hold
// runtime state rather than layout values.
void DescribeType(lang::TypeBuilder<RectTransform>& t) {
    t.Named("Engine.RectTransform")
        .Base<Component>()
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

}  // namespace engine

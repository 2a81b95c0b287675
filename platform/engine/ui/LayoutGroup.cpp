/*
 * Gathers the children a group places and converts sizes and alignment into distances from the
 * group's left or top edge. The horizontal input pass refills the child list; totals stored
 * through SetLayoutInputForAxis are what the size getters report to the parent. StartOffset gives
 * the first position and SetChildAlongAxis writes one to a child. Axis 0 is horizontal and 1
 * vertical throughout.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LayoutUtility.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace engine {

RectTransform* LayoutGroup::Rect() const {
    return RectTransform::Of(GetGameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt only here, so children added, hidden or reordered later go unnoticed
    // until the next horizontal pass.
    rectChildren_.clear();
    Transform* t = GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->GetGameObject()->ActiveInHierarchy()) continue;
        auto* r = child->GetComponent<RectTransform>();
        if (r && !LayoutUtility::IgnoresLayout(r)) rectChildren_.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor counting row by row, three columns to a row: value 5 gives 5 % 3 = 2,
    // so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    ::engine::Rect r = Rect()->GetRect();
    float size = axis == 0 ? r.width : r.height;
    float available = size - static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    // With width 200, padding 10 on both sides, 100 required and centred alignment, the surplus is
    // 80 and the start 10 + 40 = 50. Content that is too large makes the surplus negative, so
    // centred content sticks out equally past both padded edges.
    float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
    // sizeDelta equals the length once both anchors meet, as they do after a first placement along
    // this axis.
    float size = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
    SetChildAlongAxis(child, axis, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         position, size);
}

void DescribeType(lang::TypeBuilder<RectOffset>& t) {
    t.Named("Engine.RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void DescribeType(lang::TypeBuilder<LayoutGroup>& t) {
    t.Named("Engine.LayoutGroup")
        .Base<Behaviour>()
        .Field("padding", &LayoutGroup::padding_)
        .Field("childAlignment", &LayoutGroup::childAlignment_);
}

}  // namespace engine

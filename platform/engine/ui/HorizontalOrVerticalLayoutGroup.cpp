/*
 * Measures the children of a row or column, then places them. CalcAlongAxis turns their sizes into
 * the group's minimum, preferred and flexible totals for an axis, and SetChildrenAlongAxis reads
 * those totals back, so measuring must come first on each axis. Both take the children's sizes
 * from ChildSizes, which keeps the totals and the slots consistent.
 */
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/LayoutUtility.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    // An uncontrolled child has equal minimum and preferred sizes, so a shortage of space cannot
    // squeeze its slot.
    if (!control) {
        min = preferred = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Also applies to uncontrolled children: their slot grows while they keep their own size. A
    // flexible value of 3 stays 3, and 0 becomes 1.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when the axis runs at right angles to the line of children: height for a row, width for
    // a column.
    bool across = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        if (across) {
            // The largest child decides here: children of 30 and 50 with padding 10 give 60, not
            // 90.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added spacing after each child, one gap too many: three children of 20 with spacing
    // 5 reach 75, and 70 is right. An empty group keeps just its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    ::engine::Rect r = Rect()->GetRect();
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    float alignment = AlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const auto& children = RectChildren();
    if (across) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            // With inner 80, minimum 20 and preferred 50, an inflexible child gets 50 and a
            // flexible one 80.
            float required = std::clamp(inner, min, flexible > 0.0f ? size : std::max(min, preferred));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                // The child moves within its slot: a slot of 100, an own size of 40 and alignment
                // 0.5 shift it by 30.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleShare = 0.0f;
    float surplus = size - TotalPreferred(axis);
    // Surplus either moves the whole line or enlarges the flexible children, never both. A surplus
    // of 60 over flexible values 1 and 2 gives a share of 20, so they grow by 20 and 40.
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f)
            position = StartOffset(axis, TotalPreferred(axis) - padding);
        else
            flexibleShare = surplus / TotalFlexible(axis);
    }
    float squeeze = 0.0f;  // 0 at the minimum sizes, 1 at the preferred ones
    // Equal totals would divide by zero. Otherwise size 150 between totals of 100 and 200 gives
    // 0.5, and a child with minimum 20 and preferred 60 gets 40.
    if (TotalMin(axis) != TotalPreferred(axis))
        squeeze = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, squeeze) + flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // pull its neighbours closer.
        position += childSize + spacing_;
    }
}

void DescribeType(lang::TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Named("Engine.HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_);
}

}  // namespace engine

/*
 * Runs the shared row-or-column code with isVertical false, so widths add up along the row and
 * heights follow the largest child; the base's horizontal step comes before the first measurement,
 * in that pass only.
 */
#include "platform/engine/ui/HorizontalLayoutGroup.h"

#include "platform/lang/Type.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void DescribeType(lang::TypeBuilder<HorizontalLayoutGroup>& t) {
    t.Named("Engine.HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine

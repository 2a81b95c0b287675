/*
 * Runs the base's shared row-or-column code with axis 0 in the horizontal passes and axis 1 in the
 * vertical ones, and passes true in all four because the children form a column. The horizontal
 * input pass runs LayoutGroup's own step first.
 */
#include "platform/engine/ui/VerticalLayoutGroup.h"

#include "platform/lang/Type.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

void DescribeType(lang::TypeBuilder<VerticalLayoutGroup>& t) {
    t.Named("Engine.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine

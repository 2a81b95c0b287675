#pragma once
// Children in one column, top to bottom (see HorizontalOrVerticalLayoutGroup.h).

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

/// "Engine.VerticalLayoutGroup" (the base's fields).
void DescribeType(lang::TypeBuilder<VerticalLayoutGroup>& t);

}  // namespace engine

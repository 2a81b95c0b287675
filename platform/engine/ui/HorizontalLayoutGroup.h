#pragma once
// Children in one row, left to right (see HorizontalOrVerticalLayoutGroup.h).

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

/// "Engine.HorizontalLayoutGroup" (the base's fields).
void DescribeType(lang::TypeBuilder<HorizontalLayoutGroup>& t);

}  // namespace engine

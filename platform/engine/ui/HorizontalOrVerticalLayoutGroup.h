#pragma once
// Children in one row (horizontal) or one column (vertical), spacing apart. Along the row each child gets
// its preferred size, squeezed towards its minimum when space is short; space left over goes to flexible
// children (childForceExpand makes every child at least 1 flexible), else is shared out by childAlignment.
// Across the row a child fills the inner height when it is flexible, else takes its preferred size.
// Without childControl on an axis a child keeps its own size on it and is only moved.

#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool on) { childForceExpandWidth_ = on; }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool on) { childForceExpandHeight_ = on; }
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool on) { childControlWidth_ = on; }
    bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool on) { childControlHeight_ = on; }

  protected:
    friend void DescribeType(lang::TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;

  private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
};

/// "Engine.HorizontalOrVerticalLayoutGroup": spacing, childForceExpandWidth, childForceExpandHeight,
/// childControlWidth, childControlHeight.
void DescribeType(lang::TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

}  // namespace engine

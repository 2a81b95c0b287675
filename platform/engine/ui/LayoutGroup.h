#pragma once
// The base of the layout groups: it places its children (those active, with a RectTransform and not
// ignoring layout, in sibling order) inside its rectangle less the padding, and tells its own parent what
// size that needs. Children's anchors, positions and (when the group controls them) sizes are the group's;
// values set on them directly last until the next layout pass (every frame before drawing, or
// LayoutRebuilder::ForceRebuildLayoutImmediate). Unused space is shared out by childAlignment.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

/// Space kept free inside each edge, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
  public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    /// UpperLeft unless set.
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

  protected:
    friend void DescribeType(lang::TypeBuilder<LayoutGroup>& t);
    LayoutGroup() = default;

    RectTransform* Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    /// 0, 0.5 or 1 along the axis (vertically from the top).
    float AlignmentOnAxis(int axis) const;
    /// Where content of `requiredSpace` starts along the axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpace) const;
    /// Anchors the child to the upper left and puts it `position` in from the left (axis 0) or top (axis 1),
    /// `size` long; without a size it keeps its own.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position);
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

  private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

/// "Engine.LayoutGroup": padding, childAlignment; "Engine.RectOffset".
void DescribeType(lang::TypeBuilder<LayoutGroup>& t);
void DescribeType(lang::TypeBuilder<RectOffset>& t);

}  // namespace engine

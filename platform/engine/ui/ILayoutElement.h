#pragma once
// What a component tells the layout about its object's size. Values below 0 mean "no opinion"; among the
// components of one object the one with the highest LayoutPriority that has an opinion wins (a
// LayoutElement's 1 beats the graphics' and layout groups' 0). The layout asks for the horizontal values
// first; CalculateLayoutInput* run, children before parents, before the values are read.

namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

/// Components that set sizes and positions (layout groups, size fitters): parents are set before children,
/// the horizontal pass before the vertical one.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine

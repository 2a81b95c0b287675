#pragma once
// What the cell-size tween needs of a layouter: a relayout, and whether it is a root.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ILayouterTarget {
  public:
    virtual ~ILayouterTarget() = default;
    virtual void UpdateLayout() = 0;
    virtual bool IsRootLayouter() const = 0;
};

/// "LegacyUI.ILayouterTarget".
void DescribeType(lang::TypeBuilder<ILayouterTarget>& t);

}  // namespace legacy_ui

#pragma once
// What the cell-size tween drives on a layout cell: its size value.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ILayoutCellTarget {
  public:
    virtual ~ILayoutCellTarget() = default;
    virtual float SizeValue() const = 0;
    virtual void SetSizeValue(float value) = 0;
};

/// "LegacyUI.ILayoutCellTarget".
void DescribeType(lang::TypeBuilder<ILayoutCellTarget>& t);

}  // namespace legacy_ui

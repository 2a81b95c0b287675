#pragma once
// A part that sizes itself to a layout cell: a sprite, a text mesh, a mesh, a collider or a nested layouter.
// The cell calls it each time the cell is placed.

#include "legacy_ui/layout/LayoutCellInfo.h"

namespace legacy_ui {

class ILayoutCellHandler {
  public:
    virtual ~ILayoutCellHandler() = default;
    virtual void RepositionForCell(const LayoutCellInfo& info) = 0;
};

/// "LegacyUI.ILayoutCellHandler".
void DescribeType(lang::TypeBuilder<ILayoutCellHandler>& t);

}  // namespace legacy_ui

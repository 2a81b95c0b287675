#pragma once
// What a layouter hands to the parts that fill one of its cells: the layouter's axis, where the content
// sits inside the cell, and the cell's rectangle.

#include <cstdint>

#include "platform/engine/math/Rect.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

/// The axis a layouter divides among its cells.
enum class GUILayouterType : int32_t { Horizontal = 0, Vertical = 1 };

/// Where a cell's content sits inside the cell.
enum class AnchorType : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3, Center = 4 };

struct LayoutCellInfo {
    /// The axis of the layouter that placed the cell.
    GUILayouterType type = GUILayouterType::Horizontal;
    /// The cell's content anchor.
    AnchorType anchor = AnchorType::Center;
    /// Pixels, in the layouter's local space.
    engine::Rect cellRect;
};

/// "LegacyUI.GUILayouterType", "LegacyUI.AnchorType".
void DescribeType(lang::TypeBuilder<GUILayouterType>& t);
void DescribeType(lang::TypeBuilder<AnchorType>& t);

}  // namespace legacy_ui

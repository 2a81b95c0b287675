#pragma once
// Private to legacy_ui/gui: the nine anchors of the colour and gradient quads and the rectangle edges they
// give a quad of a size.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

/// Where a quad sits around its origin, row by row from the lower left.
enum class QuadAnchor : int32_t {
    LowerLeft = 0,
    LowerCenter = 1,
    LowerRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    UpperLeft = 6,
    UpperCenter = 7,
    UpperRight = 8,
};

namespace detail {

struct QuadEdges {
    float left = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

/// Left, bottom and top edges of a w x h quad: the left edge is -(w/2) x column, the rows put the quad
/// above, around or below the origin.
inline QuadEdges EdgesFor(QuadAnchor anchor, float w, float h) {
    const auto value = static_cast<int32_t>(anchor);
    const int32_t column = ((value % 3) + 3) % 3;
    const int32_t row = value / 3;
    QuadEdges edges;
    edges.left = -(w / 2.0f) * static_cast<float>(column);
    if (row <= 0) {
        edges.bottom = 0.0f;
        edges.top = h;
    } else if (row == 1) {
        edges.bottom = -h / 2.0f;
        edges.top = h / 2.0f;
    } else {
        edges.bottom = -h;
        edges.top = 0.0f;
    }
    return edges;
}

}  // namespace detail

/// "LegacyUI.QuadAnchor".
void DescribeType(lang::TypeBuilder<QuadAnchor>& t);

}  // namespace legacy_ui

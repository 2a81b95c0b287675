/*
 * Arranges children in cells of one size, filling line after line along the start axis. The input
 * methods report how much room the grid asks for; in flexible mode the height depends on the width
 * the rectangle has by then, so the horizontal steps must come first. Both layout methods share
 * SetCellsAlongAxis: its horizontal pass only sets anchors and sizes, and its vertical pass places
 * the children on both axes.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Divides rounding up, to count the lines needed: 7 children at 3 a line give (7 + 2) / 3 = 3. A
// divisor of zero or less returns `a` instead of dividing.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // Aims for a roughly square grid: 7 children have a root of about 2.65, so 3 columns are
        // preferred, while the minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding_.Horizontal());
    // Each column is counted with a spacing after it, and the one after the last is taken off.
    // Three columns of 100 with spacing 10 and padding 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(RectChildren().size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Reads the rectangle's present width, so the horizontal layout has to be settled before
        // this runs.
        float width = Rect()->GetRect().width;
        // One spacing is added to the room because the last column needs none after it, and 0.001
        // keeps rounding from losing a column that fits exactly. A width of 340 with padding 20,
        // cells of 100 and spacing 10 gives 330.001 / 110, so 3. A narrower rectangle still gets
        // one column.
        int columns = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(padding_.Horizontal()) + spacing_.x + 0.001f) /
                              (cellSize_.x + spacing_.x))));
        rows = CeilDiv(n, columns);
    }
    float h = static_cast<float>(padding_.Vertical()) +
              (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    // The minimum and preferred heights are the same, as the row count is already decided.
    SetLayoutInputForAxis(h, h, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    int n = static_cast<int>(children.size());
    if (axis == 0) {  // sizes first; the places once both axes are known
        for (RectTransform* child : children) {
            // With both anchors at the same point the size delta is the child's whole size,
            // independent of the parent's.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Has to come before the clamps below, whose upper bound would be 0 and so less than their
    // lower bound of 1.
    if (n == 0) return;
    ::engine::Rect r = Rect()->GetRect();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(n, rows);
    } else {
        auto fit = [](float size, int padding, float cell, float spacing) {
            if (cell + spacing <= 0.0f) return INT_MAX;
            return std::max(
                1, static_cast<int>(std::floor((size - static_cast<float>(padding) + spacing + 0.001f) /
                                               (cell + spacing))));
        };
        columns = fit(r.width, padding_.Horizontal(), cellSize_.x, spacing_.x);
        rows = fit(r.height, padding_.Vertical(), cellSize_.y, spacing_.y);
    }
    // The remainder decides whether columns are mirrored and the quotient whether rows are, so a
    // corner value of 3 mirrors both.
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perLine, usedX, usedY;
    // perLine is where the filling wraps; the used counts cover only the cells that are occupied.
    // With room for 10 columns and 3 children, usedX is 3, so the alignment offset is worked out
    // for the real block and not for empty cells.
    if (startAxis_ == Axis::Horizontal) {
        perLine = columns;
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    // Spacing lies only between cells: 3 cells of 100 with spacing 10 take 300 + 20 = 320.
    float requiredX = static_cast<float>(usedX) * cellSize_.x + static_cast<float>(usedX - 1) * spacing_.x;
    float requiredY = static_cast<float>(usedY) * cellSize_.y + static_cast<float>(usedY - 1) * spacing_.y;
    float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        // With 3 cells a line, child 5 lands at column 2, row 1 when filling along rows, and at
        // column 1, row 2 when filling along columns.
        int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrored within the used columns, so with 3 of them column 0 becomes 2 and an incomplete
        // last row starts from the right.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

// SetCellsAlongAxis does arithmetic on the numeric values of these corners, so renumbering them
// would change which side the grid starts from.
void DescribeType(lang::TypeBuilder<GridLayoutGroup::Corner>& t) {
    t.Named("Engine.GridLayoutGroup.Corner")
        .Value("UpperLeft", GridLayoutGroup::Corner::UpperLeft)
        .Value("UpperRight", GridLayoutGroup::Corner::UpperRight)
        .Value("LowerLeft", GridLayoutGroup::Corner::LowerLeft)
        .Value("LowerRight", GridLayoutGroup::Corner::LowerRight);
}

void DescribeType(lang::TypeBuilder<GridLayoutGroup::Axis>& t) {
    t.Named("Engine.GridLayoutGroup.Axis")
        .Value("Horizontal", GridLayoutGroup::Axis::Horizontal)
        .Value("Vertical", GridLayoutGroup::Axis::Vertical);
}

// The layout code tests for the two fixed modes and handles any other value as Flexible, so a new
// mode needs a branch in each method that tests the constraint.
void DescribeType(lang::TypeBuilder<GridLayoutGroup::Constraint>& t) {
    t.Named("Engine.GridLayoutGroup.Constraint")
        .Value("Flexible", GridLayoutGroup::Constraint::Flexible)
        .Value("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount)
        .Value("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount);
}

void DescribeType(lang::TypeBuilder<GridLayoutGroup>& t) {
    t.Named("Engine.GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize_)
        .Field("spacing", &GridLayoutGroup::spacing_)
        .Field("startCorner", &GridLayoutGroup::startCorner_)
        .Field("startAxis", &GridLayoutGroup::startAxis_)
        .Field("constraint", &GridLayoutGroup::constraint_)
        .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

}  // namespace engine

#pragma once
// Children in a grid of cellSize cells, spacing apart, filled from startCorner along startAxis: as many
// columns as fit the width (Flexible), or a fixed number of columns or rows (constraintCount). The grid as
// a whole is placed by childAlignment. Every child takes the cell's size.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    /// Columns or rows of a fixed constraint; at least 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

  private:
    friend void DescribeType(lang::TypeBuilder<GridLayoutGroup>& t);

    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

/// "Engine.GridLayoutGroup": cellSize, spacing, startCorner, startAxis, constraint, constraintCount.
void DescribeType(lang::TypeBuilder<GridLayoutGroup>& t);
void DescribeType(lang::TypeBuilder<GridLayoutGroup::Corner>& t);
void DescribeType(lang::TypeBuilder<GridLayoutGroup::Axis>& t);
void DescribeType(lang::TypeBuilder<GridLayoutGroup::Constraint>& t);

}  // namespace engine

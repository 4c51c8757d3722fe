/*
 * Declares a grid's settings and its four layout steps; the setters only store values, so a change
 * takes effect when the steps next run.
 */
#pragma once

#include "platform/ui/layout/layout_group.h"

namespace platform {

// Places children in cells of one size, row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup {
 public:
  // The order matters: SetLayoutVertical takes right from the value's remainder by 2 and lower
  // from its half.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  // The direction filled first: Horizontal completes a row before it starts the next.
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cell_size_; }
  void SetCellSize(Vector2 value) { cell_size_ = value; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 value) { spacing_ = value; }
  Corner startCorner() const { return start_corner_; }
  void SetStartCorner(Corner value) { start_corner_ = value; }
  Axis startAxis() const { return start_axis_; }
  void SetStartAxis(Axis value) { start_axis_ = value; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint value) { constraint_ = value; }
  int constraintCount() const { return constraint_count_; }
  // Kept at 1 or more, because the row and column counts are found by dividing by it.
  void SetConstraintCount(int value) { constraint_count_ = std::max(1, value); }

  void CalculateLayoutInputHorizontal(LayoutPass& pass) override;
  void CalculateLayoutInputVertical(LayoutPass& pass) override;
  void SetLayoutHorizontal(LayoutPass& pass) override;
  void SetLayoutVertical(LayoutPass& pass) override;

 private:
  Vector2 cell_size_{100, 100};
  Vector2 spacing_{0, 0};
  Corner start_corner_ = Corner::UpperLeft;
  Axis start_axis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraint_count_ = 2;
};

}  // namespace platform

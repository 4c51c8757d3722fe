/*
 * Arranges children in equal cells. The Calculate methods turn the child count into the size the
 * group reports, and the Set methods then write the children's rectangles. Width comes first,
 * because a Flexible grid can count its rows only once its width is settled. Positions on both
 * axes wait for SetLayoutVertical, since the number of cells that fit down the grid and the
 * vertical alignment depend on the height.
 */
#include "platform/ui/layout/grid_layout_group.h"

#include <climits>
#include <cmath>

#include "platform/ui/layout/layout_pass.h"

namespace platform {
namespace {

// Rounds a division up; taking off 0.001 keeps float error in an exact quotient from adding a
// line: 6 / 3 becomes 1.999, so 2, and 7 / 3 becomes 2.332, so 3.
int CeilDiv(int count, float per) {
  return Mathf::CeilToInt(static_cast<float>(count) / per - 0.001f);
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal(LayoutPass& pass) {
  const int count = static_cast<int>(pass.LayoutChildren().size());
  int min_columns = 0;
  int preferred_columns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    min_columns = preferred_columns = constraint_count_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    min_columns = preferred_columns = CeilDiv(count, static_cast<float>(constraint_count_));
  } else {
    // A Flexible grid can shrink to one column but prefers a roughly square shape: 7 children give
    // ceil(2.65) = 3 columns.
    min_columns = 1;
    preferred_columns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
  }
  // One spacing comes off because n cells have n - 1 gaps: 3 columns of 100 with spacing 10 ask
  // for 330 - 10 = 320, plus padding.
  SetLayoutInputForAxis(
      padding().horizontal() + (cell_size_.x + spacing_.x) * min_columns - spacing_.x,
      padding().horizontal() + (cell_size_.x + spacing_.x) * preferred_columns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical(LayoutPass& pass) {
  const int count = static_cast<int>(pass.LayoutChildren().size());
  int min_rows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    min_rows = CeilDiv(count, static_cast<float>(constraint_count_));
  } else if (constraint_ == Constraint::FixedRowCount) {
    min_rows = constraint_count_;
  } else {
    const float width = pass.rect().width;
    // The last column needs no gap after it, so one spacing is added to the width, and 0.001 saves
    // an exact fit: 320 wide, cells 100, spacing 10 gives 330.001 / 110, so 3 columns.
    const int columns =
        std::max(1, Mathf::FloorToInt((width - padding().horizontal() + spacing_.x + 0.001f) /
                                      (cell_size_.x + spacing_.x)));
    min_rows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
  }
  const float space = padding().vertical() + (cell_size_.y + spacing_.y) * min_rows - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal(LayoutPass& pass) {
  // The cells get their size now, so that what lies inside them lays out in it; both axes are
  // placed together once the group's height is known (SetLayoutVertical).
  for (int child : pass.LayoutChildren()) {
    RectTransform& rect = pass.ChildRect(child);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta(cell_size_);
  }
}

void GridLayoutGroup::SetLayoutVertical(LayoutPass& pass) {
  const std::vector<int>& children = pass.LayoutChildren();
  const int count = static_cast<int>(children.size());
  // Without children the clamps below would get an upper bound under their lower bound of 1, which
  // std::clamp does not allow.
  if (count == 0) return;
  const float width = pass.rect().width;
  const float height = pass.rect().height;
  int cells_x = 1;
  int cells_y = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cells_x = constraint_count_;
    if (count > cells_x) cells_y = count / cells_x + (count % cells_x > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cells_y = constraint_count_;
    if (count > cells_y) cells_x = count / cells_y + (count % cells_y > 0 ? 1 : 0);
  } else {
    // Cells that take up no room have no limit per line; the clamps below cut INT_MAX down to what
    // the children need.
    cells_x =
        cell_size_.x + spacing_.x <= 0
            ? INT_MAX
            : std::max(1, Mathf::FloorToInt((width - padding().horizontal() + spacing_.x + 0.001f) /
                                            (cell_size_.x + spacing_.x)));
    cells_y =
        cell_size_.y + spacing_.y <= 0
            ? INT_MAX
            : std::max(1, Mathf::FloorToInt((height - padding().vertical() + spacing_.y + 0.001f) /
                                            (cell_size_.y + spacing_.y)));
  }
  // The corner's value holds two flags, right in the remainder and lower in the half: LowerLeft is
  // 2, so corner_x is 0 and corner_y is 1.
  const int corner_x = static_cast<int>(start_corner_) % 2;
  const int corner_y = static_cast<int>(start_corner_) / 2;
  int per_main_axis = 0;
  int actual_x = 0;
  int actual_y = 0;
  if (start_axis_ == Axis::Horizontal) {
    per_main_axis = cells_x;
    // Only the lines in use count for alignment: 2 children in a grid 5 columns wide give actual_x
    // 2.
    actual_x = std::clamp(cells_x, 1, count);
    actual_y = std::clamp(cells_y, 1, Mathf::CeilToInt(count / static_cast<float>(per_main_axis)));
  } else {
    per_main_axis = cells_y;
    actual_y = std::clamp(cells_y, 1, count);
    actual_x = std::clamp(cells_x, 1, Mathf::CeilToInt(count / static_cast<float>(per_main_axis)));
  }
  const Vector2 required{actual_x * cell_size_.x + (actual_x - 1) * spacing_.x,
                         actual_y * cell_size_.y + (actual_y - 1) * spacing_.y};
  const Vector2 start{StartOffset(pass, 0, required.x), StartOffset(pass, 1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x = 0;
    int y = 0;
    if (start_axis_ == Axis::Horizontal) {
      x = i % per_main_axis;
      y = i / per_main_axis;
    } else {
      x = i / per_main_axis;
      y = i % per_main_axis;
    }
    // A right or lower start mirrors the index inside the used block: with 3 columns, x 0 becomes
    // 2.
    if (corner_x == 1) x = actual_x - 1 - x;
    if (corner_y == 1) y = actual_y - 1 - y;
    pass.SetChildAlongAxis(children[i], 0, start.x + (cell_size_.x + spacing_.x) * x, cell_size_.x);
    pass.SetChildAlongAxis(children[i], 1, start.y + (cell_size_.y + spacing_.y) * y, cell_size_.y);
  }
}

}  // namespace platform

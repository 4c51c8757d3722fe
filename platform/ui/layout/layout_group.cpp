/*
 * Works out how much room a row or column of children asks for, then divides the group's real size
 * among them. CalcAlongAxis stores the totals for an axis and SetChildrenAlongAxis reads them
 * back, so the calculation must come first. Both treat the stacking axis, where sizes add up,
 * apart from the other axis, where the largest child decides. Both take their numbers from
 * ChildSizes, which keeps the totals in step with the sizes handed out.
 */
#include "platform/ui/layout/layout_group.h"

#include "platform/ui/layout/layout_pass.h"

namespace platform {
namespace {

float SizeDeltaOnAxis(const RectTransform& rect, int axis) {
  return axis == 0 ? rect.sizeDelta().x : rect.sizeDelta().y;
}

}  // namespace

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_min_[axis] = min;
  total_preferred_[axis] = preferred;
  total_flexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on TextAnchor running row by row, three to a row: value 5 is column 2, row 1, so 1.0
  // across and 0.5 down.
  const int anchor = static_cast<int>(child_alignment_);
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// With 400 available, padding 10 + 10 and 320 needed, the surplus is 60 and centred content starts
// at 10 + 30 = 40. A negative surplus spreads the overflow of centred content to both sides.
float LayoutGroup::StartOffset(LayoutPass& pass, int axis,
                               float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float available = axis == 0 ? pass.rect().width : pass.rect().height;
  const float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(LayoutPass& pass, int child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
  // An uncontrolled child counts with its own sizeDelta as both min and preferred, yet force
  // expand can still give it a larger slot.
  if (!control_[axis]) {
    min = SizeDeltaOnAxis(pass.ChildRect(child), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = pass.MinSize(child, axis);
    preferred = pass.PreferredSize(child, axis);
    flexible = pass.FlexibleSize(child, axis);
  }
  if (force_expand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(LayoutPass& pass, int axis, bool isVertical) {
  const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
  float total_min = padding;
  float total_preferred = padding;
  float total_flexible = 0;
  // True for a column's width and a row's height.
  const bool along_other_axis = isVertical ^ (axis == 1);
  const std::vector<int>& children = pass.LayoutChildren();
  for (int child : children) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(pass, child, axis, min, preferred, flexible);
    if (along_other_axis) {
      total_min = std::max(min + padding, total_min);
      total_preferred = std::max(preferred + padding, total_preferred);
      total_flexible = std::max(flexible, total_flexible);
    } else {
      total_min += min + spacing_;
      total_preferred += preferred + spacing_;
      total_flexible += flexible;
    }
  }
  // Each child added a spacing, one more than there are gaps; an empty group added none.
  if (!along_other_axis && !children.empty()) {
    total_min -= spacing_;
    total_preferred -= spacing_;
  }
  total_preferred = std::max(total_min, total_preferred);
  SetLayoutInputForAxis(total_min, total_preferred, total_flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(LayoutPass& pass, int axis,
                                                           bool isVertical) {
  const float size = axis == 0 ? pass.rect().width : pass.rect().height;
  const float alignment = AlignmentOnAxis(axis);
  const bool along_other_axis = isVertical ^ (axis == 1);
  const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
  // A copy, because reversing the returned list in place would change the order the pass has
  // cached.
  std::vector<int> children = pass.LayoutChildren();
  if (reverse_) std::reverse(children.begin(), children.end());

  if (along_other_axis) {
    const float inner = size - padding;
    for (int child : children) {
      float min = 0, preferred = 0, flexible = 0;
      ChildSizes(pass, child, axis, min, preferred, flexible);
      // A flexible child fills the inner size, another stops at its preferred size, and neither
      // goes below min: inner 180 with preferred 120 gives 120. The std::max keeps the clamp's
      // bounds in order.
      const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = StartOffset(pass, axis, required);
      if (control_[axis]) {
        pass.SetChildAlongAxis(child, axis, start, required);
      } else {
        // The child keeps its size and is aligned in its slot: slot 180, child 100, centred gives
        // 40.
        const float offset = (required - SizeDeltaOnAxis(pass.ChildRect(child), axis)) * alignment;
        pass.SetChildAlongAxis(child, axis, start + offset);
      }
    }
    return;
  }

  float position = axis == 0 ? this->padding().left : this->padding().top;
  float flexible_multiplier = 0;
  // Room beyond the preferred total goes to flexible children by weight, 100 spare with weights 1
  // and 3 giving 25 and 75; if none is flexible, it shifts the whole run by the alignment. Padding
  // is taken off for StartOffset, which adds it itself.
  const float surplus = size - totalPreferred(axis);
  if (surplus > 0) {
    if (totalFlexible(axis) == 0) {
      position = StartOffset(pass, axis, totalPreferred(axis) - padding);
    } else if (totalFlexible(axis) > 0) {
      flexible_multiplier = surplus / totalFlexible(axis);
    }
  }
  float min_max_lerp = 0;
  // Short of the preferred total, children shrink together toward min: size 200 between 100 and
  // 300 gives 0.5. Equal totals would divide by zero.
  if (totalMin(axis) != totalPreferred(axis)) {
    min_max_lerp =
        Mathf::Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
  }
  for (int child : children) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(pass, child, axis, min, preferred, flexible);
    float child_size = Mathf::Lerp(min, preferred, min_max_lerp);
    child_size += flexible * flexible_multiplier;
    if (control_[axis]) {
      pass.SetChildAlongAxis(child, axis, position, child_size);
    } else {
      const float offset = (child_size - SizeDeltaOnAxis(pass.ChildRect(child), axis)) * alignment;
      pass.SetChildAlongAxis(child, axis, position + offset);
    }
    position += child_size + spacing_;
  }
}

}  // namespace platform

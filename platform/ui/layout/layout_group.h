/*
 * Holds what the layout groups share. A group is a LayoutSource, answering with the totals its
 * last calculation stored, and a LayoutController, placing its children afterwards. Rows and
 * columns use one pair of methods told apart by isVertical, and the two final classes only pass on
 * the axis and that flag. In the two-element arrays, index 0 is horizontal and 1 is vertical.
 */
#pragma once

#include "platform/ui/layout/layout_interfaces.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

class LayoutPass;

// Insets inside a layout group, canvas units.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// Base of the layout groups: it sizes itself from its children and places them. Children
// that are inactive or ignore layout are left out.
class LayoutGroup : public UiBehaviour, public LayoutSource, public LayoutController {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset value) { padding_ = value; }
  TextAnchor childAlignment() const { return child_alignment_; }
  void SetChildAlignment(TextAnchor value) { child_alignment_ = value; }

  // These getters compute nothing, so they are current only after the matching
  // CalculateLayoutInput call.
  float minWidth() const override { return total_min_[0]; }
  float preferredWidth() const override { return total_preferred_[0]; }
  float flexibleWidth() const override { return total_flexible_[0]; }
  float minHeight() const override { return total_min_[1]; }
  float preferredHeight() const override { return total_preferred_[1]; }
  float flexibleHeight() const override { return total_flexible_[1]; }

  // Registered in both roles, so a pass first asks the group for its size and later has it place
  // its children.
  void CollectUiParts(UiParts& parts) override {
    parts.AddSource(this);
    parts.AddController(this);
  }

 protected:
  // A subclass's calculation has to end here for each axis, as nothing else fills the totals.
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float totalMin(int axis) const { return total_min_[axis]; }
  float totalPreferred(int axis) const { return total_preferred_[axis]; }
  float totalFlexible(int axis) const { return total_flexible_[axis]; }
  // Where children needing this much room (padding aside) start, by the alignment.
  float StartOffset(LayoutPass& pass, int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;

 private:
  RectOffset padding_;
  TextAnchor child_alignment_ = TextAnchor::UpperLeft;
  float total_min_[2] = {0, 0};
  float total_preferred_[2] = {0, 0};
  // Negative, so the group has no say on flexible size until its first calculation.
  float total_flexible_[2] = {-1, -1};
};

// Places children in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float value) { spacing_ = value; }
  // Force expand raises each child's flexible size to at least 1, so spare room is shared even
  // among children that ask for none.
  bool childForceExpandWidth() const { return force_expand_[0]; }
  void SetChildForceExpandWidth(bool value) { force_expand_[0] = value; }
  bool childForceExpandHeight() const { return force_expand_[1]; }
  void SetChildForceExpandHeight(bool value) { force_expand_[1] = value; }
  // With control off, the child keeps its own size on that axis and is only moved.
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool value) { control_[0] = value; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool value) { control_[1] = value; }
  // Changes placing only; the totals do not depend on the order.
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value) { reverse_ = value; }

 protected:
  // The axis is the one being worked on and isVertical the stacking direction; sizes add up for a
  // column's height and a row's width, and otherwise the largest child counts.
  void CalcAlongAxis(LayoutPass& pass, int axis, bool isVertical);
  void SetChildrenAlongAxis(LayoutPass& pass, int axis, bool isVertical);

 private:
  void ChildSizes(LayoutPass& pass, int child, int axis, float& min, float& preferred,
                  float& flexible) const;

  float spacing_ = 0;
  bool force_expand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool reverse_ = false;
};

// Stacks along axis 0, so its height follows the largest child.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal(LayoutPass& pass) override { CalcAlongAxis(pass, 0, false); }
  void CalculateLayoutInputVertical(LayoutPass& pass) override { CalcAlongAxis(pass, 1, false); }
  void SetLayoutHorizontal(LayoutPass& pass) override { SetChildrenAlongAxis(pass, 0, false); }
  void SetLayoutVertical(LayoutPass& pass) override { SetChildrenAlongAxis(pass, 1, false); }
};

// Stacks along axis 1, so its width follows the largest child.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal(LayoutPass& pass) override { CalcAlongAxis(pass, 0, true); }
  void CalculateLayoutInputVertical(LayoutPass& pass) override { CalcAlongAxis(pass, 1, true); }
  void SetLayoutHorizontal(LayoutPass& pass) override { SetChildrenAlongAxis(pass, 0, true); }
  void SetLayoutVertical(LayoutPass& pass) override { SetChildrenAlongAxis(pass, 1, true); }
};

}  // namespace platform

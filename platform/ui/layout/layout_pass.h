#pragma once

#include <vector>

#include "platform/core/rect_transform.h"
#include "platform/ui/ui_tree.h"

namespace platform {

// One layout run over a subtree of the frame's UI tree: sizes are gathered bottom-up and
// rectangles set top-down, first for widths, then for heights. Sources and controllers are
// called with the pass, which knows the element being worked on.
class LayoutPass {
 public:
  LayoutPass(UiTree& tree, float pixelsPerUnit) : tree_(tree), pixels_per_unit_(pixelsPerUnit) {}

  // Lays out the subtree at root, whose parent rectangle is parentRect.
  void Run(int root, const Rect& parentRect);

  float pixelsPerUnit() const { return pixels_per_unit_; }
  // The scale of the element being worked on against its canvas: its own and its ancestors'
  // local scales up to the nearest canvas (the larger of x and y, each).
  float scaleInCanvas() const { return scales_in_canvas_[current_ - root_]; }
  // The element being worked on.
  int current() const { return current_; }
  RectTransform& rectTransform() const { return *tree_.nodes[current_].rect; }
  const Rect& rect() const { return tree_.nodes[current_].localRect; }
  // Its children that take part in layout (active, with a RectTransform, not ignoring
  // layout), in sibling order.
  const std::vector<int>& LayoutChildren();
  RectTransform& ChildRect(int node) const { return *tree_.nodes[node].rect; }

  // The combined sizes of a node's sources (LayoutUtility's rules); axis 0 is x.
  float MinSize(int node, int axis) const;
  float PreferredSize(int node, int axis) const;
  float FlexibleSize(int node, int axis) const;

  // Puts a child at an inset from its parent's left (axis 0) or top (axis 1) edge, with a size
  // or keeping its own.
  void SetChildAlongAxis(int node, int axis, float position, float size);
  void SetChildAlongAxis(int node, int axis, float position);
  // Sets the current element's size on an axis, keeping its anchors.
  void SetOwnSize(int axis, float size);

 private:
  void RefreshRect(int node);
  void ComputeScalesInCanvas();

  UiTree& tree_;
  float pixels_per_unit_;
  int root_ = 0;
  int current_ = 0;
  Rect root_parent_rect_;
  std::vector<float> scales_in_canvas_;  // from root_ on
  std::vector<int> children_;
  int children_of_ = -1;
};

// Sizes of a RectTransform's layout sources outside a layout pass (as last computed).
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
inline float GetMinWidth(const RectTransform& rect) {
  return GetMinSize(rect, 0);
}
inline float GetPreferredWidth(const RectTransform& rect) {
  return GetPreferredSize(rect, 0);
}
inline float GetFlexibleWidth(const RectTransform& rect) {
  return GetFlexibleSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
  return GetMinSize(rect, 1);
}
inline float GetPreferredHeight(const RectTransform& rect) {
  return GetPreferredSize(rect, 1);
}
inline float GetFlexibleHeight(const RectTransform& rect) {
  return GetFlexibleSize(rect, 1);
}
}  // namespace LayoutUtility

// Layout on demand, for code that reads sizes right after changing a hierarchy.
namespace LayoutRebuilder {
// Lays out the subtree of rect now, in its parent's current rectangle.
void ForceRebuildLayoutImmediate(RectTransform& rect);
}  // namespace LayoutRebuilder

// Edge insets as the engine's layout reads them.
enum class RectEdge { Left, Right, Top, Bottom };
void SetInsetAndSizeFromParentEdge(RectTransform& rect, RectEdge edge, float inset, float size);
// Sets the size on an axis (0 x, 1 y) so that the rectangle is `size` in a parent of parentSize.
void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size, float parentSize);

}  // namespace platform

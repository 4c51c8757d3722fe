/*
 * Sizes and places a subtree of UI rectangles. Run works on a flat node list in which parents come
 * before their children, so walking it backwards gathers sizes bottom-up and walking it forwards
 * sets rectangles top-down. It settles widths completely before it asks for heights, because a
 * height may depend on the final width. During the walk, current_ tells the callbacks which node
 * they speak for, and localRect holds each node's rectangle as last refreshed from its parent's.
 * ForceRebuildLayoutImmediate builds such a list for one object and runs a pass over it, while
 * LayoutUtility reads sizes straight from an object's components.
 */
#include "platform/ui/layout/layout_pass.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout_interfaces.h"

namespace platform {
namespace {

// Negative answers are skipped before priority counts, so a high-priority source with no say does
// not silence the rest. Answers of 80 and 120 at priority 0 with -1 at priority 1 give 120; if the
// last said 50 instead, 50 would win although it is smaller. The fallback is returned when no
// source answers, or when the only answers are no larger at the lowest possible priority.
template <typename Getter>
float LayoutProperty(const UiParts& parts, Getter getter, float fallback) {
  float value = fallback;
  int priority = INT_MIN;
  for (int i = 0; i < parts.sourceCount; ++i) {
    const LayoutSource* source = parts.sources[i];
    const int source_priority = source->layoutPriority();
    if (source_priority < priority) continue;
    const float property = getter(*source);
    if (property < 0) continue;
    if (source_priority > priority) {
      value = property;
      priority = source_priority;
    } else if (property > value) {
      value = property;
    }
  }
  return value;
}

float MinOf(const UiParts& parts, int axis) {
  return axis == 0 ? LayoutProperty(
                         parts, [](const LayoutSource& s) { return s.minWidth(); }, 0)
                   : LayoutProperty(
                         parts, [](const LayoutSource& s) { return s.minHeight(); }, 0);
}

// Never below the minimum: a minimum of 100 with a preferred size of 60 gives 100.
float PreferredOf(const UiParts& parts, int axis) {
  const float preferred =
      axis == 0 ? LayoutProperty(
                      parts, [](const LayoutSource& s) { return s.preferredWidth(); }, 0)
                : LayoutProperty(
                      parts, [](const LayoutSource& s) { return s.preferredHeight(); }, 0);
  return std::max(MinOf(parts, axis), preferred);
}

float FlexibleOf(const UiParts& parts, int axis) {
  return axis == 0 ? LayoutProperty(
                         parts, [](const LayoutSource& s) { return s.flexibleWidth(); }, 0)
                   : LayoutProperty(
                         parts, [](const LayoutSource& s) { return s.flexibleHeight(); }, 0);
}

// Collects afresh from the components on each call, for queries made outside a pass. Disabled
// components have no say.
UiParts PartsOf(const RectTransform& rect) {
  UiParts parts;
  for (Component* component : rect.gameObject().Components()) {
    if (!component->enabled()) continue;
    if (auto* ui = dynamic_cast<UiBehaviour*>(component)) ui->CollectUiParts(parts);
  }
  return parts;
}

float Axis(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

// Both anchors go to the chosen edge on this axis, so sizeDelta there is the size itself and no
// longer follows the parent's. The other axis keeps its values.
void SetInsetAndSizeFromParentEdge(RectTransform& rect, RectEdge edge, float inset, float size) {
  const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 anchor_min = rect.anchorMin();
  Vector2 anchor_max = rect.anchorMax();
  SetAxis(anchor_min, axis, anchor);
  SetAxis(anchor_max, axis, anchor);
  rect.SetAnchorMin(anchor_min);
  rect.SetAnchorMax(anchor_max);
  Vector2 size_delta = rect.sizeDelta();
  SetAxis(size_delta, axis, size);
  rect.SetSizeDelta(size_delta);
  Vector2 position = rect.anchoredPosition();
  const float pivot = Axis(rect.pivot(), axis);
  // The position is that of the pivot, measured from the anchor with y up. Inset 10, size 40 and
  // pivot 0.5 give 30 from the left edge but -30 from the top one.
  SetAxis(position, axis, end ? -inset - size * (1 - pivot) : inset + size * pivot);
  rect.SetAnchoredPosition(position);
}

// Keeps the anchors and solves size = parentSize * anchor span + sizeDelta. For 120 units in a
// parent of 300 with anchors 0 and 0.5, sizeDelta becomes -30.
void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size, float parentSize) {
  Vector2 size_delta = rect.sizeDelta();
  const float anchors = Axis(rect.anchorMax(), axis) - Axis(rect.anchorMin(), axis);
  SetAxis(size_delta, axis, size - parentSize * anchors);
  rect.SetSizeDelta(size_delta);
}

// Reads the parent's stored rectangle, so the parent has to be refreshed first; the root uses the
// rectangle given to Run.
void LayoutPass::RefreshRect(int node) {
  UiNode& entry = tree_.nodes[node];
  const Rect& parent_rect = node == root_ ? root_parent_rect_ : tree_.nodes[entry.parent].localRect;
  entry.localRect = entry.rect->RectIn(parent_rect);
}

// Each node's from its parent's, once a pass: text asks for it in every layout. Below the root
// a canvas is one the tree draws as one (enabled), as the drawing's own scale counts it.
void LayoutPass::ComputeScalesInCanvas() {
  auto own = [](const GameObject& object) {
    const Vector3 local = object.transform().localScale();
    // The larger axis counts, without its sign, so a mirrored object at -1 still has scale 1.
    return std::max(std::fabs(local.x), std::fabs(local.y));
  };
  const int end = tree_.nodes[root_].end;
  scales_in_canvas_.assign(static_cast<std::size_t>(end - root_), 1.0f);
  float root_scale = 1;
  // Ancestors of the root are not in the walked range, so their scales are gathered from the
  // objects themselves, up to the nearest canvas.
  for (const GameObject* object = tree_.nodes[root_].object;
       object != nullptr && object->GetComponent<Canvas>() == nullptr; object = object->parent())
    root_scale *= own(*object);
  scales_in_canvas_[0] = root_scale;
  for (int i = root_ + 1; i < end; ++i) {
    const UiNode& node = tree_.nodes[i];
    // A nested canvas keeps the 1 from assign, and scales below it start again from there.
    if (node.parts.canvas != nullptr) continue;
    // The parent's entry is already final because parents come first in the list. Entries are
    // stored relative to root_.
    scales_in_canvas_[i - root_] = own(*node.object) * scales_in_canvas_[node.parent - root_];
  }
}

// A root outside the tree leaves everything untouched. The calls near the end must keep their
// order: horizontal sizes, widths, vertical sizes, heights.
void LayoutPass::Run(int root, const Rect& parentRect) {
  if (root < 0 || root >= static_cast<int>(tree_.nodes.size())) return;
  root_ = root;
  root_parent_rect_ = parentRect;
  const int end = tree_.nodes[root].end;
  ComputeScalesInCanvas();
  // Gives every node a current rectangle before the first source is asked for its size.
  for (int i = root; i < end; ++i)
    RefreshRect(i);

  auto calculate = [&](bool horizontal) {
    for (int i = end - 1; i >= root; --i) {
      current_ = i;
      // Drops the cached child list, so each visit to a node collects its children anew, even when
      // the same node was the last one visited.
      children_of_ = -1;
      const UiParts& parts = tree_.nodes[i].parts;
      for (int k = 0; k < parts.sourceCount; ++k) {
        if (horizontal) {
          parts.sources[k]->CalculateLayoutInputHorizontal(*this);
        } else {
          parts.sources[k]->CalculateLayoutInputVertical(*this);
        }
      }
    }
  };
  auto control = [&](bool horizontal) {
    for (int i = root; i < end; ++i) {
      // The parent's controllers ran earlier in this walk and may have moved or resized this node.
      RefreshRect(i);
      current_ = i;
      children_of_ = -1;
      const UiParts& parts = tree_.nodes[i].parts;
      // Controllers that set their own object's size go first, so that a group on the same object
      // divides up the final size, not the old one.
      for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < parts.controllerCount; ++k) {
          LayoutController* controller = parts.controllers[k];
          if (controller->controlsOwnSize() != (pass == 0)) continue;
          if (horizontal) {
            controller->SetLayoutHorizontal(*this);
          } else {
            controller->SetLayoutVertical(*this);
          }
          if (pass == 0) RefreshRect(i);
        }
      }
    }
  };
  calculate(true);
  control(true);
  calculate(false);
  control(false);
  // Picks up rectangles changed after their node was visited in the last walk.
  for (int i = root; i < end; ++i)
    RefreshRect(i);
}

// The list is built on the first request for the current node and reused until the walk moves on.
// The returned reference is to a shared buffer, which the next node's request overwrites.
const std::vector<int>& LayoutPass::LayoutChildren() {
  if (children_of_ == current_) return children_;
  children_.clear();
  children_of_ = current_;
  tree_.ForEachChild(current_, [&](int child) {
    const UiParts& parts = tree_.nodes[child].parts;
    for (int k = 0; k < parts.sourceCount; ++k) {
      // Leaves the callback for this child only. One source asking to be ignored is enough,
      // whatever its priority.
      if (parts.sources[k]->ignoreLayout()) return;
    }
    children_.push_back(child);
  });
  return children_;
}

float LayoutPass::MinSize(int node, int axis) const {
  return MinOf(tree_.nodes[node].parts, axis);
}
float LayoutPass::PreferredSize(int node, int axis) const {
  return PreferredOf(tree_.nodes[node].parts, axis);
}
float LayoutPass::FlexibleSize(int node, int axis) const {
  return FlexibleOf(tree_.nodes[node].parts, axis);
}

// The position counts from the left or the top edge, so on the vertical axis a larger one is
// further down. The child's localRect is not updated here; Run refreshes it on reaching the child.
void LayoutPass::SetChildAlongAxis(int node, int axis, float position, float size) {
  SetInsetAndSizeFromParentEdge(*tree_.nodes[node].rect, axis == 0 ? RectEdge::Left : RectEdge::Top,
                                position, size);
}

void LayoutPass::SetChildAlongAxis(int node, int axis, float position) {
  RectTransform& rect = *tree_.nodes[node].rect;
  // Passes sizeDelta through unchanged, read before the anchors are moved to the edge.
  SetInsetAndSizeFromParentEdge(rect, axis == 0 ? RectEdge::Left : RectEdge::Top, position,
                                Axis(rect.sizeDelta(), axis));
}

void LayoutPass::SetOwnSize(int axis, float size) {
  const UiNode& node = tree_.nodes[current_];
  const Rect& parent_rect =
      current_ == root_ ? root_parent_rect_ : tree_.nodes[node.parent].localRect;
  SetSizeWithCurrentAnchors(*node.rect, axis, size,
                            axis == 0 ? parent_rect.width : parent_rect.height);
  // Refreshed at once, so whatever runs next on this object reads the new size.
  RefreshRect(current_);
}

namespace LayoutUtility {
// Runs no calculation first: the answer is what the sources report at the time of the call.
float GetMinSize(const RectTransform& rect, int axis) {
  return MinOf(PartsOf(rect), axis);
}
float GetPreferredSize(const RectTransform& rect, int axis) {
  return PreferredOf(PartsOf(rect), axis);
}
float GetFlexibleSize(const RectTransform& rect, int axis) {
  return FlexibleOf(PartsOf(rect), axis);
}
}  // namespace LayoutUtility

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& rect) {
  GameObject& object = rect.gameObject();
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  // The starting value serves an object whose parent has no RectTransform: empty if the object has
  // a Placement, otherwise the screen.
  Rect parent_rect = rect.Placement().has_value() ? Rect{} : RectTransform::ScreenRect();
  if (GameObject* parent = object.parent()) {
    if (auto* parent_rect_transform = dynamic_cast<RectTransform*>(&parent->transform())) {
      LocalToScreen(*parent_rect_transform, &parent_rect);
    }
  }
  // Outside a canvas, one unit counts as one pixel.
  float scale = 1;
  if (Canvas* canvas = object.GetComponentInParent<Canvas>()) scale = canvas->scaleFactor();
  UiTree tree;
  const int root = tree.AddSubtree(object);
  if (root < 0) return;
  LayoutPass pass(tree, scale);
  pass.Run(root, parent_rect);
}
}  // namespace LayoutRebuilder

}  // namespace platform

/*
 * Flattens object hierarchies into a list of nodes, then gives each node its place on screen,
 * opacity, clip and batch. A parent stands before its children and its end closes the subtree's
 * range, so ComputeFrames needs one forward pass and finds each parent already done. The order of
 * calls is AddSubtree, layout, ComputeFrames for each root, then SortBatches, which renumbers the
 * batches. LocalToScreen finds the same map for a single element from its live parents, without a
 * tree.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selectable.h"

namespace platform {
namespace {

float ZDegrees(const Quaternion& q) {
  // Returns an exact zero for an unrotated element, which lets LocalToParent leave out the
  // rotation.
  if (q.x == 0 && q.y == 0 && q.z == 0) return 0;
  return q.EulerAngles().z;
}

}  // namespace

// The agreement test is relative: at canvas scale 2, a draw scale of 2.001 is within 0.002 and
// gives 2. A draw scale of 3 has log2 of about 1.585, which rounds to 13/8, and gives about 3.08.
float DrawPixelsPerUnit(float canvasScale, float drawScale) {
  if (std::fabs(drawScale - canvasScale) <= 1e-3f * canvasScale) return canvasScale;
  // Written as a negation so that NaN is caught along with zero and negative scales, none of which
  // has a usable logarithm.
  if (!(drawScale > 0)) return 1;
  return std::exp2(std::round(std::log2(drawScale) * 8.0f) / 8.0f);
}

Affine2D LocalToParent(const RectTransform& rect, const Rect& parentRect) {
  const Vector2 anchor_min = rect.anchorMin();
  const Vector2 anchor_max = rect.anchorMax();
  const Vector2 pivot = rect.pivot();
  const Vector2 low{parentRect.x + anchor_min.x * parentRect.width,
                    parentRect.y + anchor_min.y * parentRect.height};
  const Vector2 high{parentRect.x + anchor_max.x * parentRect.width,
                     parentRect.y + anchor_max.y * parentRect.height};
  // This is where the pivot lands in the parent. In a 200x100 parent at the origin, anchors (0, 0)
  // to (1, 1), pivot (0.5, 0.5) and offset (10, 0) give (110, 50).
  const Vector2 position = low + Vector2::Scale(high - low, pivot) + rect.anchoredPosition();
  const Vector3 scale = rect.localScale();
  const float degrees = ZDegrees(rect.localRotation());
  Affine2D local = Affine2D::Scale({scale.x, scale.y});
  if (degrees != 0) local = Affine2D::Rotation(degrees) * local;
  // Set after scale and rotation are combined, so neither of them moves the pivot.
  local.tx = position.x;
  local.ty = position.y;
  return local;
}

Affine2D LocalToScreen(const RectTransform& rect, Rect* localRect) {
  std::vector<const RectTransform*> chain;
  for (const GameObject* object = &rect.gameObject(); object != nullptr;
       object = object->parent()) {
    const auto* level = dynamic_cast<const RectTransform*>(&object->transform());
    // The walk ends at the first ancestor without a RectTransform; anything above it has no part
    // in the map.
    if (level == nullptr) break;
    chain.push_back(level);
  }
  Rect parent_rect = RectTransform::ScreenRect();
  Affine2D to_screen;
  auto it = chain.rbegin();
  if (it != chain.rend()) {
    // A placed root brings its whole map to the screen, so its rect is taken in an empty parent,
    // as ComputeFrames does, and its local map is skipped.
    if (std::optional<Affine2D> placement = (*it)->Placement()) {
      to_screen = *placement;
      parent_rect = (*it)->RectIn(Rect{});
      ++it;
    }
  }
  for (; it != chain.rend(); ++it) {
    to_screen = to_screen * LocalToParent(**it, parent_rect);
    parent_rect = (*it)->RectIn(parent_rect);
  }
  // Each step leaves its own rect here as the next one's parent, so after the loop this is the
  // element's rect.
  if (localRect != nullptr) *localRect = parent_rect;
  return to_screen;
}

void UiTree::Clear() {
  nodes.clear();
  batches.clear();
}

int UiTree::AddSubtree(GameObject& root, int parent) {
  if (!root.IsAlive() || !root.activeSelf()) return -1;
  auto* rect = dynamic_cast<RectTransform*>(&root.transform());
  // A child without a RectTransform is left out together with everything below it.
  if (rect == nullptr) return -1;
  const int index = static_cast<int>(nodes.size());
  nodes.emplace_back();
  // Nodes are reached by index throughout, because the recursion below grows the vector and would
  // invalidate a reference.
  nodes[index].object = &root;
  nodes[index].rect = rect;
  nodes[index].parent = parent;
  for (Component* component : root.Components()) {
    if (!component->enabled()) continue;
    if (auto* ui = dynamic_cast<UiBehaviour*>(component)) ui->CollectUiParts(nodes[index].parts);
  }
  for (GameObject* child : root.children())
    AddSubtree(*child, index);
  // Known only after the children are added; a leaf ends at index + 1.
  nodes[index].end = static_cast<int>(nodes.size());
  return index;
}

// Expects the local layout to be settled. An out-of-range root, such as the -1 from AddSubtree,
// does nothing.
void UiTree::ComputeFrames(int root, const Rect& parentRect, const Affine2D& parentToScreen,
                           float canvasScale, const WorldView* world) {
  if (root < 0 || root >= static_cast<int>(nodes.size())) return;
  for (int i = root; i < nodes[root].end; ++i) {
    UiNode& node = nodes[i];
    const bool is_root = i == root;
    const UiNode* parent = is_root ? nullptr : &nodes[node.parent];
    const Rect& parent_rect = is_root ? parentRect : parent->localRect;
    node.localRect = node.rect->RectIn(parent_rect);
    const Affine2D local =
        is_root && world != nullptr ? Affine2D{} : LocalToParent(*node.rect, parent_rect);
    node.toScreen = (is_root ? parentToScreen : parent->toScreen) * local;
    Affine2D draw_local = local;
    if (node.parts.selectable != nullptr) {
      const float press = node.parts.selectable->visualScale();
      // Multiplied on the right, so the element shrinks about its pivot; its children inherit this
      // through drawToScreen, and toScreen stays unscaled.
      if (press != 1) draw_local = local * Affine2D::Scale({press, press});
    }
    node.drawToScreen = (is_root ? parentToScreen : parent->drawToScreen) * draw_local;

    node.alpha = is_root ? 1.0f : parent->alpha;
    node.blocksRaycasts = is_root ? true : parent->blocksRaycasts;
    for (CanvasGroup* group : node.parts.groups) {
      if (group == nullptr) continue;
      // Under a parent alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents.
      // Ignoring also discards the effect of groups earlier on the same node.
      if (group->ignoreParentGroups()) {
        node.alpha = group->alpha();
        node.blocksRaycasts = group->blocksRaycasts();
      } else {
        node.alpha *= group->alpha();
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
      }
    }

    node.clip = is_root ? std::nullopt : parent->clip;
    if (node.parts.mask != nullptr) {
      // The clip is a rectangle along the screen axes, so a rotated mask clips to its bounding
      // box. It applies to the masking element as well as its children.
      const Rect bounds = node.toScreen.Bounds(node.localRect);
      node.clip = node.clip.has_value() ? IntersectRects(*node.clip, bounds) : bounds;
    }

    Canvas* canvas = node.parts.canvas;
    // Descendants join this batch through parent->batch until another canvas overrides the
    // sorting.
    if (is_root || (canvas != nullptr && canvas->overrideSorting())) {
      UiBatch batch;
      batch.canvas = canvas;
      batch.sortingOrder = canvas != nullptr ? canvas->sortingOrder() : 0;
      batch.creation = canvas != nullptr ? canvas->GetInstanceID() : 0;
      if (world != nullptr) batch.world = *world;
      node.batch = static_cast<int>(batches.size());
      batches.push_back(std::move(batch));
    } else {
      node.batch = parent->batch;
    }
    batches[node.batch].nodes.push_back(i);

    node.canvasScale = canvasScale;
    const float scale = std::max(node.drawToScreen.ScaleX(), node.drawToScreen.ScaleY());
    node.pixelsPerUnit = DrawPixelsPerUnit(canvasScale, scale);
  }
}

void UiTree::SortBatches() {
  std::vector<int> order(batches.size());
  for (std::size_t k = 0; k < order.size(); ++k)
    order[k] = static_cast<int>(k);
  // Sorts indices instead of the batches themselves, so the nodes' batch numbers can be mapped
  // afterwards.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    const UiBatch& first = batches[a];
    const UiBatch& second = batches[b];
    const bool first_world = first.world.has_value();
    if (first_world != second.world.has_value()) return first_world;
    if (first.sortingOrder != second.sortingOrder) return first.sortingOrder < second.sortingOrder;
    if (first_world && first.world->cameraDepth != second.world->cameraDepth) {
      // Farther canvases come first, so nearer ones are painted over them.
      return first.world->cameraDepth > second.world->cameraDepth;
    }
    return first.creation < second.creation;
  });
  std::vector<int> moved_to(batches.size());
  std::vector<UiBatch> sorted;
  sorted.reserve(batches.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    // An order of {2, 0, 1} makes moved_to {1, 2, 0}: old batch 0 is now batch 1.
    moved_to[order[k]] = static_cast<int>(k);
    sorted.push_back(std::move(batches[order[k]]));
  }
  batches = std::move(sorted);
  for (UiNode& node : nodes) {
    // Nodes that ComputeFrames never reached still have -1 and belong to no batch.
    if (node.batch >= 0) node.batch = moved_to[node.batch];
  }
}

}  // namespace platform

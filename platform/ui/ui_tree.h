#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

class Camera;

// The map from an element's space to its parent's, inside the parent's rect (the element's own
// rect there is RectTransform::RectIn).
Affine2D LocalToParent(const RectTransform& rect, const Rect& parentRect);
// The map from an element's local space to screen pixels and its local rect, walking up its
// parents to the screen or to the world canvas that carries them (the UI pass computes these
// for every element at once).
Affine2D LocalToScreen(const RectTransform& rect, Rect* localRect = nullptr);

// The pixels per canvas unit an element is drawn at, from its canvas's scale and the scale it
// reaches the screen with: the canvas's own when the two agree, else that scale in steps of an
// eighth of an octave, so a scale tween does not remake its text's glyphs every frame.
float DrawPixelsPerUnit(float canvasScale, float drawScale);

// One UI element of the frame, in hierarchy order.
struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  int parent = -1;
  int end = 0;  // one past the last node of its subtree
  UiParts parts;
  // Filled by layout and by ComputeFrames.
  Rect localRect;
  Affine2D toScreen;      // for hit testing
  Affine2D drawToScreen;  // with the selectables' press scale
  float alpha = 1;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // screen pixels
  int batch = -1;
  float canvasScale = 1;    // pixels per canvas unit of its root canvas
  float pixelsPerUnit = 1;  // for rasterising its art and text
};

// How a world-space root canvas is seen: the camera that shows it, the root's depth in front of
// it (for drawing order) and the plane it lies in (for the pointer's distance).
struct WorldView {
  Camera* camera = nullptr;
  float cameraDepth = 0;
  Vector3 planePoint;
  Vector3 planeNormal;
};

// A canvas drawn on its own: a root canvas or a nested one that overrides the sorting.
struct UiBatch {
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  std::int64_t creation = 0;
  std::vector<int> nodes;          // drawn in this order
  std::optional<WorldView> world;  // under a world-space root canvas
};

// The active UI of one frame: every element under the given root canvases.
class UiTree {
 public:
  void Clear();
  // Adds the object's active subtree (objects with a RectTransform); returns its node or -1.
  int AddSubtree(GameObject& root, int parent = -1);
  // Frames, alpha, clipping and batches for the subtree at root, laid out in parentRect (the
  // screen for a root canvas) mapped to the screen by parentToScreen. For a world canvas (world
  // given) parentToScreen is the root's own map and parentRect is empty.
  void ComputeFrames(int root, const Rect& parentRect, const Affine2D& parentToScreen,
                     float canvasScale, const WorldView* world = nullptr);
  // Orders the batches for drawing: world-space ones first (sortingOrder, farther first,
  // creation), then screen-space ones (sortingOrder, creation).
  void SortBatches();

  std::vector<UiNode> nodes;
  std::vector<UiBatch> batches;

  // Direct children of a node, in sibling order.
  template <typename Fn>
  void ForEachChild(int node, Fn&& fn) const {
    for (int child = node + 1; child < nodes[node].end; child = nodes[child].end)
      fn(child);
  }
};

}  // namespace platform

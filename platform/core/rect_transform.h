#pragma once

#include <optional>

#include "platform/core/affine.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace platform {

// The layout rectangle of a UI object: anchors in the parent's rectangle (0..1), a pivot in its
// own (0..1), and offsets in canvas units, as the engine's UI lays things out. y grows upwards.
class RectTransform final : public Transform {
 public:
  using Transform::Transform;

  Vector2 anchorMin() const { return anchor_min_; }
  void SetAnchorMin(Vector2 value) { anchor_min_ = value; }
  Vector2 anchorMax() const { return anchor_max_; }
  void SetAnchorMax(Vector2 value) { anchor_max_ = value; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value) { pivot_ = value; }
  Vector2 anchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vector2 value) { anchored_position_ = value; }
  Vector2 sizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vector2 value) { size_delta_ = value; }

  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // Anchors at one point with the given size (the common fixed-size element).
  void SetFixed(Vector2 anchor, Vector2 size, Vector2 position = {},
                Vector2 pivotPoint = {0.5f, 0.5f});
  // Anchors stretched over the parent with the given insets.
  void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle in the parent's local space (origin at the parent's pivot).
  Rect rect() const;
  // The rectangle this element would have inside a parent rectangle (given in the parent's
  // local space): the anchors' span plus the size delta, placed around the pivot.
  Rect RectIn(const Rect& parentRect) const;
  // The screen in pixels, origin lower-left: what a root element lays out in (empty without an
  // engine).
  static Rect ScreenRect();

  // A root element that something other than the screen carries (a world-space canvas, seen
  // through its camera) has its local space (origin at its pivot) mapped to screen pixels by its
  // placement, and its rectangle is its size delta around its pivot. The UI installs the rule
  // that finds placements; without one every root covers the screen.
  using RootPlacement = std::optional<Affine2D> (*)(const RectTransform& root);
  static void SetRootPlacement(RootPlacement placement);
  // This element's placement when it is such a root.
  std::optional<Affine2D> Placement() const;

  // The rectangle in screen pixels (origin lower-left, y up), without the elements' own
  // rotation (a placement's turn gives its upright bounds); each level's scale applies around
  // its pivot.
  Rect WorldRect() const;
  // Where the pivot sits in screen pixels, and the scale accumulated down to this element.
  Vector2 WorldPivot() const;
  Vector2 WorldScale() const;
  // Screen pixels to this element's local space (origin at its pivot) and back.
  Vector2 ScreenToLocal(Vector2 screen) const;
  Vector2 LocalToScreen(Vector2 local) const;

 protected:
  bool IsRect() const override { return true; }

 private:
  // The parent element, or none for a root or an element under a plain transform.
  const RectTransform* ParentRectTransform() const;
  // The parent's rectangle in its local space; the screen for a root, nothing for a placed one.
  Rect ParentRect() const;
  // Local space (origin at the pivot) to screen pixels.
  Affine2D WorldFrame() const;

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_position_;
  Vector2 size_delta_{100, 100};
};

}  // namespace platform

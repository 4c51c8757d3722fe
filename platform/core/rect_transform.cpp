/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and screen pixels. No
 * result is cached: a query walks up through the parent elements to a root, which lays out in the
 * screen or takes its frame from the installed placement rule. Sizes come down through ParentRect
 * and RectIn, positions and scales through WorldFrame, and the world and screen conversions build
 * on those two paths.
 */
#include "platform/core/rect_transform.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

Vector2 RectTransform::offsetMin() const {
  return anchored_position_ - Vector2::Scale(size_delta_, pivot_);
}

// Moves the lower-left corner while the upper-right one stays put. With pivot 0.5, position 0 and
// size 100, changing the offset from -50 to -30 gives size 80 and position 10, so the upper-right
// offset is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 delta = value - offsetMin();
  size_delta_ -= delta;
  anchored_position_ += Vector2::Scale(delta, Vector2::One() - pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchored_position_ + Vector2::Scale(size_delta_, Vector2::One() - pivot_);
}

// Mirrors SetOffsetMin: the shift is weighted by the pivot itself, which cancels the size change
// at the lower-left corner.
void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 delta = value - offsetMax();
  size_delta_ += delta;
  anchored_position_ += Vector2::Scale(delta, pivot_);
}

void RectTransform::SetFixed(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivotPoint) {
  anchor_min_ = anchor;
  anchor_max_ = anchor;
  pivot_ = pivotPoint;
  size_delta_ = size;
  anchored_position_ = position;
}

// The size delta is negative here because it is added to the full parent span. With left 10 and
// right 30 in a parent 200 wide, the width is 200 - 40 = 160 and the pivot sits 10 left of the
// centre, leaving exactly those insets.
void RectTransform::SetStretch(float left, float bottom, float right, float top) {
  anchor_min_ = {0, 0};
  anchor_max_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  anchored_position_ = {(left - right) / 2, (bottom - top) / 2};
  size_delta_ = {-(left + right), -(bottom + top)};
}

const RectTransform* RectTransform::ParentRectTransform() const {
  const GameObject* parent = gameObject().parent();
  return parent != nullptr ? dynamic_cast<const RectTransform*>(&parent->transform()) : nullptr;
}

Rect RectTransform::ScreenRect() {
  const Engine* engine = Engine::TryCurrent();
  if (engine == nullptr) return {};
  return {0, 0, static_cast<float>(engine->screen().widthPixels),
          static_cast<float>(engine->screen().heightPixels)};
}

namespace {
// Shared by all elements in the process; null until a rule is installed.
RectTransform::RootPlacement root_placement = nullptr;
}  // namespace

void RectTransform::SetRootPlacement(RootPlacement placement) {
  root_placement = placement;
}

std::optional<Affine2D> RectTransform::Placement() const {
  if (root_placement == nullptr || ParentRectTransform() != nullptr) return std::nullopt;
  return root_placement(*this);
}

// Each level asks only its parent's rectangle (not its frame), so reading a rectangle costs
// one walk up the hierarchy however deep the element sits.
Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  if (parent != nullptr) return parent->rect();
  // A placed root gets an empty parent rectangle, so its anchors add nothing and its size is the
  // size delta alone.
  return Placement().has_value() ? Rect{} : ScreenRect();
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  const Vector2 size{(anchor_max_.x - anchor_min_.x) * parentRect.width + size_delta_.x,
                     (anchor_max_.y - anchor_min_.y) * parentRect.height + size_delta_.y};
  // The origin is the pivot, so the lower-left corner lies at minus the pivot's share of the size:
  // width 160 with pivot 0.25 gives x = -40.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  return RectIn(ParentRect());
}

Affine2D RectTransform::WorldFrame() const {
  const RectTransform* parent = ParentRectTransform();
  if (parent == nullptr) {
    // The placement is the whole frame: the root's own anchors, anchored position and local scale
    // are not applied on top of it.
    if (std::optional<Affine2D> placed = Placement()) return *placed;
  }
  const Affine2D parent_frame = parent != nullptr ? parent->WorldFrame() : Affine2D{};
  const Rect parent_rect = parent != nullptr ? parent->rect() : ScreenRect();
  const Vector2 anchor_low{parent_rect.x + anchor_min_.x * parent_rect.width,
                           parent_rect.y + anchor_min_.y * parent_rect.height};
  const Vector2 anchor_high{parent_rect.x + anchor_max_.x * parent_rect.width,
                            parent_rect.y + anchor_max_.y * parent_rect.height};
  // The anchored position is the pivot's offset from the anchors' reference point.
  const Vector2 pivot_local =
      anchor_low + Vector2::Scale(anchor_high - anchor_low, pivot_) + anchored_position_;
  const Vector3 scale = localScale();
  // The order matters: a local point is scaled first, then moved to the pivot, then carried by the
  // parent's frame, which keeps the pivot fixed under this element's scale.
  return parent_frame * Affine2D::Translation(pivot_local) * Affine2D::Scale({scale.x, scale.y});
}

Rect RectTransform::WorldRect() const {
  return WorldFrame().Bounds(rect());
}

Vector2 RectTransform::WorldPivot() const {
  return WorldFrame().Apply({});
}
Vector2 RectTransform::WorldScale() const {
  const Affine2D frame = WorldFrame();
  return {frame.a, frame.d};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  const Affine2D frame = WorldFrame();
  // A frame that cannot be inverted also goes this way, one axis at a time, so an element scaled
  // to zero on x still gets a usable y. Only a turned, invertible frame needs the full inverse.
  if (frame.IsUprightScale() || !frame.Invertible()) {
    // Collapsed axes read as 0, as the frame's scale divides.
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safe(screen.x - frame.tx, frame.a), safe(screen.y - frame.ty, frame.d)};
  }
  return frame.Inverse().Apply(screen);
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
  return WorldFrame().Apply(local);
}

}  // namespace platform

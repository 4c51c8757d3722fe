/*
 * Turns anchors, pivot, anchored position and size delta into rectangles, in local space and in
 * screen pixels. Nothing is cached: each query walks up through the parent elements, so a change
 * to an ancestor shows in the next read. RectIn settles size, WorldFrame settles pivot position
 * and accumulated scale, and WorldRect and the point conversions combine them.
 */
#include "platform/core/rect_transform.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

Vector2 RectTransform::offsetMin() const {
  return anchored_position_ - Vector2::Scale(size_delta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 delta = value - offsetMin();
  // Moves the lower-left corner while the upper-right stays put. With pivot 0.5, size 100 and
  // position 0, changing the offset from -50 to -70 gives size 120 and position -10, so the upper
  // offset is still -10 + 60 = 50.
  size_delta_ -= delta;
  anchored_position_ += Vector2::Scale(delta, Vector2::One() - pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchored_position_ + Vector2::Scale(size_delta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 delta = value - offsetMax();
  // The position shifts by the pivot's share of the growth, which cancels out in offsetMin and
  // keeps the lower-left corner still.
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

void RectTransform::SetStretch(float left, float bottom, float right, float top) {
  anchor_min_ = {0, 0};
  anchor_max_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  // With left 10 and right 30, the position is -10 and the size delta -40. In a parent 200 wide
  // that makes an element 160 wide, starting 10 from the left and ending 30 from the right.
  anchored_position_ = {(left - right) / 2, (bottom - top) / 2};
  size_delta_ = {-(left + right), -(bottom + top)};
}

const RectTransform* RectTransform::ParentRectTransform() const {
  const GameObject* parent = gameObject().parent();
  // A parent with a plain transform gives null, so its child is laid out against the screen as a
  // root is.
  return parent != nullptr ? dynamic_cast<const RectTransform*>(&parent->transform()) : nullptr;
}

Rect RectTransform::ScreenRect() {
  const Engine* engine = Engine::TryCurrent();
  if (engine == nullptr) return {};
  return {0, 0, static_cast<float>(engine->screen().widthPixels),
          static_cast<float>(engine->screen().heightPixels)};
}

// Each level asks only its parent's rectangle (not its frame), so reading a rectangle costs
// one walk up the hierarchy however deep the element sits.
Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent != nullptr ? parent->rect() : ScreenRect();
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  const Vector2 size{(anchor_max_.x - anchor_min_.x) * parentRect.width + size_delta_.x,
                     (anchor_max_.y - anchor_min_.y) * parentRect.height + size_delta_.y};
  // The origin is the pivot, so a width of 100 with pivot 0.5 starts at x = -50.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  return RectIn(ParentRect());
}

RectTransform::Frame RectTransform::WorldFrame() const {
  const RectTransform* parent = ParentRectTransform();
  // With origin 0 and scale 1, a root's parent space coincides with screen pixels.
  const Frame parent_frame = parent != nullptr ? parent->WorldFrame() : Frame{{0, 0}, {1, 1}};
  const Rect parent_rect = parent != nullptr ? parent->rect() : ScreenRect();
  const Vector2 anchor_low{parent_rect.x + anchor_min_.x * parent_rect.width,
                           parent_rect.y + anchor_min_.y * parent_rect.height};
  const Vector2 anchor_high{parent_rect.x + anchor_max_.x * parent_rect.width,
                            parent_rect.y + anchor_max_.y * parent_rect.height};
  // The anchored position is the pivot's offset from the anchors' reference point.
  const Vector2 pivot_local =
      anchor_low + Vector2::Scale(anchor_high - anchor_low, pivot_) + anchored_position_;
  const Vector3 scale = localScale();
  // Only the ancestors' scale moves the pivot. The element's own scale enters the returned frame,
  // where it affects its own extent and its children.
  return {parent_frame.origin + Vector2::Scale(pivot_local, parent_frame.scale),
          Vector2::Scale(parent_frame.scale, {scale.x, scale.y})};
}

Rect RectTransform::WorldRect() const {
  const Frame frame = WorldFrame();
  const Rect local = rect();
  const Vector2 low = frame.origin + Vector2::Scale({local.x, local.y}, frame.scale);
  const Vector2 size = Vector2::Scale(local.size(), frame.scale);
  Rect world{low.x, low.y, size.x, size.y};
  // A negative scale mirrors the rectangle. Moving the corner and flipping the sign keeps the same
  // area with a positive size, which Rect::Contains needs.
  if (world.width < 0) {
    world.x += world.width;
    world.width = -world.width;
  }
  if (world.height < 0) {
    world.y += world.height;
    world.height = -world.height;
  }
  return world;
}

Vector2 RectTransform::WorldPivot() const {
  return WorldFrame().origin;
}
Vector2 RectTransform::WorldScale() const {
  return WorldFrame().scale;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  const Frame frame = WorldFrame();
  // An axis scaled to zero cannot be inverted, so it maps to 0 instead of infinity or NaN.
  auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  const Vector2 d = screen - frame.origin;
  return {safe(d.x, frame.scale.x), safe(d.y, frame.scale.y)};
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
  const Frame frame = WorldFrame();
  return frame.origin + Vector2::Scale(local, frame.scale);
}

}  // namespace platform

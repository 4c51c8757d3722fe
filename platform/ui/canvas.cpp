/*
 * Decides which canvas heads a UI branch, how many pixels a canvas unit takes, and where a
 * world-space canvas lands on the screen. Each answer is worked out anew from the hierarchy, the
 * transform and the viewing camera, so a change there needs no refresh here. RectTransform reaches
 * world canvases through a hook that SetRenderMode gives it.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// How RectTransform finds the screen map of a root that a world canvas carries.
std::optional<Affine2D> PlacementOfRoot(const RectTransform& root) {
  for (const Canvas* canvas : root.gameObject().GetComponents<Canvas>()) {
    if (!canvas->isActiveAndEnabled()) continue;
    if (std::optional<Affine2D> placement = canvas->WorldPlacement()) return placement;
  }
  return std::nullopt;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
  render_mode_ = mode;
  // The hook stays in place when a canvas goes back to screen space; WorldPlacement then answers
  // nullopt and the canvas is passed over.
  if (mode == RenderMode::WorldSpace) RectTransform::SetRootPlacement(&PlacementOfRoot);
}

Camera* Canvas::worldCamera() const {
  return world_camera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
  world_camera_ = camera;
}

Camera* Canvas::viewingCamera() const {
  if (Camera* own = world_camera_.Get()) {
    if (own->isActiveAndEnabled()) return own;
  }
  return Camera::main();
}

std::optional<Affine2D> Canvas::WorldPlacement() const {
  if (render_mode_ != RenderMode::WorldSpace) return std::nullopt;
  const Camera* camera = viewingCamera();
  // All zeros sends every point to (0, 0); nullopt would mean a screen-space canvas instead.
  if (camera == nullptr) return Affine2D{0, 0, 0, 0, 0, 0};
  const Transform& plane = transform();
  const Vector3 origin = plane.TransformPoint({0, 0, 0});
  // Differences of transformed points keep rotation and scale but drop position: at an overall
  // scale of 0.01 each axis vector is 0.01 world units long.
  return camera->WorldPlaneToScreen(origin, plane.TransformPoint({1, 0, 0}) - origin,
                                    plane.TransformPoint({0, 1, 0}) - origin);
}

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
  if (reference_.x <= 0 || reference_.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  const float log_width = std::log2(screenWidth / reference_.x);
  const float log_height = std::log2(screenHeight / reference_.y);
  // Blending logarithms lets opposite changes cancel: twice the reference width and half its
  // height give 1 and -1, so match 0.5 yields 0 and a factor of 1.
  const float weighted = log_width + (log_height - log_width) * match_;
  return std::exp2(weighted);
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* object = gameObject().parent(); object != nullptr; object = object->parent()) {
    // A plain object ends the walk, so canvases above it do not count; below it, the outermost
    // enabled canvas wins.
    if (dynamic_cast<RectTransform*>(&object->transform()) == nullptr) break;
    for (Canvas* outer : object->GetComponents<Canvas>()) {
      if (outer->enabled()) root = outer;
    }
  }
  return root;
}

bool Canvas::isRootCanvas() const {
  return const_cast<Canvas*>(this)->rootCanvas() == this;
}

float Canvas::scaleFactor() const {
  Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (root->renderMode() == RenderMode::WorldSpace) return 1;
  const CanvasScaler* scaler = root->gameObject().GetComponent<CanvasScaler>();
  const Engine* engine = Engine::TryCurrent();
  if (scaler == nullptr || !scaler->enabled() || engine == nullptr) return 1;
  return scaler->ScaleFor(static_cast<float>(engine->screen().widthPixels),
                          static_cast<float>(engine->screen().heightPixels));
}

void Canvas::ForceUpdateCanvases() {
  UiSystem::Get().LayoutNow();
}

void Canvas::OnEnable() {
  UiSystem::Get().RegisterCanvas(this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Find()) ui->UnregisterCanvas(this);
}

}  // namespace platform

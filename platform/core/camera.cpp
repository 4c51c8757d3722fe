/*
 * Keeps a process-wide list of enabled cameras and converts between world and screen coordinates.
 * Each conversion first takes a View from CurrentView, which gathers the transform's axes, the
 * screen size and the scale, so one call works with one consistent set of numbers. The list holds
 * plain pointers: OnEnable adds a camera, and both OnDisable and the destructor remove it.
 */
#include "platform/core/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Enabled cameras, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : EnabledCameras()) {
    if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag(kMainCameraTag)) {
      return camera;
    }
  }
  return nullptr;
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  // The check keeps a camera from being listed twice. One that is disabled and enabled again goes
  // to the end, behind the others, which can change what main() returns.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
  std::erase(EnabledCameras(), this);
}

Camera::~Camera() {
  std::erase(EnabledCameras(), this);
}

void Camera::SetOrthographicSize(float size) {
  if (!std::isfinite(size) || size <= 0) {
    Log::Errorf("Camera '{}' keeps its orthographic size {}: {} is not a positive size",
                gameObject().name(), orthographic_size_, size);
    return;
  }
  orthographic_size_ = size;
}

Camera::View Camera::CurrentView() const {
  if (const Engine* engine = Engine::TryCurrent()) {
    const Screen& screen = engine->screen();
    if (screen.widthPixels > 0 && screen.heightPixels > 0) {
      // Written from a const method, hence mutable; without an engine or a screen area the
      // previous size stays in use.
      last_width_ = static_cast<float>(screen.widthPixels);
      last_height_ = static_cast<float>(screen.heightPixels);
    }
  }
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  View view;
  view.position = t.position();
  view.right = rotation * Vector3::Right();
  view.up = rotation * Vector3::Up();
  view.forward = rotation * Vector3::Forward();
  view.width = last_width_;
  view.height = last_height_;
  // A 1920 pixel high screen at size 5 shows 10 units, so one unit is 192 pixels.
  view.pixelsPerUnit = last_height_ / (2 * orthographic_size_);
  return view;
}

int Camera::pixelWidth() const {
  return static_cast<int>(CurrentView().width);
}

int Camera::pixelHeight() const {
  return static_cast<int>(CurrentView().height);
}

float Camera::aspect() const {
  const View view = CurrentView();
  return view.width / view.height;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const View view = CurrentView();
  const Vector3 d = world - view.position;
  // On a 1080 x 1920 screen at size 5, a point one unit right of the camera lands at x = 540 + 192
  // = 732, y = 960.
  return {view.width / 2 + Vector3::Dot(d, view.right) * view.pixelsPerUnit,
          view.height / 2 + Vector3::Dot(d, view.up) * view.pixelsPerUnit,
          Vector3::Dot(d, view.forward)};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const View view = CurrentView();
  return view.position + view.right * ((screen.x - view.width / 2) / view.pixelsPerUnit) +
         view.up * ((screen.y - view.height / 2) / view.pixelsPerUnit) + view.forward * screen.z;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const View view = CurrentView();
  return Ray(ScreenToWorldPoint({screen.x, screen.y, near_}), view.forward);
}

Affine2D Camera::WorldPlaneToScreen(Vector3 origin, Vector3 xAxis, Vector3 yAxis) const {
  const View view = CurrentView();
  const float ppu = view.pixelsPerUnit;
  const Vector3 d = origin - view.position;
  // The first two pairs are where the plane's axes point on the screen. The axes need not have
  // unit length: a longer one enlarges the picture. Depth along the view is dropped.
  return {Vector3::Dot(xAxis, view.right) * ppu,
          Vector3::Dot(xAxis, view.up) * ppu,
          Vector3::Dot(yAxis, view.right) * ppu,
          Vector3::Dot(yAxis, view.up) * ppu,
          view.width / 2 + Vector3::Dot(d, view.right) * ppu,
          view.height / 2 + Vector3::Dot(d, view.up) * ppu};
}

}  // namespace platform

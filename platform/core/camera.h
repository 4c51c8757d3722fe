#pragma once

#include <string_view>

#include "platform/core/affine.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// An orthographic camera: it sees the box orthographicSize world units above and below its
// centre (the sides follow the screen's aspect) between its near and far planes, looking along
// its transform's forward axis with its up axis as the screen's up. Rotation (90, 0, 0) looks
// straight down on the X-Z plane with +X to the right and +Z up the screen; a roll about the view
// axis is the rotation's z angle ((90, 0, 180) turns the picture upside down).
//
// Screen points are pixels from the lower-left corner, y up, as the UI's; a screen point's z is
// the depth in world units in front of the camera. While the screen has no area (a minimised
// window) or the size is unusable, the camera keeps the last mapping it could make, so no
// division by zero reaches a transform.
class Camera final : public Component {
 public:
  // The tag that makes an enabled camera the main one.
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged kMainCameraTag, in the order they were
  // enabled; null when there is none.
  static Camera* main();

  float orthographicSize() const { return orthographic_size_; }
  // Half the visible height in world units; a value that is not finite and positive is refused
  // with a logged error.
  void SetOrthographicSize(float size);
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float value) { near_ = value; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float value) { far_ = value; }
  // The frame's clear colour while this is the main camera.
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }

  // The screen it draws on, in pixels (the last one with an area).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  // screen.z is the depth in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane along the view axis.
  Ray ScreenPointToRay(Vector2 screen) const;
  // The screen map of a plane in the world: its local point (x, y) lies at origin + x xAxis +
  // y yAxis. Orthographic projection keeps it affine.
  Affine2D WorldPlaneToScreen(Vector3 origin, Vector3 xAxis, Vector3 yAxis) const;

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

 private:
  struct View {
    Vector3 position, right, up, forward;
    float width = 0, height = 0;
    float pixelsPerUnit = 1;
  };
  View CurrentView() const;

  float orthographic_size_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  Color background_ = Color::FromBytes(49, 77, 121);
  // The last screen with an area.
  mutable float last_width_ = 1080;
  mutable float last_height_ = 1920;
};

}  // namespace platform

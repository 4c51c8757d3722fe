#pragma once

#include <optional>

#include "platform/core/affine.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

class Camera;

// A surface the UI draws, on a root UI object (or nested in another canvas). A nested canvas
// draws with its parent unless it overrides the sorting.
//
// A root canvas in ScreenSpaceOverlay mode (the default) covers the screen, in canvas units of
// its CanvasScaler. A root canvas in WorldSpace mode lies in the 3-D world: its object's
// transform places its local plane (x right, y up, canvas units scaled by the transform's scale
// into world units) and its camera (worldCamera, else the main camera) maps that plane to the
// screen; its rectangle is its size delta around its pivot, and its art is rasterised at the
// pixels per unit it shows. Without a camera it shows nothing and takes no pointers.
//
// World canvases draw below the screen-space ones: by sortingOrder, then the farther from the
// camera first, then in creation order; screen-space canvases by sortingOrder, then creation.
class Canvas final : public UiBehaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

  RenderMode renderMode() const { return render_mode_; }
  void SetRenderMode(RenderMode mode);
  // The camera a world canvas is seen through (none: the main camera). Screen-space canvases
  // keep it without using it.
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  // The camera that shows this world canvas now, or null.
  Camera* viewingCamera() const;
  // For a world canvas: its local plane (origin at its pivot, canvas units) to screen pixels; a
  // collapsed map when no camera shows it. Nullopt for a screen-space canvas.
  std::optional<Affine2D> WorldPlacement() const;

  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool overrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool value) { override_sorting_ = value; }

  // Canvas units to pixels for layout: the CanvasScaler's factor of a screen-space root canvas,
  // else 1.
  float scaleFactor() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas();

  // Lays out every canvas now (layout otherwise runs before hit testing and drawing).
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;
  void CollectUiParts(UiParts& parts) override { parts.canvas = this; }

 private:
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> world_camera_;
};

// Scales a root canvas with the screen: the factor is
// 2 ^ lerp(log2(screen width / reference width), log2(screen height / reference height), match),
// so a layout made for the reference resolution fits other screens.
class CanvasScaler final : public UiBehaviour {
 public:
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 value) { reference_ = value; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float value) { match_ = Mathf::Clamp01(value); }

  float ScaleFor(float screenWidth, float screenHeight) const;

 private:
  Vector2 reference_{1080, 1920};
  float match_ = 0.5f;
};

}  // namespace platform

#pragma once

#include "platform/core/math.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

// A surface the UI draws, on a root UI object (or nested in another canvas). Canvases draw in
// sortingOrder, then in creation order; a nested canvas draws with its parent unless it
// overrides the sorting. A root canvas covers the screen.
class Canvas final : public UiBehaviour {
 public:
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool overrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool value) { override_sorting_ = value; }

  // Pixels per canvas unit: the CanvasScaler's factor of the root canvas, else 1.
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

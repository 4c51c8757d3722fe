#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {

// A canvas that a platform service draws above the whole game: every scene, popup and the
// navigator's fade (the test ad network's ads and consent form, a test store's sheet). It is a
// root canvas kept across scene loads, laid out for the 1080 x 1920 portrait reference kept
// whole on any window, made on first use and again when something destroyed it. Its owner
// calls Refit once a frame: component updates do not run while the app is covered, so nothing
// on the canvas may rely on them.
class ServiceOverlay {
 public:
  // Above the navigator's fade (30000) and everything under it.
  static constexpr int kSortingOrder = 32000;
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  explicit ServiceOverlay(std::string name, int sortingOrder = kSortingOrder);

  // The canvas, made when missing.
  GameObject& Canvas();
  bool Exists() const { return canvas_.IsAlive(); }
  // Keeps the portrait fit for the current screen.
  void Refit();
  // Screen pixels per canvas unit, as the canvas is fitted to the current screen.
  float ScaleFactor() const;

 private:
  std::string name_;
  int sorting_order_;
  Handle<GameObject> canvas_;
};

}  // namespace platform

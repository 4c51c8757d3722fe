#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/service_overlay.h"

namespace platform {

// What the test store draws on its overlay above the whole game: the purchase panel with the
// product's title and price, Buy and Cancel. It covers the screen, so nothing behind it takes a
// tap; the back key taps Cancel. The views only draw and report taps; the store decides what
// they mean.
class TestStoreViews {
 public:
  static constexpr const char* kPanelName = "TestStorePanel";
  static constexpr const char* kBuyButton = "TestStoreBuy";
  static constexpr const char* kCancelButton = "TestStoreCancel";
  // Above the ad network's overlay: the panel opens while a banner shows (and a banner can load
  // while the panel is open), and the panel must stay whole and take every tap.
  static constexpr int kSortingOrder = ServiceOverlay::kSortingOrder + 1;

  TestStoreViews();

  // Keeps the overlay fitted to the screen; once a frame.
  void Refit() { overlay_.Refit(); }

  void ShowPanel(const std::string& title, const std::string& price, std::function<void()> onBuy,
                 std::function<void()> onCancel);
  void HidePanel();
  bool panelShown() const { return panel_.IsAlive(); }

 private:
  ServiceOverlay overlay_;
  Handle<GameObject> panel_;
};

}  // namespace platform

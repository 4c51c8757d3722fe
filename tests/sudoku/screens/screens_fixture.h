#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/scene_ids.h"
#include "app/ui_services/tq_toast.h"
#include "platform/core/game_object.h"
#include "tests/support/harness.h"

namespace hub {

class CL_GridItem;
class CL_GridMain;

namespace screentest {

struct ShownToast {
  std::string text;
  TOAST_COLOR color;
  bool operator==(const ShownToast&) const = default;
};

// The persistent frame with the UI services, a stand-in hub ("MainMenu") that holds the
// statistics owner and the trophy book as the hub does, and the statistics and calendar tab
// scenes as registered for the app; the local clock reads 2026-03-18 12:00.
class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames until the navigator is idle.
  void Settle();
  void OpenTab(TabScene tab);
  bool TabOpen() const;
  std::string ActiveScene() const;

  // A press and release at the middle of the element (or of the named active element).
  void Tap(platform::GameObject* element);
  void Tap(const std::string& name);

  // The calendar grid on screen (the tab scene's, when one is open).
  CL_GridMain& Grid();
  // The cell of the given day of the month on show.
  CL_GridItem& Day(int day);
  void TapDay(int day);
  std::vector<ShownToast> Toasts() const;

  // A picture of the screen, kept under $KV_SCREENS_SNAPSHOT_DIR when that is set; returns
  // the path.
  std::string Snapshot(const std::string& name);

  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};

 private:
  std::string snapshot_dir_;
};

}  // namespace screentest
}  // namespace hub

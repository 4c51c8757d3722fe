#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_services/tq_toast.h"
#include "platform/core/game_object.h"
#include "sudoku/levels/difficulty.h"
#include "tests/support/harness.h"

namespace platform {
class Text;
}

namespace hub::hubtest {

struct ShownToast {
  std::string text;
  TOAST_COLOR color;
  bool operator==(const ShownToast&) const = default;
};

// The app as it runs: the persistent frame with the UI services, every scene of the scene table
// as the app registers it (the hub, the game, the tab scenes, and the carrom and Ludo
// placeholders), the settings a first run writes, a phone-sized screen, and the local clock at
// 2026-03-18 12:00.
class HubTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A phone-sized screen and the persistent frame with the UI services.
  void Boot();
  // Quits this run and boots the next on the same data folder, as the next process would.
  void Restart();
  // The hub through the navigator, settled.
  void OpenHub();
  // Selects the difficulty and its counter and opens the game scene.
  void StartGame(Difficulty difficulty, int counter);
  // Frames until the navigator is idle.
  void Settle();
  std::string ActiveScene() const;
  std::string OpenTab() const;

  // A tap at the middle of the named active element, through the pointer dispatch.
  void Tap(const std::string& name);
  void Tap(platform::GameObject* element);
  void PressEscape();
  // The named element is active in the hierarchy.
  static bool Shown(const std::string& name);
  // The text of the named active label (a label or an element holding one).
  static std::string TextOf(const std::string& name);
  std::vector<ShownToast> Toasts() const;

  // A stored unfinished game of that difficulty and elapsed time, at the difficulty's counter.
  static void WriteSavedGame(Difficulty difficulty, float elapsedSeconds);

  // A picture of the screen under the build's snapshot folder; returns its path.
  std::string Snapshot(const std::string& name);

  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};
};

}  // namespace hub::hubtest

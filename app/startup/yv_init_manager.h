#pragma once

#include <string_view>

#include "platform/core/component.h"

namespace hub {

// Start-up of the first scene: the first-run defaults, the save-version mark, and the switch
// to the first real scene 2.0 s later.
class YV_InitManager : public platform::Component {
 public:
  static constexpr std::string_view FIRST_RUN_KEY = "SUDOKU_FIRST_RUN";
  static constexpr std::string_view APP_VERSION_KEY = "SUDOKU_APP_VERSION";
  static constexpr int CURRENT_SAVE_VERSION = 1;

  void Start() override { Initialize(); }
  void Initialize();
  void SetScene();

  // Stores the settings a first run starts with (without saving the store).
  static void WriteFirstRunSettings();

  // Whether this run has taken its first-run branch already (start-up runs it at most once per
  // run, also when the splash is reached again through the back history).
  static void ResetRunState();

 private:
  void HandleFirstRun();
  void HandleVersionMigration();
};

}  // namespace hub

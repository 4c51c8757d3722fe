#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace carrom {

class DataManager;

enum class GAME_STATE { PLAYING = 0, PAUSED = 1, HOME = 2 };

// The menu's switch between the menu scene and the match scene.
class UI_Manager : public platform::Component {
 public:
  platform::Handle<DataManager> dataManager;
  GAME_STATE game_state = GAME_STATE::HOME;

  // Opens the match scene with the loading popup up (the match takes it down when ready).
  void showGameScreen();
  // Back to the carrom menu; a room match's flag is cleared.
  void showHomeScreen();
};

}  // namespace carrom

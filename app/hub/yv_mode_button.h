#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/json/fields.h"
#include "sudoku/levels/difficulty.h"

namespace platform {
class Text;
}

namespace hub {

// What a mode button starts and what unlocks it: levelsToComplete levels of taskMode.
struct ModeButtonTask {
  bool isUnlocked = false;
  Difficulty thisMode = Difficulty::Easy;
  Difficulty taskMode = Difficulty::Easy;
  int levelsToComplete = 0;
  KV_FIELDS(isUnlocked, thisMode, taskMode, levelsToComplete)
};

// One difficulty of the mode chooser. Unlocking is not stored: it follows the task's level
// counter each time the button starts.
class YV_ModeButton : public platform::Component {
 public:
  static constexpr const char* kLockedToast = "LOCKED!!";
  static constexpr const char* kUnlockedText = "UNLOCKED";

  ModeButtonTask _task;
  platform::Handle<platform::Text> _textName;
  platform::Handle<platform::Text> _textDesc;
  platform::Handle<platform::GameObject> _line;
  platform::Handle<platform::GameObject> _lock;
  platform::Color _activeColor;
  platform::Color _lockedColor;
  bool hasLine = false;

  void Start() override { SetUI(); }

  // Hides the button when its mode has no level left; otherwise shows it locked, with what is
  // still to do, or unlocked.
  void SetUI();
  // Locked: the "LOCKED!!" toast and nothing else. Unlocked: a new game of the mode.
  void Click_Action();

  // "Complete {0} {1} levels to unlock" with the levels still to play and the task's mode.
  static std::string LockedText(const ModeButtonTask& task, int levelsDone);
};

// The mode chooser popup.
class YV_Popup_Modes : public platform::Component {
 public:
  std::vector<platform::Handle<YV_ModeButton>> _modeButtons;

  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
};

}  // namespace hub

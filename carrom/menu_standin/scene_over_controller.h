#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;

// The result panel the menu shows over a finished two-player, computer or level match: who
// won (a level's stars and reward), and Home. (Its rematch and next-level parts come with the
// full menu.)
class SceneOverController : public platform::Component {
 public:
  platform::Handle<platform::GameObject> playerWonPanel;
  platform::Handle<platform::Text> wonPanelTitle;
  platform::Handle<platform::Text> wonPanelName;
  platform::Handle<DataManager> dataManager;

  // By the last game's mode: LOCAL, CPU and CHALLENGE show the panel, other modes none; then
  // the loading popup goes.
  void setGameOver();
  // A level's result: cleared with its stars and reward, which it credits to the coins, or
  // failed.
  void showLevel();
  void hideGameOver();
  void Click_Home();
  void showHomeScreen();
  bool isShowing() const;

 private:
  void Show(const char* title, const std::string& line);
};

}  // namespace carrom

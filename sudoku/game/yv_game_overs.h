#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

class YV_StatsGroup;

// The win and loss panels. Each game shows at most one of them: the first end of a game sets
// the profile's game-over mark and every later end is ignored.
class YV_GameOvers : public InstanceOF<YV_GameOvers> {
 public:
  platform::Handle<platform::GameObject> Won;
  platform::Handle<platform::Text> _wonTitle;
  platform::Handle<platform::Text> _wonSubTitle;
  platform::Handle<platform::GameObject> _wonNext;
  platform::Handle<platform::GameObject> _wonHome;
  platform::Handle<YV_StatsGroup> _wonGroup;  // the game's statistics rows
  platform::Handle<platform::GameObject> Lost;
  platform::Handle<platform::Text> _lostTitle;
  platform::Handle<platform::Text> _lostSubTitle;
  platform::Handle<platform::GameObject> _lostRetry;

  void ShowWon();
  // Fills the win panel's statistics rows from the records as they are now.
  void RefreshWonRows();
  void ShowLost(const std::string& title, const std::string& subtitle);
  void Click_Next();
  void Click_Retry();
  void Click_Home();
  // Hides both panels.
  void Reset();
};

}  // namespace hub

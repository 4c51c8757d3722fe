#pragma once

#include "app/frame/singleton.h"

namespace hub {

// The guided first puzzle of Starter games.
//
// Stand-in: it only keeps the guide switched off; no welcome popup and no hand pointer are
// shown yet.
class YV_TutorialManager : public InstanceOF<YV_TutorialManager> {
 public:
  bool tutorialMode = false;

  // Run by the board at the end of each game's set-up.
  void StartCustom() { tutorialMode = false; }
};

}  // namespace hub

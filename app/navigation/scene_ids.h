/*
 * Numbers the core and tab scenes and pairs each id with a scene name, in records whose listed
 * fields let the scene table be read from JSON.
 */
#pragma once

#include <string>

#include "platform/json/record.h"

namespace hub {

enum class CoreScene {
  Splash = 0,
  MainMenu = 1,
  Game = 2,
  Splash_Ludo = 3,
  MainMenu_Ludo = 4,
  Game_Ludo = 5,
  Splash_Carrom = 6,
  Tutorial_Carrom = 7,
  MainMenu_Carrom = 8,
  SkillShot_Carrom = 9,
  Game_Carrom = 10,
};

// OpenTab takes None as a request to close the tab.
enum class TabScene { None = 0, Settings = 1, Stats = 2, ExpertInfo = 3, Calendar = 4 };

struct CoreSceneEntry {
  CoreScene scene = CoreScene::Splash;
  std::string sceneName;
  KV_FIELDS(scene, sceneName)
};

struct TabSceneEntry {
  TabScene scene = TabScene::None;
  std::string sceneName;
  KV_FIELDS(scene, sceneName)
};

}  // namespace hub

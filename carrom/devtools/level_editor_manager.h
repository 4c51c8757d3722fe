#pragma once

#include <functional>
#include <string>
#include <vector>

#include "carrom/levels/level_list.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

class LevelCardBtn;
class LevelCardHolder;

// The developer's level editor: shows the packaged basic list page by page, lays a chosen level
// out on the board, lets pieces be added and dragged, and appends the layout as one level-list
// line to "MANUAL_OBS_FILE.txt" in the data folder. "LEVEL_CREATED" counts the levels made and
// stands for the progress on its pages.
class LevelEditorManager : public platform::Component {
 public:
  static constexpr const char* FILE_NAME_TO_SAVE = "MANUAL_OBS_FILE.txt";
  static constexpr const char* LEVEL_CREATED = "LEVEL_CREATED";
  static constexpr int kCardsPerPage = 12;
  static constexpr int TYPE_BLACK_COIN = 0;
  static constexpr int TYPE_WHITE_COIN = 1;
  static constexpr int TYPE_QUEEN_COIN = 2;
  static constexpr int TYPE_OBSTACLE_SP1 = 3;
  static constexpr int TYPE_OBSTACLE_SP2 = 4;
  static constexpr int TYPE_OBSTACLE_SP3 = 5;
  static constexpr int TYPE_OBSTACLE_SQ1 = 6;
  static constexpr int TYPE_OBSTACLE_SQ2 = 7;
  static constexpr int TYPE_OBSTACLE_SQ3 = 8;

  // The editor's own copy of the basic list's layouts, read afresh at every entry.
  static LevelLayouts& Lists();

  // The pieces' templates: each makes a piece at the template's own place.
  using PieceMaker = std::function<platform::GameObject*()>;
  PieceMaker coinWhite_prefab, coinBlack_prefab, coinQueen_prefab;
  PieceMaker osp1_prefab, osp2_prefab, osp3_prefab, osq1_prefab, osq2_prefab, osq3_prefab;
  platform::Handle<LevelCardHolder> levelCardHolder;
  platform::Handle<platform::Text> currentSetOnTxt;
  platform::Handle<platform::Text> currentSetSelectedTxt;
  // Not read.
  platform::Handle<platform::GameObject> backBtn, nextBtn, prevBtn, whichTargetView;
  platform::Vector3 nullVector{-1, -1, -1};

  std::vector<platform::Handle<platform::GameObject>> coinSpawnList;
  std::vector<platform::Handle<platform::GameObject>> obstacleSpawnList;
  std::vector<std::string> challengeRowData;
  std::vector<std::string> mainQuadList;  // only emptied
  std::vector<std::string> obstacleList;  // only emptied
  int selectedLevel = 0;
  int currentSetSelected = 0;

  void Start() override;

  void previousLevelAction();
  void nextLevelAction();
  void showLevelLayout(LevelCardBtn& card);
  void spawnCoinBlack();
  void spawnCoinWhite();
  void spawnCoinQueen();
  void spawnOSP1();
  void spawnOSP2();
  void spawnOSP3();
  void spawnOSQ1();
  void spawnOSQ2();
  void spawnOSQ3();
  void clearLayout();
  void saveLevelToFile();
  void skipLevel();

  void checkCreateFile();
  std::string getPath() const;
  void setLevelsUICall();
  void showCurrentLevelUI();
  void showCurrentLevelUIDelay();
  void setCoinsForChallege();
  void clearSpawnLists();
  void Save();

  static int getCurrentLevelOn();
  static int getCurrentLevelOnUI();
  static void setCurrentLevelOn(int value);
  static void incrementCurrentLevelOn();

 private:
  void Spawn(const PieceMaker& maker, const char* name, bool coin);
  void Place(const PieceMaker& maker, const char* name, const LevelLayouts::PerLevel& lists,
             bool coin);
  void DrawPage(int cards);
};

}  // namespace carrom

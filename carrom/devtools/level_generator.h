#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

enum class OBSTACLE_TYPE { NONE = 0, SMALL = 1, MEDIUM = 2, LARGE = 3 };

// The developer's level generator: random coin places in one quadrant of the board, mirrored
// into the others, written as level-list lines to "NewTavikLEvels.txt" in the data folder. Its
// scene's start writes the 996 levels of the start-up batch; the buttons write the other
// batches. Quadrants: 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left (x across, y along
// the board).
class LevelGenerator : public platform::Component {
 public:
  static constexpr const char* FILE_NAME_TO_SAVE = "NewTavikLEvels.txt";
  static constexpr int TYPE_BLACK_COIN = 0;
  static constexpr int TYPE_WHITE_COIN = 1;
  static constexpr float kWrittenHeight = 3.6f;
  static constexpr float NOT_CENTER_POINT = 0.8f;
  static constexpr platform::Vector2 Q1_Min_Vector2{-2.75f, 2.07f};
  static constexpr platform::Vector2 Q2_Min_Vector2{1.911f, 2.07f};
  static constexpr platform::Vector2 Q3_Min_Vector2{1.911f, -2.58f};
  static constexpr platform::Vector2 Q4_Min_Vector2{-2.75f, -2.58f};
  // Not read.
  static constexpr platform::Vector2 TopMost_Vector2{-0.4f, 2.37f};
  static constexpr platform::Vector2 LeftMost_Vector2{-3.09f, 0.27f};
  static constexpr platform::Vector2 RightMost_Vector2{2.25f, 0.27f};
  static constexpr platform::Vector2 BottomMost_Vector2{0.4f, -2.9f};
  float max_X = 11.16f, min_X = -11.16f, max_Y = 9.05f, min_Y = -13.53f;
  bool isRangeProvided = false;
  float center_X = 0, center_Y = 0;

  int Quad_ToDraw = 1;
  int Coin_Count = 1;
  bool Quad_ReflectAll = false;
  bool Quad_ReflectDiagnal = false;
  bool Quad_ReflectVertical = false;
  bool Quad_RelfectHorizontal = false;
  bool Queen_To_Be_Added = false;  // written, never read
  std::vector<platform::Vector2> mainQuadList;
  std::vector<platform::Vector2> reflective_1_QuadList;
  std::vector<platform::Vector2> reflective_2_QuadList;
  std::vector<platform::Vector2> reflective_3_QuadList;
  std::vector<platform::Vector2> reflective_4_QuadList;
  std::vector<platform::Vector2> obstacleList;
  std::vector<platform::Handle<platform::GameObject>> layoutList;
  std::vector<std::string> challengeRowData;

  // The preview coins' makers (showSelectedLayout); the queen's is not read.
  using PieceMaker = std::function<platform::GameObject*()>;
  PieceMaker blackInstance;
  PieceMaker whiteInstance;
  PieceMaker queenInstance;

  // The draws; the scene seeds it from the engine's source, tests with their own.
  platform::Random random;

  void Start() override;

  void generateTavikLevels();
  void generateObstacleLevels();
  void generate1000LevelsAuto();
  void generate1000LevelsAuto_v2();
  void generate300LevelsAuto();
  void showSelectedLayout();

  void clearLayout();
  void generatePositions();
  void generateObstacles(OBSTACLE_TYPE type);
  void saveToMainList(OBSTACLE_TYPE type);
  // Appends the lines gathered so far and empties them, so a later batch writes only its own.
  void Save();
  std::string getPath() const;

  void copyReflectAll();
  void copyReflectDiagnol();
  void copyReflectVertical();
  void copyReflectHorizontal();
  void copy_1to2();
  void copy_1to3();
  void copy_1to4();
  void copy_2to1();
  void copy_2to3();
  void copy_2to4();
  void copy_3to1();
  void copy_3to2();
  void copy_3to4();
  void copy_4to1();
  void copy_4to2();
  void copy_4to3();

  // The lines written by the last Save, shown on the scene's status line.
  int lastSavedLines = 0;
  platform::Handle<platform::Text> statusText;

 private:
  platform::Vector2 DrawIn(int quadrant, float r);
  void Copy(int from, int to);
  std::vector<platform::Vector2>& MirrorList(int quadrant);
  // One level from the current flags: positions, mirror and its line.
  void GenerateLevel(OBSTACLE_TYPE type = OBSTACLE_TYPE::NONE);
  void SetMirror(bool all, bool diagonal, bool vertical, bool horizontal);
  // The opening rows of the start-up and obstacle batches.
  void EarlyRunLevel(int run);
  // The 195-level block of the v2 and 300-level batches.
  void MixedLevel();
};

}  // namespace carrom

/*
 * Builds carrom levels as text lines. Each level empties the place lists, draws coin places in one
 * quadrant, copies them with flipped signs into one or three others, may draw obstacles, and joins
 * everything into one comma-separated line kept in challengeRowData. The batch methods set the
 * quadrant, coin count and mirror flags before each level, because the steps read these shared
 * fields, and end with Save, which appends the gathered lines to the file. Level draws share one
 * random source, so changing their order changes the levels a given seed yields.
 */
#include "carrom/devtools/level_generator.h"

#include "carrom/common/board_geometry.h"
#include "carrom/devtools/developer_file.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace carrom {

void LevelGenerator::Start() {
  // Seeding comes before the batch below, which draws from this source straight away.
  random = platform::Random(
      static_cast<std::uint64_t>(platform::Engine::Current().random().Range(0, 1 << 30)));
  EnsureDeveloperFile(getPath());
  generateTavikLevels();
}

std::string LevelGenerator::getPath() const {
  return DeveloperFilePath(FILE_NAME_TO_SAVE);
}

// Drops the last level's places and destroys its preview pieces. The lines in challengeRowData
// stay, since they wait for Save.
void LevelGenerator::clearLayout() {
  mainQuadList.clear();
  reflective_1_QuadList.clear();
  reflective_2_QuadList.clear();
  reflective_3_QuadList.clear();
  reflective_4_QuadList.clear();
  obstacleList.clear();
  for (const platform::Handle<platform::GameObject>& piece : layoutList)
    platform::Destroy(piece);
  layoutList.clear();
}

// Draws a place between the quadrant's outer corner and r, the inner limit for both coordinates.
// As r is zero or more, a place may cross the centre line a little: with r = 0.5, quadrant 1 takes
// x from -2.75 to 0.5 and y from 0.5 to 2.07.
platform::Vector2 LevelGenerator::DrawIn(int quadrant, float r) {
  switch (quadrant) {
    case 1:
      return {random.Range(Q1_Min_Vector2.x, r), random.Range(r, Q1_Min_Vector2.y)};
    case 2:
      return {random.Range(r, Q2_Min_Vector2.x), random.Range(r, Q2_Min_Vector2.y)};
    case 3:
      return {random.Range(r, Q3_Min_Vector2.x), random.Range(Q3_Min_Vector2.y, r)};
    default:
      return {random.Range(Q4_Min_Vector2.x, r), random.Range(Q4_Min_Vector2.y, r)};
  }
}

void LevelGenerator::generatePositions() {
  for (int i = 0; i < Coin_Count; ++i) {
    // Each coin gets its own inner limit. It is drawn before the quadrant check, so an
    // out-of-range quadrant still uses up draws but adds no place.
    const float r = random.Range(0.0f, NOT_CENTER_POINT);
    if (Quad_ToDraw < 1 || Quad_ToDraw > 4) continue;
    mainQuadList.push_back(DrawIn(Quad_ToDraw, r));
  }
}

void LevelGenerator::generateObstacles(OBSTACLE_TYPE type) {
  if (type == OBSTACLE_TYPE::NONE) return;
  const float r = random.Range(0.0f, NOT_CENTER_POINT);
  // The upper bound is exclusive, so this gives 1 to 4. The obstacles choose their own quadrant,
  // whatever the coins use, and share one inner limit.
  const int quadrant = random.Range(1, 5);
  // Fewer pieces as they grow: three small, two medium or one large.
  const int count = type == OBSTACLE_TYPE::SMALL ? 3 : type == OBSTACLE_TYPE::MEDIUM ? 2 : 1;
  for (int i = 0; i < count; ++i)
    obstacleList.push_back(DrawIn(quadrant, r));
}

std::vector<platform::Vector2>& LevelGenerator::MirrorList(int quadrant) {
  switch (quadrant) {
    case 1:
      return reflective_1_QuadList;
    case 2:
      return reflective_2_QuadList;
    case 3:
      return reflective_3_QuadList;
    default:
      return reflective_4_QuadList;
  }
}

// Appends to the target list without emptying it, so clearLayout has to run between levels. A
// place (-2, 1.5) in quadrant 1 becomes (2, 1.5) in 2, (2, -1.5) in 3 and (-2, -1.5) in 4.
void LevelGenerator::Copy(int from, int to) {
  // Opposite quadrants (1-3, 2-4) mirror both coordinates; 1-4 and 2-3 lie above each other
  // (the second coordinate mirrors); 1-2 and 3-4 side by side (the first mirrors).
  const bool opposite = (from + to) % 2 == 0;
  // Among adjacent pairs only 1-4 and 2-3 add up to 5; 1-2 gives 3 and 3-4 gives 7.
  const bool stacked = from + to == 5;
  const float sx = opposite || !stacked ? -1.0f : 1.0f;
  const float sy = opposite || stacked ? -1.0f : 1.0f;
  std::vector<platform::Vector2>& target = MirrorList(to);
  for (const platform::Vector2& place : mainQuadList)
    target.push_back({place.x * sx, place.y * sy});
}

void LevelGenerator::copy_1to2() {
  Copy(1, 2);
}
void LevelGenerator::copy_1to3() {
  Copy(1, 3);
}
void LevelGenerator::copy_1to4() {
  Copy(1, 4);
}
void LevelGenerator::copy_2to1() {
  Copy(2, 1);
}
void LevelGenerator::copy_2to3() {
  Copy(2, 3);
}
void LevelGenerator::copy_2to4() {
  Copy(2, 4);
}
void LevelGenerator::copy_3to1() {
  Copy(3, 1);
}
void LevelGenerator::copy_3to2() {
  Copy(3, 2);
}
void LevelGenerator::copy_3to4() {
  Copy(3, 4);
}
void LevelGenerator::copy_4to1() {
  Copy(4, 1);
}
void LevelGenerator::copy_4to2() {
  Copy(4, 2);
}
void LevelGenerator::copy_4to3() {
  Copy(4, 3);
}

void LevelGenerator::copyReflectAll() {
  for (int to = 1; to <= 4; ++to) {
    if (to != Quad_ToDraw) Copy(Quad_ToDraw, to);
  }
}

void LevelGenerator::copyReflectDiagnol() {
  // Steps two quadrants round the board, wrapping after 4: 1 to 3, 2 to 4, 3 to 1 and 4 to 2.
  if (Quad_ToDraw >= 1 && Quad_ToDraw <= 4) Copy(Quad_ToDraw, (Quad_ToDraw + 1) % 4 + 1);
}

void LevelGenerator::copyReflectVertical() {
  // Subtracting from 5 swaps 1 with 4 and 2 with 3.
  if (Quad_ToDraw >= 1 && Quad_ToDraw <= 4) Copy(Quad_ToDraw, 5 - Quad_ToDraw);
}

void LevelGenerator::copyReflectHorizontal() {
  // Indexed by quadrant number, so entry 0 is only padding.
  static constexpr int kBeside[] = {0, 2, 1, 4, 3};
  if (Quad_ToDraw >= 1 && Quad_ToDraw <= 4) Copy(Quad_ToDraw, kBeside[Quad_ToDraw]);
}

void LevelGenerator::saveToMainList(OBSTACLE_TYPE type) {
  std::string line;
  auto add = [&line](const std::string& entry) {
    if (!line.empty()) line += ',';
    line += entry;
  };
  // Colours restart with white in each list, so a mirrored coin has the same colour as the one it
  // was copied from.
  for (const std::vector<platform::Vector2>* list :
       {&mainQuadList, &reflective_1_QuadList, &reflective_2_QuadList, &reflective_3_QuadList,
        &reflective_4_QuadList}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const platform::Vector2 place = (*list)[i];
      // The board's second coordinate goes into z; y carries the fixed height.
      add(vector3ToString({place.x, kWrittenHeight, place.y},
                          i % 2 == 0 ? TYPE_WHITE_COIN : TYPE_BLACK_COIN));
    }
  }
  if (type != OBSTACLE_TYPE::NONE) {
    const int size = static_cast<int>(type) - 1;  // 0 small .. 2 large
    for (const platform::Vector2& place : obstacleList) {
      // Values 6 to 9 out of 0 to 9 pass, so four obstacles in ten are round on average. A medium
      // piece has size 1 and is written as type 4 if round, otherwise 7.
      const bool round = random.Range(0, 10) >= 6;
      add(vector3ToString({place.x, kWrittenHeight, place.y}, (round ? 3 : 6) + size));
    }
  }
  // A level without pieces adds no line, so the file gets no blank row from it.
  if (!line.empty()) challengeRowData.push_back(line);
}

void LevelGenerator::Save() {
  const bool written = AppendDeveloperLines(getPath(), challengeRowData);
  lastSavedLines = written ? static_cast<int>(challengeRowData.size()) : 0;
  // After a failed write the lines are kept, and the next Save tries them again together with its
  // own.
  if (written) challengeRowData.clear();
  if (platform::Text* status = statusText.Get()) {
    status->SetText(written
                        ? std::to_string(lastSavedLines) + " levels added to " + FILE_NAME_TO_SAVE
                        : std::string("Could not write ") + FILE_NAME_TO_SAVE);
  }
}

void LevelGenerator::SetMirror(bool all, bool diagonal, bool vertical, bool horizontal) {
  Quad_ReflectAll = all;
  Quad_ReflectDiagnal = diagonal;
  Quad_ReflectVertical = vertical;
  Quad_RelfectHorizontal = horizontal;
}

void LevelGenerator::GenerateLevel(OBSTACLE_TYPE type) {
  clearLayout();
  generatePositions();
  // The first set flag wins, in the order all, diagonal, vertical, horizontal. Callers can
  // therefore leave diagonal on and switch to full mirroring by setting the all flag alone.
  if (Quad_ReflectAll) {
    copyReflectAll();
  } else if (Quad_ReflectDiagnal) {
    copyReflectDiagnol();
  } else if (Quad_ReflectVertical) {
    copyReflectVertical();
  } else if (Quad_RelfectHorizontal) {
    copyReflectHorizontal();
  }
  generateObstacles(type);
  saveToMainList(type);
}

void LevelGenerator::EarlyRunLevel(int run) {
  Quad_ToDraw = random.Range(1, 4);
  // The all flag is passed through, so once a draw of 0 sets it, it holds for later levels until
  // another SetMirror call clears it. A draw of 1 likewise keeps the previous coin count.
  SetMirror(Quad_ReflectAll, true, false, false);
  const int d = random.Range(0, 3);
  if (d == 0) {
    Quad_ReflectAll = true;
    Coin_Count = run == 1 ? 1 : 2;
  } else if (d == 2) {
    Coin_Count = run == 1 ? 2 : random.Range(3, 5);
  }
}

void LevelGenerator::generateTavikLevels() {
  for (int i = 0; i < 7; ++i) {
    EarlyRunLevel(1);
    GenerateLevel();
  }
  for (int i = 0; i < 8; ++i) {
    EarlyRunLevel(2);
    GenerateLevel();
  }
  struct Outcome {
    bool reflectAll;
    int min, max;  // the count drawn from [min, max]
  };
  struct Run {
    int levels;
    std::vector<Outcome> outcomes;  // by d
  };
  const Outcome diag3{false, 4, 5}, diag4{false, 4, 7}, diag5{false, 6, 8};
  // Repeated outcomes act as weights: in the last run three of six entries mirror diagonally.
  // Those draw 6 to 8 coins and end with 12 to 16, while a full mirror of 3 coins ends with 12.
  const Run runs[] = {
      {11, {{true, 1, 2}, {true, 2, 2}, diag3, diag3}},
      {40, {{true, 1, 3}, {true, 2, 3}, diag4, diag4}},
      {930, {{true, 2, 2}, {true, 3, 3}, diag5, diag5, diag5, {true, 3, 3}}},
  };
  for (const Run& run : runs) {
    for (int i = 0; i < run.levels; ++i) {
      Quad_ToDraw = random.Range(1, 4);
      SetMirror(false, true, false, false);
      // The bound follows the table's length, so outcomes can be added to a run without changing
      // this draw.
      const int d = random.Range(0, static_cast<int>(run.outcomes.size()));
      const Outcome& outcome = run.outcomes[static_cast<std::size_t>(d)];
      Quad_ReflectAll = outcome.reflectAll;
      // The integer draw excludes its upper bound; adding 1 lets max itself come up.
      Coin_Count = random.Range(outcome.min, outcome.max + 1);
      GenerateLevel();
    }
  }
  Save();
}

void LevelGenerator::generateObstacleLevels() {
  // Gives the first level a known count, as EarlyRunLevel may leave the count alone.
  Coin_Count = 1;
  for (int i = 0; i < 7; ++i) {
    EarlyRunLevel(1);
    GenerateLevel(OBSTACLE_TYPE::SMALL);
  }
  for (int i = 0; i < 8; ++i) {
    EarlyRunLevel(2);
    GenerateLevel(OBSTACLE_TYPE::MEDIUM);
  }
  Save();
}

void LevelGenerator::generate1000LevelsAuto() {
  struct Block {
    int levels, quadrant, count;
    bool diagonal;
  };
  // The five blocks add up to 60 levels, each mirrored either diagonally or sideways.
  const Block blocks[] = {
      {10, 1, 1, false}, {20, 1, 2, false}, {10, 3, 2, false}, {10, 2, 2, false}, {10, 2, 2, true},
  };
  for (const Block& block : blocks) {
    for (int i = 0; i < block.levels; ++i) {
      Quad_ToDraw = block.quadrant;
      Coin_Count = block.count;
      SetMirror(false, block.diagonal, false, !block.diagonal);
      GenerateLevel();
    }
  }
  Save();
}

void LevelGenerator::MixedLevel() {
  Quad_ToDraw = random.Range(1, 4);
  SetMirror(false, true, false, false);
  // Of four equal chances, one gives 5 to 8 coins mirrored diagonally, one gives 2 or 3 mirrored
  // everywhere, and two give 3 or 4 mirrored diagonally.
  const int d = random.Range(0, 4);
  if (d == 0) {
    Coin_Count = random.Range(5, 9);
  } else if (d == 1) {
    Quad_ReflectAll = true;
    Coin_Count = random.Range(2, 4);
  } else {
    Coin_Count = random.Range(3, 5);
  }
  GenerateLevel();
}

void LevelGenerator::generate1000LevelsAuto_v2() {
  for (int i = 0; i < 5; ++i) {
    Quad_ToDraw = 1;
    Coin_Count = i < 2 ? 1 : 2;
    SetMirror(false, false, false, true);
    GenerateLevel();
  }
  for (int i = 0; i < 195; ++i)
    MixedLevel();
  Save();
}

void LevelGenerator::generate300LevelsAuto() {
  for (int i = 0; i < 300; ++i)
    MixedLevel();
  Save();
}

// Lays out the coins of the last generated level, which are still in the lists, with the same
// colour alternation as the written line. Obstacles are not shown.
void LevelGenerator::showSelectedLayout() {
  for (const std::vector<platform::Vector2>* list :
       {&mainQuadList, &reflective_1_QuadList, &reflective_2_QuadList, &reflective_3_QuadList,
        &reflective_4_QuadList}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const PieceMaker& maker = i % 2 == 1 ? blackInstance : whiteInstance;
      // Calling an empty std::function throws, so an unset maker just skips its coin.
      platform::GameObject* piece = maker ? maker() : nullptr;
      if (piece == nullptr) continue;
      const platform::Vector2 place = (*list)[i];
      piece->transform().SetPosition({place.x, board::kCoinRadius, place.y});
      // Recorded so that the next clearLayout can destroy the piece.
      layoutList.emplace_back(piece);
    }
  }
}

}  // namespace carrom

/*
 * Runs the level generator, the level editor and the physics tuning panel, and checks what they
 * leave behind in files, preferences and shared objects. Generated or hand-placed pieces become
 * rows of x:y:z:code entries, which are written to a developer file and read back through
 * ReadLevelList, the same reader in both cases. Both writers are also run against a folder
 * standing where their file should be, to show what they keep when a write fails. The tuning tests
 * follow edits from the sliders to the materials and bodies, and a pause through the frame rate
 * manager and back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame/frame_rate_manager.h"
#include "app/launch/app_main.h"
#include "carrom/common/physics_materials.h"
#include "carrom/devtools/developer_file.h"
#include "carrom/devtools/edit_mode_manager.h"
#include "carrom/devtools/level_editor_manager.h"
#include "carrom/devtools/level_generator.h"
#include "carrom/levels/level_list.h"
#include "carrom/menu/level_cards.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/temp_dir.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;
using platform::Vector2;

// A file that cannot be opened gives an empty list, just like an empty file, so a test that cares
// about existence checks that separately. The line break at the end of the file adds no empty last
// line.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(line);
  return lines;
}

std::string Text(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A separator at the very end yields no empty last part: "a\nb\n" split by line breaks gives two
// parts. An empty field in the middle is kept.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, by);)
    parts.push_back(part);
  return parts;
}

TEST(DeveloperFileTest, NumbersReadBackWholeWithAPointAndNoExponent) {
  const struct {
    float value;
    const char* text;
  } rows[] = {{3.6f, "3.6"},         {-2.5f, "-2.5"},         {0, "0"},
              {0.00001f, "0.00001"}, {-0.00005f, "-0.00005"}, {1.911f, "1.911"},
              {1e-7f, "0.0000001"},  {123456.5f, "123456.5"}};
  for (const auto& row : rows) {
    const std::string text = LevelNumberText(row.value);
    EXPECT_EQ(text, row.text);
    // Exact equality is meant here: the shortest text is only good enough if it parses back to the
    // very same float, even for 0.00001, which default stream formatting would print with an
    // exponent.
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), row.value) << text;
  }
  // The order is x, y, z and then the piece's code. The tests below rely on it when they take
  // field 3 as the code.
  EXPECT_EQ(vector3ToString({-1.25f, 3.6f, 0.5f}, 7), "-1.25:3.6:0.5:7");
}

class GeneratorTest : public CarromTest {
 public:
  // The seed is set before the first frame, in which the start-up batch runs, so that batch is
  // repeatable too. A test that never steps the harness works on the generator without that batch.
  LevelGenerator& Generator() {
    auto* generator = platform::CreateGameObject("TestGenerator")->AddComponent<LevelGenerator>();
    generator->random = platform::Random(1234);
    return *generator;
  }
  std::string Path() const { return DeveloperFilePath(LevelGenerator::FILE_NAME_TO_SAVE); }
};

TEST_F(GeneratorTest, MirrorsCopyIntoTheirQuadrants) {
  LevelGenerator& generator = Generator();
  // By the signs used here, quadrant 1 is left and up, 2 right and up, 3 right and down, 4 left
  // and down. This source therefore lies in quadrant 1, yet it is fed to copies from the other
  // quadrants as well: copy_3to4 mirrors left to right and turns (-1, 1.5) into (1, 1.5).
  const Vector2 source{-1, 1.5f};
  struct Row {
    void (LevelGenerator::*copy)();
    int to;
    Vector2 expected;
  };
  // Sources of any quadrant: the copies only flip signs by the pair of quadrants.
  const Row rows[] = {
      {&LevelGenerator::copy_1to2, 2, {1, 1.5f}},   {&LevelGenerator::copy_1to3, 3, {1, -1.5f}},
      {&LevelGenerator::copy_1to4, 4, {-1, -1.5f}}, {&LevelGenerator::copy_2to1, 1, {1, 1.5f}},
      {&LevelGenerator::copy_2to3, 3, {-1, -1.5f}}, {&LevelGenerator::copy_2to4, 4, {1, -1.5f}},
      {&LevelGenerator::copy_3to1, 1, {1, -1.5f}},  {&LevelGenerator::copy_3to2, 2, {-1, -1.5f}},
      {&LevelGenerator::copy_3to4, 4, {1, 1.5f}},   {&LevelGenerator::copy_4to1, 1, {-1, -1.5f}},
      {&LevelGenerator::copy_4to2, 2, {1, -1.5f}},  {&LevelGenerator::copy_4to3, 3, {1, 1.5f}},
  };
  for (const Row& row : rows) {
    // The quadrant lists outlive a copy, so without this the previous row's result would break the
    // emptiness checks.
    generator.clearLayout();
    generator.mainQuadList = {source};
    (generator.*row.copy)();
    // The null entry at index 0 lets the quadrant number index the array directly; the loop starts
    // at 1 and never reads it.
    const std::vector<Vector2>* lists[] = {
        nullptr, &generator.reflective_1_QuadList, &generator.reflective_2_QuadList,
        &generator.reflective_3_QuadList, &generator.reflective_4_QuadList};
    for (int q = 1; q <= 4; ++q) {
      const std::vector<Vector2>& list = *lists[q];
      if (q != row.to) {
        EXPECT_TRUE(list.empty()) << row.to << " " << q;
        continue;
      }
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].x, row.expected.x) << row.to;
      EXPECT_EQ(list[0].y, row.expected.y) << row.to;
    }
  }
  // The mirror steps pick their copies from the source quadrant.
  generator.clearLayout();
  // From quadrant 2 the diagonal leads to 4, the vertical mirror to 3 and the horizontal one to 1.
  // Each step fills a different list, so each size is 1 although nothing is cleared in between.
  generator.Quad_ToDraw = 2;
  generator.mainQuadList = {{1, 1}};
  generator.copyReflectDiagnol();
  EXPECT_EQ(generator.reflective_4_QuadList.size(), 1u);
  generator.copyReflectVertical();
  EXPECT_EQ(generator.reflective_3_QuadList.size(), 1u);
  generator.copyReflectHorizontal();
  EXPECT_EQ(generator.reflective_1_QuadList.size(), 1u);
}

TEST_F(GeneratorTest, AReflectAllLevelOfThreeHoldsTwelveCoinsSourceFirstAlternatingCodes) {
  LevelGenerator& generator = Generator();
  generator.clearLayout();
  generator.Quad_ToDraw = 2;
  // The count is per quadrant: three source coins and three copies of each make the twelve
  // entries.
  generator.Coin_Count = 3;
  generator.generatePositions();
  generator.copyReflectAll();
  generator.saveToMainList(OBSTACLE_TYPE::NONE);
  ASSERT_EQ(generator.challengeRowData.size(), 1u);
  const std::vector<std::string> entries = Split(generator.challengeRowData[0], ',');
  ASSERT_EQ(entries.size(), 12u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string> fields = Split(entries[i], ':');
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[1], "3.6");
    // i / 3 names the quadrant's list and i % 3 the place within it. The codes run 1, 0, 1 in each
    // list and start afresh, so entry 3 is 1 again, where alternating over the whole row would
    // give 0.
    EXPECT_EQ(fields[3], (i % 3) % 2 == 0 ? "1" : "0") << "even index in its own list: white";
    const float x = std::strtof(fields[0].c_str(), nullptr);
    const float z = std::strtof(fields[2].c_str(), nullptr);
    // Source (quadrant 2), then the copies of quadrants 1, 3 and 4.
    const int quadrant[] = {2, 1, 3, 4};
    const int q = quadrant[i / 3];
    EXPECT_EQ(x >= 0, q == 2 || q == 3) << entries[i];
    EXPECT_EQ(z >= 0, q == 1 || q == 2) << entries[i];
  }
  const LevelLayouts read = ReadLevelList(generator.challengeRowData[0]);
  ASSERT_EQ(read.Count(), 1);
  // Both colours are added up because this check is about losing no coin between writing and
  // reading.
  EXPECT_EQ(read.whiteCoins[0].size() + read.blackCoins[0].size(), 12u);
}

TEST_F(GeneratorTest, BatchesWriteTheirSizesOnceEachAndReadBackWhole) {
  LevelGenerator& generator = Generator();
  harness.Step();  // the start-up batch
  EXPECT_EQ(Lines(Path()).size(), 996u);
  // A successful write empties the pending rows. If they stayed, the next batch would write them a
  // second time and the running totals below would be too high.
  EXPECT_TRUE(generator.challengeRowData.empty());
  struct Batch {
    void (LevelGenerator::*run)();
    std::size_t levels;
  };
  const Batch batches[] = {{&LevelGenerator::generateObstacleLevels, 15},
                           {&LevelGenerator::generate1000LevelsAuto, 60},
                           {&LevelGenerator::generate1000LevelsAuto_v2, 200},
                           {&LevelGenerator::generate300LevelsAuto, 300}};
  // The file is appended to, so the expected count grows from 996 through 1011, 1071 and 1271 to
  // 1571.
  std::size_t total = 996;
  for (const Batch& batch : batches) {
    (generator.*batch.run)();
    total += batch.levels;
    EXPECT_EQ(Lines(Path()).size(), total) << "no earlier line written again";
  }
  const std::string text = Text(Path());
  EXPECT_EQ(text.back(), '\n');
  const LevelLayouts layouts = ReadLevelList(text);
  EXPECT_EQ(layouts.Count(), static_cast<int>(total)) << "every line reads whole";
  // The obstacle batch: 3 small then 2 medium obstacles per level.
  const std::vector<std::string> lines = Lines(Path());
  // The obstacle batch follows directly after the start-up batch. Its first 7 levels hold three
  // small obstacles each, the remaining 8 hold two medium ones.
  for (std::size_t i = 996; i < 996 + 15; ++i) {
    int obstacles = 0;
    for (const std::string& entry : Split(lines[i], ',')) {
      const std::string code = Split(entry, ':')[3];
      // Each size has two codes, 3 and 6 for small, 4 and 7 for medium, and either may occur.
      const bool small = code == "3" || code == "6";
      const bool medium = code == "4" || code == "7";
      EXPECT_FALSE(i < 996 + 7 ? medium : small) << lines[i];
      obstacles += small || medium ? 1 : 0;
    }
    EXPECT_EQ(obstacles, i < 996 + 7 ? 3 : 2);
  }
  // The start-up batch's source quadrants are 1 to 3 and its sources stay in their bounds.
  std::set<std::string> distinct(lines.begin(), lines.begin() + 996);
  // The positions are random, so a few equal levels are tolerated: at least 991 of the 996 lines
  // must differ.
  EXPECT_GT(distinct.size(), 990u);
}

TEST_F(GeneratorTest, AnUnwritableFileIsLoggedAndTheLinesAreKept) {
  std::filesystem::create_directories(Path());  // a folder where the file should be
  LevelGenerator& generator = Generator();
  harness.Step();
  // Rows are dropped only after they have been written. The folder still blocks the second
  // attempt, so its 300 rows join the 996 already waiting.
  EXPECT_EQ(generator.challengeRowData.size(), 996u);
  EXPECT_GE(harness.logs().Count("Could not write"), 1);
  generator.generate300LevelsAuto();
  EXPECT_EQ(generator.challengeRowData.size(), 1296u);
}

// The program itself, opened on the generator's scene for a second, headless.
TEST(DeveloperSceneCommandTest, TheGeneratorSceneLeavesItsStartUpBatchInTheDataFolder) {
  // The installer is global to the program, so it is set before the run and cleared afterwards, or
  // later tests would inherit it.
  hub::SetGameInstaller(InstallCarrom);
  kvtest::TempDir data;
  EXPECT_EQ(hub::RunKivanta({"--scene", "LevelGenerator_Carrom", "--headless", "--run-for", "1",
                             "--data-dir", data.path()}),
            0);
  hub::SetGameInstaller({});
  const std::string text = Text(data.File(LevelGenerator::FILE_NAME_TO_SAVE));
  // The file ends in a line break, and Split makes no part of what follows it, so the count is 996
  // and not 997.
  EXPECT_EQ(Split(text, '\n').size(), 996u);
  EXPECT_EQ(ReadLevelList(text).Count(), 996) << "every line reads whole";
}

class EditorTest : public CarromTest {
 public:
  // A failed ASSERT leaves only this helper, not the calling test. The 1.2 s give the opened scene
  // time to come up before anything is tapped.
  void OpenTool(const std::string& name) {
    ASSERT_TRUE(harness.engine().LoadNow(name));
    harness.StepSeconds(1.2);
  }
  // Looked up by name on each call, so it finds the editor of the scene now open. A reference kept
  // from before a scene change must not be used afterwards.
  static LevelEditorManager& Editor() {
    return *GameObject::Find("LevelEditorManager")->GetComponent<LevelEditorManager>();
  }
  // The holder's list also contains cards that are switched off, so only the active ones count as
  // shown.
  static std::vector<LevelCardBtn*> ShownCards() {
    std::vector<LevelCardBtn*> shown;
    for (const auto& card : Editor().levelCardHolder.Get()->levelCardsList) {
      if (card.Get()->gameObject().activeSelf()) shown.push_back(card.Get());
    }
    return shown;
  }
  static std::string Page() { return Editor().currentSetSelectedTxt.Get()->text(); }
  std::string Path() const { return DeveloperFilePath(LevelEditorManager::FILE_NAME_TO_SAVE); }
};

TEST_F(EditorTest, ALevelLaidOutEditedAndSavedReadsBackWithItsColoursAndPlaces) {
  OpenTool("LevelEditor_Carrom");
  EXPECT_TRUE(std::filesystem::exists(Path())) << "created at entry";
  LevelEditorManager& editor = Editor();
  ASSERT_GT(LevelEditorManager::Lists().Count(), 2);
  ASSERT_EQ(ShownCards().size(), 12u);
  EXPECT_EQ(Page(), "Current Page: 01");
  EXPECT_EQ(editor.currentSetOnTxt.Get()->text(), "Last Page: 01");

  TapNamed("EditorCard1");  // card 1 lays out entry 1
  const LevelLayouts& lists = LevelEditorManager::Lists();
  const std::size_t coins = lists.blackCoins[1].size() + lists.whiteCoins[1].size();
  ASSERT_EQ(editor.coinSpawnList.size(), coins);
  TapNamed("SpawnQueen");
  TapNamed("SpawnOSQ2");
  // Spawning appends to the list, so the last entry is the piece just added by the tap.
  GameObject* queen = editor.coinSpawnList.back().Get();
  // Only x and z are moved and the height stays as spawned. The tiny x is a number that would
  // easily end up with an exponent in the file.
  queen->transform().SetPosition({-0.00005f, queen->transform().position().y, -1.75f});
  GameObject* obstacle = editor.obstacleSpawnList.back().Get();
  obstacle->transform().SetPosition({1.5f, obstacle->transform().position().y, -0.25f});
  TapNamed("SaveLevel");

  const std::vector<std::string> lines = Lines(Path());
  ASSERT_EQ(lines.size(), 1u);
  // Lines strips the line break, so it is put back to give the reader a complete row.
  const LevelLayouts read = ReadLevelList(lines[0] + "\n");
  ASSERT_EQ(read.Count(), 1);
  // The saved file holds a single level, its entry 0, which came from entry 1 of the list. The
  // comparison is exact, so a coordinate rounded on the way out would show up here.
  EXPECT_EQ(read.blackCoins[0], lists.blackCoins[1]) << "black stays black";
  EXPECT_EQ(read.whiteCoins[0], lists.whiteCoins[1]) << "white stays white";
  ASSERT_EQ(read.osq2[0].size(), 1u);
  EXPECT_EQ(read.osq2[0][0], (LevelPlace{1.5f, -0.25f}));
  EXPECT_NE(lines[0].find("-0.00005:"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(":-1.75:2"), std::string::npos) << "the queen's code";
  EXPECT_EQ(platform::PlayerPrefs::GetInt("LEVEL_CREATED"), 1);
  // A successful save also clears the board, so the next level starts from nothing.
  EXPECT_TRUE(editor.coinSpawnList.empty());
  EXPECT_EQ(GameObject::Find("C_W"), nullptr) << "the board is cleared";
}

TEST_F(EditorTest, AnEmptyBoardWritesNothingAndAMissingPieceIsSkipped) {
  OpenTool("LevelEditor_Carrom");
  LevelEditorManager& editor = Editor();
  editor.saveLevelToFile();
  EXPECT_TRUE(Lines(Path()).empty());
  // LEVEL_CREATED counts successful saves, not lines in the file: the empty save raises it to 1
  // and the next one to 2.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("LEVEL_CREATED"), 1) << "the count still moves on";

  editor.spawnCoinBlack();
  editor.spawnCoinWhite();
  editor.spawnOSP1();
  editor.spawnOSP3();
  // The editor's lists still hold handles to both destroyed pieces, and the save has to pass over
  // them. The black coin and the second obstacle go, which leaves two entries, the white coin
  // first because coins are written before obstacles. The step lets the destruction finish before
  // the save.
  platform::Destroy(editor.coinSpawnList.front());
  platform::Destroy(editor.obstacleSpawnList.back());
  harness.Step();
  editor.saveLevelToFile();
  EXPECT_EQ(harness.logs().Count("Coin Item is null"), 1);
  EXPECT_EQ(harness.logs().Count("Obstacle Item is null"), 1);
  const std::vector<std::string> lines = Lines(Path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Split(lines[0], ',').size(), 2u);
  EXPECT_EQ(Split(lines[0], ',')[0], "0:0.15:0:0")
      << "the white coin at the spawn spot, as the reader reads white";
  EXPECT_EQ(platform::PlayerPrefs::GetInt("LEVEL_CREATED"), 2);
}

TEST_F(EditorTest, AnUnwritableFileKeepsTheLayoutAndTheCount) {
  // The folder must be in place before the scene opens, because the editor creates its file at
  // entry.
  std::filesystem::create_directories(Path());
  OpenTool("LevelEditor_Carrom");
  LevelEditorManager& editor = Editor();
  editor.spawnCoinBlack();
  editor.saveLevelToFile();
  EXPECT_GE(harness.logs().Count("Could not write"), 1);
  EXPECT_EQ(editor.coinSpawnList.size(), 1u);
  // Unlike the generator, the editor drops the row after a failed write but keeps the pieces on
  // the board. Saving again builds the row anew, so keeping the old one as well would write the
  // level twice.
  EXPECT_TRUE(editor.challengeRowData.empty());
  EXPECT_EQ(platform::PlayerPrefs::GetInt("LEVEL_CREATED"), 0);
}

TEST_F(EditorTest, PagesStopAtTheLastLevelAndTheCardPastTheListOpensEmpty) {
  OpenTool("LevelEditor_Carrom");
  LevelEditorManager& editor = Editor();
  const int count = LevelEditorManager::Lists().Count();
  std::string twentyFour;
  for (int i = 0; i < 24; ++i)
    twentyFour += "0.5:0:0.5:1\n";
  // This replaces the list shared by the whole editor, so the page limits below do not depend on
  // the shipped levels. With 12 cards to a page, 24 levels fill pages 0 and 1.
  LevelEditorManager::Lists() = ReadLevelList(twentyFour);
  editor.showCurrentLevelUI();
  editor.nextLevelAction();
  EXPECT_EQ(editor.currentSetSelected, 1);
  editor.nextLevelAction();
  EXPECT_EQ(editor.currentSetSelected, 1) << "24 levels: two pages";
  EXPECT_EQ(Page(), "Current Page: 02");
  editor.previousLevelAction();
  // The first press goes from page 1 to page 0, and the second has nowhere to go and must not turn
  // negative.
  editor.previousLevelAction();
  EXPECT_EQ(editor.currentSetSelected, 0);

  // The page follows the saved count: 23 leads to the second page, whose cards run from 13 to 24.
  platform::PlayerPrefs::SetInt("LEVEL_CREATED", 23);
  editor.showCurrentLevelUI();
  harness.Step();
  const std::vector<LevelCardBtn*> cards = ShownCards();
  ASSERT_EQ(cards.size(), 12u);
  EXPECT_EQ(cards.back()->ShownNumber(), 24);
  // A card opens the entry with its own number. The 24 levels are entries 0 to 23, so card 24
  // points one past the end and has to be handled without reading the list.
  Tap(&cards.back()->gameObject());
  EXPECT_TRUE(editor.coinSpawnList.empty()) << "card Count has no layout: an empty board";
  EXPECT_EQ(editor.selectedLevel, 24);

  Open(hub::CoreScene::MainMenu_Carrom);
  OpenTool("LevelEditor_Carrom");
  // Opening the scene again replaces the planted 24 levels with the real list. The saved count of
  // 23 is still there, which is why the second page is shown.
  EXPECT_EQ(LevelEditorManager::Lists().Count(), count) << "read afresh, never doubled";
  EXPECT_EQ(Page(), "Current Page: 02");
}

class TuningTest : public EditorTest {
 public:
  static EditModeManager& Tuning() {
    return *GameObject::Find("EditModeManager")->GetComponent<EditModeManager>();
  }
};

TEST_F(TuningTest, TargetsSlidersAndSavesReachTheSharedMaterialsAndBodies) {
  OpenTool("PhysicsTuning_Carrom");
  EditModeManager& tuning = Tuning();
  PhysicsMaterials& materials = SharedPhysicsMaterials();
  // Without a chosen target the sliders belong to no material, so saving has to leave them all
  // alone.
  tuning.saveValues();  // no target: nothing
  EXPECT_FLOAT_EQ(materials.striker->bounciness(), 0.4f);

  struct Row {
    void (EditModeManager::*select)();
    const char* header;
    float bounce, staticFriction, dynamicFriction;
    platform::PhysicMaterial* material;
  };
  const Row rows[] = {
      {&EditModeManager::strikerEditSelected, "EDIT STRIKER", 0.4f, 0, 0, materials.striker.get()},
      {&EditModeManager::coinEditSelected, "EDIT COIN", 0.6f, 0, 0, materials.coin.get()},
      {&EditModeManager::groundEditSelected, "EDIT GROUND", 0.4f, 0.3f, 0.2f,
       materials.ground.get()},
      {&EditModeManager::boundaryEditSelected, "EDIT BOUNDARY", 0.7f, 0, 0,
       materials.boundary.get()},
  };
  // Choosing a target loads that material's values into the sliders; nothing is written to it yet.
  for (const Row& row : rows) {
    (tuning.*row.select)();
    EXPECT_EQ(tuning.headerText.Get()->text(), row.header);
    EXPECT_FLOAT_EQ(tuning.bounceSlider.Get()->value(), row.bounce) << row.header;
    EXPECT_FLOAT_EQ(tuning.staticFrictionSlider.Get()->value(), row.staticFriction);
    EXPECT_FLOAT_EQ(tuning.dynamicFrictionSlider.Get()->value(), row.dynamicFriction);
  }
  tuning.strikerEditSelected();
  // Moving the slider updates the pending value and its label only. The material changes in
  // saveValues, and only the chosen one does.
  tuning.bounceSlider.Get()->SetValue(0.9f);
  EXPECT_FLOAT_EQ(tuning.ts_b, 0.9f);
  EXPECT_EQ(tuning.sliderBounceValue.Get()->text(), "0.9");
  EXPECT_FLOAT_EQ(materials.striker->bounciness(), 0.4f) << "not before the save";
  tuning.saveValues();
  EXPECT_FLOAT_EQ(materials.striker->bounciness(), 0.9f);
  EXPECT_FLOAT_EQ(materials.coin->bounciness(), 0.6f);
  tuning.resetTempValues();
  // The reset goes back to the starting 0.4, not to the 0.9 just saved. It touches the panel
  // alone: the material still bounces at 0.9 when the next scene is checked below.
  EXPECT_FLOAT_EQ(tuning.bounceSlider.Get()->value(), 0.4f);

  tuning.strikerMassSlider.Get()->SetValue(3.5f);
  tuning.coinMassSlider.Get()->SetValue(1);
  // Masses need no chosen target: one save reaches both strikers and the listed coins.
  tuning.saveMassValues();
  EXPECT_FLOAT_EQ(GameObject::Find("Striker1")->GetComponent<platform::Rigidbody>()->mass(), 3.5f);
  EXPECT_FLOAT_EQ(GameObject::Find("Striker2")->GetComponent<platform::Rigidbody>()->mass(), 3.5f);
  for (const auto& coin : tuning.coinList) {
    EXPECT_FLOAT_EQ(coin.Get()->GetComponent<platform::Rigidbody>()->mass(), 1);
  }
  tuning.resetTempMassValues();
  EXPECT_EQ(tuning.strikerSliderMassValue.Get()->text(), "2.4");

  // The run keeps the edit: the next board bounces the same.
  Open(hub::CoreScene::Tutorial_Carrom);
  EXPECT_FLOAT_EQ(SharedPhysicsMaterials().striker->bounciness(), 0.9f);
}

TEST_F(TuningTest, ThePanelPausesThroughThePacerAndPutsItsSpeedBack) {
  OpenTool("PhysicsTuning_Carrom");
  hub::FrameRateManager* pacer = hub::FrameRateManager::Instance();
  // A speed other than 1 is used so that restoring the earlier value can be told apart from simply
  // setting normal speed.
  pacer->TIME_SCALE = 2;  // a game speed set elsewhere
  harness.Step();
  Tuning().showEditPanel();
  // The panel sets the pacer's value, and the engine's time scale follows in the next frame, so a
  // step comes before each look at it.
  harness.Step();
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(Tuning().editPanel.Get()->activeSelf());
  PressEscape();  // the panel's back key resumes
  EXPECT_FALSE(Tuning().editPanel.Get()->activeSelf());
  EXPECT_EQ(pacer->TIME_SCALE, 2);
  harness.Step();
  EXPECT_EQ(platform::Time::timeScale(), 2);

  Tuning().showEditPanel();
  // Leaving the scene skips the panel's back key, so the speed has to be put back on the way out
  // as well. Otherwise the menu would open with time standing still.
  Open(hub::CoreScene::MainMenu_Carrom);  // left while paused
  EXPECT_EQ(pacer->TIME_SCALE, 2);
  EXPECT_EQ(platform::Time::timeScale(), 2);
}

}  // namespace
}  // namespace carrom::carromtest

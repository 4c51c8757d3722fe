/*
 * Checks the scoring arithmetic by calling the score keeper directly, with no game running. A
 * table of event sequences covers placements, bonuses and penalties, and further tests cover the
 * combo text, direct score changes, time penalties and the stored best scores. The last test
 * leaves the rig aside and loads the rules from JSON files in a temporary folder, which it puts
 * into the resource search roots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/prefs/player_prefs.h"
#include "tests/sudoku/score/score_rig.h"
#include "tests/support/temp_dir.h"

namespace hub::scoretest {
namespace {

// One scoring event of a game.
enum class Event { Place, PlaceRow, PlaceCol, PlaceBox, PlaceRowBox, PlaceAll, Mistake, Hint };

// The events and scores run in parallel: scores[i] is the running total after events[i], not the
// points that event earned.
struct ScoreCase {
  std::string name;
  int startScore;
  int startCombo;
  std::vector<Event> events;
  std::vector<int> scores;  // after each event
  int combo;                // at the end
};

using ScoreKeeper = ScoreRig;

TEST_F(ScoreKeeper, PlacementsCombosBonusesAndPenaltiesScoreAsTheRulesSay) {
  // A placement earns 150 at combo 1 and 50 more per combo step up to 350 at combo 5. Six in a row
  // therefore add 150, 200, 250, 300, 350 and 350, which makes 1600. Each completed group adds a
  // flat 300 that the combo does not multiply: a row at combo 2 gives 200 + 300 = 500.
  const std::vector<ScoreCase> cases = {
      {"five placements build the combo, a sixth stays at the top",
       0,
       0,
       {Event::Place, Event::Place, Event::Place, Event::Place, Event::Place, Event::Place},
       {150, 350, 600, 900, 1250, 1600},
       6},
      {"a row bonus", 0, 0, {Event::PlaceRow}, {450}, 1},
      {"a column bonus", 0, 0, {Event::PlaceCol}, {450}, 1},
      {"a box bonus", 0, 0, {Event::PlaceBox}, {450}, 1},
      {"a row and a box at combo 1", 0, 0, {Event::PlaceRowBox}, {750}, 1},
      {"row, column and box at once", 0, 0, {Event::PlaceAll}, {1050}, 1},
      {"bonuses on top of a combo", 0, 0, {Event::Place, Event::PlaceRow}, {150, 650}, 2},
      {"a mistake at 100 leaves 0 and the combo starts again",
       100,
       3,
       {Event::Mistake, Event::Place},
       {0, 150},
       1},
      {"a mistake takes 150", 1000, 2, {Event::Mistake}, {850}, 0},
      {"a hint takes 200 and resets the combo",
       1000,
       4,
       {Event::Hint, Event::Place},
       {800, 950},
       1},
      {"a hint at 150 leaves 0", 150, 0, {Event::Hint}, {0}, 0},
      {"mistakes and hints on 0 stay at 0", 0, 0, {Event::Mistake, Event::Hint}, {0, 0}, 0},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    score->SetScore(c.startScore, c.startCombo);
    // One keeper serves all the cases. Without this line the highest combo of 6 from the first
    // case would carry over and satisfy the last check of every later case.
    score->highestCombo = c.startCombo;
    // The loop indexes scores by event, so unequal lengths must stop the test first.
    ASSERT_EQ(c.events.size(), c.scores.size());
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      switch (c.events[i]) {
        case Event::Place:
          Place();
          break;
        case Event::PlaceRow:
          Place(true, false, false);
          break;
        case Event::PlaceCol:
          Place(false, true, false);
          break;
        case Event::PlaceBox:
          Place(false, false, true);
          break;
        case Event::PlaceRowBox:
          Place(true, false, true);
          break;
        case Event::PlaceAll:
          Place(true, true, true);
          break;
        case Event::Mistake:
          score->RegisterMistake(nullptr);
          break;
        case Event::Hint:
          score->RegisterHint(nullptr);
          break;
      }
      EXPECT_EQ(score->currentScore, c.scores[i]) << "after event " << i;
      EXPECT_EQ(ScoreText(), std::to_string(c.scores[i])) << "after event " << i;
    }
    EXPECT_EQ(score->comboCount, c.combo);
    EXPECT_GE(score->highestCombo, c.combo);
  }
}

TEST_F(ScoreKeeper, TheComboShowsFromTwoAndTheHighestComboIsKept) {
  Place();
  EXPECT_EQ(ComboText(), "");
  Place();
  EXPECT_EQ(ComboText(), "Combo x2");
  Place();
  EXPECT_EQ(ComboText(), "Combo x3");
  score->RegisterMistake(nullptr);
  EXPECT_EQ(ComboText(), "");
  Place();
  // The combo counts from 1 again after a mistake, while the highest combo keeps the 3 reached
  // before it.
  EXPECT_EQ(score->comboCount, 1);
  EXPECT_EQ(score->highestCombo, 3);
}

TEST_F(ScoreKeeper, TheOperationsNoFlowCallsKeepTheFloorAndTheirTopBarRules) {
  score->SetScore(500, 3);
  EXPECT_EQ(ScoreText(), "500");
  EXPECT_EQ(ComboText(), "Combo x3");
  score->AddScore(-200);
  EXPECT_EQ(ScoreText(), "300");
  score->AddScore(-1000);
  // 300 - 1000 would be negative; the score stops at 0.
  EXPECT_EQ(score->currentScore, 0);
  score->SetScore(700, 4);
  // A highest combo above the current one shows that the reset clears it as a value of its own.
  score->highestCombo = 6;
  score->ResetScore();
  EXPECT_EQ(score->currentScore, 0);
  EXPECT_EQ(score->comboCount, 0);
  EXPECT_EQ(score->highestCombo, 0);
  EXPECT_EQ(ScoreText(), "700");  // the top bar is not written
  EXPECT_EQ(ComboText(), "Combo x4");

  // The time penalty rounds halves to even.
  score->SetScore(100, 0);
  // The expected values are running totals. From 100, 2.5 seconds take 2, 3.5 take 4, 0.5 take 0,
  // 1.5 take 2 and 0.4 take 0, which leaves 92. The last tick of 1000 would go far below zero and
  // stops at 0.
  const std::vector<std::pair<float, int>> ticks = {{2.5f, 98}, {3.5f, 94}, {0.5f, 94},
                                                    {1.5f, 92}, {0.4f, 92}, {1000, 0}};
  for (const auto& [seconds, expected] : ticks) {
    score->RegisterTimeTick(seconds);
    EXPECT_EQ(score->currentScore, expected) << seconds;
    EXPECT_EQ(ScoreText(), std::to_string(expected));
  }
}

TEST_F(ScoreKeeper, FinalizeScoreKeepsTheBestOfEachDifficulty) {
  score->SetScore(900, 0);
  score->FinalizeScore(Difficulty::Easy);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("BEST_Easy"), 900);
  // The best score is already saved when FinalizeScore returns, so the caller needs no save of its
  // own.
  EXPECT_FALSE(platform::PlayerPrefs::HasUnsavedChanges());
  score->SetScore(800, 0);
  score->FinalizeScore(Difficulty::Easy);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("BEST_Easy"), 900);
  score->FinalizeScore(Difficulty::Hard);
  // Each difficulty has its own key: 800 did not beat the 900 of Easy but is the first result for
  // Hard.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("BEST_Hard"), 800);
  score->SetScore(0, 0);
  score->FinalizeScore(Difficulty::Expert);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("BEST_Expert"));  // 0 beats no best
}

TEST(ScoreRulesAsset, ThePackagedRulesAreOurDesignerValuesAndAnAssetOverridesThem) {
  kvtest::Harness harness;
  EXPECT_EQ(YV_ScoreRules::LoadAsset(), YV_ScoreRules{});
  EXPECT_EQ(YV_ScoreRules{}.PlacementPoints(1), 150);
  // The combo part stops growing, so combo 9 earns no more than combo 5.
  EXPECT_EQ(YV_ScoreRules{}.PlacementPoints(9), 350);

  kvtest::TempDir root;
  std::filesystem::create_directories(root.File("sudoku"));
  {
    // The inner block closes the stream at its end, so the text is fully written before the rules
    // are loaded.
    std::ofstream file(root.File("sudoku/score_rules.json"));
    file << R"({"basePlacementScore": 10, "comboBonusStep": 5, "hintPenalty": 7})";
  }
  std::vector<std::string> roots = platform::Resources::SearchRoots();
  // The temporary folder goes in front so that its rules file is found before the packaged one.
  // The other roots stay behind it for everything else.
  roots.insert(roots.begin(), root.path());
  platform::Resources::SetSearchRoots(roots);
  // The keeper must be made after the search roots change, because it already holds the loaded
  // rules when AddComponent returns.
  YV_ScoreManager* keeper = platform::CreateGameObject("Score")->AddComponent<YV_ScoreManager>();
  EXPECT_EQ(keeper->rules.basePlacementScore, 10);
  EXPECT_EQ(keeper->rules.comboBonusStep, 5);
  EXPECT_EQ(keeper->rules.hintPenalty, 7);
  EXPECT_EQ(keeper->rules.rowCompleteBonus, 300);  // left out: our value
  keeper->RegisterCorrectPlacement(nullptr, std::nullopt, std::nullopt, std::nullopt);
  // The combo step counts from the first placement on: 10 + 5 * 1 = 15.
  EXPECT_EQ(keeper->currentScore, 15);

  {
    std::ofstream file(root.File("sudoku/score_rules.json"));
    // A value of the wrong type does not stop the load; it logs a message and gives the built-in
    // rules.
    file << R"({"basePlacementScore": "many"})";
  }
  EXPECT_EQ(YV_ScoreRules::LoadAsset(), YV_ScoreRules{});
  EXPECT_TRUE(harness.logs().Has("Score rules asset sudoku/score_rules.json cannot be read"));
  // This replaces the whole list, so the packaged file is out of reach too and the missing-file
  // path runs.
  platform::Resources::SetSearchRoots({root.File("nothing")});
  EXPECT_EQ(YV_ScoreRules::LoadAsset(), YV_ScoreRules{});
  EXPECT_TRUE(harness.logs().Has("Score rules asset sudoku/score_rules.json is missing"));
  // The search roots outlive this test's objects, so they are put back for the tests that follow.
  platform::Resources::ResetSearchRoots();
}

}  // namespace
}  // namespace hub::scoretest

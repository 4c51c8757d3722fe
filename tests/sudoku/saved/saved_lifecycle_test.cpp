/*
 * Checks when the game in play is written to the player preferences, when it is not, and what
 * becomes of a stored text that cannot be continued. Pausing and quitting are sent through the
 * harness engine and the outcome is read from the preference key, the logs and YV_BackResume. One
 * table of broken saves feeds two tests: the first asks YV_BackResume directly and looks for the
 * copy kept aside, the second goes through Continue and expects the selected level to start
 * afresh. Building a table entry can change the profile's selection, so the order of building and
 * selecting matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "tests/sudoku/saved/saved_fixture.h"

namespace hub::savedtest {
namespace {

using platform::json::JsonValue;

// Tells just whether the key exists. A broken text counts as stored until something asks for the
// saved game and clears it.
bool Stored() {
  return platform::PlayerPrefs::HasKey(YV_BackResume::SAVE_KEY);
}

using SavedGameLifecycle = SavedGameTest;

TEST_F(SavedGameLifecycle, GoingToTheBackgroundAndQuittingSaveTheGameInPlay) {
  StartGame(Difficulty::Easy, 0);
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  TapDigit(Solution(row, col));
  // Placing a digit does not write a save by itself; the pause below does.
  EXPECT_FALSE(Stored());

  harness.engine().SetPaused(true);
  ASSERT_TRUE(Stored());
  EXPECT_TRUE(harness.logs().Has("Game Saved"));
  // The save must also be flushed, because a paused app may be closed without further notice.
  EXPECT_FALSE(platform::PlayerPrefs::HasUnsavedChanges());
  const std::optional<SudokuGameSaveData> paused = YV_BackResume::instance->GetSaveData();
  ASSERT_TRUE(paused);
  // Cells are stored row by row, so row 2, column 4 is entry 2 * 9 + 4 = 22.
  EXPECT_EQ(paused->cells.at(static_cast<std::size_t>(row * 9 + col)).value, Solution(row, col));
  EXPECT_TRUE(paused->cells.at(static_cast<std::size_t>(row * 9 + col)).isPostFilled);
  EXPECT_EQ(paused->score, 150);
  EXPECT_EQ(paused->levelIndex, 0);
  // The keeper also holds the saved data in memory, in step with the stored text.
  ASSERT_TRUE(YV_BackResume::instance->data);
  EXPECT_EQ(YV_BackResume::instance->data->score, 150);

  // Coming back writes nothing.
  YV_BackResume::ClearSavedGame();
  // The key was just cleared, so a write on return would show up as a new key.
  harness.engine().SetPaused(false);
  EXPECT_FALSE(Stored());

  // The key is still absent at this point, so the save found next must come from quitting.
  harness.engine().SendQuit();
  EXPECT_TRUE(Stored());
}

TEST_F(SavedGameLifecycle, NothingIsSavedOutsideAGameOnAnEmptyBoardOrOnceTheGameEnded) {
  // In the hub.
  StartGame(Difficulty::Easy, 0);
  // Leaving through the back button could write a save of its own and spoil the check.
  LeaveWithoutSaving();
  harness.engine().SetPaused(true);
  harness.engine().SetPaused(false);
  EXPECT_FALSE(Stored());

  // A board without a level (a finished list), also through Back.
  StartGame(Difficulty::Easy, 100000);
  // Pausing must cope with a board that has no level, and write nothing for it.
  harness.engine().SetPaused(true);
  harness.engine().SetPaused(false);
  EXPECT_FALSE(Stored());
  TapPath("GameCanvas/Frame/TopBar/BackButton");
  Settle();
  EXPECT_FALSE(Stored());

  // The win panel is up: the panel deleted the save and a pause writes none.
  StartGame(Difficulty::Easy, 0);
  // A save is made first, so that its absence after the win proves that it was deleted.
  harness.engine().SetPaused(true);
  harness.engine().SetPaused(false);
  ASSERT_TRUE(Stored());
  TapTheLastDigit();
  harness.StepSeconds(2.5);
  ASSERT_TRUE(Shown(YV_GameOvers::instance->Won));
  EXPECT_FALSE(Stored());
  harness.engine().SetPaused(true);
  EXPECT_FALSE(Stored());
  // The logs are not cleared in this test, so this covers all of its pauses: the one save is the
  // one made before the win.
  EXPECT_EQ(harness.logs().Count("Game Saved"), 1);
}

// A stored text that cannot be continued, made from a usable save of Easy #0.
struct UnusableSave {
  // Shown in the failure trace to tell which entry was being tried.
  std::string name;
  // A function and not a finished text, because the last entry also sets profile counters, which
  // must happen when that entry is used and not when the table is built.
  std::function<std::string()> text;
};

// Starts from a new usable save on each call, so the edits of one entry cannot carry over into
// another.
std::string Edited(const std::function<void(JsonValue&)>& edit) {
  JsonValue save = FreshSaveJson(Difficulty::Easy, 0);
  edit(save);
  return platform::json::Dump(save);
}

// The first three entries are raw texts; the others break a usable save of Easy level 0. The last
// one changes the profile as well, so callers must set their own selection after calling text().
std::vector<UnusableSave> UnusableSaves() {
  return {
      {"not JSON", [] { return std::string("{\"difficulty\":0,\"cells\":["); }},
      {"not an object", [] { return std::string("[1,2,3]"); }},
      {"empty text", [] { return std::string(); }},
      {"cells of the wrong type", [] { return Edited([](JsonValue& s) { s["cells"] = "all"; }); }},
      {"mistakes as text", [] { return Edited([](JsonValue& s) { s["mistakes"] = "1"; }); }},
      {"a fraction of a digit",
       [] { return Edited([](JsonValue& s) { s["cells"][3]["value"] = 2.5; }); }},
      {"notes of the wrong type",
       [] { return Edited([](JsonValue& s) { s["cells"][3]["notes"] = JsonValue::object(); }); }},
      {"a flag as a number", [] { return Edited([](JsonValue& s) { s["isActiveGame"] = 1; }); }},
      {"the time as text", [] { return Edited([](JsonValue& s) { s["elapsedTime"] = "long"; }); }},
      {"counters of the wrong type",
       [] { return Edited([](JsonValue& s) { s["sessionCounters"] = JsonValue::array(); }); }},
      {"no cells member", [] { return Edited([](JsonValue& s) { s.erase("cells"); }); }},
      {"no cells", [] { return Edited([](JsonValue& s) { s["cells"] = JsonValue::array(); }); }},
      {"80 cells", [] { return Edited([](JsonValue& s) { s["cells"].erase(80); }); }},
      {"82 cells",
       [] { return Edited([](JsonValue& s) { s["cells"].push_back(s["cells"][0]); }); }},
      {"a digit of 10", [] { return Edited([](JsonValue& s) { s["cells"][5]["value"] = 10; }); }},
      {"a digit of -1", [] { return Edited([](JsonValue& s) { s["cells"][5]["value"] = -1; }); }},
      {"a hint digit of 12",
       [] { return Edited([](JsonValue& s) { s["cells"][5]["hintValue"] = 12; }); }},
      {"inactive", [] { return Edited([](JsonValue& s) { s["isActiveGame"] = false; }); }},
      {"no active flag", [] { return Edited([](JsonValue& s) { s.erase("isActiveGame"); }); }},
      {"a level beyond its list",
       [] { return Edited([](JsonValue& s) { s["levelIndex"] = 100000; }); }},
      {"a level before its list",
       [] { return Edited([](JsonValue& s) { s["levelIndex"] = -1; }); }},
      {"a difficulty without levels",
       [] { return Edited([](JsonValue& s) { s["difficulty"] = 5; }); }},
      {"an unknown difficulty", [] { return Edited([](JsonValue& s) { s["difficulty"] = 42; }); }},
      {"an older save whose counter is past its list",
       [] {
         // SetLevelOn writes the counter of the selected difficulty, so Hard has to be selected
         // first.
         TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Hard));
         TQ_StatsData::SetLevelOn(100000);
         return Edited([](JsonValue& s) {
           s["difficulty"] = static_cast<int>(Difficulty::Hard);
           // Without a level index the save falls back on the difficulty's counter, here 100000
           // and past the end of the list.
           s.erase("levelIndex");
         });
       }},
  };
}

TEST_F(SavedGameLifecycle, EveryKindOfUnusableSaveCountsAsNoneAndIsKeptAsideOnce) {
  for (const UnusableSave& save : UnusableSaves()) {
    SCOPED_TRACE(save.name);
    // Cleared for each entry so that the count of 1 below covers this entry alone.
    harness.logs().Clear();
    // One second per case, so each copy gets the plain name of its moment.
    harness.wallClock().AdvanceSeconds(1);
    const platform::DateTime now = harness.wallClock().UtcNow();
    // The copy is named after the UTC second: 2026-01-01 12:00:05 gives
    // SUDOKU_ACTIVE_GAME.corrupt-20260101T120005Z.
    const std::string aside =
        fmt::format("SUDOKU_ACTIVE_GAME.corrupt-{:04}{:02}{:02}T{:02}{:02}{:02}Z", now.year,
                    now.month, now.day, now.hour, now.minute, now.second);
    const std::string text = save.text();
    Store(text);
    // Asking for the data is what moves the broken text aside; storing it did not.
    EXPECT_FALSE(YV_BackResume::instance->GetSaveData());
    EXPECT_FALSE(Stored());
    // The default "(none)" tells a missing copy from the entry whose text is empty.
    EXPECT_EQ(platform::PlayerPrefs::GetString(aside, "(none)"), text);
    EXPECT_EQ(harness.logs().Count("The saved game cannot be continued ("), 1)
        << harness.logs().Dump();
    EXPECT_TRUE(harness.logs().Has("; kept it as " + aside + " and cleared it"))
        << harness.logs().Dump();
    // Once: asking again finds nothing to keep.
    EXPECT_FALSE(YV_BackResume::instance->CheckLoadGame());
    // A second copy within the same second would need a suffix, so the absence of "-2" shows that
    // nothing was kept twice.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(aside + "-2"));
    // Stored again and asked through CheckLoadGame first this time, which must refuse and clear
    // the text just as GetSaveData does.
    Store(save.text());
    EXPECT_FALSE(YV_BackResume::instance->CheckLoadGame());
    EXPECT_FALSE(Stored());
  }
  // The fixture itself is usable.
  Store(platform::json::Dump(FreshSaveJson(Difficulty::Easy, 0)));
  // A usable save survives the check, so GetSaveData still finds it on the next line. It names its
  // own level, so the Hard counter left at 100000 does not matter.
  EXPECT_TRUE(YV_BackResume::instance->CheckLoadGame());
  EXPECT_TRUE(YV_BackResume::instance->GetSaveData());
}

TEST_F(SavedGameLifecycle, ASaveOfAnotherKindIsKeptAsideWithItsKindNamed) {
  // The key holds an integer here, so reading it as text would not reveal what is there.
  platform::PlayerPrefs::SetInt(YV_BackResume::SAVE_KEY, 7);
  EXPECT_FALSE(YV_BackResume::instance->GetSaveData());
  EXPECT_FALSE(Stored());
  // The copy keeps its kind and is read back as an integer. The clock has not been advanced, so
  // the name carries the harness's starting time.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("SUDOKU_ACTIVE_GAME.corrupt-20260101T120000Z"), 7);
  EXPECT_EQ(harness.logs().CountExact("The saved game cannot be continued (it holds a whole "
                                      "number, not a text); kept it as "
                                      "SUDOKU_ACTIVE_GAME.corrupt-20260101T120000Z and cleared it"),
            1)
      << harness.logs().Dump();
}

TEST_F(SavedGameLifecycle, ContinuingAnUnusableSaveStartsTheSelectedLevelAfresh) {
  for (const UnusableSave& save : UnusableSaves()) {
    SCOPED_TRACE(save.name);
    Store(save.text());
    // Must follow save.text(), because the last entry selects Hard and moves its counter.
    TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Medium));
    TQ_StatsData::SetLevelOn(1);
    // Drops the messages of the previous pass, which would satisfy the check for the refusal.
    harness.logs().Clear();
    Continue();
    EXPECT_TRUE(harness.logs().Has("The saved game cannot be continued"));
    EXPECT_FALSE(harness.logs().Has("Game Loaded"));
    EXPECT_FALSE(Stored());
    // A resume flag left set would make a later start try to restore a save again.
    EXPECT_FALSE(YV_BackResume::instance->isResuming);
    ASSERT_TRUE(Grid().HasLevel());
    // The Medium level chosen above, and not the Easy one that the broken saves were made from.
    const SudokuLevelData& level = YV_AssetsManager::instance->MediumLevels.at(1);
    EXPECT_EQ(Grid()._levelSelected->puzzleFlat, level.puzzleFlat);
    for (int i = 0; i < 81; ++i) {
      // The flat index runs row by row: 22 is row 2, column 4.
      const YV_ItemSubGrid& cell = Cell(i / 9, i % 9);
      EXPECT_EQ(cell.Value(), level.puzzleFlat[static_cast<std::size_t>(i)]) << i;
      // A zero in the puzzle marks an open cell; other values are givens and must be prefilled.
      EXPECT_EQ(cell.isPrefilled, level.puzzleFlat[static_cast<std::size_t>(i)] != 0) << i;
    }
    EXPECT_EQ(Controller().mistakeCount, 0);
    EXPECT_EQ(YV_ScoreManager::instance->currentScore, 0);
    EXPECT_TRUE(StatsManager::instance->session.isRunning);
    // The previous pass ended with a digit placed, and that move must not carry over into this
    // session.
    EXPECT_EQ(StatsManager::instance->session.moves, 0);
    EXPECT_LT(StatsManager::instance->session.timeSpent, 1);
    // And it plays.
    const auto [row, col] = FirstEmpty();
    TapCell(row, col);
    TapDigit(Solution(row, col));
    EXPECT_TRUE(Cell(row, col).isPostFilled);
  }
}

}  // namespace
}  // namespace hub::savedtest

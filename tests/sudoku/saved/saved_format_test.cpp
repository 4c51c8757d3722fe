/*
 * Pins the text form of a saved game and the date strings used with it. One record is built,
 * written, compared as a whole text and read back; an older text without the later members must
 * still read, with those members left empty. Date keys are accepted in one zero-padded form and
 * must name a day that exists. Nothing here needs a scene or stored preferences, so these are
 * plain tests without a fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/record.h"
#include "sudoku/saved/saved_game_check.h"
#include "sudoku/saved/sudoku_game_save_data.h"

namespace hub {
namespace {

TEST(SavedGameFormat, TheRecordIsWrittenMemberByMemberInItsOrder) {
  SudokuGameSaveData save;
  save.difficulty = 1;
  SudokuCellSaveData given;
  given.value = 5;
  given.isPrefilled = true;
  SudokuCellSaveData open;
  open.hasHint = true;
  open.hintValue = 7;
  // Both ends of the nine flags are set, so a list that is cut short or shifted by one shows in
  // the text.
  open.notes[0] = true;
  open.notes[8] = true;
  save.cells = {given, open};
  save.elapsedTime = 123.4f;
  save.mistakes = 1;
  save.score = 850;
  save.comboCount = 2;
  save.isActiveGame = true;
  save.levelIndex = 3;
  save.dailyDate = "2026-03-12";
  // The counters are filled by position (moves 4, undos 1, mistakes 1, hints 1, notesUsed 2,
  // correctMoves 3), so reordering the struct's members would shift them.
  save.sessionCounters = SudokuSessionCounters{4, 1, 1, 1, 2, 3};
  // Comparing the whole text also fixes the member order and the number format: 123.4f must come
  // out as 123.4, without the extra digits of a widened float.
  EXPECT_EQ(platform::json::ToJson(save),
            R"({"difficulty":1,"cells":[)"
            R"({"value":5,"isPrefilled":true,"isPostFilled":false,"hasHint":false,"hintValue":0,)"
            R"("notes":[false,false,false,false,false,false,false,false,false]},)"
            R"({"value":0,"isPrefilled":false,"isPostFilled":false,"hasHint":true,"hintValue":7,)"
            R"("notes":[true,false,false,false,false,false,false,false,true]}],)"
            R"("elapsedTime":123.4,"mistakes":1,"score":850,"comboCount":2,"isActiveGame":true,)"
            R"("levelIndex":3,"dailyDate":"2026-03-12",)"
            R"("sessionCounters":{"moves":4,"undos":1,"mistakes":1,"hints":1,"notesUsed":2,)"
            R"("correctMoves":3}})");
  const std::optional<SudokuGameSaveData> back =
      platform::json::FromJson<SudokuGameSaveData>(platform::json::ToJson(save));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cells, save.cells);
  EXPECT_EQ(back->elapsedTime, 123.4f);
  EXPECT_EQ(back->levelIndex, 3);
  EXPECT_EQ(back->sessionCounters->notesUsed, 2);
}

TEST(SavedGameFormat, ASaveWrittenBeforeTheLaterMembersStillReads) {
  const std::optional<SudokuGameSaveData> old = platform::json::FromJson<SudokuGameSaveData>(
      R"({"difficulty":2,"cells":[{"value":0,"isPrefilled":false,"isPostFilled":false,)"
      R"("hasHint":false,"hintValue":0,"notes":[false,true,false,false,false,false,false,false,)"
      R"(false]}],"elapsedTime":61,"mistakes":2,"score":300,"comboCount":0,"isActiveGame":true})");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->difficulty, 2);
  EXPECT_EQ(old->elapsedTime, 61.0f);
  EXPECT_FALSE(old->levelIndex.has_value());
  EXPECT_EQ(old->dailyDate, "");
  EXPECT_FALSE(old->sessionCounters.has_value());
  EXPECT_TRUE(old->cells.at(0).notes.at(1));
  // A new cell record starts with nine hidden notes; a record without isActiveGame is inactive.
  EXPECT_EQ(SudokuCellSaveData{}.notes, std::vector<bool>(9, false));
  EXPECT_FALSE(SudokuGameSaveData{}.isActiveGame);
}

TEST(SavedGameFormat, DailyDatesReadOnlyAsRealCalendarDates) {
  // 2028 is a leap year, so 29 February exists; the same day in 2027 is refused below.
  const std::optional<platform::DateTime> date = ParseDateKey("2028-02-29");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->year, 2028);
  EXPECT_EQ(date->month, 2);
  EXPECT_EQ(date->day, 29);
  // The last entry has the right length and dashes, but a number parser that takes a sign would
  // read "+1" as day 1.
  for (const char* bad : {"", "2027-02-29", "2026-13-01", "2026-00-10", "2026-3-12", "2026/03/12",
                          "2026-03-12T00", "abcd-ef-gh", "2026-03-+1"}) {
    EXPECT_FALSE(ParseDateKey(bad)) << bad;
  }
}

}  // namespace
}  // namespace hub

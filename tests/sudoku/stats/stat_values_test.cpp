/*
 * Pins down the exact text shown for each statistic: clock times, counts, percentages and the dash
 * that stands for no value. The tests write known numbers straight into the owner's global,
 * session and per-difficulty records, then ask GetStatValue for the text, with a StatContext when
 * a difficulty is meant. The numbers are picked so that a wrong divisor, rounding rule or source
 * record gives a different text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/core/enum_name.h"
#include "tests/sudoku/stats/stats_test_support.h"

namespace {

using hub::Difficulty;
using hub::StatContext;
using hub::StatID;
using hub::StatsManager;

using StatValueTest = statstest::StatsTest;

TEST(FormatTimeTest, ShowsMinutesAndSecondsThenHours) {
  struct Case {
    float seconds;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Fractions are dropped, not rounded, so 59.9 stays at 00:59 and 3599.99 does not tip over into
  // an hour. From 3600 on, an hours part appears: 3725 is 1 hour, 2 minutes and 5 seconds. Hours
  // do not wrap into days and may outgrow two digits, as 360000 / 3600 = 100 shows.
  const Case cases[] = {
      {0, "00:00"},
      {0.99f, "00:00"},
      {59.9f, "00:59"},
      {60, "01:00"},
      {61.5f, "01:01"},
      {3599.99f, "59:59"},
      {3600, "01:00:00"},
      {3725, "01:02:05"},
      {86399, "23:59:59"},
      {360000, "100:00:00"},
      // A damaged record still reads as a clock.
      {-5, "00:00"},
      {std::nanf(""), "00:00"},
      {-inf, "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatsManager::FormatTime(c.seconds), c.text) << c.seconds;
  }
  // Converting a float to an integer type that cannot hold it is undefined in C++, so huge values
  // need handling before the conversion. The test asks just for some text here and leaves its
  // wording open.
  EXPECT_FALSE(StatsManager::FormatTime(inf).empty());
  EXPECT_FALSE(StatsManager::FormatTime(std::numeric_limits<float>::max()).empty());
}

// The ids GetStatValue(id) answers; every other shows "-".
const std::set<StatID> kValued = {StatID::SessionTime,
                                  StatID::SessionAccuracy,
                                  StatID::SessionMoves,
                                  StatID::SessionCorrectMoves,
                                  StatID::SessionMistakes,
                                  StatID::SessionUndos,
                                  StatID::SessionHints,
                                  StatID::SessionNotesUsed,
                                  StatID::CurrentStreak,
                                  StatID::BestStreak,
                                  StatID::TotalPlayTime,
                                  StatID::TotalPuzzlesPlayed,
                                  StatID::TotalPuzzlesCompleted,
                                  StatID::TotalFailures,
                                  StatID::TotalMoves,
                                  StatID::TotalCorrectMoves,
                                  StatID::TotalMistakes,
                                  StatID::TotalUndos,
                                  StatID::TotalHints,
                                  StatID::LifetimeAccuracy,
                                  StatID::AverageAccuracy,
                                  StatID::AverageTimePerPuzzle};

TEST_F(StatValueTest, AFirstStartShowsZerosDashesAndFullAccuracy) {
  StatsManager& owner = Owner();
  // Walks each number below kStatIDCount, so a newly added id is tested at once and must show a
  // dash unless it is also listed in kValued.
  for (int number = 0; number < hub::kStatIDCount; ++number) {
    const auto id = static_cast<StatID>(number);
    SCOPED_TRACE(platform::EnumName(id));
    // The later conditions override the earlier ones. Accuracy starts at 100% because no mistake
    // has been counted. AverageTimePerPuzzle is in kValued but still shows a dash, since there is
    // no completed puzzle to divide by.
    std::string expected = "0";
    if (id == StatID::SessionTime || id == StatID::TotalPlayTime) expected = "00:00";
    if (id == StatID::SessionAccuracy || id == StatID::LifetimeAccuracy ||
        id == StatID::AverageAccuracy) {
      expected = "100%";
    }
    if (!kValued.contains(id) || id == StatID::AverageTimePerPuzzle) expected = "-";
    EXPECT_EQ(owner.GetStatValue(id), expected);
  }
  // Given a difficulty, plain counts show 0 for an unplayed record, while the averages and the
  // accuracy in the next loop show a dash because they have nothing to divide by.
  for (StatID id :
       {StatID::DifficultyPlayed, StatID::DifficultyCompleted, StatID::DifficultyFailed}) {
    EXPECT_EQ(owner.GetStatValue(id, {Difficulty::Easy}), "0");
  }
  for (StatID id :
       {StatID::DifficultyAvgTime, StatID::DifficultyAccuracy, StatID::DifficultyAvgMoves,
        StatID::DifficultyAvgUndos, StatID::DifficultyAvgHints}) {
    EXPECT_EQ(owner.GetStatValue(id, {Difficulty::Expert}), "-") << platform::EnumName(id);
  }
}

TEST_F(StatValueTest, LifetimeAndSessionValues) {
  StatsManager& owner = Owner();
  owner.global.totalPlayTime = 3725;
  owner.global.totalPuzzlesPlayed = 7;
  owner.global.totalPuzzlesCompleted = 4;
  owner.global.totalFailures = 3;
  owner.global.totalMoves = 120;
  // 5 correct against 3 mistakes is 5 / 8 = 62.5%. The 120 total moves play no part in accuracy.
  owner.global.totalCorrectMoves = 5;
  owner.global.totalMistakes = 3;
  owner.global.totalUndos = 9;
  owner.global.totalHints = 2;
  // The order is current streak, best streak, last completed date.
  owner.global.streak = {4, 11, "2026-01-01"};
  owner.session.timeSpent = 65.8f;
  owner.session.moves = 12;
  // 199 correct and 1 mistake give 199 / 200 = 99.5%. Session moves is just 12, so dividing by
  // moves instead would be noticed.
  owner.session.correctMoves = 199;
  owner.session.mistakes = 1;
  owner.session.undos = 2;
  owner.session.hints = 3;
  owner.session.notesUsed = 14;
  struct Case {
    StatID id;
    const char* text;
  };
  // Percentages are rounded but times are cut, so 65.8 seconds reads 01:05. The average time
  // divides by the 4 completed puzzles, not the 7 played: 931 seconds is 15 minutes and 31
  // seconds, where 7 would give 08:52.
  const Case cases[] = {
      {StatID::SessionTime, "01:05"},
      {StatID::SessionAccuracy, "100%"},  // 99.5 rounds up
      {StatID::SessionMoves, "12"},
      {StatID::SessionCorrectMoves, "199"},
      {StatID::SessionMistakes, "1"},
      {StatID::SessionUndos, "2"},
      {StatID::SessionHints, "3"},
      {StatID::SessionNotesUsed, "14"},
      {StatID::CurrentStreak, "4"},
      {StatID::BestStreak, "11"},
      {StatID::TotalPlayTime, "01:02:05"},
      {StatID::TotalPuzzlesPlayed, "7"},
      {StatID::TotalPuzzlesCompleted, "4"},
      {StatID::TotalFailures, "3"},
      {StatID::TotalMoves, "120"},
      {StatID::TotalCorrectMoves, "5"},
      {StatID::TotalMistakes, "3"},
      {StatID::TotalUndos, "9"},
      {StatID::TotalHints, "2"},
      {StatID::LifetimeAccuracy, "63%"},  // 62.5, halves away from zero
      {StatID::AverageAccuracy, "63%"},
      {StatID::AverageTimePerPuzzle, "15:31"},  // 3725 / 4 = 931.25
      {StatID::SessionPausedCount, "-"},
      {StatID::PauseCount, "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(owner.GetStatValue(c.id), c.text) << platform::EnumName(c.id);
  }
  // The accessors return the unrounded percentage; rounding happens only when the text is made.
  EXPECT_FLOAT_EQ(owner.GetLifetimeAccuracy(), 62.5f);
  EXPECT_FLOAT_EQ(owner.GetSessionAccuracy(), 99.5f);
  // 1 / (1 + 2) is 33.3%, which covers rounding down after the two cases that round up.
  owner.global.totalCorrectMoves = 1;
  owner.global.totalMistakes = 2;
  EXPECT_EQ(owner.GetStatValue(StatID::LifetimeAccuracy), "33%");
}

TEST_F(StatValueTest, DifficultyValuesComeFromTheContextsRecord) {
  StatsManager& owner = Owner();
  // The fields go by position: played, completed, failed, time, moves, undos, hints, correct,
  // mistakes. Inserting a field in the record would silently shift these numbers.
  owner.easy = {2, 1, 1, 150.0f, 7, 5, 3, 9, 3};
  owner.hard = {3, 2, 1, 400.0f, 100, 0, 1, 0, 0};
  owner.global.totalMoves = 321;
  struct Case {
    StatID id;
    Difficulty difficulty;
    const char* text;
  };
  // The averages use two divisors. Time is divided by completed games: 150 / 1 is 02:30 for easy
  // and 400 / 2 = 200 seconds is 03:20 for hard. Moves, undos and hints are divided by played
  // games with the fraction dropped: easy gives 7 / 2 = 3, 5 / 2 = 2 and 3 / 2 = 1, and hard gives
  // 100 / 3 = 33. Daily and the out-of-range 12 have no record, so even a lifetime id shows a dash
  // for them.
  const Case cases[] = {
      {StatID::DifficultyPlayed, Difficulty::Easy, "2"},
      {StatID::DifficultyCompleted, Difficulty::Easy, "1"},
      {StatID::DifficultyFailed, Difficulty::Easy, "1"},
      {StatID::DifficultyAvgTime, Difficulty::Easy, "02:30"},  // failed games' time included
      {StatID::DifficultyAccuracy, Difficulty::Easy, "75%"},
      {StatID::DifficultyAvgMoves, Difficulty::Easy, "3"},  // 7 over 2
      {StatID::DifficultyAvgUndos, Difficulty::Easy, "2"},
      {StatID::DifficultyAvgHints, Difficulty::Easy, "1"},
      {StatID::DifficultyAvgTime, Difficulty::Hard, "03:20"},
      {StatID::DifficultyAccuracy, Difficulty::Hard, "-"},  // no placed digit counted
      {StatID::DifficultyAvgMoves, Difficulty::Hard, "33"},
      {StatID::DifficultyPlayed, Difficulty::Medium, "0"},
      {StatID::DifficultyAvgMoves, Difficulty::Medium, "-"},
      {StatID::DifficultyAvgTime, Difficulty::Fast, "-"},
      // Ids without a difficulty value fall back on the lifetime text.
      {StatID::TotalMoves, Difficulty::Easy, "321"},
      {StatID::TotalMoves, Difficulty::Starter, "321"},
      {StatID::TotalMoves, Difficulty::Daily, "-"},
      {StatID::DifficultyPlayed, Difficulty::Daily, "-"},
      {StatID::TotalMoves, static_cast<Difficulty>(12), "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(owner.GetStatValue(c.id, StatContext{c.difficulty}), c.text)
        << platform::EnumName(c.id) << " " << platform::EnumName(c.difficulty);
  }
  // These two ids have no value for any difficulty, whether or not games were played, so easy and
  // hard with their filled records show a dash as well.
  for (Difficulty difficulty :
       {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert,
        Difficulty::Daily, Difficulty::Fast, Difficulty::Starter}) {
    EXPECT_EQ(owner.GetStatValue(StatID::DifficultyAvgMistakes, {difficulty}), "-");
    EXPECT_EQ(owner.GetStatValue(StatID::DifficultyCompletionRate, {difficulty}), "-");
  }
  // Easy is 9 / (9 + 3) = 75. With no digits counted the function returns 100, whereas
  // GetStatValue shows a dash for the same record, so a caller of the bare function has to tell a
  // perfect record from an empty one itself.
  EXPECT_FLOAT_EQ(StatsManager::GetDifficultyAccuracy(owner.easy), 75.0f);
  EXPECT_FLOAT_EQ(StatsManager::GetDifficultyAccuracy(owner.hard), 100.0f);
}

}  // namespace

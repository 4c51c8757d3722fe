#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "sudoku/stats/stats_ids.h"

namespace hub {

// The stored records of "SUDOKU_STATS_V1". Field order is the stored member order.

struct StreakStats {
  int currentStreak = 0;
  int bestStreak = 0;
  std::string lastCompletedDate;  // UTC "yyyy-MM-dd" of the last counted win; empty before any
  KV_FIELDS(currentStreak, bestStreak, lastCompletedDate)
};

struct DifficultyStats {
  int played = 0;
  int completed = 0;
  int failed = 0;
  float totalTime = 0;  // seconds, failed games included
  int totalMoves = 0;
  int totalUndos = 0;
  int totalHints = 0;
  int correctMoves = 0;
  int mistakes = 0;
  KV_FIELDS(played, completed, failed, totalTime, totalMoves, totalUndos, totalHints, correctMoves,
            mistakes)
};

struct AchievementState {
  AchievementID id = AchievementID::FirstWin;
  bool unlocked = false;
  std::string unlockedDate;  // UTC "yyyy-MM-dd"
  KV_FIELDS(id, unlocked, unlockedDate)
};

struct GlobalStats {
  float totalPlayTime = 0;  // seconds
  int totalPuzzlesPlayed = 0;
  int totalPuzzlesCompleted = 0;
  int totalFailures = 0;
  int totalMoves = 0;
  int totalCorrectMoves = 0;
  int totalUndos = 0;
  int totalHints = 0;
  int totalMistakes = 0;
  int expertAttempts = 0;
  StreakStats streak;
  // At most one state per id, in the order the ids were first unlocked.
  std::vector<AchievementState> achievements;
  KV_FIELDS(totalPlayTime, totalPuzzlesPlayed, totalPuzzlesCompleted, totalFailures, totalMoves,
            totalCorrectMoves, totalUndos, totalHints, totalMistakes, expertAttempts, streak,
            achievements)
};

struct TrophyRecord {
  std::string date;  // "yyyy-MM-dd"
  TrophyType type = TrophyType::DailyChallenge;
  KV_FIELDS(date, type)
};

struct TrophySaveData {
  std::vector<TrophyRecord> trophies;  // at most one per (date, type)
  KV_FIELDS(trophies)
};

// The root. There is no record for the Daily difficulty.
struct StatsSaveData {
  GlobalStats global;
  DifficultyStats easy;
  DifficultyStats medium;
  DifficultyStats hard;
  DifficultyStats expert;
  TrophySaveData trophies;
  DifficultyStats starter;
  DifficultyStats fast;
  KV_FIELDS(global, easy, medium, hard, expert, trophies, starter, fast)
};

// The counters of the game in progress that a saved game carries, so that a resumed game
// commits its whole game (totals, averages and the flawless-win achievements) and not only
// the part played after the resume. The clock itself travels as the saved game's elapsed time.
struct SudokuSessionCounters {
  int moves = 0;
  int undos = 0;
  int mistakes = 0;
  int hints = 0;
  int notesUsed = 0;
  int correctMoves = 0;
  KV_FIELDS(moves, undos, mistakes, hints, notesUsed, correctMoves)
};

// The game in progress (memory only).
struct SudokuSessionStats {
  float timeSpent = 0;  // real seconds
  int moves = 0;
  int undos = 0;
  int mistakes = 0;
  int hints = 0;
  int notesUsed = 0;
  bool completed = false;
  bool failed = false;
  bool isRunning = false;
  int correctMoves = 0;

  // Clears the clock and the counters; leaves isRunning as it is.
  void Reset();
  SudokuSessionCounters Counters() const;
  void SetCounters(const SudokuSessionCounters& counters);
};

}  // namespace hub

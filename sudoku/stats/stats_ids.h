#pragma once

#include "sudoku/levels/difficulty.h"

namespace hub {

// The numbers are stored in "SUDOKU_STATS_V1" and the definition assets; the names reach logs
// and the achievements page.
enum class AchievementID {
  FirstWin = 0,
  TenWins = 1,
  PerfectSolve = 2,
  NoHintSolve = 3,
  NoMistakeSolve = 4,
  Streak3 = 5,
  Streak7 = 6,
  Streak30 = 7,
  FirstExpertAttempt = 8,
  FiveExpertFails = 9,
  // Ids kept for the definitions asset; nothing unlocks them.
  FirstPuzzleComplete = 10,
  TenPuzzlesComplete = 11,
  HundredPuzzlesComplete = 12,
  FivePerfectSolves = 13,
  TenPerfectSolves = 14,
  ThreeDayStreak = 15,
  SevenDayStreak = 16,
  ThirtyDayStreak = 17,
  FirstHardSolve = 18,
  FirstExpertSolve = 19,
  ExpertCompletion = 20,
  ExpertFlawless = 21,
  AllAchievementsUnlocked = 22,
};
inline constexpr int kAchievementIDCount = 23;

// Only DailyChallenge is ever awarded.
enum class TrophyType { DailyChallenge = 0, PerfectSolve = 1, ExpertWin = 2, StreakBonus = 3 };

// A field of the statistic definitions; nothing reads it.
enum class StatValueType { Integer = 0, Float = 1, Percentage = 2, Time = 3 };

// Statistics the rows can show. Ids without a value in StatsManager::GetStatValue show "-".
enum class StatID {
  SessionTime,
  SessionAccuracy,
  SessionMoves,
  SessionCorrectMoves,
  SessionMistakes,
  SessionUndos,
  SessionHints,
  SessionNotesUsed,
  SessionPausedCount,
  LevelAttempts,
  LevelCompletions,
  LevelFailures,
  LevelBestTime,
  LevelLastTime,
  LevelPerfectWins,
  DifficultyPlayed,
  DifficultyCompleted,
  DifficultyFailed,
  DifficultyAvgTime,
  DifficultyAccuracy,
  DifficultyAvgMoves,
  DifficultyAvgMistakes,
  DifficultyAvgUndos,
  DifficultyAvgHints,
  DifficultyCompletionRate,
  ExpertAttempts,
  ExpertCompletions,
  ExpertFailures,
  ExpertBestTime,
  ExpertAvgTime,
  ExpertAvgMoves,
  ExpertContradictions,
  CurrentStreak,
  BestStreak,
  DaysPlayed,
  ConsecutiveCompletions,
  TotalPlayTime,
  TotalPuzzlesPlayed,
  TotalPuzzlesCompleted,
  TotalFailures,
  TotalMoves,
  TotalCorrectMoves,
  TotalMistakes,
  TotalUndos,
  TotalHints,
  LifetimeAccuracy,
  PerfectSolves,
  NoHintSolves,
  NoMistakeSolves,
  LogicOnlySolves,
  AverageAccuracy,
  AverageTimePerPuzzle,
  MostUsedNumber,
  LeastUsedNumber,
  PickerUsageCount,
  SettingsOpenedCount,
  PauseCount,
};
inline constexpr int kStatIDCount = 57;

// The difficulty whose totals a statistics row shows.
struct StatContext {
  Difficulty difficulty = Difficulty::Easy;
};

}  // namespace hub

// The display texts of the statistics rows.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "sudoku/stats/stats_manager.h"

namespace hub {
namespace {

constexpr const char* kNoValue = "-";

// Gives a share from 0 to 100 for non-negative counters: 45 correct and 5 mistakes give 4500 / 50
// = 90.
float Accuracy(int correct, int mistakes) {
  // Widened before adding, as the sum of two large int counters could overflow an int.
  const std::int64_t moves = static_cast<std::int64_t>(correct) + mistakes;
  if (moves == 0) return 100.0f;
  return static_cast<float>(correct) * 100.0f / static_cast<float>(moves);
}

// "{0:0}%": rounded to a whole number, halves away from zero.
std::string Percentage(float value) {
  // The cast to an integer keeps decimals out of the text: 66.67 rounds to 67 and prints "67%".
  return fmt::format("{}%", static_cast<std::int64_t>(std::round(static_cast<double>(value))));
}

// Whole-number average; "-" without any game to divide by.
std::string WholeAverage(int total, int games) {
  if (games <= 0) return kNoValue;
  // Integer division drops the remainder: 17 moves over 5 games shows "3".
  return fmt::format("{}", total / games);
}

}  // namespace

float StatsManager::GetSessionAccuracy() const {
  return Accuracy(session.correctMoves, session.mistakes);
}

float StatsManager::GetLifetimeAccuracy() const {
  // The session accuracy above needs no load because the session is not part of the stored text;
  // the lifetime counters are.
  LoadIfNeeded();
  return Accuracy(global.totalCorrectMoves, global.totalMistakes);
}

float StatsManager::GetDifficultyAccuracy(const DifficultyStats& stats) {
  return Accuracy(stats.correctMoves, stats.mistakes);
}

std::string StatsManager::FormatTime(float seconds) {
  // A damaged record may hold any float; the text stays a clock and the casts stay defined.
  constexpr double kLongest = 3.6e15;
  double value = static_cast<double>(seconds);
  // The finite test is needed beside the sign test, since NaN compares false with everything. An
  // infinite value also becomes 0 here and never reaches the cap below.
  if (!std::isfinite(value) || value < 0) value = 0;
  if (value > kLongest) value = kLongest;
  // The casts cut fractions off, so a second shows once it has fully passed. For 3725.9: 3725.9 /
  // 3600 gives 1 hour, the remaining 125.9 / 60 gives 2 minutes, and the remainder by 60 gives 5
  // seconds, shown as "01:02:05".
  const auto hours = static_cast<std::int64_t>(value / 3600);
  const auto minutes = static_cast<std::int64_t>(std::fmod(value, 3600) / 60);
  const auto secs = static_cast<std::int64_t>(std::fmod(value, 60));
  // Two digits is a minimum width, so 100 hours prints as "100:00:00".
  if (hours >= 1) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
  return fmt::format("{:02}:{:02}", minutes, secs);
}

std::string StatsManager::GetStatValue(StatID id) const {
  LoadIfNeeded();
  switch (id) {
    case StatID::SessionTime:
      return FormatTime(session.timeSpent);
    case StatID::SessionAccuracy:
      return Percentage(GetSessionAccuracy());
    case StatID::SessionMoves:
      return fmt::format("{}", session.moves);
    case StatID::SessionCorrectMoves:
      return fmt::format("{}", session.correctMoves);
    case StatID::SessionMistakes:
      return fmt::format("{}", session.mistakes);
    case StatID::SessionUndos:
      return fmt::format("{}", session.undos);
    case StatID::SessionHints:
      return fmt::format("{}", session.hints);
    case StatID::SessionNotesUsed:
      return fmt::format("{}", session.notesUsed);
    case StatID::CurrentStreak:
      return fmt::format("{}", global.streak.currentStreak);
    case StatID::BestStreak:
      return fmt::format("{}", global.streak.bestStreak);
    case StatID::TotalPlayTime:
      return FormatTime(global.totalPlayTime);
    case StatID::TotalPuzzlesPlayed:
      return fmt::format("{}", global.totalPuzzlesPlayed);
    case StatID::TotalPuzzlesCompleted:
      return fmt::format("{}", global.totalPuzzlesCompleted);
    case StatID::TotalFailures:
      return fmt::format("{}", global.totalFailures);
    case StatID::TotalMoves:
      return fmt::format("{}", global.totalMoves);
    case StatID::TotalCorrectMoves:
      return fmt::format("{}", global.totalCorrectMoves);
    case StatID::TotalMistakes:
      return fmt::format("{}", global.totalMistakes);
    case StatID::TotalUndos:
      return fmt::format("{}", global.totalUndos);
    case StatID::TotalHints:
      return fmt::format("{}", global.totalHints);
    // Both ids show the same figure, worked out from the lifetime move counters and not as a mean
    // of per-game accuracies.
    case StatID::LifetimeAccuracy:
    case StatID::AverageAccuracy:
      return Percentage(GetLifetimeAccuracy());
    case StatID::AverageTimePerPuzzle:
      // Guards the division below: until a first puzzle is completed the row shows "-".
      if (global.totalPuzzlesCompleted <= 0) return kNoValue;
      return FormatTime(global.totalPlayTime / static_cast<float>(global.totalPuzzlesCompleted));
    // Difficulty ids asked for without a context end here too.
    default:
      return kNoValue;
  }
}

std::string StatsManager::GetStatValue(StatID id, StatContext context) const {
  LoadIfNeeded();
  const DifficultyStats* record = GetDifficultyStats(context.difficulty);
  // Tested before the id, so a difficulty without a record gives "-" even for lifetime and session
  // statistics.
  if (record == nullptr) return kNoValue;
  switch (id) {
    case StatID::DifficultyPlayed:
      return fmt::format("{}", record->played);
    case StatID::DifficultyCompleted:
      return fmt::format("{}", record->completed);
    case StatID::DifficultyFailed:
      return fmt::format("{}", record->failed);
    case StatID::DifficultyAvgTime:
      // Time is divided by completed games, while the move, undo and hint averages below divide by
      // played ones. With 4 played and none completed, this shows "-" and those show numbers.
      if (record->completed <= 0) return kNoValue;
      return FormatTime(record->totalTime / static_cast<float>(record->completed));
    case StatID::DifficultyAccuracy:
      // A difficulty without moves shows "-" here; Accuracy alone would turn it into 100%, as it
      // does for the session and lifetime rows.
      if (static_cast<std::int64_t>(record->correctMoves) + record->mistakes == 0) return kNoValue;
      return Percentage(GetDifficultyAccuracy(*record));
    case StatID::DifficultyAvgMoves:
      return WholeAverage(record->totalMoves, record->played);
    case StatID::DifficultyAvgUndos:
      return WholeAverage(record->totalUndos, record->played);
    case StatID::DifficultyAvgHints:
      return WholeAverage(record->totalHints, record->played);
    default:
      // Ids that do not depend on the difficulty give the same text as the overload without a
      // context.
      return GetStatValue(id);
  }
}

}  // namespace hub

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/frame/singleton.h"
#include "sudoku/stats/definition_assets.h"
#include "sudoku/stats/stats_ids.h"
#include "sudoku/stats/stats_records.h"

namespace hub {

// The Sudoku record of play: the session of the game in progress (a real-time clock and its
// counters), lifetime and per-difficulty totals, the UTC day streak and the achievements, kept
// with the trophy book (YV_TrophyManager) as one JSON text under SAVE_KEY. The statistics are
// loaded when the owner wakes (or on first use) and written at each game end, at each trophy
// award, when the app goes to the background or quits, and when the owner goes with its scene
// while it holds unsaved counters (leaving the game by Back or Home).
class StatsManager : public InstanceOF<StatsManager> {
 public:
  static constexpr std::string_view SAVE_KEY = "SUDOKU_STATS_V1";
  // At this many lost Expert games FiveExpertFails unlocks.
  static constexpr int kExpertFailsForAchievement = 5;

  GlobalStats global;
  DifficultyStats easy;
  DifficultyStats medium;
  DifficultyStats hard;
  DifficultyStats expert;
  DifficultyStats starter;
  DifficultyStats fast;
  SudokuSessionStats session;
  // Labels and icons of the statistics rows (the authored asset, read when the owner wakes).
  StatDatabase statDatabase;

  void Awake() override;
  void Update() override;  // the session clock
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The session.
  void StartSession();  // a new game: clears the session and starts its clock
  void PauseSession();
  void ResumeSession();
  // A resumed saved game: its clock and counters as saved; the clock stays as it is (the board
  // start then resumes it).
  void RestoreSession(float timeSpent, const SudokuSessionCounters& counters);
  // What the saved game stores beside its elapsed time.
  SudokuSessionCounters GetSessionCounters() const { return session.Counters(); }

  // Reports of the game controller; each also moves the lifetime total.
  void RegisterMove();
  void RegisterCorrectMove();
  void RegisterMistake();
  void RegisterUndo();
  void RegisterHint();
  void RegisterNote();  // the one way to count a note: once per note placed
  void RegisterExpertAttempt();

  // The game ended (won, or lost): stops the clock, commits the session and saves. A session
  // that has already ended is not counted again.
  void EndSession(bool hasWon);
  void CommitSession();

  // The record of Easy, Medium, Hard, Expert, Fast or Starter; nullptr for Daily or any other.
  DifficultyStats* GetDifficultyStats(Difficulty difficulty);
  const DifficultyStats* GetDifficultyStats(Difficulty difficulty) const;

  void UpdateStreak();
  void CheckCompletionAchievements();
  void CheckAchievement(AchievementID id);
  bool HasAchievement(AchievementID id) const;

  // Percentages: correct x 100 / (correct + mistakes); 100 when there was no move.
  float GetSessionAccuracy() const;
  float GetLifetimeAccuracy() const;
  static float GetDifficultyAccuracy(const DifficultyStats& stats);

  // "mm:ss", or "hh:mm:ss" from an hour on.
  static std::string FormatTime(float seconds);

  // Display text of one statistic ("-" for an id without a value).
  std::string GetStatValue(StatID id) const;
  std::string GetStatValue(StatID id, StatContext context) const;

  void Save();
  // Reads SAVE_KEY over the current records (a block missing from the text keeps the current
  // one). A damaged text is logged and kept under another key, and the statistics start
  // fresh: a player's record is never silently overwritten.
  void Load();
  void EnsureLoaded();
  bool IsLoaded() const { return loaded_; }
  bool HasUnsavedChanges() const { return dirty_; }

  // The stored trophies, read without touching anything: how the trophy book fills itself
  // when it is asked before any statistics owner loaded it.
  static std::optional<TrophySaveData> ReadStoredTrophies();

  // The time label of the in-game bar, written every frame while the session clock runs.
  using SessionTimeTextHook = std::function<void(const std::string& timeText)>;
  static void SetSessionTimeTextHook(SessionTimeTextHook hook);

 private:
  DifficultyStats* SelectedRecord();
  // Reads answer from the stored record even when asked before the owner woke.
  void LoadIfNeeded() const {
    if (!loaded_) const_cast<StatsManager*>(this)->Load();
  }
  void MarkChanged() { dirty_ = true; }

  bool loaded_ = false;
  bool dirty_ = false;
};

}  // namespace hub

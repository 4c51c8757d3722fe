/*
 * Replays finished games through the stats manager and reads back what they left in memory, in the
 * preferences and in the log. Play() drives one game through the manager's session calls.
 * LeaveScene() drops both managers so that a test can tell stored state from remembered state.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/stats/calendar_state.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "tests/support/harness.h"

namespace statstest {

// One game as the controller reports it.
struct Game {
  hub::Difficulty difficulty = hub::Difficulty::Easy;
  bool won = true;
  int correctMoves = 3;
  int mistakes = 0;
  int hints = 0;
  int undos = 0;
  float seconds = 0;
};

class StatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hub::TQ_StatsData::ResetSessionState();
    hub::CalendarState::Shared().Reset();
    hub::StatsManager::SetSessionTimeTextHook({});
  }
  void TearDown() override { hub::StatsManager::SetSessionTimeTextHook({}); }

  // Looked up on each call, because LeaveScene() destroys the object; a reference kept across it
  // would dangle.
  hub::StatsManager& Owner() { return *hub::StatsManager::Instance(); }
  hub::YV_TrophyManager& Book() { return *hub::YV_TrophyManager::Instance(); }

  // Both scene singletons go, as when their scene unloads; the next use makes fresh ones that
  // load from the store.
  void LeaveScene() {
    // Reads the instance directly, since going through Owner() would make a manager just to
    // destroy it.
    if (hub::StatsManager* owner = hub::StatsManager::instance.Get()) {
      platform::Destroy(&owner->gameObject());
    }
    if (hub::YV_TrophyManager* book = hub::YV_TrophyManager::instance.Get()) {
      platform::Destroy(&book->gameObject());
    }
    harness.Step();
  }

  void Play(const Game& game) {
    hub::TQ_StatsData::SetDifficultySelected(static_cast<int>(game.difficulty));
    hub::StatsManager& owner = Owner();
    owner.StartSession();
    // Set between StartSession and EndSession, so the game's length is exact and no frames need to
    // run.
    owner.session.timeSpent = game.seconds;
    for (int i = 0; i < game.correctMoves; ++i) {
      owner.RegisterMove();
      owner.RegisterCorrectMove();
    }
    for (int i = 0; i < game.mistakes; ++i) {
      owner.RegisterMove();
      owner.RegisterMistake();
    }
    for (int i = 0; i < game.hints; ++i)
      owner.RegisterHint();
    for (int i = 0; i < game.undos; ++i)
      owner.RegisterUndo();
    owner.EndSession(game.won);
  }

  std::string Stored() { return platform::PlayerPrefs::GetString(hub::StatsManager::SAVE_KEY); }

  // The achievement names logged as unlocked, in order.
  std::vector<std::string> Unlocked() {
    static constexpr std::string_view kPrefix = "🏆 Achievement Unlocked: ";
    std::vector<std::string> names;
    for (const auto& line : harness.logs().Lines()) {
      // rfind from position 0 is a prefix test: "🏆 Achievement Unlocked: Streak3" yields
      // "Streak3".
      if (line.text.rfind(kPrefix, 0) == 0) names.push_back(line.text.substr(kPrefix.size()));
    }
    return names;
  }

  // Built before SetUp and destroyed after TearDown, so both can use the engine.
  kvtest::Harness harness;
};

}  // namespace statstest

/*
 * Plays short games against the statistics owner and checks what ends up in the record of the
 * difficulty, the lifetime totals, the streak, the achievements and the stored JSON. The Register
 * calls raise the lifetime totals at once, while EndSession adds the session's counters to the
 * difficulty's record. LeaveScene discards the owner, so a later Owner() shows what was saved and
 * loaded again; references taken before that call must not be used after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "tests/sudoku/stats/stats_test_support.h"

namespace {

using hub::AchievementID;
using hub::Difficulty;
using hub::DifficultyStats;
using hub::StatsManager;
using hub::TQ_StatsData;
using statstest::Game;

using CommitTest = statstest::StatsTest;

// Keeps the stored order and any duplicates, so comparing the result checks both the order of
// unlocking and that nothing was recorded twice.
std::vector<AchievementID> StateIds(const StatsManager& owner) {
  std::vector<AchievementID> ids;
  for (const auto& state : owner.global.achievements)
    ids.push_back(state.id);
  return ids;
}

TEST_F(CommitTest, TheFirstFlawlessWinUnlocksEachAchievementOnceInOrder) {
  // 23:30 UTC plus three hours is 02:30 on the 11th locally. The two dates differ on purpose: the
  // check below expects the 10th, so unlock dates follow UTC.
  harness.wallClock().SetUtc(2026, 5, 10, 23, 30);
  harness.wallClock().SetLocalOffsetSeconds(3 * 3600);  // locally already the 11th
  Play(Game{.correctMoves = 4, .seconds = 90});

  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"FirstWin", "NoHintSolve", "NoMistakeSolve",
                                                  "PerfectSolve"}));
  EXPECT_EQ(StateIds(Owner()), (std::vector<AchievementID>{
                                   AchievementID::FirstWin, AchievementID::NoHintSolve,
                                   AchievementID::NoMistakeSolve, AchievementID::PerfectSolve}));
  for (const auto& state : Owner().global.achievements) {
    EXPECT_TRUE(state.unlocked);
    EXPECT_EQ(state.unlockedDate, "2026-05-10");
  }
  const DifficultyStats& easy = Owner().easy;
  EXPECT_EQ(easy.played, 1);
  EXPECT_EQ(easy.completed, 1);
  EXPECT_EQ(easy.failed, 0);
  EXPECT_FLOAT_EQ(easy.totalTime, 90);
  EXPECT_EQ(easy.totalMoves, 4);
  EXPECT_EQ(easy.correctMoves, 4);
  EXPECT_EQ(Owner().global.totalPuzzlesPlayed, 1);
  EXPECT_EQ(Owner().global.totalPuzzlesCompleted, 1);
  EXPECT_FLOAT_EQ(Owner().global.totalPlayTime, 90);

  // Unlocked() reads the log, so clearing it leaves just the unlocks of the next game. That game
  // is flawless too and must announce nothing, while the stored list keeps its four entries.
  harness.logs().Clear();
  Play(Game{.correctMoves = 2});
  EXPECT_TRUE(Unlocked().empty());
  EXPECT_EQ(Owner().global.achievements.size(), 4u);
  EXPECT_EQ(Owner().easy.completed, 2);
}

TEST_F(CommitTest, AWinWithFlawsUnlocksOnlyWhatItEarned) {
  // The mistake rules out NoMistakeSolve and PerfectSolve here. The second game uses a hint but
  // makes no mistake, which adds NoMistakeSolve; the third has no flaw and earns PerfectSolve. The
  // log isn't cleared in between, so the list grows from game to game.
  Play(Game{.mistakes = 1, .undos = 1});
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"FirstWin", "NoHintSolve"}));
  Play(Game{.hints = 1, .undos = 1});
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"FirstWin", "NoHintSolve", "NoMistakeSolve"}));
  Play(Game{});
  EXPECT_EQ(Unlocked().back(), "PerfectSolve");
}

TEST_F(CommitTest, TenWinsUnlocksAtTheTenthWin) {
  for (int win = 1; win <= 11; ++win) {
    SCOPED_TRACE(win);
    // Odd wins go to Medium and even ones to Hard, 6 + 5 = 11 in the end. Neither record reaches
    // ten by itself, so the achievement has to add up wins across difficulties. The eleventh win
    // shows that it isn't announced again.
    Play(Game{.difficulty = win % 2 == 0 ? Difficulty::Hard : Difficulty::Medium, .hints = 1});
    Play(Game{.won = false});  // losses between wins do not count
    EXPECT_EQ(Owner().HasAchievement(AchievementID::TenWins), win >= 10);
  }
  EXPECT_EQ(harness.logs().CountExact("🏆 Achievement Unlocked: TenWins"), 1);
  EXPECT_EQ(Owner().medium.completed + Owner().hard.completed, 11);
}

TEST_F(CommitTest, FiveExpertFailsUnlocksAtTheFifthLostExpertGame) {
  // Fifteen losses on other difficulties come first; if they counted, the achievement would
  // already be there at the first Expert loss.
  for (Difficulty other : {Difficulty::Easy, Difficulty::Hard, Difficulty::Daily}) {
    for (int i = 0; i < 5; ++i)
      Play(Game{.difficulty = other, .won = false});
  }
  Play(Game{.difficulty = Difficulty::Expert});  // a won Expert game is no loss
  for (int loss = 1; loss <= 6; ++loss) {
    SCOPED_TRACE(loss);
    Play(Game{.difficulty = Difficulty::Expert, .won = false});
    EXPECT_EQ(Owner().HasAchievement(AchievementID::FiveExpertFails), loss >= 5);
  }
  EXPECT_EQ(Owner().expert.failed, 6);
  EXPECT_EQ(harness.logs().CountExact("🏆 Achievement Unlocked: FiveExpertFails"), 1);
}

TEST_F(CommitTest, ALossCountsTheGameButNoWin) {
  harness.wallClock().SetUtc(2026, 6, 1, 12, 0);
  Play(Game{.difficulty = Difficulty::Medium,
            .won = false,
            .correctMoves = 5,
            .mistakes = 3,
            .hints = 1,
            .undos = 2,
            .seconds = 40});
  const DifficultyStats& medium = Owner().medium;
  EXPECT_EQ(medium.played, 1);
  EXPECT_EQ(medium.completed, 0);
  EXPECT_EQ(medium.failed, 1);
  EXPECT_FLOAT_EQ(medium.totalTime, 40);
  // Moves are the correct ones plus the mistakes, 5 + 3 = 8; the hint and the two undos are not
  // moves.
  EXPECT_EQ(medium.totalMoves, 8);
  EXPECT_EQ(medium.correctMoves, 5);
  EXPECT_EQ(medium.mistakes, 3);
  EXPECT_EQ(medium.totalHints, 1);
  EXPECT_EQ(medium.totalUndos, 2);
  const hub::GlobalStats& global = Owner().global;
  EXPECT_EQ(global.totalPuzzlesPlayed, 1);
  EXPECT_EQ(global.totalPuzzlesCompleted, 0);
  EXPECT_EQ(global.totalFailures, 1);
  EXPECT_EQ(global.totalMoves, 8);
  EXPECT_EQ(global.totalMistakes, 3);
  EXPECT_EQ(global.streak.currentStreak, 0);
  EXPECT_EQ(global.streak.lastCompletedDate, "");
  EXPECT_TRUE(global.achievements.empty());
  EXPECT_EQ(Owner().easy.played, 0);
  // EndSession has already saved by itself: nothing is pending, and the stored text holds the loss
  // without the scene being left.
  EXPECT_FALSE(Owner().HasUnsavedChanges());
  EXPECT_NE(Stored().find("\"totalFailures\":1"), std::string::npos);
}

TEST_F(CommitTest, ADailyGameCountsInTheLifetimeTotalsStreakAndAchievementsOnly) {
  harness.wallClock().SetUtc(2026, 6, 2, 12, 0);
  Play(Game{.difficulty = Difficulty::Daily, .correctMoves = 6, .seconds = 75});
  Play(Game{.difficulty = Difficulty::Daily,
            .won = false,
            .correctMoves = 0,
            .mistakes = 2,
            .seconds = 25});

  // Daily has no record of its own, so the six records must still equal a fresh one. Comparing
  // them as JSON covers all the serialized fields at once.
  for (const DifficultyStats* record : {&Owner().easy, &Owner().medium, &Owner().hard,
                                        &Owner().expert, &Owner().starter, &Owner().fast}) {
    EXPECT_EQ(platform::json::ToJson(*record), platform::json::ToJson(DifficultyStats{}));
  }
  const hub::GlobalStats& global = Owner().global;
  EXPECT_EQ(global.totalPuzzlesPlayed, 2);
  EXPECT_EQ(global.totalPuzzlesCompleted, 1);
  EXPECT_EQ(global.totalFailures, 1);
  // Both games add to the totals: 75 + 25 = 100 seconds and 6 + 2 = 8 moves. The loss that follows
  // the win leaves the streak at 1.
  EXPECT_FLOAT_EQ(global.totalPlayTime, 100);
  EXPECT_EQ(global.totalMoves, 8);
  EXPECT_EQ(global.streak.currentStreak, 1);
  EXPECT_TRUE(Owner().HasAchievement(AchievementID::FirstWin));
  EXPECT_TRUE(Owner().HasAchievement(AchievementID::PerfectSolve));

  // Both ends were saved.
  LeaveScene();
  EXPECT_EQ(Owner().global.totalPuzzlesPlayed, 2);
  EXPECT_EQ(Owner().global.totalFailures, 1);
  EXPECT_EQ(Owner().GetStatValue(hub::StatID::DifficultyPlayed, {Difficulty::Daily}), "-");
}

TEST_F(CommitTest, AResumedGameCommitsItsWholeGame) {
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Easy));
  Owner().StartSession();
  Owner().RegisterMove();
  Owner().RegisterMistake();
  Owner().RegisterMove();
  Owner().RegisterCorrectMove();
  Owner().RegisterNote();
  Owner().session.timeSpent = 50;
  // Back: the saved game keeps the clock and the counters.
  const float savedTime = Owner().session.timeSpent;
  const std::string savedCounters = platform::json::ToJson(Owner().GetSessionCounters());
  Owner().PauseSession();
  LeaveScene();

  const auto counters = platform::json::FromJson<hub::SudokuSessionCounters>(savedCounters);
  ASSERT_TRUE(counters.has_value());
  // Restoring fills in the session but leaves its clock stopped; ResumeSession starts it.
  Owner().RestoreSession(savedTime, *counters);
  EXPECT_FALSE(Owner().session.isRunning);
  Owner().ResumeSession();
  Owner().RegisterMove();
  Owner().RegisterCorrectMove();
  Owner().session.timeSpent += 10;
  Owner().EndSession(true);

  // The mistake made before the break still rules out these two achievements, because the restored
  // counters belong to the same game.
  EXPECT_FALSE(Owner().HasAchievement(AchievementID::NoMistakeSolve));
  EXPECT_FALSE(Owner().HasAchievement(AchievementID::PerfectSolve));
  EXPECT_TRUE(Owner().HasAchievement(AchievementID::NoHintSolve));
  // Two moves before the break and one after make 3, and 50 + 10 seconds make 60. Restoring must
  // not add to the lifetime totals, which already hold the first two moves: adding them again
  // would give 5 there.
  EXPECT_EQ(Owner().easy.totalMoves, 3);
  EXPECT_EQ(Owner().easy.mistakes, 1);
  EXPECT_EQ(Owner().easy.correctMoves, 2);
  EXPECT_FLOAT_EQ(Owner().easy.totalTime, 60);
  EXPECT_EQ(Owner().global.totalMoves, 3);  // counted live, before and after the resume
  EXPECT_EQ(Owner().GetStatValue(hub::StatID::SessionNotesUsed), "1");
}

// Starts from counters at either end of the int range, where plain signed addition would overflow,
// which is undefined behaviour in C++. Sums have to stop at the end of the range instead: the
// largest value plus itself stays the largest, and the smallest plus itself stays the smallest.
TEST_F(CommitTest, ADamagedRecordsCountersStayAtTheEndOfTheirRangeWhenAGameEnds) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    int stored;  // every counter of the Expert record, the lifetime totals and the resumed game
    bool won;
    bool reports;  // the game reports an attempt, a move of each kind, an undo, a hint, a note
    int summed;    // what the record's sums of the game's counters then hold
    // Counts rise by one per game. The smallest value therefore becomes kMin + 1, while the
    // largest has no room and stays.
    int counted;   // what the played and the completed or failed counts then hold
  };
  const Case cases[] = {
      {"largest, won with every report", kMax, true, true, kMax, kMax},
      {"smallest, lost", kMin, false, false, kMin, kMin + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.wallClock().SetUtc(2026, 5, 10, 12, 0);
    const int v = c.stored;
    hub::StatsSaveData saved;
    saved.expert = DifficultyStats{v, v, v, 0, v, v, v, v, v};
    hub::GlobalStats& global = saved.global;
    for (int* counter :
         {&global.totalPuzzlesPlayed, &global.totalPuzzlesCompleted, &global.totalFailures,
          &global.totalMoves, &global.totalCorrectMoves, &global.totalUndos, &global.totalHints,
          &global.totalMistakes, &global.expertAttempts, &global.streak.currentStreak,
          &global.streak.bestStreak}) {
      *counter = v;
    }
    // The day before the clock's date, so a win today continues the streak. With an older date the
    // streak would start over and never reach the limit under test.
    global.streak.lastCompletedDate = "2026-05-09";
    // The record must be in the preferences before LeaveScene, because the next owner reads it
    // from there. The owner reference below is taken after that for the same reason.
    platform::PlayerPrefs::SetString(StatsManager::SAVE_KEY, platform::json::ToJson(saved));
    LeaveScene();

    TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Expert));
    StatsManager& owner = Owner();
    owner.RestoreSession(0, hub::SudokuSessionCounters{v, v, v, v, v, v});
    owner.ResumeSession();
    if (c.reports) {
      owner.RegisterExpertAttempt();
      owner.RegisterMove();
      owner.RegisterCorrectMove();
      owner.RegisterMistake();
      owner.RegisterUndo();
      owner.RegisterHint();
      owner.RegisterNote();
    }
    owner.EndSession(c.won);

    const DifficultyStats& expert = owner.expert;
    for (const int sum : {expert.totalMoves, expert.totalUndos, expert.totalHints,
                          expert.correctMoves, expert.mistakes}) {
      EXPECT_EQ(sum, c.summed);
    }
    EXPECT_EQ(expert.played, c.counted);
    EXPECT_EQ(c.won ? expert.completed : expert.failed, c.counted);
    EXPECT_EQ(owner.global.totalPuzzlesPlayed, c.counted);
    EXPECT_EQ(c.won ? owner.global.totalPuzzlesCompleted : owner.global.totalFailures, c.counted);
    if (c.reports) {
      // The session started at the limit too, so every report had to hold at kMax both in the live
      // totals and in the session's own counters.
      const hub::SudokuSessionCounters session = owner.GetSessionCounters();
      for (const int counter :
           {owner.global.totalMoves, owner.global.totalCorrectMoves, owner.global.totalMistakes,
            owner.global.totalUndos, owner.global.totalHints, owner.global.expertAttempts,
            session.moves, session.correctMoves, session.mistakes, session.undos, session.hints,
            session.notesUsed}) {
        EXPECT_EQ(counter, kMax);
      }
    }
    if (c.won) {
      EXPECT_EQ(owner.global.streak.currentStreak, kMax);
      EXPECT_EQ(owner.global.streak.bestStreak, kMax);
    }
  }
}

TEST_F(CommitTest, ASessionIsCommittedOnce) {
  Owner().StartSession();
  Owner().EndSession(true);
  // The session is already closed, so this call changes no total and leaves one warning in the
  // log, even though it reports a different result. Committing works again after the next
  // StartSession.
  Owner().EndSession(false);
  EXPECT_EQ(Owner().global.totalPuzzlesPlayed, 1);
  EXPECT_EQ(Owner().global.totalFailures, 0);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 1);
  Owner().StartSession();
  Owner().EndSession(false);
  EXPECT_EQ(Owner().global.totalPuzzlesPlayed, 2);
}

TEST_F(CommitTest, TheSessionClockRunsOnRealTimeAndWritesTheTimeText) {
  std::vector<std::string> texts;
  StatsManager::SetSessionTimeTextHook([&](const std::string& text) { texts.push_back(text); });
  harness.Step(0.5);  // the engine's first frame has no delta
  Owner().StartSession();
  // Game time stands still for 30 seconds and then runs three times as fast for 45. A clock on
  // scaled time would show 0 + 135 seconds; real time gives 75, written as 01:15.
  platform::Time::SetTimeScale(0);
  harness.StepSeconds(30, 0.5);
  platform::Time::SetTimeScale(3);
  harness.StepSeconds(45, 0.5);
  EXPECT_NEAR(Owner().session.timeSpent, 75, 0.01);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "01:15");

  Owner().PauseSession();
  harness.StepSeconds(20, 0.5);
  EXPECT_NEAR(Owner().session.timeSpent, 75, 0.01);
  // Counted after the pause, so the comparison further down proves that the text is written again
  // once the session resumes.
  const std::size_t written = texts.size();
  Owner().ResumeSession();
  harness.StepSeconds(5, 0.5);
  EXPECT_NEAR(Owner().session.timeSpent, 80, 0.01);
  EXPECT_GT(texts.size(), written);

  Owner().EndSession(true);
  harness.StepSeconds(5, 0.5);
  // The five seconds after EndSession count nowhere: both the committed play time and the
  // session's clock stay at 75 + 5 = 80.
  EXPECT_NEAR(Owner().global.totalPlayTime, 80, 0.01);
  EXPECT_NEAR(Owner().session.timeSpent, 80, 0.01);
}

TEST_F(CommitTest, StartSessionClearsTheLastGame) {
  Play(Game{.mistakes = 2, .hints = 1, .undos = 1, .seconds = 9});
  Owner().RegisterNote();
  Owner().StartSession();
  const hub::SudokuSessionStats& session = Owner().session;
  // Comparing with fresh counters as JSON checks them together, including the note registered
  // after the last game had ended.
  EXPECT_EQ(platform::json::ToJson(session.Counters()),
            platform::json::ToJson(hub::SudokuSessionCounters{}));
  EXPECT_EQ(session.timeSpent, 0);
  EXPECT_FALSE(session.completed);
  EXPECT_FALSE(session.failed);
  EXPECT_TRUE(session.isRunning);
}

TEST_F(CommitTest, LeavingTheGameKeepsTheCountersGatheredInIt) {
  Owner().StartSession();
  Owner().RegisterMove();
  Owner().RegisterMistake();
  Owner().RegisterHint();
  Owner().RegisterUndo();
  EXPECT_TRUE(Owner().HasUnsavedChanges());
  // No EndSession comes before this, so the totals below were saved on the way out and not by a
  // commit.
  LeaveScene();  // Back or Home: the scene and its owner go
  EXPECT_EQ(Owner().global.totalMoves, 1);
  EXPECT_EQ(Owner().global.totalMistakes, 1);
  EXPECT_EQ(Owner().global.totalHints, 1);
  EXPECT_EQ(Owner().global.totalUndos, 1);
}

TEST_F(CommitTest, GoingToTheBackgroundOrQuittingSaves) {
  Owner().RegisterMove();
  harness.engine().SetPaused(true);
  EXPECT_NE(Stored().find("\"totalMoves\":1"), std::string::npos);
  harness.engine().SetPaused(false);
  // A second move is needed to tell the two saves apart: the pause stored 1, so a stored 2 can
  // come from the quit alone.
  Owner().RegisterMove();
  harness.engine().SendQuit();
  EXPECT_NE(Stored().find("\"totalMoves\":2"), std::string::npos);
}

TEST_F(CommitTest, AnExpertAttemptCountsAndUnlocksOnce) {
  // An attempt counts as a played Expert game right away, without a session being started or
  // ended. The second one raises both counters but unlocks nothing new.
  Owner().RegisterExpertAttempt();
  Owner().RegisterExpertAttempt();
  EXPECT_EQ(Owner().expert.played, 2);
  EXPECT_EQ(Owner().global.expertAttempts, 2);
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"FirstExpertAttempt"}));
}

TEST_F(CommitTest, GetDifficultyStatsHasNoRecordForDailyOrUnknownValues) {
  StatsManager& owner = Owner();
  EXPECT_EQ(owner.GetDifficultyStats(Difficulty::Easy), &owner.easy);
  EXPECT_EQ(owner.GetDifficultyStats(Difficulty::Medium), &owner.medium);
  EXPECT_EQ(owner.GetDifficultyStats(Difficulty::Hard), &owner.hard);
  EXPECT_EQ(owner.GetDifficultyStats(Difficulty::Expert), &owner.expert);
  EXPECT_EQ(owner.GetDifficultyStats(Difficulty::Fast), &owner.fast);
  EXPECT_EQ(owner.GetDifficultyStats(Difficulty::Starter), &owner.starter);
  EXPECT_EQ(owner.GetDifficultyStats(Difficulty::Daily), nullptr);
  EXPECT_EQ(owner.GetDifficultyStats(static_cast<Difficulty>(9)), nullptr);

  // With an unknown difficulty selected there is no record to add to, as GetDifficultyStats
  // returns null. The game must still end normally and count in the lifetime totals.
  TQ_StatsData::SetDifficultySelected(9);
  owner.StartSession();
  owner.EndSession(true);
  EXPECT_EQ(owner.global.totalPuzzlesCompleted, 1);
}

}  // namespace

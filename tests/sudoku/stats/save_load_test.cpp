/*
 * Exercises how statistics and trophies are written to, and read back from, the single preference
 * key StatsManager::SAVE_KEY. Most tests plant a value under that key or play games, then look at
 * the live objects from Owner() and Book(), the text from Stored() and the captured log. Where an
 * owner already exists, LeaveScene() comes first, so that the next Owner() is a new one that reads
 * the key. The wall clock is set by hand wherever a date or a time stamp ends up in the expected
 * text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/record.h"
#include "tests/sudoku/stats/stats_test_support.h"

namespace {

using hub::AchievementID;
using hub::Difficulty;
using hub::StatsManager;
using hub::TrophyType;
using platform::PlayerPrefs;
using statstest::Game;

using SaveLoadTest = statstest::StatsTest;

// Keeps the order in which the object iterates its members, so comparing the result with a list
// checks order as well as presence.
std::vector<std::string> MemberNames(const platform::json::JsonValue& object) {
  std::vector<std::string> names;
  for (auto it = object.begin(); it != object.end(); ++it)
    names.push_back(it.key());
  return names;
}

// Sets the date alone; the time of day keeps the defaults of DateTime unless a test fills it in
// afterwards.
platform::DateTime Day(int year, int month, int day) {
  platform::DateTime date;
  date.year = year;
  date.month = month;
  date.day = day;
  return date;
}

// Compares three texts: the live state before leaving, what was stored, and the live state after
// the reload. Equality of all three shows that neither the writing nor the reading loses a member.
TEST_F(SaveLoadTest, EverythingSurvivesAReloadInTheStoredMemberOrder) {
  // The unlock date expected near the end of this test, 2026-07-01, comes from this clock.
  harness.wallClock().SetUtc(2026, 7, 1, 9, 0);
  // The three games differ in difficulty and counts, so blocks exchanged on the way would show.
  // The seconds have no exact binary form, which makes the text carry enough digits to give the
  // same float back.
  Play(Game{.difficulty = Difficulty::Hard, .correctMoves = 7, .mistakes = 1, .seconds = 12.345f});
  Play(Game{.difficulty = Difficulty::Fast, .won = false, .hints = 2, .seconds = 0.1f});
  Play(Game{.difficulty = Difficulty::Starter, .undos = 1, .seconds = 33.3f});
  Owner().RegisterExpertAttempt();
  Book().AwardTrophy(TrophyType::DailyChallenge, Day(2026, 6, 30));
  // Saved after the expert attempt and the trophy, so that the text read next covers them whatever
  // the calls above stored by themselves.
  Owner().Save();
  const std::string written = Stored();
  // The members are given by position and must follow the declaration order of StatsSaveData:
  // starter and fast come after the trophies, not beside the other difficulties.
  const std::string before = platform::json::ToJson(
      hub::StatsSaveData{Owner().global, Owner().easy, Owner().medium, Owner().hard, Owner().expert,
                         Book().data, Owner().starter, Owner().fast});

  LeaveScene();
  const std::string after = platform::json::ToJson(
      hub::StatsSaveData{Owner().global, Owner().easy, Owner().medium, Owner().hard, Owner().expert,
                         Book().data, Owner().starter, Owner().fast});
  EXPECT_EQ(after, before);
  EXPECT_EQ(after, written);
  // Only one Hard game was played, so the total is that game's 12.345 seconds.
  EXPECT_FLOAT_EQ(Owner().hard.totalTime, 12.345f);
  EXPECT_TRUE(Book().HasTrophy("2026-06-30", TrophyType::DailyChallenge));

  const auto root = platform::json::Parse(written);
  ASSERT_TRUE(root.has_value());
  // Two members exchanged in the writer fail here even if the text would still load.
  EXPECT_EQ(MemberNames(*root),
            (std::vector<std::string>{"global", "easy", "medium", "hard", "expert", "trophies",
                                      "starter", "fast"}));
  EXPECT_EQ(MemberNames((*root)["global"]),
            (std::vector<std::string>{
                "totalPlayTime", "totalPuzzlesPlayed", "totalPuzzlesCompleted", "totalFailures",
                "totalMoves", "totalCorrectMoves", "totalUndos", "totalHints", "totalMistakes",
                "expertAttempts", "streak", "achievements"}));
  EXPECT_EQ(MemberNames((*root)["hard"]),
            (std::vector<std::string>{"played", "completed", "failed", "totalTime", "totalMoves",
                                      "totalUndos", "totalHints", "correctMoves", "mistakes"}));
  EXPECT_EQ((*root)["global"]["achievements"][0].dump(),
            R"({"id":0,"unlocked":true,"unlockedDate":"2026-07-01"})");
  // The outer "trophies" is the block and the inner one its list. The type is stored as a number,
  // so giving DailyChallenge a value other than 0 would change the meaning of records already
  // stored.
  EXPECT_EQ((*root)["trophies"].dump(), R"({"trophies":[{"date":"2026-06-30","type":0}]})");
}

// The text has no trophies, starter or fast block, and the blocks it has leave out members such as
// expertAttempts and mistakes; both kinds of gap must load without an error in the log.
TEST_F(SaveLoadTest, AnOlderTextWithoutSomeBlocksStartsThemAtZero) {
  PlayerPrefs::SetString(
      StatsManager::SAVE_KEY,
      R"({"global":{"totalPlayTime":61.5,"totalPuzzlesPlayed":3,"totalPuzzlesCompleted":2,)"
      R"("streak":{"currentStreak":2,"bestStreak":5,"lastCompletedDate":"2026-01-02"},)"
      R"("achievements":[{"id":5,"unlocked":true,"unlockedDate":"2025-12-30"}]},)"
      R"("easy":{"played":3,"completed":2,"failed":1,"totalTime":61.5,"totalMoves":40},)"
      R"("medium":{},"hard":{},"expert":{}})");
  StatsManager& owner = Owner();
  EXPECT_EQ(owner.global.totalPuzzlesPlayed, 3);
  EXPECT_EQ(owner.global.expertAttempts, 0);
  EXPECT_EQ(owner.global.streak.bestStreak, 5);
  // Achievements are matched by the stored id: 5 in the text is Streak3.
  EXPECT_TRUE(owner.HasAchievement(AchievementID::Streak3));
  EXPECT_EQ(owner.easy.totalMoves, 40);
  EXPECT_EQ(owner.easy.mistakes, 0);
  // Comparing the JSON of the whole block with that of a default one covers every member written,
  // without naming each.
  EXPECT_EQ(platform::json::ToJson(owner.starter), platform::json::ToJson(hub::DifficultyStats{}));
  EXPECT_EQ(platform::json::ToJson(owner.fast), platform::json::ToJson(hub::DifficultyStats{}));
  EXPECT_TRUE(Book().data.trophies.empty());
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);

  // A block the text lacks keeps what the owner holds when it reads the text again.
  owner.fast.played = 4;
  // The text does hold an easy block, so this 9 gives way to the stored 3, while the 4 in fast
  // stays.
  owner.easy.played = 9;
  owner.Load();
  EXPECT_EQ(owner.fast.played, 4);
  EXPECT_EQ(owner.easy.played, 3);

  // The next save writes every block.
  Play(Game{.difficulty = Difficulty::Fast});
  const auto root = platform::json::Parse(Stored());
  ASSERT_TRUE(root.has_value());
  // The 4 kept in fast plus the game just played; the global count goes from the stored 3 to 4 in
  // the same way.
  EXPECT_EQ((*root)["fast"]["played"], 5);
  EXPECT_EQ((*root)["global"]["totalPuzzlesPlayed"], 4);
}

TEST_F(SaveLoadTest, ADamagedTextIsKeptAsideAndTheStatisticsStartFresh) {
  // The last entry is well-formed JSON and exceeds the limit by the 26 bytes around the padding,
  // so its size alone is what gets it refused.
  const std::vector<std::string> damaged = {
      "{\"global\":{\"totalMoves\":12",         // cut short
      R"({"global":{"totalMoves":"twelve"}})",  // a member of the wrong kind
      R"({"easy":{"played":1.5}})",             // a fraction where a count is
      "[1,2,3]",                                // not an object
      // larger than a stored value may be: refused before it is parsed
      "{\"global\":{},\"padding\":\"" + std::string(platform::json::kStoredTextLimitBytes, 'x') +
          "\"}",
  };
  // The clock stands still for all rounds, so every copy gets the same time stamp and the names
  // must be told apart by a number.
  harness.wallClock().SetUtc(2026, 8, 9, 10, 11, 12);
  int round = 0;
  for (const std::string& text : damaged) {
    // Cut to 80 characters because the oversized text would flood the failure output.
    SCOPED_TRACE(text.substr(0, 80));
    ++round;
    LeaveScene();
    // Cleared each round so that the counts below concern this text alone.
    harness.logs().Clear();
    PlayerPrefs::SetString(StatsManager::SAVE_KEY, text);
    StatsManager& owner = Owner();
    EXPECT_EQ(owner.global.totalMoves, 0);
    EXPECT_EQ(owner.easy.played, 0);
    // Earlier copies stay in the preferences, so the suffix grows with the round: none for the
    // first, "-2" for the second, up to "-5" for the fifth.
    const std::string aside =
        round == 1 ? "SUDOKU_STATS_V1.corrupt-20260809T101112Z"
                   : "SUDOKU_STATS_V1.corrupt-20260809T101112Z-" + std::to_string(round);
    EXPECT_EQ(PlayerPrefs::GetString(aside), text);
    EXPECT_EQ(harness.logs().CountExact("Statistics text SUDOKU_STATS_V1 cannot be read; kept "
                                        "it as " +
                                        aside + " and started fresh"),
              1);
    // The key now holds readable fresh statistics, so the next owner does not set it aside again.
    EXPECT_TRUE(platform::json::FromJson<hub::StatsSaveData>(Stored()).has_value());
    LeaveScene();
    harness.logs().Clear();
    Owner();
    EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
  }
}

TEST_F(SaveLoadTest, AValueOfAnotherKindIsKeptAsideWithItsKindNamed) {
  harness.wallClock().SetUtc(2026, 8, 9, 10, 11, 12);
  const std::string aside = "SUDOKU_STATS_V1.corrupt-20260809T101112Z";
  // The store step and the check are separate functions because a new owner has to read the key
  // between them.
  struct Case {
    std::function<void()> store;
    const char* kind;
    std::function<void()> check;
  };
  // The order matters: both cases share one time stamp, so the whole number takes the plain name
  // and the decimal number the one ending in "-2". Reading each copy with the getter of its own
  // kind shows that the kind is kept, not turned into text.
  const Case cases[] = {
      {[] { PlayerPrefs::SetInt(StatsManager::SAVE_KEY, 42); }, "a whole number",
       [&] { EXPECT_EQ(PlayerPrefs::GetInt(aside), 42); }},
      {[] { PlayerPrefs::SetFloat(StatsManager::SAVE_KEY, 2.5f); }, "a decimal number",
       [&] { EXPECT_EQ(PlayerPrefs::GetFloat(aside + "-2"), 2.5f); }},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ++round;
    LeaveScene();
    harness.logs().Clear();
    c.store();
    StatsManager& owner = Owner();
    EXPECT_EQ(owner.global.totalMoves, 0);
    c.check();
    const std::string kept = round == 1 ? aside : aside + "-2";
    EXPECT_EQ(harness.logs().CountExact(std::string("Statistics SUDOKU_STATS_V1 holds ") + c.kind +
                                        ", not a text; kept it as " + kept + " and started fresh"),
              1)
        << harness.logs().Dump();
    EXPECT_TRUE(platform::json::FromJson<hub::StatsSaveData>(Stored()).has_value());
  }
}

TEST_F(SaveLoadTest, AnAwardedTrophyIsRecordedOnceAndWrittenOnce) {
  const platform::DateTime day = Day(2026, 3, 14);
  Book().AwardTrophy(TrophyType::DailyChallenge, day);
  EXPECT_NE(Stored().find(R"({"date":"2026-03-14","type":0})"), std::string::npos);
  // A second award must not write: the marker would be replaced.
  PlayerPrefs::SetString(StatsManager::SAVE_KEY, "marker");
  Book().AwardTrophy(TrophyType::DailyChallenge, day);
  // The marker is not JSON, so its survival also shows that the living owner did not read the key
  // again and set it aside.
  EXPECT_EQ(Stored(), "marker");
  EXPECT_EQ(Book().data.trophies.size(), 1u);
  EXPECT_EQ(harness.logs().CountExact("🏆 Trophy awarded: DailyChallenge on 2026-03-14"), 1);

  // Another type on the same day is another record.
  Book().AwardTrophy(TrophyType::ExpertWin, day);
  EXPECT_EQ(Book().GetTrophiesForDate("2026-03-14").size(), 2u);
  // Records of one day come back in the order they were awarded.
  EXPECT_EQ(Book().GetTrophiesForDate("2026-03-14")[1].type, TrophyType::ExpertWin);
  EXPECT_TRUE(Book().HasTrophy("2026-03-14", TrophyType::ExpertWin));
  EXPECT_FALSE(Book().HasTrophy("2026-03-14", TrophyType::StreakBonus));
  EXPECT_FALSE(Book().HasAnyTrophy("2026-03-15"));
  EXPECT_TRUE(Book().GetTrophiesForDate("2026-03-15").empty());
}

TEST_F(SaveLoadTest, DateKeysAreNotShiftedAndTodayIsUtc) {
  platform::DateTime late = Day(2026, 12, 31);
  late.hour = 23;
  late.minute = 59;
  // One minute before midnight, a conversion by nearly any offset east of UTC would give the next
  // year's date.
  EXPECT_EQ(hub::YV_TrophyManager::DateKey(late), "2026-12-31");
  // The year is padded to four digits, so 987 becomes 0987.
  EXPECT_EQ(hub::YV_TrophyManager::DateKey(Day(987, 2, 3)), "0987-02-03");
  // With the offset of two hours, 23:30 UTC on 5 March is 01:30 on 6 March local time, so the two
  // dates differ and show which one each call uses.
  harness.wallClock().SetUtc(2026, 3, 5, 23, 30);
  harness.wallClock().SetLocalOffsetSeconds(2 * 3600);
  EXPECT_EQ(hub::YV_TrophyManager::TodayKey(), "2026-03-05");

  // The trophy of a daily puzzle is keyed by the local date picked, not by today in UTC.
  Book().AwardTrophy(TrophyType::DailyChallenge, harness.wallClock().LocalNow());
  EXPECT_TRUE(Book().HasAnyTrophy("2026-03-06"));
}

TEST_F(SaveLoadTest, TheTrophyBookAskedBeforeAnyOwnerReadsTheStoredTrophies) {
  PlayerPrefs::SetString(StatsManager::SAVE_KEY,
                         R"({"global":{"totalMoves":5},"trophies":{"trophies":[)"
                         R"({"date":"2026-02-01","type":0}]}})");
  // Only the book exists, as in a start hook that runs before the owner's scene object.
  auto* book = platform::CreateGameObject("Trophies")->AddComponent<hub::YV_TrophyManager>();
  // Makes sure that adding the book did not create an owner, or the next check would prove nothing
  // about the book alone.
  EXPECT_EQ(StatsManager::instance.Get(), nullptr);
  EXPECT_TRUE(book->HasAnyTrophy("2026-02-01"));

  // An award made through that book keeps every stored record and counter.
  book->AwardTrophy(TrophyType::DailyChallenge, Day(2026, 2, 2));
  const auto saved = platform::json::FromJson<hub::StatsSaveData>(Stored());
  ASSERT_TRUE(saved.has_value());
  // The award rewrites the whole text, so a counter the book itself does not deal with must be
  // carried over.
  EXPECT_EQ(saved->global.totalMoves, 5);
  ASSERT_EQ(saved->trophies.trophies.size(), 2u);
  EXPECT_EQ(saved->trophies.trophies[0].date, "2026-02-01");
  EXPECT_EQ(saved->trophies.trophies[1].date, "2026-02-02");
}

TEST_F(SaveLoadTest, LoadTakesTheGivenTrophiesOrAnEmptyBook) {
  hub::TrophySaveData given;
  given.trophies.push_back({"2026-01-01", TrophyType::DailyChallenge});
  Book().Load(given);
  EXPECT_TRUE(Book().HasAnyTrophy("2026-01-01"));
  // Loading replaces what the book holds instead of adding to it: the trophy given above is gone,
  // and the empty book still counts as loaded.
  Book().Load(std::nullopt);
  EXPECT_TRUE(Book().GetSaveData().trophies.empty());
  EXPECT_TRUE(Book().IsLoaded());
}

}  // namespace

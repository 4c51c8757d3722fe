/*
 * Checks the authored JSON rows for statistics and achievements against the enums they number, and
 * pins down how those rows are looked up, worded, sorted and shown. The asset tests load a
 * database through LoadAsset and compare its ids with an expected list, then parse the same file
 * again as raw JSON to match names with numbers. The remaining tests build small databases or
 * entries by hand, so their results do not depend on the authored text, except the last, which
 * checks that the owner starts with the authored rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/core/enum_name.h"
#include "platform/json/json.h"
#include "platform/ui/art/icons.h"
#include "sudoku/stats/achievement_text.h"
#include "sudoku/stats/definition_assets.h"
#include "sudoku/stats/stat_row_content.h"
#include "tests/sudoku/stats/stats_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using hub::AchievementDatabase;
using hub::AchievementID;
using hub::Difficulty;
using hub::StatDatabase;
using hub::StatID;

// The authored rows also carry the id's name, so that a wrong number is caught here.
template <class Id>
void ExpectNamesMatchIds(std::string_view path, std::string_view list) {
  // A failed ASSERT here leaves this helper, not the test that called it. An empty list would pass
  // the loop unnoticed, which is why the callers also compare the loaded ids with a full expected
  // list.
  const auto text = platform::Resources::LoadText(path);
  ASSERT_TRUE(text.has_value()) << path;
  const auto root = platform::json::Parse(*text);
  ASSERT_TRUE(root.has_value()) << path;
  for (const auto& row : (*root)[std::string(list)]) {
    const int id = row["id"].get<int>();
    EXPECT_EQ(row["name"].get<std::string>(), platform::EnumName(static_cast<Id>(id))) << id;
  }
}

TEST(DefinitionAssetsTest, EveryStatisticWithAValueHasALabelledRow) {
  // These are the ids that can show a value, with or without a difficulty. The comparison at the
  // end works both ways: an id given a value needs an authored row, and a row for an id outside
  // this set fails too.
  const std::set<StatID> valued = {
      StatID::SessionTime,         StatID::SessionAccuracy,    StatID::SessionMoves,
      StatID::SessionCorrectMoves, StatID::SessionMistakes,    StatID::SessionUndos,
      StatID::SessionHints,        StatID::SessionNotesUsed,   StatID::DifficultyPlayed,
      StatID::DifficultyCompleted, StatID::DifficultyFailed,   StatID::DifficultyAvgTime,
      StatID::DifficultyAccuracy,  StatID::DifficultyAvgMoves, StatID::DifficultyAvgUndos,
      StatID::DifficultyAvgHints,  StatID::CurrentStreak,      StatID::BestStreak,
      StatID::TotalPlayTime,       StatID::TotalPuzzlesPlayed, StatID::TotalPuzzlesCompleted,
      StatID::TotalFailures,       StatID::TotalMoves,         StatID::TotalCorrectMoves,
      StatID::TotalMistakes,       StatID::TotalUndos,         StatID::TotalHints,
      StatID::LifetimeAccuracy,    StatID::AverageAccuracy,    StatID::AverageTimePerPuzzle};
  kvtest::Harness harness;
  const StatDatabase database = StatDatabase::LoadAsset();
  std::set<StatID> listed;
  for (const hub::StatDefinition& row : database.stats) {
    SCOPED_TRACE(platform::EnumName(row.id));
    // The set comparison below cannot see a repeated id, so the insert result is tested here. Get
    // answers with the last row of an id, so an earlier duplicate would never be shown.
    EXPECT_TRUE(listed.insert(row.id).second) << "listed twice";
    EXPECT_FALSE(row.label.empty());
    // The icon is stored as text, so a misspelt name still loads; converting it to the enum is
    // what exposes it.
    EXPECT_TRUE(platform::EnumFromName<platform::IconKind>(row.icon).has_value()) << row.icon;
  }
  EXPECT_EQ(listed, valued);
  ExpectNamesMatchIds<StatID>(StatDatabase::kAssetPath, "stats");
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
}

TEST(DefinitionAssetsTest, EveryAchievementWithARuleHasAnEntry) {
  kvtest::Harness harness;
  const AchievementDatabase database = AchievementDatabase::LoadAsset();
  // A vector rather than a set, so the comparison also fails on a repeated entry or on entries out
  // of id order.
  std::vector<AchievementID> ids;
  for (const hub::AchievementDefinition& entry : database.achievements) {
    SCOPED_TRACE(platform::EnumName(entry.id));
    ids.push_back(entry.id);
    // The authored title has to equal the text derived from the enumerator's name, so renaming an
    // id means changing the asset as well.
    EXPECT_EQ(entry.title, hub::FormatAchievement(entry.id));
    EXPECT_FALSE(entry.description.empty());
    EXPECT_TRUE(platform::EnumFromName<platform::IconKind>(entry.icon).has_value()) << entry.icon;
  }
  std::vector<AchievementID> withRules;
  // Counts through each number from 0 to FiveExpertFails inclusive. An id numbered above that must
  // have no entry, and a new one inserted below it needs an entry at the matching position.
  for (int id = 0; id <= static_cast<int>(AchievementID::FiveExpertFails); ++id) {
    withRules.push_back(static_cast<AchievementID>(id));
  }
  EXPECT_EQ(ids, withRules);
  ExpectNamesMatchIds<AchievementID>(AchievementDatabase::kAssetPath, "achievements");
}

TEST(DefinitionAssetsTest, LookupsFindTheLastEntryOfAnIdOrNone) {
  StatDatabase database;
  // The two TotalMoves rows stand apart with another id between them, so the lookup cannot pass by
  // comparing neighbours only.
  database.stats = {{StatID::TotalMoves, "First", "", hub::StatValueType::Integer, ""},
                    {StatID::TotalHints, "Hints", "", hub::StatValueType::Integer, ""},
                    {StatID::TotalMoves, "Second", "", hub::StatValueType::Integer, ""}};
  ASSERT_NE(database.Get(StatID::TotalMoves), nullptr);
  EXPECT_EQ(database.Get(StatID::TotalMoves)->label, "Second");
  EXPECT_EQ(database.Get(StatID::PauseCount), nullptr);
  // This row is added after Get has already answered null for its id. An index built once at the
  // first lookup and never renewed would miss it.
  database.stats.push_back({StatID::PauseCount, "Pauses", "", hub::StatValueType::Integer, ""});
  ASSERT_NE(database.Get(StatID::PauseCount), nullptr);
  EXPECT_EQ(database.Get(StatID::PauseCount)->label, "Pauses");

  AchievementDatabase achievements;
  achievements.achievements = {{AchievementID::Streak7, "Week", "", "", false}};
  EXPECT_NE(achievements.Get(AchievementID::Streak7), nullptr);
  EXPECT_EQ(achievements.Get(AchievementID::Streak3), nullptr);
}

TEST(DefinitionAssetsTest, AMissingOrDamagedAssetGivesAnEmptyDatabase) {
  kvtest::Harness harness;
  // A missing file gives an empty database and a log line, so callers get an object they can query
  // either way.
  EXPECT_TRUE(StatDatabase::LoadAsset("stats/no_such_asset.json").stats.empty());
  EXPECT_TRUE(harness.logs().Has("Definitions asset stats/no_such_asset.json is missing"));

  kvtest::TempDir root;
  std::filesystem::create_directories(root.File("stats"));
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded. The text is valid JSON, but its id is a name where a number belongs,
  // so it is the reading of the row that fails, and the whole database comes back empty.
  std::ofstream(root.File("stats/damaged.json")) << R"({"stats":[{"id":"TotalMoves"}]})";
  // The search roots are shared by everything that loads resources, so they are put back right
  // after the one load that needs them; otherwise later tests would look for the authored assets
  // in the temporary directory.
  platform::Resources::SetSearchRoots({root.path()});
  const StatDatabase damaged = StatDatabase::LoadAsset("stats/damaged.json");
  platform::Resources::ResetSearchRoots();
  EXPECT_TRUE(damaged.stats.empty());
  EXPECT_TRUE(harness.logs().Has("Definitions asset stats/damaged.json cannot be read"));
}

TEST(AchievementTextTest, NamesSplitIntoWords) {
  struct Case {
    AchievementID id;
    const char* text;
  };
  // A space goes before a capital and before the first digit of a run, so Streak30 becomes "Streak
  // 30" and not "Streak 3 0". The value 40 has no enumerator name and falls back to its number.
  const Case cases[] = {
      {AchievementID::FirstWin, "First Win"},
      {AchievementID::Streak30, "Streak 30"},
      {AchievementID::FiveExpertFails, "Five Expert Fails"},
      {AchievementID::AllAchievementsUnlocked, "All Achievements Unlocked"},
      {AchievementID::NoMistakeSolve, "No Mistake Solve"},
      {static_cast<AchievementID>(40), "40"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hub::FormatAchievement(c.id), c.text);
}

TEST(AchievementTextTest, EarnedEntriesComeFirstThenById) {
  // The tag records the starting position, which is the only way to tell the two FirstWin entries
  // apart after sorting.
  struct Entry {
    AchievementID id;
    bool earned;
    int tag;
  };
  std::vector<Entry> entries = {{AchievementID::Streak3, false, 0},
                                {AchievementID::FirstWin, false, 1},
                                {AchievementID::TenWins, false, 2},
                                {AchievementID::FirstWin, false, 3}};
  // Sorts the shared vector in place, so a second call starts from the order the first one left.
  auto order = [&] {
    hub::SortAchievementsForDisplay(
        entries, [](const Entry& e) { return e.id; }, [](const Entry& e) { return e.earned; });
    std::vector<int> tags;
    for (const Entry& e : entries)
      tags.push_back(e.tag);
    return tags;
  };
  EXPECT_EQ(order(), (std::vector<int>{1, 3, 2, 0}));  // by id; equal ids keep their order
  for (Entry& e : entries)
    e.earned = e.id == AchievementID::Streak3;
  // The second sort starts from 1, 3, 2, 0. Streak3, tag 0, is now earned and moves to the front
  // although its id is the highest here; the others keep their order by id.
  EXPECT_EQ(order(), (std::vector<int>{0, 1, 3, 2}));
}

using StatRowTest = statstest::StatsTest;

TEST_F(StatRowTest, ARowShowsItsDefinitionOrTheIdsName) {
  hub::StatsManager& owner = Owner();
  owner.global.totalMoves = 12;
  owner.easy.played = 2;
  owner.easy.totalMoves = 7;
  // Replaces the authored rows, so that the labels below come from this test and TotalHints has no
  // row at all.
  owner.statDatabase.stats = {
      {StatID::TotalMoves, "Total Moves", "Pencil", hub::StatValueType::Integer, ""},
      {StatID::DifficultyAvgMoves, "Average Moves", "", hub::StatValueType::Integer, ""}};

  const hub::StatRowContent lifetime = hub::DescribeStatRow(owner, StatID::TotalMoves);
  EXPECT_EQ(lifetime.label, "Total Moves");
  EXPECT_EQ(lifetime.icon, "Pencil");
  EXPECT_EQ(lifetime.value, "12");
  // 7 moves over 2 played games is 3.5, shown as 3 because the average drops the fraction. Without
  // a difficulty the same id has no record to read and shows a dash.
  EXPECT_EQ(hub::DescribeStatRow(owner, StatID::DifficultyAvgMoves, Difficulty::Easy).value, "3");
  EXPECT_EQ(hub::DescribeStatRow(owner, StatID::DifficultyAvgMoves).value, "-");

  // With no row, the label falls back to the enumerator's name and the icon stays empty. The value
  // is a dash even though GetStatValue has a number for TotalHints, so a row needs its definition
  // before it shows one.
  const hub::StatRowContent missing = hub::DescribeStatRow(owner, StatID::TotalHints);
  EXPECT_EQ(missing.label, "TotalHints");
  EXPECT_EQ(missing.icon, "");
  EXPECT_EQ(missing.value, "-");
}

TEST_F(StatRowTest, TheOwnerReadsTheAuthoredStatDatabase) {
  ASSERT_NE(Owner().statDatabase.Get(StatID::TotalPlayTime), nullptr);
  EXPECT_EQ(Owner().statDatabase.Get(StatID::TotalPlayTime)->label, "Total Play Time");
}

}  // namespace

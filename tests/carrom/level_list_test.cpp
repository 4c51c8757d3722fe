// The level-list reader on good and damaged lists, the two campaigns' progress, stars and
// lists, and the packaged lists themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/board_geometry.h"
#include "carrom/common/local_storage.h"
#include "carrom/levels/level_campaign.h"
#include "carrom/levels/level_geometry.h"
#include "carrom/levels/level_layout.h"
#include "carrom/levels/level_list.h"
#include "platform/assets/resources.h"
#include "platform/prefs/player_prefs.h"
#include "tests/support/harness.h"

namespace carrom {
namespace {

using Places = LevelLayouts::Places;

// An entry is x:y:z:type, and the type picks the list it goes to: 0 white, 1 black, 3 osp1, 8
// osq3. Types 2 and 9 belong to no list and are passed over without ending the reading.
TEST(LevelListReader, ReadsTheExampleLineCrosswiseAndSkipsOtherTypes) {
  const LevelLayouts lists =
      ReadLevelList("0.5:0:0.2:0,-0.5:0:0.2:0,0:0:-0.4:1,0:0:0:3,1:0:1:2,1:0:1:9,2:7:-2:8:x:y");
  ASSERT_EQ(lists.Count(), 1);
  EXPECT_EQ(lists.whiteCoins[0], (Places{{0.5f, 0.2f}, {-0.5f, 0.2f}}));
  EXPECT_EQ(lists.blackCoins[0], (Places{{0, -0.4f}}));
  EXPECT_EQ(lists.osp1[0], (Places{{0, 0}}));
  EXPECT_EQ(lists.osq3[0], (Places{{2, -2}})) << "y not read, fields after the type ignored";
  // Kinds the line does not use still get an empty slot for the level, so indexing them by level
  // is valid.
  for (const LevelLayouts::PerLevel* kind : {&lists.osp2, &lists.osp3, &lists.osq1, &lists.osq2})
    EXPECT_TRUE((*kind)[0].empty());
  EXPECT_EQ(lists.totalLevels, 1);
}

// Count() numbers only lines with text, while totalLevels is the number of line feeds plus one.
// The text with a gap has three feeds and two filled lines, which gives 4 and 2. A line holding
// just a comma is not empty and counts as a level without pieces.
TEST(LevelListReader, NumbersLevelsAmongTheNonEmptyLines) {
  struct Case {
    const char* name;
    std::string text;
    int count;
    int totalLevels;
  };
  const Case cases[] = {
      {"no text", "", 0, 1},
      {"one line", "0:0:0:1", 1, 1},
      {"a trailing line feed", "0:0:0:1\n", 1, 2},
      {"an empty line between", "0:0:0:1\n\n1:0:1:0\n", 2, 4},
      {"only line feeds", "\n\n", 0, 3},
      {"empty entries skipped", ",0:0:0:1,,\n,", 2, 2},
      {"a line of other types only", "0:0:0:2\n0:0:0:1", 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelLayouts lists = ReadLevelList(c.text);
    EXPECT_EQ(lists.Count(), c.count);
    EXPECT_EQ(lists.totalLevels, c.totalLevels);
    // The lists run in parallel: one index means the same level in each, so their sizes must
    // agree.
    for (const LevelLayouts::PerLevel* kind : lists.Obstacles())
      EXPECT_EQ(static_cast<int>(kind->size()), c.count) << "every list holds every level";
    EXPECT_EQ(static_cast<int>(lists.whiteCoins.size()), c.count);
  }
  const LevelLayouts gap = ReadLevelList("0:0:0:1\n\n1:0:1:0\n");
  // The second filled line is the third line of the text, yet it gets index 1.
  EXPECT_EQ(gap.whiteCoins[1], (Places{{1, 1}})) << "the empty line shifts no level";
}

TEST(LevelListReader, ABadEntryEndsTheReadingThere) {
  const std::string good = "1:0:1:1\n2:0:2:1\n";
  const char* bad[] = {
      "0:0:0",              // three fields
      "x:0:0:1",            // x not a number
      "0:0:z:1",            // z not a number
      "0:0:0:one",          // type not a number
      "0:0:0:1.5",          // type not whole
      "0,5:0:0:1",          // a decimal comma splits the entry
      "1e3:0:0:1",          // no exponents
      "+1:0:0:1",           // no plus sign
      " 1:0:0:1",           // no spaces
      ".5:0:0:1",           // digits before the point
      "5.:0:0:1",           // digits after it
      "0:0:0:99999999999",  // beyond an int
      "1:0:1:1\r\r",        // a carriage return not before a line feed
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    // A good entry stands before the bad one on the same line, to show that the whole line is
    // dropped and not just its tail. The text has four line feeds, so totalLevels is 5 although
    // only two levels are kept.
    const LevelLayouts lists = ReadLevelList(good + "3:0:3:1," + line + "\n4:0:4:1\n");
    EXPECT_EQ(lists.Count(), 2) << "the lines before stay, that line and the rest go";
    EXPECT_EQ(lists.blackCoins[1], (Places{{2, 2}}));
    EXPECT_EQ(lists.totalLevels, 5) << "every piece counts";
  }
  // The y field is never read.
  EXPECT_EQ(ReadLevelList("1:anything:2:0").whiteCoins[0], (Places{{1, 2}}));
  // Signs and decimals are accepted as long as there are digits on both sides of the point.
  EXPECT_EQ(ReadLevelList("-1.25:0:-0.5:1").blackCoins[0], (Places{{-1.25f, -0.5f}}));
}

// The carriage return before a line feed has to be dropped. Left in place it would cling to the
// type, "1\r" would not be a whole number, and the reading would end at the first line.
TEST(LevelListReader, ReadsListsSavedWithCarriageReturns) {
  const LevelLayouts unix = ReadLevelList("1:0:1:1\n2:0:2:0\n");
  const LevelLayouts windows = ReadLevelList("1:0:1:1\r\n2:0:2:0\r\n");
  ASSERT_EQ(windows.Count(), 2);
  EXPECT_EQ(windows.blackCoins, unix.blackCoins);
  EXPECT_EQ(windows.whiteCoins, unix.whiteCoins);
  EXPECT_EQ(windows.totalLevels, unix.totalLevels);
  EXPECT_EQ(ReadLevelList("\r\n1:0:1:1").Count(), 1) << "a line of a carriage return is empty";
}

TEST(LevelListReader, WritesEntriesItReadsBack) {
  // Coordinates are written with two decimals and y as a plain 0, which the reader ignores.
  EXPECT_EQ(LevelEntryText({-1.2f, 0.05f}, 6), "-1.20:0:0.05:6");
  // Both values fit in two decimals and are exact as floats, so the place can be compared for
  // equality after the round trip.
  const LevelLayouts lists = ReadLevelList(LevelEntryText({2.5f, -1.75f}, 4));
  EXPECT_EQ(lists.osp2[0], (Places{{2.5f, -1.75f}}));
}

TEST(LevelPlanning, PlacesUpToTheSupplyAndLeavesOutPiecesOffTheField) {
  const LevelLayouts lists = ReadLevelList(
      "0:0:0:1\n"
      "0:0:0:1,1:0:0:1,2:0:0:1,0:0:1:0,9:0:0:0,0:0:-3.3:1,0:0:1.5:3,3.2:0:0:8");
  // Plans the second line, as levels count from 0, with a supply of 2 black and 9 white coins.
  // Black coins are taken in the order of the list, so the third one and the one at z -3.3 find
  // the supply used up.
  const LevelPlan plan = PlanLevel(lists, 1, 2, 9);
  EXPECT_EQ(plan.black, (Places{{0, 0}, {1, 0}})) << "two black coins on the board";
  EXPECT_EQ(plan.white, (Places{{0, 1}}));
  // The obstacle lists follow the order of their types: index 0 is type 3 and index 5 is type 8.
  EXPECT_EQ(plan.obstacles[0], (Places{{0, 1.5f}}));
  EXPECT_TRUE(plan.obstacles[5].empty()) << "a large square at 3.2 would stand in the wall";
  EXPECT_EQ(plan.leftOut, 2) << "x 9 and the square; black beyond the supply is not counted";
  // The text has two levels, so index 2 is one past the end. That and a negative index give an
  // empty plan instead of reading outside the lists.
  EXPECT_TRUE(PlanLevel(lists, 2, 9, 9).black.empty()) << "no layout beyond the lists";
  EXPECT_TRUE(PlanLevel(lists, -1, 9, 9).black.empty());
}

// Gives each test a harness of its own. Its data directory doubles as the resource root in the
// tests that hide the packaged lists.
class CampaignTest : public ::testing::Test {
 protected:
  kvtest::Harness harness;
};

TEST_F(CampaignTest, ProgressAndStarsAreEachCampaignsOwn) {
  // Progress written through the static managers is read back through these objects and the other
  // way round, so both have to work on the same stored values.
  LevelCampaign& basic = LevelCampaign::Of(LEVEL_FROM::ORIGINAL);
  LevelCampaign& advanced = LevelCampaign::Of(LEVEL_FROM::SKILL_SHOT);
  EXPECT_EQ(LevelManager::getCurrentLevelOnUI(), 1);
  LevelManager::incrementCurrentLevelOn();
  LevelManager::incrementCurrentLevelOn();
  // The stored number counts from 0 and the number shown from 1: two steps store 2 and show 3.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("levelOn"), 2);
  EXPECT_EQ(basic.getCurrentLevelOnUI(), 3);
  EXPECT_EQ(SkillShotManager::getCurrentLevelOnUI(), 1);
  SkillShotManager::incrementCurrentLevelOn();
  EXPECT_EQ(platform::PlayerPrefs::GetInt("SklevelOn"), 1);

  // Stars only grow: 3 stored, a later 2 leaves 3.
  LevelManager::setStarsForLeve(0, 3);
  LevelManager::setStarsForLeve(0, 2);
  // Skips levels 1 to 3, since stars are kept under one key per level and need no order. Level 7,
  // never written, reads as 0 below.
  LevelManager::setStarsForLeve(4, 1);
  advanced.setStarsForLeve(0, 2);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("stars_0"), 3);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("stars_4"), 1);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("skstars_0"), 2);
  EXPECT_EQ(LevelManager::getStarsForLevel(0), 3);
  EXPECT_EQ(SkillShotManager::getStarsForLevel(0), 2);
  EXPECT_EQ(LevelManager::getStarsForLevel(7), 0);
}

TEST_F(CampaignTest, ThePackagedListsAreReadOncePerRun) {
  // Index 0 holds a placeholder, so level n stands at index n and 120 levels make 121 slots. The
  // other campaign has 60 levels in 61 slots.
  EXPECT_EQ(LevelManager::blackCoins().size(), 121u);
  EXPECT_EQ(LevelManager::totalLevels(), 122) << "120 levels, the placeholder, the last feed";
  EXPECT_EQ(SkillShotManager::whiteCoins().size(), 61u);
  EXPECT_EQ(SkillShotManager::totalLevels(), 62);
  // A later reading reads nothing: nothing is appended twice, even with the list gone.
  platform::Resources::SetSearchRoots({harness.dataDir()});
  // The packaged list can no longer be found from here. A second reading would show as an empty
  // list or as doubled entries, so an unchanged 121 means the lists in memory were used.
  LevelManager::lists();
  EXPECT_EQ(LevelManager::blackCoins().size(), 121u);
  // The search roots are shared state, not part of this test's objects, so they are put back
  // before anything else looks for a resource.
  platform::Resources::ResetSearchRoots();
}

TEST_F(CampaignTest, AMissingOrEmptyListLeavesTheCampaignWithoutLevels) {
  std::filesystem::create_directories(std::filesystem::path(harness.dataDir()) / "carrom");
  // One list is made empty and the other is not created at all, so both ways of having no levels
  // are covered.
  std::ofstream(std::filesystem::path(harness.dataDir()) / "carrom" / "OBS_LIST.txt") << "";
  // Has to come before the first access to a campaign, because a list already read would not be
  // read again.
  platform::Resources::SetSearchRoots({harness.dataDir()});
  EXPECT_EQ(LevelCampaign::Of(LEVEL_FROM::ORIGINAL).Count(), 0);
  EXPECT_EQ(LevelCampaign::Of(LEVEL_FROM::SKILL_SHOT).Count(), 0);
  // No text still counts as one piece, so totalLevels is 1 while Count() is 0. Use
  // HasPlayableLevels() to ask whether there is something to play.
  EXPECT_EQ(LevelManager::totalLevels(), 1);
  EXPECT_FALSE(LevelCampaign::Of(LEVEL_FROM::ORIGINAL).HasPlayableLevels());
  // The original campaign was asked three times above, yet its message appears once: a failed
  // reading is not tried again.
  EXPECT_EQ(harness.logs().Count("Level list carrom/D11AUG2019_CARROM is missing or empty"), 1);
  EXPECT_EQ(harness.logs().Count("Level list carrom/OBS_LIST is missing or empty"), 1);
  platform::Resources::ResetSearchRoots();
}

TEST_F(CampaignTest, TheLevelPlayedStaysWithinTheLayoutsAndEachWriteCountsALevelWon) {
  // Winning levels here must leave this other counter as it was, so its value is taken first and
  // compared at the end.
  const int sudokuEasy = platform::PlayerPrefs::GetInt("_EasyLevelOn", 0);
  const int won = hub::TQ_StatsData::LevelWon();
  LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_EQ(storage.levelPlaying, 0) << "until a level is chosen";
  // The number is held between 1 and the last layout, so 121 becomes 120, 61 becomes 60 in the
  // smaller campaign, and 0 becomes 1 because index 0 is only the placeholder.
  SetLevelPlaying(LEVEL_FROM::ORIGINAL, 5);
  EXPECT_EQ(storage.levelPlaying, 5);
  SetLevelPlaying(LEVEL_FROM::ORIGINAL, 121);
  EXPECT_EQ(storage.levelPlaying, 120) << "the last level replays after it";
  SetLevelPlaying(LEVEL_FROM::SKILL_SHOT, 61);
  EXPECT_EQ(storage.levelPlaying, 60);
  SetLevelPlaying(LEVEL_FROM::SKILL_SHOT, 0);
  EXPECT_EQ(storage.levelPlaying, 1);
  // Four calls were made and four wins are added, including the three whose level was changed to
  // fit.
  EXPECT_EQ(hub::TQ_StatsData::LevelWon(), won + 4);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("_EasyLevelOn", 0), sudokuEasy);
}

// Every packaged level: the pieces inside the playing field, clear of the pocket catch areas,
// of both baselines with a striker on them, and of each other; coins within the board's supply.
TEST_F(CampaignTest, EveryPackagedLevelLaysOutCleanly) {
  namespace geometry = level_geometry;
  // The fewest numbers are checked on level 1 and the most on the last level. As counts may not
  // fall from one level to the next, the two ends bound the levels between them.
  struct Expect {
    LEVEL_FROM campaign;
    int fewestCoins, mostCoins, fewestObstacles, mostObstacles;
  };
  for (const Expect& expect :
       {Expect{LEVEL_FROM::ORIGINAL, 2, 18, 0, 0}, Expect{LEVEL_FROM::SKILL_SHOT, 6, 16, 1, 4}}) {
    SCOPED_TRACE(static_cast<int>(expect.campaign));
    const LevelLayouts& lists = LevelCampaign::Of(expect.campaign).lists();
    // Declared inside the campaign loop, so the second campaign starts again from zero and is not
    // measured against the end of the first.
    int lastCoins = 0;
    int lastObstacles = 0;
    // Starts at 1 to pass over the placeholder at index 0.
    for (int level = 1; level < lists.Count(); ++level) {
      SCOPED_TRACE(level);
      const auto index = static_cast<std::size_t>(level);
      const LevelPlan plan = PlanLevel(lists, level, 9, 9);
      ASSERT_EQ(plan.leftOut, 0);
      // leftOut does not count coins beyond the supply of nine, so a level with ten black coins
      // would pass the check above. Comparing sizes catches it.
      EXPECT_EQ(plan.black.size(), lists.blackCoins[index].size()) << "placed = entries";
      EXPECT_EQ(plan.white.size(), lists.whiteCoins[index].size());
      // Treats each piece as a circle around its place, so coins and obstacles of different shapes
      // go through the same distance checks.
      struct Piece {
        LevelPlace place;
        float reach;
      };
      std::vector<Piece> pieces;
      for (const LevelPlace& place : plan.black)
        pieces.push_back({place, board::kCoinRadius});
      for (const LevelPlace& place : plan.white)
        pieces.push_back({place, board::kCoinRadius});
      // Must be taken before the obstacles are added to the same vector, as the number of
      // obstacles is worked out as the rest.
      const int coins = static_cast<int>(pieces.size());
      for (std::size_t kind = 0; kind < plan.obstacles.size(); ++kind) {
        for (const LevelPlace& place : plan.obstacles[kind])
          pieces.push_back({place, geometry::kObstacles[kind].reach()});
      }
      const int obstacles = static_cast<int>(pieces.size()) - coins;
      EXPECT_GE(coins, lastCoins) << "levels grow";
      EXPECT_GE(obstacles, lastObstacles);
      lastCoins = coins;
      lastObstacles = obstacles;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& a = pieces[i];
        // The field is centred on 0, so the absolute value checks both opposite walls at once. The
        // small margin allows for float rounding of a piece that just touches the limit.
        EXPECT_LE(std::fabs(a.place.x) + a.reach, geometry::kPlayHalfWidth + 1e-4f);
        EXPECT_LE(std::fabs(a.place.z) + a.reach, geometry::kPlayHalfDepth + 1e-4f);
        // Only z matters here, as a baseline lies at the same distance on either side of the
        // centre. The limit leaves room for half the baseline's gap and a full striker radius.
        EXPECT_LT(std::fabs(a.place.z) + a.reach,
                  board::kBaseline - board::kBaselineHalfGap - board::kStrikerRadius)
            << "clear of the baselines";
        const float spot = board::kPocketSpot;
        // Taking absolute values folds the board into one quarter, so the distance found is the
        // one to the nearest of the four pockets. A piece at (-1, 2) is measured as if at (1, 2).
        const float toPocket = std::hypot(spot - std::fabs(a.place.x), spot - std::fabs(a.place.z));
        EXPECT_GT(toPocket, board::kPocketCatch + a.reach) << "clear of the pockets";
        // Starting after i compares each pair once and never a piece with itself.
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
          const Piece& b = pieces[j];
          EXPECT_GE(std::hypot(a.place.x - b.place.x, a.place.z - b.place.z),
                    a.reach + b.reach + geometry::kPieceGap - 1e-4f)
              << "pieces " << i << " and " << j << " overlap";
        }
      }
      if (level == 1) {
        EXPECT_EQ(coins, expect.fewestCoins);
        EXPECT_EQ(obstacles, expect.fewestObstacles);
      }
      if (level == lists.Count() - 1) {
        EXPECT_EQ(coins, expect.mostCoins);
        EXPECT_EQ(obstacles, expect.mostObstacles);
      }
    }
  }
}

}  // namespace
}  // namespace carrom

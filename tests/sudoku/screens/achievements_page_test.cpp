/*
 * Checks the achievements page behind the second tab of the statistics screen. The tests put
 * earned achievements straight into the statistics, open the screen, switch tabs by tapping and
 * compare the entries' order and looks. Earned entries come first, and both blocks keep the
 * definition order. The page brings itself up to date when its tab is shown, so what is earned in
 * between appears at the next view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "sudoku/screens/yv_achievements.h"
#include "sudoku/screens/yv_stats_group.h"
#include "sudoku/screens/yv_stats_ui.h"
#include "sudoku/screens/yv_tab_bar.h"
#include "sudoku/stats/achievement_text.h"
#include "sudoku/stats/stats_manager.h"
#include "tests/sudoku/screens/screens_fixture.h"

namespace hub::screentest {
namespace {

using ID = AchievementID;

// Appends to the global list without looking for duplicates and without telling the page. The page
// has to be shown afterwards for the entry to change.
void Earn(ID id) {
  StatsManager::instance->global.achievements.push_back({id, true, "2026-03-18"});
}

class AchievementsPageTest : public ScreensTest {
 protected:
  // The page is taken through its static instance, so the statistics screen must be open before
  // this is called.
  YV_Achievements& Page() { return *YV_Achievements::instance; }

  // The entries' ids in list order, after checking that the display follows the list.
  std::vector<ID> Order() {
    std::vector<ID> ids;
    const auto& list = Page().achievementsList;
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The sibling index sets the place among the children on screen; a list sorted without
      // moving its objects would fail here.
      EXPECT_EQ(list[i]->transform().GetSiblingIndex(), static_cast<int>(i));
      ids.push_back(list[i]->definition.id);
    }
    return ids;
  }

  // An earned entry is opaque with a tick, an unearned one faded to 0.4 without it. The text is
  // the same in both states.
  void ExpectLooks(const YV_AchievementButton& entry, bool earned) {
    SCOPED_TRACE(FormatAchievement(entry.definition.id));
    EXPECT_EQ(entry.isEarned, earned);
    EXPECT_FLOAT_EQ(entry._canvasGroup->alpha(), earned ? 1.0f : 0.4f);
    EXPECT_EQ(entry._tick->activeSelf(), earned);
    EXPECT_EQ(entry._text->text(), FormatAchievement(entry.definition.id));
  }
};

TEST_F(AchievementsPageTest, TheSecondTabShowsEveryDefinitionEarnedFirstAndTheFirstTabHidesIt) {
  // Streak3 is earned first but expected second below: earned entries follow the definition order,
  // not the order of earning.
  Earn(ID::Streak3);
  Earn(ID::NoHintSolve);
  OpenTab(TabScene::Stats);
  YV_Achievements& page = Page();
  EXPECT_FALSE(page._bg->activeInHierarchy());
  // Opening the screen makes no entries yet; that waits until the tab is first shown.
  EXPECT_FALSE(page.isCreated);

  Tap("AchievementsTab");
  EXPECT_TRUE(page._bg->activeInHierarchy());
  EXPECT_TRUE(YV_StatsUI::instance->TabBar->items[1]->IsSelected());
  EXPECT_FALSE(YV_StatsUI::instance->TabBar->items[0]->IsSelected());
  ASSERT_EQ(page.achievementsList.size(), page.dataSet.achievements.size());
  EXPECT_EQ(page.achievementsList.size(), 10u);
  EXPECT_EQ(Order(), (std::vector<ID>{ID::NoHintSolve, ID::Streak3, ID::FirstWin, ID::TenWins,
                                      ID::PerfectSolve, ID::NoMistakeSolve, ID::Streak7,
                                      ID::Streak30, ID::FirstExpertAttempt, ID::FiveExpertFails}));
  for (const auto& entry : page.achievementsList)
    ExpectLooks(*entry,
                entry->definition.id == ID::Streak3 || entry->definition.id == ID::NoHintSolve);
  EXPECT_EQ(page.achievementsList[1]->_text->text(), "Streak 3");
  Snapshot("achievements_page");

  Tap("StatisticsTab");
  EXPECT_FALSE(page._bg->activeInHierarchy());
  EXPECT_TRUE(YV_StatsUI::instance->TabBar->items[0]->IsSelected());
  EXPECT_TRUE(YV_StatsUI::instance->_groups[0]->gameObject().activeInHierarchy());
}

TEST_F(AchievementsPageTest, EntriesAreMadeOnceAndANewlyEarnedOneJoinsTheEarnedBlockAtTheNextView) {
  OpenTab(TabScene::Stats);
  Tap("AchievementsTab");
  YV_Achievements& page = Page();
  // Nothing earned: the definition order, which is the id order.
  EXPECT_EQ(Order(), (std::vector<ID>{ID::FirstWin, ID::TenWins, ID::PerfectSolve, ID::NoHintSolve,
                                      ID::NoMistakeSolve, ID::Streak3, ID::Streak7, ID::Streak30,
                                      ID::FirstExpertAttempt, ID::FiveExpertFails}));
  for (const auto& entry : page.achievementsList)
    ExpectLooks(*entry, false);
  // The entries' addresses are kept so that the second view can be compared object by object.
  std::vector<YV_AchievementButton*> made;
  for (const auto& entry : page.achievementsList)
    made.push_back(entry.Get());

  Tap("StatisticsTab");
  // Both are earned while the page is hidden. They move up from places six and ten to the front,
  // and the other eight keep their order.
  Earn(ID::Streak3);
  Earn(ID::FiveExpertFails);
  Tap("AchievementsTab");
  EXPECT_EQ(Order(), (std::vector<ID>{ID::Streak3, ID::FiveExpertFails, ID::FirstWin, ID::TenWins,
                                      ID::PerfectSolve, ID::NoHintSolve, ID::NoMistakeSolve,
                                      ID::Streak7, ID::Streak30, ID::FirstExpertAttempt}));
  ASSERT_EQ(page.achievementsList.size(), made.size());
  for (const auto& entry : page.achievementsList) {
    // Equal counts and known addresses together show that the entries were reused and not made
    // anew.
    EXPECT_NE(std::find(made.begin(), made.end(), entry.Get()), made.end());
    ExpectLooks(*entry,
                entry->definition.id == ID::Streak3 || entry->definition.id == ID::FiveExpertFails);
  }
  // The children are counted as well, because a leftover object under the content would not show
  // up in the list.
  EXPECT_EQ(page._content->children().size(), made.size());
}

}  // namespace
}  // namespace hub::screentest

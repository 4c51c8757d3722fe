// The level maps on the manual clock: pages over the progress and the layouts there are, the
// cards' locks and stars, the pre-level popup and the start of a level.
#include <filesystem>
#include <fstream>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/menu/campaign_map.h"
#include "carrom/menu/campaign_source.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/level_cards.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/menu/which_target_view.h"
#include "platform/assets/resources.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/temp_dir.h"

namespace carrom::carromtest {
namespace {

using platform::PlayerPrefs;

// A level list of `count` lines ending in a line feed: line i asks for i % 4 black and i % 3
// white coins and holds one obstacle, so that no line is empty.
std::string LevelList(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string line = "0:0:0:3";
    for (int b = 0; b < i % 4; ++b)
      line += "," + std::to_string(b - 1) + ".5:0:0.9:1";
    for (int w = 0; w < i % 3; ++w)
      line += "," + std::to_string(w - 1) + ".5:0:-0.9:0";
    text += line + "\n";
  }
  return text;
}

class MapsTest : public CarromTest {
 protected:
  void SetUp() override {
    CarromTest::SetUp();
    Open(hub::CoreScene::MainMenu_Carrom);
  }

  void TearDown() override {
    // The search roots are shared by the whole process. Without the reset, later tests would go on
    // looking in this test's temporary folder.
    platform::Resources::ResetSearchRoots();
    CarromTest::TearDown();
  }

  // The campaigns' lists for this run, in a folder searched before the packaged ones (read when
  // a map first opens).
  void UseLists(int basicCount, int advancedCount) {
    const std::filesystem::path folder = std::filesystem::path(assets.path()) / "carrom";
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so both lists are
    // complete on disk before the roots point at them. A count of 0 writes an empty file.
    std::ofstream(folder / "D11AUG2019_CARROM.txt") << LevelList(basicCount);
    std::ofstream(folder / "OBS_LIST.txt") << LevelList(advancedCount);
    // The temporary folder goes first so that its lists win over the packaged ones. The default
    // roots follow, because the other assets are still loaded from there.
    std::vector<std::string> roots = {assets.path()};
    for (const std::string& root : platform::Resources::DefaultSearchRoots())
      roots.push_back(root);
    platform::Resources::SetSearchRoots(roots);
  }

  // Lists and progress must be in place before the view is shown, since the map reads them as it
  // opens; the 0.6 seconds let the opening finish. Progress counts cleared levels and picks the
  // page as progress / 12: 0 gives page 0 with card 1 open, 20 gives page 1 with cards 13 to 24.
  CampaignMap& OpenBasic(int progress, int count, int advancedCount = 0) {
    UseLists(count, advancedCount);
    hub::TQ_StatsData::SetlevelOn(progress);
    Menu().showLevelView(false);
    harness.StepSeconds(0.6);
    return *Menu().levelManager.Get();
  }

  // Each drawn card as its number and state: "3*" cleared with its stars, "4o" open, "5x"
  // locked; hidden cards are left out.
  static std::string Page(const CampaignMap& map) {
    std::string page;
    for (const auto& handle : map.levelCardHolder->levelCardsList) {
      const LevelCardBtn& card = *handle.Get();
      if (!card.gameObject().activeSelf()) continue;
      if (!page.empty()) page += ' ';
      page += std::to_string(card.ShownNumber());
      if (card.lockImage->activeSelf()) {
        // A locked card that still takes taps is drawn as "?". No expected page contains that
        // sign, so comparing pages also checks that locked cards are not interactable.
        page += card.button->interactable() ? "?" : "x";
      } else if (card.star1->activeSelf()) {
        // The first star marks a cleared level and is already known to be on here, so the count
        // starts at 1 and the other two add to it.
        page += std::string(
            1 + (card.star2->activeSelf() ? 1 : 0) + (card.star3->activeSelf() ? 1 : 0), '*');
      } else {
        page += "o";
      }
    }
    return page;
  }

  // The folder lasts as long as the fixture object, which is destroyed after TearDown() has taken
  // it out of the search roots.
  kvtest::TempDir assets;

  static std::string PageTexts(const CampaignMap& map) {
    return map.currentSetOnTxt->text() + " | " + map.currentSetSelectedTxt->text();
  }
};

TEST_F(MapsTest, TheMapOpensOnThePageOfTheOpenLevel) {
  CampaignMap& map = OpenBasic(0, 121);
  EXPECT_EQ(Page(map), "1o 2x 3x 4x 5x 6x 7x 8x 9x 10x 11x 12x");
  EXPECT_EQ(PageTexts(map), "Last Page: 01 | Current Page: 01");

  // The keys count from 0, so "stars_0" belongs to card 1. Card 4 has 0 stars stored and cards 5
  // to 12 have no entry at all, yet each must show one star once it is cleared.
  PlayerPrefs::SetInt("stars_0", 3);
  PlayerPrefs::SetInt("stars_1", 2);
  PlayerPrefs::SetInt("stars_2", 1);
  PlayerPrefs::SetInt("stars_3", 0);
  map.showCurrentLevelUIDelay();
  harness.StepSeconds(0.1);
  // Twelve cleared levels give page 12 / 12 = 1, so the map moves on to card 13 instead of staying
  // on a fully cleared first page.
  hub::TQ_StatsData::SetlevelOn(12);
  map.showCurrentLevelUI();
  EXPECT_EQ(Page(map), "13o 14x 15x 16x 17x 18x 19x 20x 21x 22x 23x 24x");
  EXPECT_EQ(PageTexts(map), "Last Page: 02 | Current Page: 02");
  // Paging changes the selected page alone. "Last Page" stays at 02 because it follows the
  // progress, not the page in view.
  map.previousLevelAction();
  EXPECT_EQ(Page(map), "1*** 2** 3* 4* 5* 6* 7* 8* 9* 10* 11* 12*");
  EXPECT_EQ(PageTexts(map), "Last Page: 02 | Current Page: 01");
  map.previousLevelAction();
  EXPECT_EQ(map.currentSetSelected, 0) << "page 0 is the first";

  hub::TQ_StatsData::SetlevelOn(108);
  map.showCurrentLevelUI();
  EXPECT_EQ(PageTexts(map), "Last Page: 10 | Current Page: 10");
}

TEST_F(MapsTest, NextStopsAtThePageOfTheLastCard) {
  CampaignMap& map = OpenBasic(0, 24);
  map.nextLevelAction();
  EXPECT_EQ(map.currentSetSelected, 1);
  map.nextLevelAction();
  EXPECT_EQ(map.currentSetSelected, 1) << "Count 24: page 1 is the last";
}

TEST_F(MapsTest, ThePageOfTheLastCardDrawsWhatRemainsAndLevelsWithoutALayoutStayLocked) {
  CampaignMap& map = OpenBasic(40, 30);
  // The page is set by hand to start from the front, so that two steps forward reach page 2, where
  // the cards run out at 30.
  map.currentSetSelected = 0;
  map.nextLevelAction();
  map.nextLevelAction();
  EXPECT_EQ(map.currentSetSelected, 2);
  EXPECT_EQ(Page(map), "25* 26* 27* 28* 29* 30x") << "card Count has no layout";

  // The progress page past the layouts still draws twelve cards, all locked.
  map.showCurrentLevelUI();
  EXPECT_EQ(map.currentSetSelected, 3);
  EXPECT_EQ(Page(map), "37x 38x 39x 40x 41x 42x 43x 44x 45x 46x 47x 48x");
}

TEST_F(MapsTest, AnEmptyOrMissingListLocksEveryCard) {
  CampaignMap& map = OpenBasic(0, 0);
  // With progress 0 card 1 would normally be open. It is locked here because there is no layout
  // for it to start.
  EXPECT_EQ(Page(map), "1x 2x 3x 4x 5x 6x 7x 8x 9x 10x 11x 12x");
  map.nextLevelAction();
  EXPECT_EQ(map.currentSetSelected, 0);
  // The advanced map, with an empty list of its own, locks too.
  Menu().showSkillShotView(false);
  harness.StepSeconds(0.6);
  EXPECT_EQ(Page(*Menu().skillShotManager.Get()), "1x 2x 3x 4x 5x 6x 7x 8x 9x 10x 11x 12x");
  // A locked card does not answer a tap.
  TapNamed("AdvancedCard1");
  harness.StepSeconds(0.6);
  // The level picked stays at 0. Opening a popup and closing it again would have left -1 instead.
  EXPECT_EQ(hub::TQ_StatsData::LevelOnTemp(), 0);
}

TEST_F(MapsTest, ThePreLevelPopupShowsTheTargetsAndLivesOfTheLevelTapped) {
  // Layout i: i % 4 black, i % 3 white.
  CampaignMap& map = OpenBasic(20, 30);
  // Progress 20 opens the map on cards 13 to 24, so it goes back one page to bring the cards
  // tapped below into view.
  map.previousLevelAction();
  struct Row {
    int level;
    const char* black;
    const char* white;
    const char* lives;
  };
  // Level 11 is traced as 11 % 4 = 3 blacks and 11 % 3 = 2 whites, five pieces in all. Levels 4
  // and 9 come to a single piece each, and for those the popup shows a dash instead of a number of
  // lives.
  const Row rows[] = {{1, "1", "1", "1"},    // two pieces: one life
                      {4, "", "1", "-"},     // no black
                      {9, "1", "", "-"},     // one black, no white
                      {11, "3", "2", "2"}};  // five pieces: two lives
  for (const Row& row : rows) {
    TapNamed("BasicCard" + std::to_string(row.level));
    harness.StepSeconds(0.4);
    const WhichTargetView& popup = *map.whichTargetView.Get();
    ASSERT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.title->text(), "Challenge #" + std::to_string(row.level));
    // A hidden target reads as an empty string, so an empty field in a row means that the colour's
    // icon is absent, not that its text says 0.
    const std::string black = popup.targetBlack->activeSelf() ? popup.targetBlackText->text() : "";
    const std::string white = popup.targetWhite->activeSelf() ? popup.targetWhiteText->text() : "";
    EXPECT_EQ(black, row.black) << row.level;
    EXPECT_EQ(white, row.white) << row.level;
    EXPECT_EQ(popup.livesText->text(), row.lives) << row.level;
    TapNamed("BasicClose");
    harness.StepSeconds(0.4);
    EXPECT_EQ(hub::TQ_StatsData::LevelOnTemp(), -1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
  }
}

TEST_F(MapsTest, TheReadyButtonStartsTheLevelPickedAsAChallenge) {
  CampaignMap& map = OpenBasic(3, 30, 10);
  // Both counters are read after OpenBasic(), which writes the progress, and are then compared
  // with themselves. Starting a carrom level must raise the first by one and leave the second
  // alone.
  const int levelWrites = hub::TQ_StatsData::LevelWon();
  const int sudokuLevel = hub::TQ_StatsData::LevelOn();
  TapNamed("BasicCard2");
  harness.StepSeconds(0.4);
  TapNamed("BasicReady");
  EXPECT_EQ(campaign::LevelPlaying(), 2);
  EXPECT_EQ(hub::TQ_StatsData::LevelWon(), levelWrites + 1);
  EXPECT_EQ(hub::TQ_StatsData::LevelOn(), sudokuLevel) << "no Sudoku counter is touched";
  EXPECT_EQ(hub::TQ_StatsData::LevelOnTemp(), -1);
  EXPECT_EQ(LocalStorage::getInstance().game_Mode, GAME_MODE::CHALLENGE);
  EXPECT_EQ(LocalStorage::getInstance().levelFrom, LEVEL_FROM::ORIGINAL);
  EXPECT_EQ(Played("sfx2_levelstart"), 1);
  EXPECT_EQ(Menu().uiManager->game_state, GAME_STATE::PLAYING);
  (void)map;
  // The advanced campaign hides both bars too, and starts its own kind.
  Settle();
  // Starting the basic level left the menu in its PLAYING state, so the test returns to the home
  // screen before it opens the other map.
  Menu().uiManager->showHomeScreen();
  Settle();
  Menu().showSkillShotView(false);
  harness.StepSeconds(0.6);
  CampaignMap& advanced = *Menu().skillShotManager.Get();
  // This starts level 1 without a card or popup. The advanced list was given ten lines, so that
  // level has a layout to play.
  advanced.launchTutorialLevel();
  EXPECT_EQ(campaign::LevelPlaying(), 1);
  EXPECT_EQ(LocalStorage::getInstance().levelFrom, LEVEL_FROM::SKILL_SHOT);
  EXPECT_FALSE(Menu().global_Topbar->gameObject().activeSelf());
}

TEST_F(MapsTest, TheProgressBarAndTheNextLevelLabelFollowTheCampaign) {
  CampaignMap& map = OpenBasic(9, 30);
  harness.StepFrames(2);
  EXPECT_EQ(platform::GameObject::Find("BasicNextLevel")->GetComponent<platform::Text>()->text(),
            "#10");
  const ProgressFill& fill = *map.gameObject().GetComponent<ProgressFill>();
  EXPECT_EQ(fill.lastFillLevel, 10);
  // Nine levels cleared make level 10 the next one. With a list of 30 lines the bar divides by 31,
  // so the fill is 10 / 31, about 0.32.
  EXPECT_NEAR(fill.progressImg->fillAmount(), 10.0f / 31, 1e-5f);
  EXPECT_EQ(LogCount("cent value: "), 1);
  harness.StepFrames(3);
  EXPECT_EQ(LogCount("cent value: "), 1) << "logged when it changes";
  map.showInfoView();
  // The handle is empty on this map, so showInfoView() has to cope with having no panel to show.
  EXPECT_FALSE(map.infoView) << "the basic map has no info panel";
  CampaignMap& advanced = *Menu().skillShotManager.Get();
  advanced.showInfoView();
  EXPECT_TRUE(advanced.infoView->activeSelf());
  advanced.hideInfoView();
  EXPECT_FALSE(advanced.infoView->activeSelf());
}

TEST_F(MapsTest, ACardsNumberIsReadBackFromItsText) {
  CampaignMap& map = OpenBasic(5, 30);
  LevelCardBtn& card = *map.levelCardHolder->levelCardsList.front().Get();
  platform::Text& text = *card.levelNumber->GetComponentInChildren<platform::Text>(true);
  // The whole text must be a positive number that fits an int. Zero, a sign, a trailing letter, a
  // leading space and an empty text all give -1, and so does 99999999999, which is beyond
  // 2147483647.
  const std::pair<const char*, int> rows[] = {{"12", 12}, {"1", 1},           {"0", -1},
                                              {"-3", -1}, {"7a", -1},         {"", -1},
                                              {" 4", -1}, {"99999999999", -1}};
  for (const auto& [shown, number] : rows) {
    text.SetText(shown);
    EXPECT_EQ(card.ShownNumber(), number) << shown;
  }
  // The picked level is set to -1 first, so finding -1 after the tap shows that the unreadable
  // card wrote nothing.
  hub::TQ_StatsData::SetLevelOnTemp(-1);
  text.SetText("-3");
  map.launchLevelBtnAction(card);
  EXPECT_EQ(hub::TQ_StatsData::LevelOnTemp(), -1) << "a card without a number opens nothing";
  EXPECT_FALSE(map.whichTargetView->gameObject().activeSelf());
}

TEST_F(MapsTest, PageSlidesEndInTheMiddle) {
  CampaignMap& map = OpenBasic(0, 30);
  map.hidePrevLevelHolder();
  harness.StepSeconds(0.8);
  // 540 is the middle of a screen 1080 wide. A slide that ended elsewhere would leave the cards
  // off centre for the page that follows.
  EXPECT_NEAR(map.levelCardHolder->transform().position().x, 540, 1);
  map.hideNextLevelHolder();
  harness.StepSeconds(0.8);
  EXPECT_NEAR(map.levelCardHolder->transform().position().x, 540, 1);
  // Page indexes count from 0 while the labels count from 1 and are padded to two digits, so 8
  // reads "09" and 9 reads "10".
  EXPECT_EQ(LastPageText(0), "Last Page: 01");
  EXPECT_EQ(CurrentPageText(9), "Current Page: 10");
  EXPECT_EQ(CurrentPageText(8), "Current Page: 09");
}

}  // namespace
}  // namespace carrom::carromtest

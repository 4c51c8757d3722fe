// The match's looks: the two board sets, the equipped striker, puck set and board, and what an
// equipped index outside its list shows.
#include "carrom/coins/coin_controller.h"
#include "carrom/coins/coin_kinds.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/looks/color_manager.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

// The colour manager is looked up through the referee at each call instead of being kept, so a
// test that changes scene reads the manager of the match now open.
class LooksTest : public CarromTest {
 protected:
  static ColorManager& Looks() { return Referee().colorManager.Checked(); }
  static platform::Sprite CoinSprite(int index) {
    return Coin(index).GetComponentInChildren<platform::Image>(true)->sprite();
  }
};

TEST(LookCatalogue, TheListsFollowTheShopsOrder) {
  EXPECT_EQ(looks::BoardSet1().size(), 12u);
  EXPECT_EQ(looks::BoardSet2().size(), 6u);
  EXPECT_EQ(looks::Strikers().size(), 15u);
  EXPECT_EQ(looks::PuckSets().size(), 12u);
  EXPECT_FALSE(looks::SliderBackgrounds().empty());
  EXPECT_FALSE(looks::Avatars().empty());
  // Three strikers to a tier, the tiers in shop order.
  EXPECT_EQ(looks::Strikers()[0].tier, 0);
  // The 15 strikers make five tiers of three, so index 14 falls in tier 14 / 3 = 4, the last one.
  EXPECT_EQ(looks::Strikers()[14].tier, 4);
  EXPECT_FALSE(looks::StrikerPicture(3) == looks::StrikerPicture(4));
}

TEST_F(LooksTest, AnEquippedPuckSetShowsOnEveryCoinAndOnTheTallyIcons) {
  // The choice is written before the match starts because the set-up reads it then. A later write
  // shows once setSelectedPuckSet() is called, as the out-of-range test does.
  platform::PlayerPrefs::SetInt(Constants::ITEM_PUCK_EQUIPED_KEY, 2);
  StartMatch(GAME_MODE::LOCAL);
  EXPECT_EQ(Looks().shownPuckSet(), 2);
  // The 19 coins have indexes 0 to 18. The expected picture follows from each coin's own kind, so
  // the loop does not depend on the order of the colours.
  for (int i = 0; i < 19; ++i) {
    const int kind = Coin(i).coinType;
    const platform::Sprite expected = kind == CoinKind::COIN_BLACK   ? looks::BlackCoinPicture(2)
                                      : kind == CoinKind::COIN_WHITE ? looks::WhiteCoinPicture(2)
                                                                     : looks::QueenPicture(2);
    EXPECT_TRUE(CoinSprite(i) == expected) << i;
  }
  EXPECT_TRUE(Looks().p1_Black->sprite() == looks::BlackCoinPicture(2));
  EXPECT_TRUE(Looks().p2_White->sprite() == looks::WhiteCoinPicture(2));
  EXPECT_TRUE(Looks().p1_Queen->sprite() == looks::QueenPicture(2));
}

TEST_F(LooksTest, BothStrikersAndTheBoardShowWhatIsEquippedInSetOne) {
  platform::PlayerPrefs::SetInt(Constants::ITEM_STRIKER_EQUIPED_KEY, 5);
  platform::PlayerPrefs::SetInt(Constants::ITEM_BOARD_EQUIPED_KEY, 7);
  StartMatch(GAME_MODE::LOCAL);
  EXPECT_EQ(Looks().shownStriker1(), 5);
  EXPECT_EQ(Looks().shownStriker2(), 5);
  EXPECT_EQ(Looks().shownBoard(), 7);
  EXPECT_TRUE(Looks().boardImg->sprite() == looks::BoardPicture(looks::BoardSet1()[7]));
  // The background colour is one of set 1's, also on the sliders' glow.
  bool known = false;
  // The background need not be that of board 7 itself: any background in set 1 is accepted, so the
  // loop searches the whole list.
  for (const looks::BoardLook& board : looks::BoardSet1())
    known = known || board.background == Looks().backgroundColor();
  EXPECT_TRUE(known);
  EXPECT_EQ(Looks().sliderGlow1->color(), Looks().backgroundColor());
}

TEST_F(LooksTest, AnEquippedIndexOutsideItsListShowsTheFirstItem) {
  for (std::string_view key :
       {Constants::ITEM_STRIKER_EQUIPED_KEY, Constants::ITEM_BOARD_EQUIPED_KEY,
        Constants::ITEM_PUCK_EQUIPED_KEY}) {
    // 99 lies past the end of each list, the longest of which holds 15 strikers. The match has to
    // fall back to index 0 instead of reading out of range.
    platform::PlayerPrefs::SetInt(key, 99);
  }
  StartMatch(GAME_MODE::PRACTICE);
  EXPECT_EQ(Looks().shownStriker1(), 0);
  EXPECT_EQ(Looks().shownBoard(), 0);
  EXPECT_EQ(Looks().shownPuckSet(), 0);
  // The negative side is tried on the running match. The index goes through setSelectedPuckSet()
  // again, and -3 must end at 0 as 99 did.
  platform::PlayerPrefs::SetInt(Constants::ITEM_PUCK_EQUIPED_KEY, -3);
  Looks().setSelectedPuckSet();
  EXPECT_EQ(Looks().shownPuckSet(), 0);
}

TEST_F(LooksTest, SkillShotLevelsUseTheSecondSetAndBasicLevelsTheFirst) {
  LocalStorage::getInstance().levelFrom = LEVEL_FROM::SKILL_SHOT;
  LocalStorage::getInstance().game_Mode = GAME_MODE::CHALLENGE;
  Open(hub::CoreScene::Game_Carrom);
  harness.StepSeconds(0.2);
  // Board indexes run on through both sets. Set 1 has 12 boards at 0 to 11, so 12 is the lowest
  // index that means a board of set 2.
  EXPECT_GE(Looks().shownBoard(), 12) << "an index past set 1: a set 2 board";
  Open(hub::CoreScene::MainMenu_Carrom);
  // Both fields are set before the match scene opens, since the board is picked during its set-up.
  // Changing them afterwards would leave the first board showing.
  LocalStorage::getInstance().levelFrom = LEVEL_FROM::ORIGINAL;
  LocalStorage::getInstance().game_Mode = GAME_MODE::CHALLENGE;
  Open(hub::CoreScene::Game_Carrom);
  harness.StepSeconds(0.2);
  EXPECT_LT(Looks().shownBoard(), 12);
}

}  // namespace
}  // namespace carrom::carromtest

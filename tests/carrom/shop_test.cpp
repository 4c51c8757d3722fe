// The shop screen on the manual clock: its tabs, cards and items, buying and equipping by tap,
// the lock overlays, and what a short sprite list does to the cards.
#include <filesystem>

#include "app/profile/tq_stats_data.h"
#include "carrom/looks/color_manager.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/shop/shop_manager.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/picture.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;

// Every test starts on the opened carrom menu, with the shop not yet shown. That leaves room to
// set coins or shorten sprite lists before OpenShop.
class ShopTest : public CarromTest {
 protected:
  void SetUp() override {
    CarromTest::SetUp();
    Open(hub::CoreScene::MainMenu_Carrom);
    harness.StepSeconds(0.6);
  }

  // Goes through the real tab button, then gives the view 0.6 s on the manual clock before
  // anything is read.
  void OpenShop() {
    TapNamed("ShopTab");
    harness.StepSeconds(0.6);
  }

  static ShopManager& Shop() { return Menu().shopManager.Checked(); }
  // Card and item both count from 0. A striker card holds three items, so the catalogue index is
  // card * 3 + item: Striker(1, 2) is index 5, shown as "Striker6".
  static StrikerItem& Striker(int card, int item) {
    return Shop().shopStrikerCards[card].Checked().strikerItemList[item].Checked();
  }
  static BoardItem& Board(int card, int item) {
    return Shop().shopBoardCards[card].Checked().Items()[item]->Checked();
  }
  // Six pucks to a card, so Puck(1, 5) is index 11, the last of the twelve.
  static PuckItem& Puck(int card, int item) {
    return Shop().shopPucksCards[card].Checked().Items()[item]->Checked();
  }
  // An object that no longer exists counts as not shown, so callers need no null check of their
  // own.
  static bool Shown(const platform::Handle<GameObject>& object) {
    return object.Get() != nullptr && object.Get()->activeSelf();
  }
  static std::string Text(const platform::Handle<platform::Text>& text) {
    return text.Checked().text();
  }
  // Calls the item's button directly, without a screen position. Unlike Tap, it says nothing about
  // whether something covers the item.
  static void Press(platform::Component& item) {
    item.gameObject().GetComponent<platform::Button>()->Press();
  }
};

// Samples cards at different positions, so an item wired to the wrong index shows up as a wrong
// price, name or sprite. The striker type goes by card: card 0 is "STANDARD" and card 4 is
// "DRAGON".
TEST_F(ShopTest, TheCardsCarryTheCatalogueInOrderWithTheirPricesTypesAndSlots) {
  OpenShop();
  ASSERT_EQ(Shop().shopStrikerCards.size(), 5u);
  ASSERT_EQ(Shop().shopBoardCards.size(), 2u);
  ASSERT_EQ(Shop().shopPucksCards.size(), 2u);
  EXPECT_EQ(Text(Shop().shopStrikerCards[1].Checked().tierHeader), "STRIKER TIER - 2");
  EXPECT_EQ(Text(Shop().shopPucksCards[1].Checked().tierHeader), "PUCK TIER - 2");
  EXPECT_EQ(Text(Striker(1, 2).txt_StrikerPrice), "500");
  EXPECT_EQ(Text(Striker(1, 2).txt_Striker), "Striker6");
  EXPECT_EQ(Text(Striker(0, 0).txt_StrikerType), "STANDARD");
  EXPECT_EQ(Text(Striker(1, 0).txt_StrikerType), "MOON");
  EXPECT_EQ(Text(Striker(4, 2).txt_StrikerType), "DRAGON");
  // Counts the slots painted in the bar's added colour, which is how a quality value appears on
  // screen. A bar of value 2 has two such slots.
  const auto lit = [](const QualitySlots& bar) {
    int count = 0;
    for (const auto& slot : bar.slots)
      count += slot.Checked().color() == bar.addedColor;
    return count;
  };
  EXPECT_EQ(lit(Striker(0, 1).powerSlot.Checked()), 1);
  EXPECT_EQ(lit(Striker(1, 1).timeSlot.Checked()), 2);
  EXPECT_EQ(lit(Striker(4, 0).aimSlot.Checked()), 5);
  EXPECT_EQ(Text(Board(0, 1).txt_BoardPrice), "3000");
  EXPECT_EQ(Text(Puck(0, 2).txt_PuckPrice), "3000");
  EXPECT_EQ(Text(Puck(0, 2).txt_Puck), "Set 3");
  EXPECT_TRUE(Puck(1, 5).puckSlot.Checked().queenImage.Checked().sprite() ==
              Menu().pucksQueenSprites[11]);
  // First visit: striker 1 is equipped and still for sale at 0.
  EXPECT_TRUE(Shown(Striker(0, 0).equipped));
  EXPECT_TRUE(Shown(Striker(0, 0).buy));
  EXPECT_EQ(Text(Striker(0, 0).txt_StrikerPrice), "0");
  // Tiers: every striker and board tier open, puck tier 2 covered.
  for (const auto& card : Shop().shopStrikerCards)
    EXPECT_FALSE(Shown(card.Checked().strikerLockedButton));
  for (const auto& card : Shop().shopBoardCards)
    EXPECT_FALSE(Shown(card.Checked().boardLockedButton));
  EXPECT_FALSE(Shown(Shop().shopPucksCards[0].Checked().puckLockedButton));
  // Follows the tier default: with nothing stored, only puck tiers after the first are closed.
  EXPECT_TRUE(Shown(Shop().shopPucksCards[1].Checked().puckLockedButton));
}

// Switches tabs in both ways, by the menu call, where 2 selects the boards, and by the tab button.
// Each time the new content must appear and the previous one go, and the two buttons must swap
// colours.
TEST_F(ShopTest, TheTabsShowOneContentAndColourTheirButton) {
  Menu().showShopView(2);
  harness.StepSeconds(0.6);
  EXPECT_TRUE(Shown(Shop().boardsScroll));
  EXPECT_FALSE(Shown(Shop().strikerScroll));
  TapNamed("PucksBtn");
  EXPECT_TRUE(Shown(Shop().pucksScroll));
  EXPECT_FALSE(Shown(Shop().boardsScroll));
  EXPECT_TRUE(Shop().pucksBtn.Checked().color() == Shop().buttonActiveColor);
  EXPECT_TRUE(Shop().boardsBtn.Checked().color() == Shop().buttonDeactiveColor);
  Snapshot("carrom_shop_pucks.png");
}

// The five rebuilds look for tap listeners that pile up. Since a tap on an owned item equips it, a
// second listener would buy and equip in one tap. The check that striker 0 is still equipped after
// the purchase would then fail, even though the coins would be 0 either way.
TEST_F(ShopTest, ATapBuysWithTheExactPriceTheNextEquipsAndOneTapIsOnePurchaseAfterRebuilds) {
  hub::TQ_StatsData::SetCoins(100);
  OpenShop();
  for (int i = 0; i < 5; ++i)
    Menu().setUpShop();
  Tap(&Striker(0, 1).gameObject());
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 0) << "Striker2 costs 100, paid once";
  EXPECT_EQ(PlayerPrefs::GetInt("ItemStriker_1"), 200);
  EXPECT_EQ(PlayerPrefs::GetInt("strikerEquipped"), 0) << "bought, not yet equipped";
  EXPECT_FALSE(Shown(Striker(0, 1).buy));
  EXPECT_FALSE(Shown(Striker(0, 1).equipped));
  Tap(&Striker(0, 1).gameObject());
  EXPECT_EQ(PlayerPrefs::GetInt("strikerEquipped"), 1);
  EXPECT_TRUE(Shown(Striker(0, 1).equipped));
  EXPECT_FALSE(Shown(Striker(0, 0).equipped));
  // Changes the stored choice behind the screen's back. The item still looks equipped, and tapping
  // it must write its index again rather than do nothing.
  PlayerPrefs::SetInt("strikerEquipped", 7);
  Tap(&Striker(0, 1).gameObject());
  EXPECT_EQ(PlayerPrefs::GetInt("strikerEquipped"), 1) << "an equipped tap stores it again";
  // Too few coins: nothing happens.
  TapNamed("BoardsBtn");
  harness.Step();
  Press(Board(0, 1));
  // 404 is passed as the default, so reading it back shows that no purchase was recorded under the
  // key. The purse is empty here after the striker.
  EXPECT_EQ(PlayerPrefs::GetInt("ItemBoard_1", 404), 404);
  EXPECT_TRUE(Shown(Board(0, 1).buy));
  hub::TQ_StatsData::SetCoins(3000);
  // With 3000 coins the first press buys the board and the second equips it, so the price is paid
  // once and the top bar falls to 0.
  Press(Board(0, 1));
  Press(Board(0, 1));
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("boardEquipped"), 1);
  EXPECT_EQ(Menu().global_Topbar.Checked().txt_CoinValue.Checked().text(), "0");
  // The next match wears the striker.
  StartMatch(GAME_MODE::LOCAL);
  EXPECT_EQ(Referee().colorManager.Checked().shownStriker1(), 1);
}

// 100000 coins would pay for any puck on the card, so only the overlay can be what stops a
// purchase. It is tried twice: by pressing its button, and by a tap at its centre that has to find
// its own target.
TEST_F(ShopTest, ALockOverlayTakesTheTapAndNothingIsBought) {
  hub::TQ_StatsData::SetCoins(100000);
  OpenShop();
  TapNamed("PucksBtn");
  ShopPucksCard& card = Shop().shopPucksCards[1].Checked();
  platform::Button* overlay = card.puckLockedButton.Checked().GetComponent<platform::Button>();
  ASSERT_NE(overlay, nullptr);
  overlay->Press();
  // Brings the layout up to date before the rectangle is read; otherwise the centre could belong
  // to an earlier arrangement.
  platform::UiSystem::Get().LayoutNow();
  // Whatever lies under the overlay's centre, a tap there is the overlay's.
  const platform::Vector2 centre =
      card.puckLockedButton.Checked().transformAs<platform::RectTransform>().WorldRect().center();
  harness.TapAt(centre);
  harness.Step();
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 100000);
  // Indices 6 to 11 are the six pucks on the second card. None may have a stored state after the
  // taps.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(PlayerPrefs::GetInt("ItemPuck_" + std::to_string(6 + i), 404), 404);
}

// The lists are cut before the shop opens. 13 striker sprites leave index 12 as the only item on
// the fifth card. 8 boards leave indices 6 and 7 on the second card, so its third item goes. 11
// black puck sprites cost the last puck its place, although only that one list was shortened.
TEST_F(ShopTest, CardsShortOfSpritesLoseTheirSurplusItems) {
  Menu().strikerSprites.resize(13);
  Menu().boardSprites.resize(8);
  Menu().pucksBlackSprites.resize(11);
  OpenShop();
  harness.Step();
  EXPECT_EQ(Shop().shopStrikerCards[4].Checked().strikerItemList[0].Get()->strikerIndex, 12);
  // Get is used instead of Checked because a null handle is the expected result here.
  EXPECT_EQ(Shop().shopStrikerCards[4].Checked().strikerItemList[1].Get(), nullptr);
  EXPECT_EQ(Shop().shopBoardCards[1].Checked().boardItem2.Get()->boardIndex, 7);
  EXPECT_EQ(Shop().shopBoardCards[1].Checked().boardItem3.Get(), nullptr);
  EXPECT_EQ(Shop().shopPucksCards[1].Checked().puckItem6.Get(), nullptr);
  // Setting up again walks over handles that are now null. It must get through them and keep the
  // items that still have sprites.
  Menu().setUpShop();  // a rebuild with the items gone
  EXPECT_NE(Shop().shopPucksCards[1].Checked().puckItem5.Get(), nullptr);
}

}  // namespace
}  // namespace carrom::carromtest

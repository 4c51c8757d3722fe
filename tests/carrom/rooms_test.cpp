// The rooms on a seeded random source and the manual clock: the room tables and card texts, the
// tap guards, the opponent search and its naming rule, the fee and the prize, a lost connection
// at each stage of the search, and the rematch both ways.

#include <filesystem>
#include <set>
#include <string>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/online/disconnected_checker.h"
#include "carrom/online/finding_opponent.h"
#include "carrom/online/multiplayer_script.h"
#include "carrom/online/online_view_manager.h"
#include "carrom/online/room_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/headless/snapshot.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/picture.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;

// Runs the room rules as plain functions, with no scene or engine behind them, so a failure here
// points at the rules and not at the menu.
TEST(RoomRulesTest, TablesDrawsAndGuards) {
  const auto regular = rooms::RoomTable(ONLINE_MODE::ORIGINAL);
  const auto elite = rooms::RoomTable(ONLINE_MODE::ELITE_CLUB);
  ASSERT_EQ(regular.size(), 4u);
  ASSERT_EQ(elite.size(), 6u);
  EXPECT_EQ(regular[0].name, "MUMBAI");
  EXPECT_EQ(regular[0].entryFee, 400);
  EXPECT_EQ(regular[0].prize, 1000);
  EXPECT_EQ(regular[3].name, "THAILAND");
  EXPECT_EQ(regular[3].prize, 20000);
  EXPECT_EQ(elite[1].name, "DELHI DELIGHT");
  EXPECT_EQ(elite[5].name, "LONDON");
  EXPECT_EQ(elite[5].entryFee, 50000);
  EXPECT_EQ(elite[5].prize, 100000);
  // A mode outside the enum yields an empty table, so callers can test for empty instead of
  // catching an error.
  EXPECT_TRUE(rooms::RoomTable(static_cast<ONLINE_MODE>(7)).empty());

  // The fixed seed makes the 20000 draws repeat on every run, so the limits below cannot fail by
  // chance from one run to the next.
  platform::Random random(7);
  int lowest = 1 << 30;
  int highest = 0;
  std::set<int> steps;
  std::set<int> quickSteps;
  int accepted = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const int active = rooms::DrawPlayersActive(random);
    lowest = std::min(lowest, active);
    highest = std::max(highest, active);
    steps.insert(rooms::DrawSearchSteps(random, 20, 50, false, 15));
    quickSteps.insert(rooms::DrawSearchSteps(random, 20, 50, true, 15));
    accepted += rooms::DrawRematchAccepted(random) ? 1 : 0;
  }
  // These two bound the draws without asking that either end is reached, unlike the step checks
  // below, which expect the exact ends.
  EXPECT_GE(lowest, 1);
  EXPECT_LE(highest, 49998);
  // The upper argument is exclusive, so 20 and 50 give 20 to 49 steps. The quick search takes 15
  // off both ends, giving 5 to 34. With only 30 possible values, 20000 draws are ample to meet
  // both ends.
  EXPECT_EQ(*steps.begin(), 20);
  EXPECT_EQ(*steps.rbegin(), 49);
  EXPECT_EQ(*quickSteps.begin(), 5);
  EXPECT_EQ(*quickSteps.rbegin(), 34);
  // The standard error of the share over 20000 draws is about 0.0035, so the tolerance of 0.015 is
  // roughly four times that.
  EXPECT_NEAR(static_cast<double>(accepted) / kDraws, 0.595, 0.015);

  // The lock is decided before the coins: a million coins do not open a locked room. The fee
  // itself is enough, so 400 coins pass for a fee of 400 and 399 do not.
  EXPECT_EQ(rooms::DecideRoomTap(true, 1000000, 400), rooms::RoomTap::Locked);
  EXPECT_EQ(rooms::DecideRoomTap(false, 399, 400), rooms::RoomTap::TooFewCoins);
  EXPECT_EQ(rooms::DecideRoomTap(false, 400, 400), rooms::RoomTap::Search);

  // Four dots wrap round to one, and text that is not dots, such as a name left from an earlier
  // search, starts again at one dot.
  EXPECT_EQ(rooms::NextDots("."), "..");
  EXPECT_EQ(rooms::NextDots("...."), ".");
  EXPECT_EQ(rooms::NextDots("Rohan"), ".");
  EXPECT_TRUE(rooms::PictureNameIsGenerated("Player1"));
  EXPECT_FALSE(rooms::PictureNameIsGenerated("Rohan"));
}

class RoomsTest : public CarromTest {
 protected:
  // The base fixture has to be set up before the scene opens. The 0.6 s then lets the menu settle,
  // so each test starts from a menu at rest.
  void SetUp() override {
    CarromTest::SetUp();
    Open(hub::CoreScene::MainMenu_Carrom);
    harness.StepSeconds(0.6);
  }

  static FindingOpponent& Panel() { return *Menu().findingOpponent.Get(); }
  static bool PanelShown() { return Panel().gameObject().activeSelf(); }
  static std::string Title() {
    return Panel().title->GetComponentInChildren<platform::Text>(true)->text();
  }
  static bool Found() { return Title() == "OPPONENT FOUND"; }
  void SetReachable(platform::NetworkReachability reachability) {
    platform::Device::Current().SetReachabilityOverride(reachability);
  }
  // A regular room tapped from its list with the coins given.
  void TapRegularRoom(int index, int coins) {
    // The balance is set before the tap because the tap itself compares it with the fee. The half
    // second lets the list finish opening before a card is tapped.
    hub::TQ_StatsData::SetCoins(coins);
    Menu().showMultiplayerView();
    harness.StepSeconds(0.5);
    Tap(&Menu().multiplayerScript->Card(index)->gameObject());
  }
  void Snapshot(const std::string& name) {
    const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
    std::filesystem::create_directories(folder);
    const std::string picture = (folder / name).string();
    // A failed assertion here leaves only this helper and the calling test runs on, so the colour
    // check is skipped when no picture was written.
    ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
    // A blank or nearly blank frame has few colours, so more than 12 is taken as a sign that the
    // screen was really drawn.
    EXPECT_GT(kvtest::DistinctColours(picture), 12) << name;
  }
};

TEST_F(RoomsTest, TheListsShowTheirRoomsWithAFreshCountEachOpening) {
  DataManager& menu = Menu();
  menu.showMultiplayerView();
  harness.StepSeconds(0.5);
  const MultiplayerCard& mumbai = *menu.multiplayerScript->Card(0);
  EXPECT_EQ(mumbai.txtRoomId->text(), "MUMBAI");
  EXPECT_EQ(mumbai.txtEntryFee->text(), "Entry: 400");
  EXPECT_EQ(mumbai.txtRewardAmount->text(), "Winning: 1000");
  // The text is copied, not referenced, because the same card is read again after the list reopens
  // and must then show a different count.
  const std::string online = mumbai.txtPlayerActive->text();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test that ignores the random number behind it.
  EXPECT_EQ(online.rfind("Players Online: ", 0), 0u) << online;
  EXPECT_FALSE(mumbai.locked->activeSelf());
  EXPECT_TRUE(mumbai.gameObject().activeSelf());
  // The regular list has four rooms, so index 4 is the first one past the end and gives null.
  EXPECT_EQ(menu.multiplayerScript->Card(4), nullptr);
  menu.showHomeView();
  menu.showMultiplayerView();
  EXPECT_NE(mumbai.txtPlayerActive->text(), online);

  menu.showEliteMultiplayerView();
  harness.StepSeconds(0.5);
  EXPECT_EQ(menu.eliteMultiplayerScript->multiplayerCardList.size(), 6u);
  const MultiplayerCard& london = *menu.eliteMultiplayerScript->Card(5);
  EXPECT_EQ(london.txtRoomId->text(), "LONDON");
  EXPECT_EQ(london.txtEntryFee->text(), "Entry: 50000");
  EXPECT_EQ(london.txtRewardAmount->text(), "Winning: 100000");

  // The home's online button opens the popup; its room buttons need the connection.
  menu.showHomeView();
  TapNamed("OnlineButton");
  harness.StepSeconds(0.5);
  ASSERT_NE(GameObject::Find("OnlinePopup"), nullptr);
  TapNamed("BlackWhiteButton");
  EXPECT_FALSE(LocalStorage::getInstance().isFreeStyle);
  const OnlineViewManager& popup = *Menu().popupManager->onlinePopup.Get();
  EXPECT_EQ(popup.freestyleText->color(), popup.disableColor);
  EXPECT_EQ(popup.blackwhiteText->color(), popup.enableColor);
  TapNamed("EliteRoomsButton");
  harness.StepSeconds(0.5);
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::MULTIPLAYER);
  EXPECT_TRUE(menu.eliteMultiplayerScript->gameObject().activeSelf());
}

TEST_F(RoomsTest, TapGuardsTakeNoCoins) {
  DataManager& menu = Menu();
  menu.showMultiplayerView();
  harness.StepSeconds(0.5);
  MultiplayerCard& moscow = *menu.multiplayerScript->Card(1);
  moscow.isLocked = true;
  // Setting the flag alone does not redraw the card. The refresh is what shows the lock, while the
  // elite card further down is refused on the flag without one.
  moscow.updateCardInfo();
  EXPECT_TRUE(moscow.locked->activeSelf());
  hub::TQ_StatsData::SetCoins(5000);
  menu.showFindingOpponent(1);
  EXPECT_EQ(menu.alertBanner->msgText->text(), "Locked!");
  menu.eliteMultiplayerScript->Card(0)->isLocked = true;
  menu.showFindingOpponentElite(0);
  EXPECT_EQ(menu.tipAlertBanner->msgText->text(), "Find this Key to Unlock!");
  EXPECT_FALSE(PanelShown());

  // Room 2 costs more than 2999, so this tap passes the lock check and is stopped by the coins.
  // The popup opens, the balance stays as it was and no room is stored as selected.
  hub::TQ_StatsData::SetCoins(2999);
  menu.showFindingOpponent(2);
  harness.StepSeconds(0.5);
  const PopupManager& popups = *menu.popupManager.Get();
  ASSERT_TRUE(popups.messagePopup->gameObject().activeSelf());
  EXPECT_EQ(popups.messagePopup->messageHeader->text(),
            "Not enough Gold to Play this Room, Earn some?");
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 2999);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(LocalStorage::getInstance().roomSelected.has_value());
}

TEST_F(RoomsTest, ASearchFindsItsOpponentAfterFourToTenSecondsAndTakesTheFee) {
  TapRegularRoom(0, 400);
  ASSERT_TRUE(PanelShown());
  DataManager& menu = Menu();
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::FINDINGOPPONENT);
  EXPECT_EQ(Title(), "FINDING OPPONENT");
  EXPECT_EQ(Panel().statusText->text(), "MATCHING");
  // This refers to the stored selection itself, so it must be checked for a value before its
  // fields are read.
  const auto& room = LocalStorage::getInstance().roomSelected;
  ASSERT_TRUE(room.has_value());
  EXPECT_EQ(room->roomName, "MUMBAI");
  EXPECT_EQ(room->roomCost, 400);
  const int steps = Panel().howMany;
  EXPECT_GE(steps, 20);
  EXPECT_LT(steps, 50);
  // While connected a running search cannot be left.
  PressEscape();
  EXPECT_TRUE(PanelShown());
  // The search begins about 0.7 s after the tap and each step takes 0.2 s. With 20 steps the find
  // comes near 4.7 s, with 49 near 10.5 s. Stopping 0.3 s short shows the state just before it,
  // with the fee still unpaid.
  harness.StepSeconds(0.7 + 0.2 * steps - 0.3);
  EXPECT_FALSE(Found());
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 400);
  EXPECT_TRUE(Panel().matchingSource->isPlaying());
  Snapshot("carrom_room_search.png");
  ASSERT_TRUE(StepUntil([] { return Found(); }, 1));
  EXPECT_FALSE(Panel().matchingSource->isPlaying());
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 0);
  // The fee is booked as a loss at the moment it is taken, before the match has a result.
  EXPECT_EQ(menu.Stats().losses, 400);
  // The naming rule: a picture's own name, unless it holds a "1".
  const OnlineUser& user = menu.usersList[static_cast<std::size_t>(menu.foundPlayerIndex)];
  if (rooms::PictureNameIsGenerated(user.name)) {
    EXPECT_NE(menu.onlinePlayerName, user.name);
    EXPECT_NE(menu.onlinePlayerName.find(' '), std::string::npos);
  } else {
    EXPECT_EQ(menu.onlinePlayerName, user.name);
  }
  EXPECT_EQ(Panel().p2Name->text(), menu.onlinePlayerName);
  EXPECT_EQ(menu.foundPlayerPicture(), user.picture);
  // The pot counts up to the prize; the match starts 3 s after the find.
  harness.StepSeconds(2.2);
  EXPECT_EQ(Panel().coinPileValue->text(), "1000");
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  // With the 2.2 s above this makes 3.1 s since the find, just past the start of the match.
  harness.StepSeconds(0.9);
  Settle();
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  EXPECT_TRUE(LocalStorage::getInstance().isOnlineMatch);
  // An online match is played in the CPU mode, and only isOnlineMatch tells it from an ordinary
  // game against the computer.
  EXPECT_EQ(LocalStorage::getInstance().game_Mode, GAME_MODE::CPU);
  EXPECT_FALSE(PanelShown());
}

TEST_F(RoomsTest, TheNamingRuleOverManySearches) {
  DataManager& menu = Menu();
  int generated = 0;
  int own = 0;
  for (int i = 0; i < 40; ++i) {
    menu.foundPlayerIndex = i % static_cast<int>(menu.usersList.size());
    // The name is reset each round, so a name left by the round before cannot pass for this one's.
    // The find is called directly, with no search run before it.
    Panel().p2Name->SetText(".");
    LocalStorage::getInstance().roomSelected = Carrom_OnlineRoomInfo{};
    Panel().stopFindingPlayer();
    // A find schedules the match start. Cancelling it keeps forty finds from leaving starts
    // pending.
    Panel().CancelInvoke();
    const OnlineUser& user = menu.usersList[static_cast<std::size_t>(menu.foundPlayerIndex)];
    if (rooms::PictureNameIsGenerated(user.name)) {
      ++generated;
      EXPECT_NE(menu.onlinePlayerName, user.name);
    } else {
      ++own;
      EXPECT_EQ(menu.onlinePlayerName, user.name);
    }
  }
  // Without both kinds among the pictures, one branch of the loop would check nothing and the test
  // would still pass.
  EXPECT_GT(generated, 0);
  EXPECT_GT(own, 0);
  // With ten pictures or fewer the search draws avatars and keeps its generated name.
  menu.usersList.resize(10);
  menu.foundPlayerIndex = 3;
  Panel().p2Name->SetText("Asha Rao");
  Panel().stopFindingPlayer();
  Panel().CancelInvoke();
  EXPECT_EQ(menu.onlinePlayerName, "Asha Rao");
  EXPECT_EQ(menu.foundPlayerPicture(), menu.avatarsSpriteList[3]);
  // An index past the end of the list falls back to the CPU picture instead of reading outside it.
  menu.foundPlayerIndex = 99;
  EXPECT_EQ(menu.foundPlayerPicture(), menu.cpuSprite);
}

TEST_F(RoomsTest, ALostConnectionAtEachStageOfTheSearch) {
  DataManager& menu = Menu();
  struct Stage {
    const char* name;
    double after;  // seconds after the tap
    int coinsLeft;
  };
  // The first two stages come before the earliest find, near 4.7 s, so no fee is gone. The last
  // must fall between the find and the match start 3 s later, so it depends on the seeded step
  // count: 45 steps put the find near 9.7 s and the start near 12.7 s. By then the fee is paid and
  // is not returned: 1000 - 400 = 600.
  const Stage stages[] = {
      {"during the entry animation", 0.3, 1000},
      {"while searching", 2.0, 1000},
      {"after the find", 11.0, 600},
  };
  for (const Stage& stage : stages) {
    // The connection is restored first, since the round before ended without one and the search
    // would be cancelled at once.
    SetReachable(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    menu.showHomeView();
    harness.StepSeconds(0.6);
    TapRegularRoom(0, 1000);
    harness.StepSeconds(stage.after);
    ASSERT_TRUE(PanelShown()) << stage.name;
    SetReachable(platform::NetworkReachability::NotReachable);
    harness.StepSeconds(0.1);
    EXPECT_FALSE(PanelShown()) << stage.name;
    EXPECT_EQ(menu.screen_type, SCREEN_TYPE::HOME) << stage.name;
    EXPECT_EQ(menu.alertBanner->msgText->text(),
              "Matchmaking interrupted!! Please check you internet connection & try again.");
    // Nothing pending goes on later: no search, no fee, no match.
    harness.StepSeconds(14);
    EXPECT_EQ(hub::TQ_StatsData::Coins(), stage.coinsLeft) << stage.name;
    EXPECT_FALSE(Panel().matchingSource->isPlaying()) << stage.name;
    EXPECT_EQ(ActiveScene(), "MainMenu_Carrom") << stage.name;
    EXPECT_FALSE(LocalStorage::getInstance().isOnlineMatch) << stage.name;
  }
  Snapshot("carrom_disconnected.png");
  // Offline play: the room cards are disabled and a search is cancelled at once.
  menu.disconnectedChecker->playOfflineAction();
  menu.showMultiplayerView();
  harness.StepSeconds(0.5);
  EXPECT_FALSE(menu.multiplayerScript->Card(0)->GetComponent<platform::Button>()->interactable());
  hub::TQ_StatsData::SetCoins(1000);
  // The disabled card cannot start a search, so the menu method is called directly to reach the
  // second guard behind it.
  menu.showFindingOpponent(0);
  harness.StepSeconds(0.1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::HOME);
  harness.StepSeconds(12);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 1000);
}

TEST_F(RoomsTest, TheResultPaysThePrizeAndTheRematchGoesBothWays) {
  DataManager& menu = Menu();
  LocalStorage& storage = LocalStorage::getInstance();
  // The lost round comes first and goes home. The won round stays on the result panel, which the
  // rematch steps below need.
  for (const bool won : {false, true}) {
    menu.showHomeView();
    harness.StepSeconds(0.6);
    TapRegularRoom(0, 400);
    ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "Game_Carrom"; }, 15));
    Settle();
    EXPECT_EQ(hub::TQ_StatsData::Coins(), 0);
    // The result is written straight into the storage, so no match has to be played out before the
    // game over view is shown.
    storage.setGameoverParams(GAME_MODE::CPU, won ? TURN::PLAYER_1 : TURN::PLAYER_2, 0, 0, 0, 0, 0,
                              0);
    menu.showMultiplayerGameOver();
    harness.StepSeconds(3);
    EXPECT_EQ(menu.screen_type, SCREEN_TYPE::GAMEOVER_MULTIPLAYER);
    EXPECT_EQ(Title(), "GAME COMPLETE");
    EXPECT_EQ(Panel().statusText->text(), won ? "YOU WON!" : "YOU LOST..");
    EXPECT_EQ(hub::TQ_StatsData::Coins(), won ? 1000 : 0);
    EXPECT_EQ(menu.Stats().winnings, won ? 1000 : 0);
    // The statistics carry over between the rounds: one fee of 400 after the first, two after the
    // second. The winnings hold the whole prize of 1000, not the 600 left after the fee.
    EXPECT_EQ(menu.Stats().losses, won ? 800 : 400);  // fees count as losses, won or not
    EXPECT_EQ(Panel().crown1->transform().localScale().x, won ? 1.0f : 0.0f);
    EXPECT_EQ(Panel().crown2->transform().localScale().x, won ? 0.0f : 1.0f);
    if (!won) {
      // Home from the result panel.
      Panel().homeButtonAction();
      Settle();
      EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
      EXPECT_FALSE(storage.isOnlineMatch);
    }
  }
  Snapshot("carrom_room_result.png");

  // The opponent declines about four times in ten: the button stays off.
  bool declined = false;
  // Each try is accepted with a chance near 0.6, so sixty in a row without a decline is
  // practically ruled out.
  for (int i = 0; i < 60 && !declined; ++i) {
    Panel().rematchButtonAction();
    declined = Title() == "Re-match Declined by Opponent";
    // An accepted try has already scheduled the reload. It is cancelled so that the match cannot
    // start while the loop is still waiting for a decline.
    if (!declined) Panel().CancelInvoke("playAfterWait");
  }
  ASSERT_TRUE(declined);
  EXPECT_FALSE(Panel().rematchBtn->interactable());
  EXPECT_TRUE(PanelShown());

  // Accepted: the match reloads after 2 s with no new fee; the back button then leads home.
  bool accepted = false;
  for (int i = 0; i < 60 && !accepted; ++i) {
    // The action is called directly, so the button switched off by the decline does not stop
    // further tries.
    Panel().rematchButtonAction();
    accepted = Title() == "Starting Re-Match, Please Wait!";
  }
  ASSERT_TRUE(accepted);
  const int coins = hub::TQ_StatsData::Coins();
  harness.StepSeconds(2.1);
  Settle();
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(storage.isOnlineMatch);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins);
  // Hiding the panel leaves the screen type at the result view, and the back action below starts
  // from that state.
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::GAMEOVER_MULTIPLAYER);
  menu.backButtonAction();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_FALSE(storage.isOnlineMatch);
}

}  // namespace
}  // namespace carrom::carromtest

// The match set-up for each mode, the info panel, and the room match: its opponent, prize
// pile, starter, exits and result.
#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/guide/power_aim_manager.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/game_screen_handler.h"
#include "carrom/match/player_manager.h"
#include "carrom/match/toast_controller.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/online/finding_opponent.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_burst.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using platform::PlayerPrefs;

// A room match also runs as GAME_MODE::CPU, so the mode alone cannot tell it from a game against
// the computer; the separate flag does. The label names the case in failure messages.
struct Mode {
  const char* label;
  GAME_MODE mode;
  bool room;
};

class MatchSetupTest : public CarromTest {
 protected:
  // Opens the match scene as the menu would for the mode; a room match with a searched
  // opponent at the index given.
  void OpenMatch(const Mode& mode, int foundIndex = 0, std::uint64_t seed = 3) {
    Open(hub::CoreScene::MainMenu_Carrom);
    LocalStorage& storage = LocalStorage::getInstance();
    // The reset comes before the other writes, since it would wipe them, and it clears what an
    // earlier case in the same test left behind. The room is set up last so that its values stand.
    storage.resetLocalStorage();
    storage.game_Mode = mode.mode;
    storage.isOnlineMatch = false;
    if (mode.room) SetUpRoom(2, foundIndex);
    // A room match starts with the name "CPU" too, because it shares that mode. The match must
    // replace it with the searched opponent's name while it opens.
    hub::TQ_StatsData::GuestName = mode.mode == GAME_MODE::CPU ? "CPU" : "Player 2";
    // Seeding just before the match opens makes its random draws, such as the starter of a room
    // match, the same on each run.
    harness.engine().random().Seed(seed);
    OpenMatchFromTheMenu();
    ASSERT_EQ(ActiveScene(), "Game_Carrom");
  }

  static std::string BannerText() {
    const GameInfoBanner& banner = Referee().gameInfoBanner.Checked();
    return banner.gameObject().activeSelf() ? banner.msgText->text() : std::string();
  }

  static std::string AlertText() {
    // The alert belongs to the menu manager, not to the referee, so it can be read both during the
    // match and after the return to the menu.
    const GameInfoBanner& alert = Menu().alertBanner.Checked();
    return alert.gameObject().activeSelf() ? alert.msgText->text() : std::string();
  }

  static float Scale(const platform::Handle<platform::GameObject>& object) {
    // The top bars are hidden by scaling them to 0 while the object stays active, so the tests
    // compare the scale instead of the active flag.
    return object->transform().localScale().x;
  }
};

TEST_F(MatchSetupTest, EachModeSetsUpItsBarsPlayersNamesAndOpening) {
  struct Case {
    Mode mode;
    float localBar, challengeBar;
    bool computer;
    std::string p2Name;
    // Tells whether the opening is still going on 1.1 seconds in. Two players are then still being
    // asked for their seating, so that case expects true.
    bool startingAfterASecond;
  } cases[] = {
      {{"computer", GAME_MODE::CPU, false}, 1, 0, true, "CPU", false},
      {{"room", GAME_MODE::CPU, true}, 1, 0, true, "Rahul", false},
      {{"two players", GAME_MODE::LOCAL, false}, 1, 0, false, "Player 2", true},
      {{"practice", GAME_MODE::PRACTICE, false}, 0, 0, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode.label);
    OpenMatch(c.mode);
    harness.StepSeconds(0.3);
    EXPECT_TRUE(Referee().isGameStarting);
    EXPECT_FLOAT_EQ(Scale(Referee().topBarLocal), c.localBar);
    EXPECT_FLOAT_EQ(Scale(Referee().topBarChallenges), c.challengeBar);
    EXPECT_EQ(Striker(TURN::PLAYER_2).isControllerAI, c.computer);
    EXPECT_FALSE(Striker(TURN::PLAYER_1).isControllerAI);
    EXPECT_EQ(Players().p2Name->text(), c.p2Name);
    // Player 1's name is checked where the local bar is showing; practice scales that bar to 0.
    if (c.localBar > 0) {
      EXPECT_EQ(Players().p1Name->text(), PlayerOneName());
    }
    EXPECT_EQ(Referee().rewardPile->activeSelf(), c.mode.room);
    // The opening banner is checked here for the plain computer game. A room draws its starter at
    // random and has a test of its own below.
    if (c.mode.mode == GAME_MODE::CPU && !c.mode.room) {
      EXPECT_EQ(BannerText(), PlayerOneName() + " will start the game");
    }
    if (c.mode.mode == GAME_MODE::PRACTICE) {
      EXPECT_EQ(Referee().toastController->shownText(), PlayerOneName() + " will start the game");
    }
    // Together with the 0.3 seconds above this reaches 1.1 seconds, just past the point where a
    // game against the computer has begun.
    harness.StepSeconds(0.8);
    EXPECT_EQ(Referee().isGameStarting, c.startingAfterASecond);
    // Every match gets the aim booster: two uses in rooms, one otherwise.
    EXPECT_EQ(Referee().powerAimManager->turns, c.mode.room ? 2 : 1);
  }
}

TEST_F(MatchSetupTest, TheInfoPanelNamesTheModeAndTheRoomsEntryAndPrize) {
  struct Case {
    Mode mode;
    std::string modeType, bet, prize;
  } cases[] = {
      {{"computer", GAME_MODE::CPU, false}, "CPU", "NA", "NA"},
      {{"practice", GAME_MODE::PRACTICE, false}, "PRACTICE", "NA", "NA"},
      {{"room", GAME_MODE::CPU, true}, "ONLINE", "500", "1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode.label);
    OpenMatch(c.mode);
    ASSERT_TRUE(StepUntilReady());
    TapNamed("InfoButton");
    const InfoView& info = Referee().gameInfoView.Checked();
    ASSERT_TRUE(info.gameObject().activeSelf());
    // The room block of the panel is used for the modes without a prize as well, filled with "NA".
    // The level block stays hidden because none of these cases is a challenge.
    EXPECT_TRUE(info.prizeRoom->activeSelf());
    EXPECT_FALSE(info.prizeLevel->activeSelf());
    EXPECT_EQ(info.modeType->text(), c.modeType);
    EXPECT_EQ(info.betValue->text(), c.bet);
    EXPECT_EQ(info.roomPrize->text(), c.prize);
    // The back key closes it, and the match goes on.
    PressEscape();
    EXPECT_FALSE(info.gameObject().activeSelf());
    EXPECT_EQ(ActiveScene(), "Game_Carrom");
  }
  // The multiplayer mode is only named.
  LocalStorage::getInstance().game_Mode = GAME_MODE::MULTIPLAYER;
  // The last case of the loop was a room match. Its online flag has to go, since a match with that
  // flag is named "ONLINE" whatever its mode.
  LocalStorage::getInstance().isOnlineMatch = false;
  Referee().showGameInfo();
  EXPECT_EQ(Referee().gameInfoView->modeType->text(), "MULTIPLAYER");
  EXPECT_EQ(Referee().gameInfoView->betValue->text(), "NA");
  Referee().dismissGameInfo();
  EXPECT_FALSE(Referee().gameInfoView->gameObject().activeSelf());
}

TEST_F(MatchSetupTest, ARoomMatchShowsItsOpponentCountsUpItsPrizeAndDrawsItsStarter) {
  OpenMatch({"room", GAME_MODE::CPU, true});
  EXPECT_EQ(hub::TQ_StatsData::GuestName, "Rahul");
  platform::Image& opponent = Players().profileAvatar2.Checked();
  // The opponent found at index 0 carries avatar 3. It is drawn at 1.35 times the size, while the
  // computer's picture keeps scale 1.
  EXPECT_EQ(opponent.sprite(), looks::Avatars()[3]);
  EXPECT_FLOAT_EQ(opponent.transform().localScale().x, 1.35f);
  // The prize pile's numerals tumble for two seconds and land on the room's prize.
  harness.StepSeconds(0.7);
  // The numerals are random at 0.7 seconds, so the check is on their number alone: as many digits
  // as the final 1000.
  const std::string midway = Referee().rewardPileValue->text();
  EXPECT_EQ(midway.size(), 4u);
  EXPECT_TRUE(Referee().isGamePaused) << "the loading popup stays a second in rooms";
  harness.StepSeconds(0.5);
  EXPECT_FALSE(Referee().isGamePaused);
  // This brings the total to 0.7 + 0.5 + 1.0 = 2.2 seconds, past the two seconds of tumbling, so
  // the text must now be the exact prize.
  harness.StepSeconds(1.0);
  EXPECT_EQ(Referee().rewardPileValue->text(), "1000");
  // The seeded starter is named by the banner.
  const TURN starter = Referee().currentPlayerTurn;
  EXPECT_EQ(BannerText(), (starter == TURN::PLAYER_2 ? std::string("Rahul") : PlayerOneName()) +
                              " will start the game");
}

TEST_F(MatchSetupTest, AnOpponentOutsideTheSearchedListShowsTheComputersPicture) {
  // One index lies below the list and two lie past its end. Each must fall back to the picture
  // that index -1 stands for, the computer's, instead of reading outside the list.
  for (int index : {-3, 11, 40}) {
    SCOPED_TRACE(index);
    OpenMatch({"room", GAME_MODE::CPU, true}, index);
    EXPECT_EQ(Players().profileAvatar2->sprite(), Menu().getAvatarImageForIndex(-1));
    EXPECT_EQ(Players().profileAvatar2->sprite(), Menu().cpuSprite);
  }
  OpenMatch({"computer", GAME_MODE::CPU, false});
  EXPECT_EQ(Players().profileAvatar2->sprite(), Menu().cpuSprite);
  EXPECT_FLOAT_EQ(Players().profileAvatar2->transform().localScale().x, 1);
}

TEST_F(MatchSetupTest, ARoomMatchEndsLostWhenThePlayerGoesOfflineOrIdles) {
  struct Case {
    const char* label;
    bool offline;
    std::string alert;
  } cases[] = {
      {"offline", true, "Match Exited, Please check your internet connection!"},
      {"idle", false, "Match Lost! Due to Inactivity"},
  };
  // Stored preferences outlive the matches within this test, so the losses add up: 1 after the
  // first case and 2 after the second.
  int losses = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OpenMatch({"room", GAME_MODE::CPU, true});
    ASSERT_TRUE(StepUntilReady());
    LocalStorage& storage = LocalStorage::getInstance();
    (c.offline ? storage.hasOptedForOfflinePlay : storage.matchTimeout) = true;
    // The flag is raised on a running match, and a single frame has to be enough for the match to
    // notice it, show the alert and clear the timeout.
    harness.Step();
    EXPECT_EQ(AlertText(), c.alert);
    EXPECT_FALSE(storage.matchTimeout);
    Settle();
    EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
    EXPECT_FALSE(storage.isOnlineMatch);
    EXPECT_EQ(PlayerPrefs::GetInt("L"), ++losses);
    EXPECT_EQ(PlayerPrefs::GetInt("s"), 0);
    // The alert stays its five seconds over the menu.
    harness.StepSeconds(3);
    EXPECT_EQ(AlertText(), c.alert);
    // The match clears the timeout flag itself. This one is put back by hand so that the next room
    // match does not start with it set.
    storage.hasOptedForOfflinePlay = false;
  }
  // Once the game is over, idling ends nothing.
  OpenMatch({"room", GAME_MODE::CPU, true});
  ASSERT_TRUE(StepUntilReady());
  // The end is marked before the timeout, so no frame sees an idle player in a live match. The
  // timeout flag staying true below shows that nothing acted on it.
  LocalStorage::getInstance().isGameOver = true;
  LocalStorage::getInstance().matchTimeout = true;
  harness.StepFrames(3);
  EXPECT_TRUE(LocalStorage::getInstance().matchTimeout);
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  EXPECT_EQ(PlayerPrefs::GetInt("L"), losses);
}

TEST_F(MatchSetupTest, AFinishedRoomMatchFiresFireworksHidesTheScreenAndAsksForTheRoomResult) {
  OpenMatch({"room", GAME_MODE::CPU, true});
  ASSERT_TRUE(StepUntilReady());
  LocalStorage& storage = LocalStorage::getInstance();
  // The end is written straight into the storage instead of being played out. Both fields come
  // before commitGameOver(), which acts on a game already decided.
  storage.isGameOver = true;
  storage.gameOverReason = GM_Reason::WON;
  Referee().commitGameOver();
  const ToastController& toast = Referee().toastController.Checked();
  // Either of the two bursts may be the one that fires, so one active burst is enough.
  EXPECT_TRUE(toast.fireworks1->gameObject().activeSelf() ||
              toast.fireworks2->gameObject().activeSelf());
  EXPECT_EQ(Played("sfx_fireworks"), 1);
  const GameScreenHandler& screen = Referee().gameScreenHandler.Checked();
  EXPECT_FALSE(screen.player1->activeSelf());
  EXPECT_FALSE(screen.player2->activeSelf());
  EXPECT_FALSE(screen.mainCanvas->activeSelf());
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::GAMEOVER_MULTIPLAYER);
  // The room's result appears on the view that also finds opponents, which lies with the menu and
  // stays visible while the match's own canvas is hidden.
  EXPECT_TRUE(Menu().findingOpponent->gameObject().activeSelf());
}

TEST_F(MatchSetupTest, TheHappyMessageIsAHappyWordCheer) {
  OpenMatch({"room", GAME_MODE::CPU, true});
  Referee().showHappyMessage("Skill Shot +1");
  harness.StepFrames(2);
  const CheersManager& cheers = Menu().cheersManager.Checked();
  EXPECT_TRUE(cheers.happyWord->activeSelf());
  EXPECT_EQ(cheers.happyWordText->text(), "Skill Shot +1");
}

}  // namespace
}  // namespace carrom::carromtest

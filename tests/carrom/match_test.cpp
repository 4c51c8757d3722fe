// A match on the scene: set-up, shots through the pointer, the turn cycle on the manual clock,
// undo, and what must not break it.
#include <filesystem>

#include "carrom/coins/coin_controller.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/life_handler.h"
#include "carrom/match/player_manager.h"
#include "carrom/match/toast_controller.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/headless/snapshot.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

// A banner that is gone or not on show gives an empty string, so the text of an earlier message
// cannot pass for a current one.
std::string BannerText(const platform::Handle<GameInfoBanner>& banner) {
  const GameInfoBanner* live = banner.Get();
  if (live == nullptr || !live->isBannerShown) return {};
  return live->msgText->text();
}

class MatchTest : public CarromTest {
 protected:
  // Sends player on turn's striker sideways along its baseline, pocketing nothing.
  void EmptyShot() {
    // The player on turn is read at the call, so the helper serves both sides. The direction is
    // pure x, which keeps the striker on its baseline and away from the coins in the middle.
    const TURN player = Referee().currentPlayerTurn;
    Shoot(player, {1, 0, 0}, 0.45f);
  }
  // Lets the clock of the player on turn run out and the next turn begin.
  void TimeOut() {
    // The player is remembered before the wait, since the turn changes during it. The end of the
    // game also stops the wait, because the last time-out brings no further turn. The limit of 25
    // seconds leaves room for a full clock of 20 and the hand-over.
    const TURN player = Referee().currentPlayerTurn;
    ASSERT_TRUE(StepUntil(
        [&] {
          return Referee().currentPlayerTurn != player || LocalStorage::getInstance().isGameOver;
        },
        25));
    // The result is deliberately left unchecked: once the game is over, no turn becomes ready.
    StepUntilReady();
  }
};

TEST_F(MatchTest, AnEmptyShotPassesTheTurnAndTurnsTheViewToThePlayerOpposite) {
  StartMatch(GAME_MODE::LOCAL);
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
  EXPECT_FALSE(Referee().isGameStarting) << "the seating choice opens the game";
  Shoot(TURN::PLAYER_1, {1, 0, 0}, 0.5f, 5);
  EXPECT_EQ(LogCount("Thrust Value :6000"), 1) << "a pull of 0.5 shoots with 6000";
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  EXPECT_EQ(BannerText(Referee().gameInfoBanner), "Player 2 is playing now");
  // With players seated opposite each other the panel turns half round for player 2 and the camera
  // is left alone. Side-by-side seating, tested next, rolls the camera instead.
  EXPECT_NEAR(Referee().mainPanel->transform().localEulerAngles().z, 180, 0.01f);
  EXPECT_TRUE(Referee().slider2->activeSelf());
  EXPECT_FALSE(Referee().slider1->activeSelf()) << "only the shooter's slider shows";
}

TEST_F(MatchTest, SideBySideSeatingTurnsTheCameraForPlayerTwo) {
  StartMatch(GAME_MODE::LOCAL, true, "SameSide");
  EmptyShot();
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  // The camera looks down on the board, so its up direction lies along z: 1 when upright, -1 after
  // a roll of 180 degrees.
  EXPECT_NEAR(platform::Camera::main()->transform().up().z, -1, 1e-4f) << "rolled half round";
  EXPECT_NEAR(Referee().slider2Parent->transform().localEulerAngles().z, 180, 0.01f);
  EmptyShot();
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
  EXPECT_NEAR(platform::Camera::main()->transform().up().z, 1, 1e-4f) << "back upright";
}

TEST_F(MatchTest, EscapeDuringTheSeatingPopupSeatsThePlayersOppositeAndStartsTheGame) {
  LocalStorage::getInstance().game_Mode = GAME_MODE::LOCAL;
  Open(hub::CoreScene::Game_Carrom);
  // The scene is opened directly because StartMatch() would answer the seating popup. After 1.2
  // seconds the popup is up and the game is still waiting for a choice.
  harness.StepSeconds(1.2);
  ASSERT_TRUE(Referee().isGameStarting);
  // The other seating is set first, so finding OPPOSITE_SIDE afterwards shows that the back key
  // made the choice and that it was not merely left over.
  Referee().sitting_type = SITTING_TYPE::SAME_SIDE;
  PressEscape();
  EXPECT_FALSE(Referee().isGameStarting);
  EXPECT_EQ(Referee().sitting_type, SITTING_TYPE::OPPOSITE_SIDE);
  EXPECT_EQ(BannerText(Referee().gameInfoBanner), "Player 1 will start the game");
  harness.StepSeconds(0.5);
  EXPECT_FALSE(Referee().whichSidePopup->activeSelf());
  EXPECT_EQ(ActiveScene(), "Game_Carrom") << "the back key closed only the popup";
}

TEST_F(MatchTest, ATapDoesNotShootAndTheOtherPlayersStrikerTakesNoTouch) {
  StartMatch(GAME_MODE::LOCAL);
  StrikerController& own = Striker(TURN::PLAYER_1);
  // A tap presses and releases at the same point, so the pull is zero and the shot is refused. The
  // striker must then be fully usable again, slider included.
  harness.TapAt(harness.ScreenPointOf(own.transform().position()));
  EXPECT_EQ(LogCount("Not Enough Thrust"), 1);
  EXPECT_TRUE(own.strikerBaseMover->isSliderShown()) << "the slider is live again";
  EXPECT_TRUE(own.isStrikerRested);
  StrikerController& other = Striker(TURN::PLAYER_2);
  const platform::Vector3 place = other.transform().position();
  harness.Drag(harness.ScreenPointOf(place),
               harness.ScreenPointOf(place + platform::Vector3{0, 0, 1}));
  EXPECT_FALSE(other.isMouseDown);
  // No thrust may have been logged at all, which covers both the tap on the own striker and the
  // drag on the other one.
  EXPECT_EQ(LogCount("Thrust Value"), 0);
  EXPECT_EQ(other.body()->velocity().SqrMagnitude(), 0);
  // Its slider does not move it either.
  other.strikerBaseMover->baseMoverSlider->SetValue(1);
  harness.StepFrames(3);
  // A slider value of 1 would put a striker at x = 1, so staying at 0 shows that the slider of the
  // waiting player is ignored.
  EXPECT_NEAR(other.transform().position().x, 0, 1e-4f);
}

TEST_F(MatchTest, TheSliderPlacesTheStrikerAndACoinOverItsSpotBlocksIt) {
  StartMatch(GAME_MODE::LOCAL);
  StrikerController& striker = Striker(TURN::PLAYER_1);
  // The slider's value is the striker's x on the board, so 0.8 places it at 0.8. Both the
  // transform and the physics body are checked, since a body left behind would be shot from the
  // wrong place.
  striker.strikerBaseMover->baseMoverSlider->SetValue(0.8f);
  harness.StepFrames(3);
  EXPECT_NEAR(striker.transform().position().x, 0.8f, 1e-4f);
  EXPECT_NEAR(striker.body()->position().x, 0.8f, 1e-4f);
  // Player 1's baseline lies at z = -2.45, so the coin lands exactly on the striker's spot.
  PlaceCoin(0, 0.8f, -2.45f);
  harness.StepFrames(4);
  EXPECT_TRUE(striker.isStrikerBlocked);
  EXPECT_TRUE(striker.strikerBlockedGlowObject->activeSelf());
  harness.TapAt(harness.ScreenPointOf(striker.transform().position()));
  EXPECT_EQ(LogCount("Not Enough Thrust"), 0) << "a blocked striker takes no touch";
  striker.strikerBaseMover->baseMoverSlider->SetValue(-0.8f);
  harness.StepFrames(4);
  EXPECT_FALSE(striker.isStrikerBlocked) << "moving away clears the block";
}

TEST_F(MatchTest, TheSecondPhaseComesOneSecondAfterTheHandOverWithAFreshClock) {
  StartMatch(GAME_MODE::LOCAL);
  EmptyShot();
  // The wait ends when the second phase has been scheduled but has not run, which makes this frame
  // the start of the one second measured below.
  ASSERT_TRUE(StepUntil([] { return Referee().IsInvoking("changePlayerTurnPhase2"); }, 10));
  const int chimes = Played("sfx_TurnChange");
  EXPECT_TRUE(Players().isTimerPaused) << "the clock stands from the release to the new turn";
  // The two steps bracket the second: nothing has changed at 0.95, and by 1.05 the turn has
  // passed.
  harness.StepSeconds(0.95);
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
  harness.StepSeconds(0.1);
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  EXPECT_EQ(Played("sfx_TurnChange"), chimes + 1);
  EXPECT_FALSE(Players().isTimerPaused);
  // A full clock holds 20 seconds, and less than 0.2 can have run since the new turn began.
  EXPECT_GT(Players().timeLeft, 19.8f);
}

TEST_F(MatchTest, TheClockWarnsInItsLastThirdAndATimeOutSkipsTheTurn) {
  StartMatch(GAME_MODE::LOCAL);
  StrikerController& first = Striker(TURN::PLAYER_1);
  const double left = Players().timeLeft;
  // The opening has used some of the clock already, so the step is worked out from what is left.
  // It stops at 20 / 3 + 0.2, about 6.87 seconds, just before the last third; the 0.4 seconds
  // further on cross into it.
  harness.StepSeconds(left - 20.0 / 3 - 0.2);
  EXPECT_EQ(Played("sfx_TimeRunningOut"), 0);
  EXPECT_GT(Players().profileProgress1->fillAmount(), 0.3f);
  EXPECT_EQ(Players().profileProgress2->fillAmount(), 0);
  harness.StepSeconds(0.4);
  EXPECT_EQ(Played("sfx_TimeRunningOut"), 1);
  ASSERT_TRUE(StepUntil([] { return LocalStorage::getInstance().isTimeUp; }, 8));
  EXPECT_EQ(BannerText(Referee().gameInfoBanner), "Time's up! Turn Skipped");
  EXPECT_FALSE(first.strikerBaseMover->isSliderShown()) << "the timed-out slider is off";
  // Each player begins with three lives, and a time-out costs one. The third icon is the first to
  // go out.
  EXPECT_EQ(Players().lifeP1->lifeLeft, 2);
  EXPECT_FALSE(Players().lifeP1->life3->activeSelf());
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  EXPECT_FALSE(LocalStorage::getInstance().isTimeUp) << "cleared by the next settle";
}

TEST_F(MatchTest, ThreeTimeOutsEndTheGameForTheOtherPlayer) {
  StartMatch(GAME_MODE::LOCAL);
  // The turns alternate, so player 1 runs out of time in rounds 1, 3 and 5 and is left with 3 - 3
  // = 0 lives. Player 2 does so in rounds 2 and 4 and keeps 3 - 2 = 1.
  for (int i = 0; i < 5; ++i)
    TimeOut();  // P1, P2, P1, P2, P1
  const LocalStorage& storage = LocalStorage::getInstance();
  ASSERT_TRUE(storage.isGameOver);
  // The reason says how the game ended, not who won; the winner is in wonIndex. The stored counts
  // are kept from player 1's side, so player 2's win is booked as a loss.
  EXPECT_EQ(storage.gameOverReason, GM_Reason::WON);
  ASSERT_TRUE(storage.lastGameInfo.has_value());
  EXPECT_EQ(storage.lastGameInfo->wonIndex, TURN::PLAYER_2);
  EXPECT_EQ(storage.lastGameInfo->gameMode, GAME_MODE::LOCAL);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("L"), 1);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("W"), 0);
  EXPECT_EQ(Players().lifeP1->lifeLeft, 0);
  EXPECT_EQ(Players().lifeP2->lifeLeft, 1);
  harness.StepSeconds(2.5);
  EXPECT_TRUE(platform::GameObject::Find("PlayerWonPanel") != nullptr)
      << "the result panel after 2 s";
}

TEST_F(MatchTest, PracticeKeepsTheTurnAndItsClockNeverRuns) {
  StartMatch(GAME_MODE::PRACTICE);
  EXPECT_FALSE(Referee().topBarLocal->transform().localScale().x > 0) << "no players' bar";
  EmptyShot();
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
  const float left = Players().timeLeft;
  // Thirty seconds is longer than a full clock of 20, so a running clock would have timed out. The
  // value is compared exactly because it must not move at all.
  harness.StepSeconds(30);
  EXPECT_EQ(Players().timeLeft, left);
  EXPECT_EQ(BannerText(Referee().gameInfoBanner), "") << "no 'wins another turn' in practice";
}

TEST_F(MatchTest, UndoTakesBackTheLastShotWithItsBoardTalliesAndPlayer) {
  StartMatch(GAME_MODE::LOCAL);
  // The list holds one snapshot for each turn begun, the current one included. With a single entry
  // there is nothing earlier to return to.
  EXPECT_FALSE(Referee().CanUndo()) << "no shot to take back";
  const platform::Vector3 aim = SetUpPot(0);
  harness.StepFrames(3);
  // Where the coin stood when this turn began.
  const platform::Vector3 before = Referee().movesOutputList.back().positions[0];
  // SetUpPot() moved the coin after the snapshot of this turn was taken. Undo therefore has to
  // bring it back to the position saved in the snapshot, not to the spot in front of the pocket.
  Shoot(TURN::PLAYER_1, aim, 1.0f);
  ASSERT_TRUE(StepUntilReady());
  ASSERT_FALSE(Coin(0).isCoinActive) << "potted";
  EXPECT_EQ(Players().p1_blacks, 1);
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1) << "a pot keeps the turn";
  EmptyShot();
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  ASSERT_TRUE(Referee().CanUndo());
  // The shots come back newest first. This call takes back the empty shot alone, so coin 0 stays
  // potted and the tally stays at 1; the second call takes back the pot.
  Referee().undoLastMove();
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1) << "player 1's empty shot undone";
  EXPECT_EQ(Players().p1_blacks, 1);
  Referee().undoLastMove();
  ASSERT_TRUE(StepUntilReady());
  // An undone coin glides home, so the wait lasts until it is active and no longer moving. Its
  // position is meaningful only then.
  EXPECT_TRUE(StepUntil([] { return Coin(0).isCoinActive && !Coin(0).isUndoing; }, 5));
  EXPECT_NEAR((Coin(0).transform().position() - before).Magnitude(), 0, 1e-3f);
  EXPECT_EQ(Players().p1_blacks, 0) << "the tally goes back with the board";
  EXPECT_EQ(Players().p1BlackText->text(), "0");
  // One snapshot is left, that of the opening turn. Removing it would leave the match without a
  // state to restore, so this call must do nothing.
  Referee().undoLastMove();
  harness.StepFrames(3);
  EXPECT_EQ(Referee().movesOutputList.size(), 1u) << "nothing before the first shot";
}

TEST_F(MatchTest, AQueenPottedAloneWaitsForItsCoverAndTheCoverMakesItTheShooters) {
  StartMatch(GAME_MODE::LOCAL);
  const platform::Vector3 toQueen = SetUpPot(18);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, toQueen, 1.0f);
  ASSERT_TRUE(StepUntil(
      [] { return Referee().toastController->shownText() == "Queen Potted, Needs Cover"; }, 10));
  EXPECT_FALSE(Coin(18).gameObject().activeSelf()) << "the queen vanishes into the pocket";
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1) << "the queen keeps the turn";
  // The queen belongs to nobody between its pot and its cover. This flag carries that state over
  // into the next shot, which settles it one way or the other.
  EXPECT_TRUE(Referee().isQueenHolding);

  const platform::Vector3 toCover = SetUpPot(0);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, toCover, 1.0f);
  ASSERT_TRUE(
      StepUntil([] { return Referee().toastController->shownText() == "Queen Covered"; }, 10));
  EXPECT_TRUE(Players().p1_hasQueen);
  EXPECT_FALSE(Players().p2_hasQueen);
  EXPECT_TRUE(Players().p1QueenIcon->activeSelf());
  EXPECT_FALSE(Referee().isQueenHolding);
  EXPECT_EQ(Players().p1_blacks, 1) << "the cover is scored too";
  EXPECT_FALSE(Coin(18).isCoinActive) << "an owned queen stays off the board";
  // A picture of the covered queen: the toast, the tally and the queen by player 1's name.
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / "queen_covered.png").string();
  harness.StepSeconds(0.8);  // the tally and the queen bounce in
  // The picture is taken before the wait for the next turn, while the toast is still up.
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
}

TEST_F(MatchTest, AQueenLeftUncoveredGoesBackToTheBoardAndTheTurnPasses) {
  StartMatch(GAME_MODE::LOCAL);
  const platform::Vector3 toQueen = SetUpPot(18);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, toQueen, 1.0f);
  ASSERT_TRUE(StepUntilReady());
  ASSERT_TRUE(Referee().isQueenHolding);
  // A shot that pots nothing fails the cover. The holding flag drops as soon as that is announced,
  // while the queen itself returns a little later, which is why its glide is waited for
  // separately.
  EmptyShot();
  ASSERT_TRUE(StepUntil(
      [] { return Referee().toastController->shownText() == "Failed to Cover Queen"; }, 10));
  EXPECT_FALSE(Referee().isQueenHolding);
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  EXPECT_TRUE(StepUntil([] { return Coin(18).isCoinActive && !Coin(18).isResettingCoin; }, 5))
      << "the queen glides home and is in play again";
  EXPECT_TRUE(Coin(18).gameObject().activeSelf());
  EXPECT_FALSE(Players().p1_hasQueen);
}

TEST_F(MatchTest, UndoAfterAHandOverGivesTheShotBackToThePlayerWhoMadeIt) {
  StartMatch(GAME_MODE::LOCAL);
  // Player 1's empty shot hands the turn over, so the history holds shots of both players and an
  // undo that went back too far would show up as player 1's turn.
  EmptyShot();
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  const platform::Vector3 aim = SetUpPot(9, TURN::PLAYER_2);
  harness.StepFrames(3);
  const platform::Vector3 before = Referee().movesOutputList.back().positions[9];
  Shoot(TURN::PLAYER_2, aim, 1.0f);
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Players().p2_white, 1) << "player 2 potted";
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  Referee().undoLastMove();
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2) << "player 2's shot is theirs again";
  EXPECT_EQ(Players().p2_white, 0);
  EXPECT_TRUE(StepUntil([] { return Coin(9).isCoinActive && !Coin(9).isUndoing; }, 5));
  EXPECT_NEAR((Coin(9).transform().position() - before).Magnitude(), 0, 1e-3f);
}

TEST_F(MatchTest, UndoDoesNothingMidShotOrAfterTheEnd) {
  StartMatch(GAME_MODE::PRACTICE);
  // A finished shot comes first, so there is something to undo. The refusal below is then due to
  // the shot under way, not to an empty history.
  EmptyShot();
  ASSERT_TRUE(StepUntilReady());
  EmptyShot();
  harness.StepFrames(10);
  const std::size_t snapshots = Referee().movesOutputList.size();
  Referee().undoLastMove();
  EXPECT_EQ(Referee().movesOutputList.size(), snapshots) << "mid-shot";
  ASSERT_TRUE(StepUntilReady());
  LocalStorage::getInstance().isGameOver = true;
  EXPECT_FALSE(Referee().CanUndo());
  Referee().undoLastMove();
  // The extra entry was added when the second shot settled. The undo after the end of the game
  // must not have removed any.
  EXPECT_EQ(Referee().movesOutputList.size(), snapshots + 1);
}

TEST_F(MatchTest, ACoinDestroyedMidShotLeavesTheShotToEnd) {
  StartMatch(GAME_MODE::LOCAL);
  Shoot(TURN::PLAYER_1, {0, 0, 1}, 1.2f);
  harness.StepFrames(6);
  platform::Destroy(&Coin(5).gameObject());
  // A coin carried into a catch zone beyond the walls.
  Coin(6).transform().SetPosition({0, 0.15f, 7.5f});
  ASSERT_TRUE(StepUntilReady(20));
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  // A vanished coin leaves its slot in the list, and the handle there gives null. The other coins
  // keep their indexes, but any loop over the list has to skip such slots.
  EXPECT_EQ(Referee().coinList[5].Get(), nullptr);
  EXPECT_EQ(Referee().coinList[6].Get(), nullptr) << "the catch zone took it";
  EmptyShot();
  ASSERT_TRUE(StepUntilReady(20)) << "the next shot ends too";
  Referee().undoLastMove();
  EXPECT_TRUE(StepUntilReady(20)) << "undo skips the coins that are gone";
}

TEST_F(MatchTest, APocketedStrikerSlidesIntoThePocketAndTheTurnPassesHalfASecondLater) {
  StartMatch(GAME_MODE::LOCAL);
  StrikerController& striker = Striker(TURN::PLAYER_1);
  striker.strikerBaseMover->baseMoverSlider->SetValue(1.35f);
  harness.StepFrames(3);
  const platform::Vector3 pocket{3.06f, 0.2f, -3.06f};
  // The direction is worked out from where the slider has put the striker, so it heads straight
  // for the corner pocket.
  Shoot(TURN::PLAYER_1, (pocket - striker.transform().position()).Normalized(), 0.5f);
  ASSERT_TRUE(StepUntil([] { return Referee().isStrikerPotted; }, 3));
  EXPECT_EQ(Played("sfx_foul"), 1);
  harness.StepSeconds(0.6);
  // The slide into the pocket is followed on the striker's visual object, which shrinks to 1 /
  // 1.2, about 0.83, as it reaches the pocket's centre.
  platform::Transform& body = striker.visualObject->transform();
  EXPECT_NEAR(body.position().x, 3.06f, 1e-3f);
  EXPECT_NEAR(body.position().z, -3.06f, 1e-3f);
  EXPECT_NEAR(body.localScale().x, 1 / 1.2f, 1e-3f);
  // The hand-over may be pending or already done when it is first seen, depending on the frame, so
  // either state ends the wait.
  ASSERT_TRUE(StepUntil(
      [] {
        return Referee().IsInvoking("changePlayerTurnPhase2") ||
               Referee().currentPlayerTurn == TURN::PLAYER_2;
      },
      10));
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  EXPECT_EQ(LogCount("Striker Potted"), 0) << "a toast, not a log line";
  EXPECT_EQ(Referee().toastController.Get() != nullptr, true);
}

TEST_F(MatchTest, WithSoundEffectsOffNothingButTheMusicPlays) {
  platform::PlayerPrefs::SetString(Constants::SETTING_SFX, "0");
  StartMatch(GAME_MODE::LOCAL);
  Shoot(TURN::PLAYER_1, {0, 0, 1}, 1.4f);
  ASSERT_TRUE(StepUntilReady());
  // Music clips are played as loops and effects are not, so a clip without the loop flag is an
  // effect that ignored the setting.
  for (const platform::PlayedClip& clip : platform::AudioSystem::Find()->PlayedClips()) {
    EXPECT_TRUE(clip.loop) << clip.name << " played with sound effects off";
  }
}

TEST_F(MatchTest, EveryClipTheMatchAsksForIsPackaged) {
  StartMatch(GAME_MODE::LOCAL);
  // A hard shot up the middle runs into the coins, so the sounds of hits are asked for along with
  // those of the turn change.
  Shoot(TURN::PLAYER_1, {0, 0, 1}, 1.4f);
  ASSERT_TRUE(StepUntilReady());
  // A clip that cannot be loaded leaves a log line with its "Sounds/" path, so no such line may
  // appear. The whole log is printed if one does.
  EXPECT_EQ(LogCount("Sounds/"), 0) << harness.logs().Dump();
}

TEST_F(MatchTest, TheMusicLoopsPlayInTurnAcrossMatchesAndTheToggleMovesOn) {
  std::vector<std::string> order;
  const auto music = [] {
    std::string last;
    for (const platform::PlayedClip& clip : platform::AudioSystem::Find()->PlayedClips()) {
      // Effects and earlier music are in the list as well. The name has to begin with the prefix,
      // and the last match wins, which gives the loop started most recently.
      if (clip.loop && clip.name.rfind("niceLoopBg", 0) == 0) last = clip.name;
    }
    return last;
  };
  for (int match = 0; match < 4; ++match) {
    StartMatch(GAME_MODE::PRACTICE);
    order.push_back(music());
    if (match == 1) {
      Referee().toggleMusic();
      order.push_back(music());
    }
  }
  // Matches one and two play loops 2 and 3, the toggle moves on to 1, and the last two matches
  // continue with 2 and 3. The place in the rotation thus outlives each match instead of starting
  // over.
  EXPECT_EQ(order, (std::vector<std::string>{"niceLoopBg2", "niceLoopBg3", "niceLoopBg1",
                                             "niceLoopBg2", "niceLoopBg3"}));
  platform::PlayerPrefs::SetString(Constants::SETTING_MUSIC, "0");
  // The setting is read when music is asked for, and with it off the call must also silence the
  // loop that is already playing.
  Referee().playGameMusic();
  EXPECT_FALSE(Referee().audioSource->isPlaying());
}

}  // namespace
}  // namespace carrom::carromtest

// The Ludo match screen: the colour skin over the four choices, the seating, the cheer banners
// on the manual clock, the seat panel, the game-over panel, and their pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/navigation/yv_scene_manager.h"
#include "ludo/board/ludo_peg_container.h"
#include "ludo/board/ludo_peg_controller.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/scenes/ludo_art.h"
#include "ludo/screen/ld_in_game.h"
#include "ludo/screen/ludo_add_remove_player.h"
#include "ludo/screen/ludo_cheers_manager.h"
#include "ludo/screen/ludo_color_manager.h"
#include "ludo/screen/ludo_game_over.h"
#include "platform/audio/audio_system.h"
#include "platform/core/rect_transform.h"
#include "platform/headless/snapshot.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "tests/ludo/ludo_fixture.h"

namespace ludo::ludotest {
namespace {

using enum Ludo_TURN;
using Players = Ludo_NUMBER_OF_PLAYERS;
using Colour = Ludo_PEG_COLOR;

// The accessors look their objects up again on each call, so a test that reloads the scene should
// call them afresh rather than keep an old reference. They need a match scene to be open.
class LudoMatchScreenTest : public LudoTest {
 public:
  // The colour goes into the storage before the game starts, so the start finds it there and can
  // skin the board and seats from it.
  void StartWith(Colour chosen, Players players = Players::FOUR_PLAYER) {
    Ludo_LocalStorage::getInstance().playerColor = chosen;
    StartGame(players);
  }
  static Ludo_ColorManager& Colors() { return Ludo_ColorManager::instance.Checked(); }
  static Ludo_CheersManager& Cheers() { return Ludo_CheersManager::instance.Checked(); }
  static Ludo_GameOver& GameOver() { return Ludo_GameOver::instance.Checked(); }
  static Ludo_AddRemovePlayer& SeatPanel() {
    return *platform::FindObjectOfType<Ludo_AddRemovePlayer>(true);
  }
  static float BoardAngle() {
    // The board art's turn about the axis out of the screen, in (-180, 180].
    float z = Colors().boardVisual->transform().localEulerAngles().z;
    // The bounds sit half a degree off the half turn, so a small rounding error cannot flip it
    // from 180 to -180: 180.2 stays as it is, and -179.9 becomes 180.1. A raw 270 becomes -90.
    while (z > 180.5f)
      z -= 360;
    while (z <= -179.5f)
      z += 360;
    return z;
  }
  // Gives -1 for a panel turned over and 1 for an upright one. Seats count from 1 and the array
  // from 0, so PLAYER_3 reads canvasP3 at index 2.
  static float PanelScaleY(Ludo_TURN seat) {
    const platform::Handle<platform::GameObject>* panels[] = {
        &Colors().canvasP1, &Colors().canvasP2, &Colors().canvasP3, &Colors().canvasP4};
    return (*panels[static_cast<int>(seat) - 1])->transform().localScale().y;
  }
  // Counts the matching entries in the analytics queue without removing them, so the total runs on
  // across a rematch: 1 after the first game over, 2 after the next.
  static int GameOverEvents() {
    int count = 0;
    for (const PlovanSDK::AnalyticsEvent& event : PlovanSDK::AnalyticsModule::Instance().Queue())
      count += event.e == 105 ? 1 : 0;
    return count;
  }
  // A missing object and an inactive one both count as not shown, so a false result does not prove
  // that the object exists.
  static bool Shown(const std::string& name) {
    const platform::GameObject* object = platform::GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
  }
  void TapNamed(const std::string& name) { Tap(platform::GameObject::Find(name)); }
  // Every peg of the seat home but the last, which stands one step short.
  void OneStepFromAWin(const std::string& colour) {
    // 57 is the home step, so a roll of 1 then takes the last peg from 56 to 57 and ends the game.
    for (int i = 1; i <= 3; ++i)
      LayPeg(colour + std::to_string(i), 57);
    LayPeg(colour + "4", 56);
  }
  // Only a failure to render fails here; the picture is not compared with anything. The assertion
  // returns from this helper alone, so the calling test runs on after it.
  void Snapshot(const std::string& name) {
    const std::filesystem::path folder = KV_LUDO_SNAPSHOT_DIR;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(
        platform::RenderSnapshotPng(harness.engine(), (folder / name).string(), 1080, 1920));
  }
};

// Used for the trace and for the snapshot's file name, such as game_red.png. BLUE leaves the
// switch for the last return, so each path gives a name.
const char* ColourName(Colour colour) {
  switch (colour) {
    case Colour::RED:
      return "red";
    case Colour::GREEN:
      return "green";
    case Colour::YELLOW:
      return "yellow";
    case Colour::BLUE:
      break;
  }
  return "blue";
}

// The skin as a player sees it: for each choice the board's turn (the art turns clockwise by
// the yaw, so its on-screen angle is minus the yaw) and the colour each seat shows.
struct SkinCase {
  // The choice made before the game starts, not the colour the seat has in the logic.
  Colour chosen;
  // Degrees as BoardAngle returns them, positive or negative.
  float screenAngle;
  // Indexed by seat number less one.
  Colour seats[4];  // seats 1 to 4
};
// Seat 4 shows the chosen colour, and seats 1 to 3 follow it in the cycle red, green, yellow,
// blue. For GREEN that gives yellow, blue, red, then green itself. The angle grows by 90 for each
// step along the same cycle from BLUE at 0, which makes YELLOW 270, written as -90.
const SkinCase kSkins[] = {
    {Colour::RED, 90, {Colour::GREEN, Colour::YELLOW, Colour::BLUE, Colour::RED}},
    {Colour::GREEN, 180, {Colour::YELLOW, Colour::BLUE, Colour::RED, Colour::GREEN}},
    {Colour::BLUE, 0, {Colour::RED, Colour::GREEN, Colour::YELLOW, Colour::BLUE}},
    {Colour::YELLOW, -90, {Colour::BLUE, Colour::RED, Colour::GREEN, Colour::YELLOW}},
};

TEST_F(LudoMatchScreenTest, EachChoiceTurnsTheBoardAndDressesEverySeatInItsShownColour) {
  for (const SkinCase& c : kSkins) {
    SCOPED_TRACE(ColourName(c.chosen));
    // Each pass starts from a reset storage and a newly opened menu, so nothing from the previous
    // choice can make this one pass. The reset must come before StartWith, which writes the colour
    // into that storage.
    Ludo_LocalStorage::ResetForTests();
    Open(hub::CoreScene::MainMenu_Ludo);
    StartWith(c.chosen);
    EXPECT_NEAR(std::abs(BoardAngle()), std::abs(c.screenAngle), 0.01);
    // For the half turn only the size is compared. The quarter turns must also match in sign, or
    // RED at 90 and YELLOW at -90 would look the same.
    if (c.screenAngle != 180) {
      EXPECT_NEAR(BoardAngle(), c.screenAngle, 0.01);
    }
    const platform::Handle<platform::Image>* panels[] = {
        &Colors().activePeg1, &Colors().activePeg2, &Colors().activePeg3, &Colors().activePeg4};
    for (int seat = 1; seat <= 4; ++seat) {
      SCOPED_TRACE(seat);
      const Colour shown = c.seats[seat - 1];
      // Entry 2 of the set is the peg's picture and entry 0 the one on the seat's panel.
      const std::vector<platform::Sprite> set = art::ArtSet(shown);
      const Ludo_Peg_Container& container = *Engine().containerOf(static_cast<Ludo_TURN>(seat));
      EXPECT_EQ(container.pegAssignedColor, shown);
      for (int i = 0; i < 4; ++i) {
        const Ludo_Peg_Controller& peg = *container.peg(i);
        // The picture on show and the one the controller keeps are checked separately, since one
        // could be reskinned without the other.
        EXPECT_EQ(peg.gameObject().GetComponent<platform::Image>()->sprite(), set[2]);
        EXPECT_EQ(peg.pegSprite, set[2]);
        EXPECT_EQ(peg.baseSprite, art::BaseArt(shown));
      }
      EXPECT_EQ((*panels[seat - 1])->sprite(), set[0]);
    }
    Snapshot(std::string("game_") + ColourName(c.chosen) + ".png");
  }
}

TEST_F(LudoMatchScreenTest, AWinIsInTheColourTheSeatShowedWithItsWinnerArt) {
  for (const SkinCase& c : kSkins) {
    SCOPED_TRACE(ColourName(c.chosen));
    Ludo_LocalStorage::ResetForTests();
    Open(hub::CoreScene::MainMenu_Ludo);
    StartWith(c.chosen);
    // All four seats win in turn within one game, which works because the win check is called
    // directly and no turn has to be played.
    for (int seat = 1; seat <= 4; ++seat) {
      SCOPED_TRACE(seat);
      Ludo_Peg_Container& container = *Engine().containerOf(static_cast<Ludo_TURN>(seat));
      // Setting the flag on all four pegs is enough for the win check; their step counts stay
      // where they were.
      for (int i = 0; i < 4; ++i)
        container.peg(i)->hasReached = true;
      Engine().checkGameOver(container);
      const Colour shown = c.seats[seat - 1];
      EXPECT_EQ(Ludo_LocalStorage::getInstance().winnerColor, shown);
      EXPECT_TRUE(Shown("GameOverPanel"));
      EXPECT_EQ(GameOver().winnerPegs.front()->sprite(), art::WinnerArt(shown));
      // The panel is hidden again so that the next seat's check sees its own win open it, not the
      // one before.
      GameOver().Hide();
    }
  }
  // GREEN's seat 1, red in the logic, wins as yellow.
  EXPECT_EQ(art::WinnerArt(Colour::YELLOW), GameOver().yellowPegs);
  // If these two colours shared a picture, the winner checks above could not tell one from the
  // other.
  EXPECT_NE(art::WinnerArt(Colour::YELLOW), art::WinnerArt(Colour::BLUE));
}

TEST_F(LudoMatchScreenTest, FacingSeatsTurnTheFarPanelsOverAndTheSettingsChangeItInPlay) {
  // Nothing sets the seating here, so the first checks cover the default, in which seats 1 and 2
  // face the other way.
  StartWith(Colour::BLUE);
  EXPECT_EQ(PanelScaleY(PLAYER_1), -1);
  EXPECT_EQ(PanelScaleY(PLAYER_2), -1);
  EXPECT_EQ(PanelScaleY(PLAYER_3), 1);
  EXPECT_EQ(PanelScaleY(PLAYER_4), 1);
  TapNamed("SettingsButton");
  TapNamed("SeatingSameButton");
  // The change reaches the running game at once, with no restart and while the settings are still
  // open.
  for (Ludo_TURN seat : {PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4})
    EXPECT_EQ(PanelScaleY(seat), 1);
  TapNamed("SeatingOppositeButton");
  EXPECT_EQ(PanelScaleY(PLAYER_1), -1);
  EXPECT_EQ(PanelScaleY(PLAYER_2), -1);
  // Closes the settings, so that the taps that follow reach the dice.
  PressEscape();

  // The turned-over panel takes taps where it is drawn: seat 1's dice rolls.
  TapManualDice(3);  // a miss: seat 1 is next
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() == PLAYER_1; }));
  ASSERT_TRUE(StepUntilSettled());
  // This tap goes through a panel whose vertical scale is -1, so it only rolls if hit testing
  // follows the flipped drawing.
  TapDice();
  EXPECT_EQ(Phase(), TurnPhase::ROLLING);

  // A game started with the same side keeps every panel upright.
  Ludo_LocalStorage::getInstance().sittingSides = Ludo_SITTING_TYPE::SAME_SIDE;
  // The setting is stored first and the scene reloaded after it, so the new game has to apply the
  // seating by itself, without a tap in the settings.
  hub::YV_SceneManager::instance->ReloadCurrentCoreScene();
  Settle();
  StartGame(Players::FOUR_PLAYER);
  for (Ludo_TURN seat : {PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4})
    EXPECT_EQ(PanelScaleY(seat), 1);
}

TEST_F(LudoMatchScreenTest, BannersSlideInPixelsHoldAndGoWhileTheirKindDropsNewMessages) {
  StartWith(Colour::BLUE);
  // The steps below add up to several seconds. With the turn clock stopped, no time-out can put
  // its own message among the ones under test.
  Engine().playerManager->pauseClock();
  harness.StepSeconds(1.5);  // the start's cheers have gone
  Ludo_CheersManager& cheers = Cheers();
  const auto x = [](const platform::Handle<platform::RectTransform>& banner) {
    return banner->anchoredPosition().x;
  };
  cheers.showCheer("Too Many Sixes!", hub::CHEER_TYPE::FOUL);
  cheers.showCheer("MISS", hub::CHEER_TYPE::COMBO);
  // Each banner travels one screen width, here 1080: the foul from -1080 to 0, and the combo from
  // 2160 to 1080.
  EXPECT_EQ(x(cheers.foul), -1080);
  EXPECT_EQ(x(cheers.combo), 2 * 1080);
  // A quarter of a second is enough for the whole slide, so both banners are at rest here.
  harness.StepSeconds(0.25);
  EXPECT_NEAR(x(cheers.foul), 0, 0.01);
  EXPECT_NEAR(x(cheers.combo), 1080, 0.01);
  Snapshot("banners_foul_and_combo.png");
  // One second on, "CHANGE TURN" finds the combo banner showing "MISS" and is dropped.
  harness.StepSeconds(0.75);
  // A dropped message is lost, not queued: the text stays "MISS", and the banner's time is not
  // extended, as the checks at 2.45 seconds show.
  cheers.showCheer("CHANGE TURN", hub::CHEER_TYPE::COMBO);
  EXPECT_EQ(cheers.comboText->text(), "MISS");
  harness.StepSeconds(1.0);  // 2.0 s: still held
  EXPECT_NEAR(x(cheers.combo), 1080, 0.01);
  EXPECT_TRUE(cheers.isShowing(hub::CHEER_TYPE::COMBO));
  harness.StepSeconds(0.45);  // 2.45 s: gone
  EXPECT_NEAR(x(cheers.foul), -1080, 0.01);
  EXPECT_NEAR(x(cheers.combo), 2 * 1080, 0.01);
  // Being off the screen is not enough: the objects must be inactive too, and the kind free for a
  // new message.
  EXPECT_FALSE(cheers.foul->gameObject().activeSelf() || cheers.combo->gameObject().activeSelf());
  EXPECT_FALSE(cheers.isShowing(hub::CHEER_TYPE::COMBO) || cheers.isShowing(hub::CHEER_TYPE::FOUL));
  // The same kind that refused a message while it was busy takes one now.
  cheers.showCheer("EXTRA TURN", hub::CHEER_TYPE::COMBO);
  EXPECT_EQ(cheers.comboText->text(), "EXTRA TURN");

  // The happy word grows from nothing, with its sound, over whatever else shows.
  platform::AudioSystem::Find()->ClearPlayed();
  // The combo banner has only just been shown, so this also proves that one kind does not block
  // another.
  cheers.showCheer("SIX", hub::CHEER_TYPE::HAPPY_WORD);
  EXPECT_EQ(cheers.happyWord->localScale().y, 0);
  // This must stop the test on a miss, because the next line reads the first played clip and the
  // list would be empty.
  ASSERT_EQ(Played("sfx2_happyWord"), 1);
  EXPECT_NEAR(platform::AudioSystem::Find()->PlayedClips().front().volume, 0.4, 0.001);
  harness.StepSeconds(0.35);
  EXPECT_NEAR(cheers.happyWord->localScale().y, 1, 0.001);
  EXPECT_TRUE(cheers.combo->gameObject().activeSelf());
  Snapshot("banner_happy_word.png");
  // A dropped happy word changes neither the text nor the sound count, so the clip does not play a
  // second time.
  cheers.showCheer("GREAT", hub::CHEER_TYPE::HAPPY_WORD);
  EXPECT_EQ(cheers.happyWordText->text(), "SIX");
  EXPECT_EQ(Played("sfx2_happyWord"), 1);
  harness.StepSeconds(1.6);  // 1.95 s: shrunk and hidden
  EXPECT_FALSE(cheers.happyWord->gameObject().activeSelf());
  EXPECT_FALSE(cheers.isShowing(hub::CHEER_TYPE::HAPPY_WORD));

  // Nothing shows or sounds for the other two kinds, nor for a happy word with sound off.
  harness.StepSeconds(1);
  platform::AudioSystem::Find()->ClearPlayed();
  cheers.showCheer("Amazing", hub::CHEER_TYPE::AMAZING);
  cheers.showCheer("Clear", hub::CHEER_TYPE::LEVEL_CLEAR);
  EXPECT_FALSE(cheers.foul->gameObject().activeSelf() || cheers.combo->gameObject().activeSelf() ||
               cheers.happyWord->gameObject().activeSelf());
  // Sound off silences the happy word but does not hide it. The played list was cleared above, so
  // it has to be empty still.
  Ludo_LocalStorage::getInstance().setSoundStatus(Ludo_SOUND_TYPE::SFX, "OFF");
  cheers.showCheer("SIX", hub::CHEER_TYPE::HAPPY_WORD);
  EXPECT_TRUE(cheers.happyWord->gameObject().activeSelf());
  EXPECT_TRUE(platform::AudioSystem::Find()->PlayedClips().empty());
  // The foul and combo clips are loaded, never played.
  EXPECT_NE(cheers.sfx_foul, nullptr);
  EXPECT_NE(cheers.sfx_combo, nullptr);
}

TEST_F(LudoMatchScreenTest, BannerPlacesFollowTheScreenWidth) {
  // The size changes before the game starts, so the layout and the banners are built for the
  // narrow screen. The safe area has to change with it to cover the same pixels.
  harness.engine().screen().widthPixels = 720;
  harness.engine().screen().heightPixels = 1280;
  harness.engine().screen().safeAreaPixels = {0, 0, 720, 1280};
  StartWith(Colour::BLUE);
  Engine().playerManager->pauseClock();
  Ludo_CheersManager& cheers = Cheers();
  // Longer than the 2.45 seconds a banner lasts, so the start's messages are gone and both kinds
  // are free. Otherwise the calls below would be dropped.
  harness.StepSeconds(2.5);
  cheers.showCheer("Too Many Sixes!", hub::CHEER_TYPE::FOUL);
  cheers.showCheer("Time's up! Turn Skipped", hub::CHEER_TYPE::COMBO);
  // The same places as at 1080, scaled to 720: one width to the left, and two widths to the right.
  EXPECT_EQ(cheers.foul->anchoredPosition().x, -720);
  EXPECT_EQ(cheers.combo->anchoredPosition().x, 1440);
  harness.StepSeconds(0.25);
  EXPECT_NEAR(cheers.foul->anchoredPosition().x, 0, 0.01);
  EXPECT_NEAR(cheers.combo->anchoredPosition().x, 720, 0.01);
  // Whole on the screen: each banner inside its width.
  const platform::Rect foul = cheers.foul->WorldRect();
  const platform::Rect combo = cheers.combo->WorldRect();
  // Half a pixel is allowed for rounding at either edge.
  EXPECT_GE(foul.x, -0.5f);
  EXPECT_LE(combo.xMax(), 720.5f);
  EXPECT_LE(foul.width, 720);
}

TEST_F(LudoMatchScreenTest, TheSeatPanelTakesASeatOutAndBackAndSwitchesItToTheComputer) {
  StartWith(Colour::GREEN);
  // Pegs are named by the colour in the logic, not the one shown: yellow2 belongs to seat 3, which
  // shows red when GREEN is chosen.
  LayPeg("yellow2", 30);
  TapNamed("SeatsButton");
  ASSERT_TRUE(Shown("SeatPanel"));
  Ludo_AddRemovePlayer& panel = SeatPanel();
  for (const auto* label : {&panel.p1Text, &panel.p2Text, &panel.p3Text, &panel.p4Text})
    EXPECT_EQ((*label)->text(), "-");
  // Each seat's images are its pegs' own: green's seat 1 shows yellow.
  EXPECT_EQ(panel.p1Peg->sprite(), art::ArtSet(Colour::YELLOW)[2]);
  EXPECT_EQ(panel.p1Base->sprite(), art::BaseArt(Colour::YELLOW));
  EXPECT_EQ(panel.p4Peg->sprite(), art::ArtSet(Colour::GREEN)[2]);
  EXPECT_EQ(panel.p3Base->sprite(), art::BaseArt(Colour::RED));
  Snapshot("seat_panel.png");

  // Taking the seat out makes its peg unfindable and drops the count from four to three. Putting
  // it back must restore the peg with its 30 steps, not send it to the house.
  TapNamed("p3Button");
  EXPECT_EQ(panel.p3Text->text(), "+");
  EXPECT_FALSE(Ludo_LocalStorage::getInstance().isP3_Active);
  EXPECT_EQ(platform::GameObject::Find("yellow2"), nullptr);
  EXPECT_EQ(Ludo_LocalStorage::getInstance().numberOfPlayers, Players::THREE_PLAYER);
  TapNamed("p3Button");
  EXPECT_EQ(panel.p3Text->text(), "-");
  ASSERT_NE(platform::GameObject::Find("yellow2"), nullptr);
  EXPECT_EQ(Peg("yellow2").pegCurrentValue, 30);

  // The tick and the stored flag must change together, both on and off.
  TapNamed("p1Cpu");
  EXPECT_TRUE(panel.p1CpuTick->activeSelf());
  EXPECT_TRUE(Ludo_LocalStorage::getInstance().isP1_Cpu);
  TapNamed("p1Cpu");
  EXPECT_FALSE(panel.p1CpuTick->activeSelf());
  EXPECT_FALSE(Ludo_LocalStorage::getInstance().isP1_Cpu);
  // The back key closes only the panel; the match scene stays open beneath it.
  PressEscape();
  EXPECT_FALSE(Shown("SeatPanel"));
  EXPECT_EQ(ActiveScene(), "Game_Ludo");
}

TEST_F(LudoMatchScreenTest, TwoSeatsAreTheLeastAndAToggleInTurnCountsFromTheNextTurn) {
  StartWith(Colour::BLUE, Players::TWO_PLAYER);
  TapNamed("SeatsButton");
  Ludo_AddRemovePlayer& panel = SeatPanel();
  // A two-player game uses seats 2 and 4, so seat 1 is out and offers "+".
  EXPECT_EQ(panel.p1Text->text(), "+");
  // Removing seat 2 would leave one player, so it is refused: the label and the stored flag stay,
  // and the turn text says why.
  TapNamed("p2Button");
  EXPECT_EQ(panel.p2Text->text(), "-");
  EXPECT_TRUE(Ludo_LocalStorage::getInstance().isP2_Active);
  EXPECT_EQ(platform::GameObject::Find("playerTurnText")->GetComponent<platform::Text>()->text(),
            "Can't Remove, Only 2 Players Playing");

  // Blue, in turn, goes to the computer: this turn stays the person's.
  TapNamed("p4Cpu");
  TapNamed("DoneButton");
  EXPECT_FALSE(Engine().isTurnCpu);
  // With every peg in the house a 3 moves nothing, so one roll each from seats 4 and 2 brings the
  // turn back to blue, now played by the computer.
  TapManualDice(3);  // a miss
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() == PLAYER_2; }));
  ASSERT_TRUE(StepUntilSettled());
  TapManualDice(3);
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() == PLAYER_4; }));
  EXPECT_TRUE(Engine().isTurnCpu);
  // Counted just before the wait, so the check sees this turn alone: one roll by the computer
  // within 1.1 seconds, not two.
  const int rolls = harness.logs().Count("DICE THROWN CPU");
  harness.StepSeconds(1.1);
  EXPECT_EQ(harness.logs().Count("DICE THROWN CPU"), rolls + 1);
}

// Goes through the menu's own buttons instead of StartWith, so it also covers how the menu hands
// the choices over to the match.
TEST_F(LudoMatchScreenTest, LocalThreePlayersInYellowFromTheMenuPutsYellowAtTheBottom) {
  Open(hub::CoreScene::MainMenu_Ludo);
  TapNamed("LocalButton");
  TapNamed("Players3");
  TapNamed("ColorYellow");
  TapNamed("PlayButton");
  Settle();
  ASSERT_TRUE(StepUntil([] { return !LudoTest::Engine().isGameStarting; }));
  EXPECT_EQ(Engine().containerOf(PLAYER_4)->pegAssignedColor, Colour::YELLOW);
  EXPECT_NEAR(BoardAngle(), -90, 0.01);
  // With three players seat 3 sits out, and the seats around it still get the colours of the
  // four-seat skin.
  EXPECT_FALSE(Ludo_LocalStorage::getInstance().isP3_Active);
  EXPECT_EQ(Engine().containerOf(PLAYER_1)->pegAssignedColor, Colour::BLUE);
  EXPECT_EQ(Engine().containerOf(PLAYER_2)->pegAssignedColor, Colour::RED);
}

TEST_F(LudoMatchScreenTest, AWinShowsThePanelOnceOverOpenPanelsAndItsButtonsLeave) {
  StartWith(Colour::GREEN, Players::TWO_PLAYER);
  // Green is what seat 4 shows; in the logic its pegs are still blue.
  OneStepFromAWin("blue");
  LD_InGame::instance->Click_AddRemovePlayer();
  LD_InGame::instance->Click_Settings();
  Engine().diceManual(1);  // the panels cover the dice: the manual roll of the developer row
  ASSERT_TRUE(StepUntil([] { return LudoTest::Phase() == TurnPhase::OVER; }));
  // Extra time in which a second game-over event would show up in the count below.
  harness.StepSeconds(1);
  EXPECT_TRUE(Shown("GameOverPanel"));
  EXPECT_EQ(GameOverEvents(), 1);
  EXPECT_EQ(Ludo_LocalStorage::getInstance().winnerColor, Colour::GREEN);
  EXPECT_EQ(GameOver().winnerPegs.front()->sprite(), art::WinnerArt(Colour::GREEN));
  // Drawn over the open panels: the back key's topmost is its Home button.
  EXPECT_EQ(platform::BackActions::Get().Topmost(), platform::GameObject::Find("HomeButton"));
  // If the tap went through to the button beneath, the settings panel would close and the next
  // check would fail.
  TapNamed("SettingsCloseButton");  // covered: the tap lands on the game-over panel
  EXPECT_TRUE(Shown("SettingsPanel"));
  Snapshot("game_over.png");

  TapNamed("RematchButton");
  // Checked before Settle, since the loading screen is only up while the scene changes.
  EXPECT_TRUE(platform::GameObject::Find("fullLoading") != nullptr);
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  ASSERT_TRUE(StepUntil([] { return !LudoTest::Engine().isGameStarting; }));
  EXPECT_FALSE(Shown("GameOverPanel"));
  // The rematch keeps the number of players and the colour without going through the menu.
  EXPECT_EQ(Ludo_LocalStorage::getInstance().numberOfPlayers, Players::TWO_PLAYER);
  EXPECT_EQ(Engine().containerOf(PLAYER_4)->pegAssignedColor, Colour::GREEN);
  // Opens the panel without playing to a win. The event from the first game is still in the queue,
  // so the count becomes 2.
  LD_InGame::instance->Click_GameOver();
  EXPECT_EQ(GameOverEvents(), 2);
  PressEscape();  // Home
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Ludo");
}

}  // namespace
}  // namespace ludo::ludotest

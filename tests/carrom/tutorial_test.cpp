/*
 * Plays the carrom tutorial through simulated taps and drags on a stepped clock, then checks what
 * is shown, logged, played and moved. The fixture's helpers follow the player's path: open the
 * scene, confirm the intro, move the slider knob, pull the striker. That order matters, because
 * releasing the knob completes task one and a pull made earlier shoots nothing. The derived
 * fixture replaces the striker's controller with the computer-shooting variant and sets its state
 * directly. The drag arithmetic is tested alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "carrom/coins/coin_controller.h"
#include "carrom/common/constants.h"
#include "carrom/match/toast_controller.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/tutorial/striker_controller_basic.h"
#include "carrom/tutorial/striker_tutorial.h"
#include "carrom/tutorial/tutorial_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_burst.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;
using platform::Vector3;

// A missing object reads the same as a hidden one, so a false result does not prove that the name
// exists. An object under an inactive parent also counts as not shown.
bool Shown(const char* name) {
  const GameObject* object = GameObject::Find(name);
  return object != nullptr && object->activeInHierarchy();
}

class TutorialTest : public CarromTest {
 public:
  // The assertion returns from this helper only, so the calling test carries on after a failed
  // open. The half second lets the intro come in before a test taps it.
  void OpenTutorial() {
    Open(hub::CoreScene::Tutorial_Carrom);
    ASSERT_EQ(ActiveScene(), "Tutorial_Carrom");
    harness.StepSeconds(0.5);
  }
  // Looked up by name on each call and dereferenced unchecked, as are the two lookups below, so
  // the tutorial scene must already be open.
  static TutorialManager& Tutorial() {
    return *GameObject::Find("TutorialManager")->GetComponent<TutorialManager>();
  }
  static StrikerControllerBasic& Basic() {
    return *GameObject::Find("Striker1Controller")->GetComponent<StrikerControllerBasic>();
  }
  static platform::Rigidbody& Body() {
    return *GameObject::Find("Striker1")->GetComponent<platform::Rigidbody>();
  }
  // Returns a copy, so a hint saved before a change can be compared with the one after it.
  std::string Hint() const { return Tutorial().txtValue.Get()->text(); }

  void Confirm() {
    TapNamed("IntroSure");
    harness.StepSeconds(0.5);
  }
  // Drags the slider's knob a little to the right and lets go.
  void MoveKnob() {
    // The knob's screen position depends on the layout, so the layout is brought up to date before
    // that position is read.
    platform::UiSystem::Get().LayoutNow();
    platform::Slider& slider =
        *GameObject::Find("Striker1Controller")->GetComponent<StrikerBaseMover>()->baseMoverSlider;
    const platform::Vector2 at =
        platform::RectTransformUtility::PivotScreenPosition(*slider.handleRect());
    // Only x changes, by 120 screen units over 6 frames. The extra step afterwards lets the
    // release take effect before the caller checks anything.
    harness.Drag(at, {at.x + 120, at.y}, 6);
    harness.Step();
  }
  // A pull of `pull` world units from the striker, straight back: the shot goes up the board.
  void Pull(float pull, int frames = 20) {
    // Both ends are converted from world to screen points, so the pull keeps its world length
    // whatever the screen size. `frames` sets how many frames the drag is spread over.
    const Vector3 start = Body().transform().position();
    harness.Drag(harness.ScreenPointOf(start), harness.ScreenPointOf(start - Vector3{0, 0, pull}),
                 frames);
  }
  // `seconds` is a limit, not a fixed wait: the result is false when the outro has not come by
  // then, so callers must check it.
  bool StepUntilOutro(double seconds = 20) {
    return StepUntil([] { return Shown("OutroPopup"); }, seconds);
  }
  void ExpectCarromMenu() {
    Settle();
    harness.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
    EXPECT_NE(GameObject::Find("DataManager"), nullptr) << "the menu is made by its scene";
  }
};

TEST_F(TutorialTest, TheTaskTableDecidesHintHelpersSkipAndOutro) {
  OpenTutorial();
  TutorialManager& tutorial = Tutorial();
  // One row for each combination of the two flags. All rows run on the same tutorial, so an
  // unchanged hint is the one left by the row before: row two still shows the knob text.
  struct Row {
    bool task1, task2;
    const char* hint;  // nullptr: unchanged
    bool textBg, skip, helper1, helper2, outro;
  };
  const Row rows[] = {
      {false, false, "Move the slider knob to move Striker to the Right place", true, true, true,
       false, false},
      {false, true, nullptr, true, true, true, false, false},
      {true, false,
       "Tap-Hold the Striker & move your finger to power the striker, Release Tap to Shoot!", true,
       true, false, true, false},
      {true, true, nullptr, false, false, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.task1) + std::to_string(row.task2));
    const std::string before = Hint();
    // The flags are set by hand, so the result comes from taskChecker alone, with no knob or shot
    // involved.
    tutorial.task1 = row.task1;
    tutorial.task2 = row.task2;
    tutorial.taskChecker();
    harness.StepSeconds(0.5);
    EXPECT_EQ(Hint(), row.hint != nullptr ? std::string(row.hint) : before);
    EXPECT_EQ(Shown("TextBg"), row.textBg);
    EXPECT_EQ(Shown("SkipButton"), row.skip);
    EXPECT_EQ(Shown("Task1Helper"), row.helper1);
    EXPECT_EQ(Shown("Task2Helper"), row.helper2);
    EXPECT_EQ(Shown("OutroPopup"), row.outro);
  }
  // The last row left both tasks done, so the confetti belongs to the outro and is still running
  // half a second later.
  EXPECT_TRUE(tutorial.toastController.Get()->confettieSmall.Get()->isPlaying());
}

TEST_F(TutorialTest, PressesBeforeTheKnobMovesAreIgnoredAndItsFirstReleaseOpensTaskTwo) {
  OpenTutorial();
  EXPECT_TRUE(Shown("IntroPopup"));
  Confirm();
  EXPECT_FALSE(Shown("IntroPopup"));
  EXPECT_TRUE(Shown("Task1Helper"));
  // 0.8 lies inside the 0.3 to 1.5 window used in the drag test below, so it is the unfinished
  // task, not the length, that holds the shot back.
  Pull(0.8f);
  harness.StepSeconds(0.5);
  // Shows that the press did reach the striker; without this, a drag that missed it would pass the
  // two checks below as well.
  EXPECT_GE(LogCount("Pointer Down"), 1);
  EXPECT_TRUE(Basic().isStrikerRested) << "no shot before task 1";
  EXPECT_EQ(Body().velocity().SqrMagnitude(), 0);

  const float before = Body().transform().position().x;
  MoveKnob();
  EXPECT_TRUE(Tutorial().task1);
  EXPECT_GT(Body().transform().position().x, before) << "the striker follows the knob";
  EXPECT_EQ(Hint(),
            "Tap-Hold the Striker & move your finger to power the striker, Release Tap to Shoot!");
  EXPECT_TRUE(Shown("Task2Helper"));
  EXPECT_FALSE(Shown("Task1Helper"));
}

// Needs no scene, hence the plain TEST. Inside the window, thrust is distance x 4 x 3000 and the
// ring is distance x 4 + 0.9, so 0.399 gives 4788 and 2.496. Outside it the `last` thrust comes
// back unchanged and the ring is 0.
TEST(TutorialDragTest, ThrustAndRingFollowTheCountedDrag) {
  struct Row {
    float distance, last;
    bool inWindow;
    float thrust, ring;
  };
  const Row rows[] = {
      {0.25f, 0, false, 0, 0},          // too short: no thrust
      {0.5f, 0, true, 6000, 2.9f},      // the ring target is past 2.5: it stops growing before
      {0.399f, 0, true, 4788, 2.496f},  // just under 0.4 it still grows
      {1.6f, 6000, false, 6000, 0},     // out past 1.5: the last thrust stays
      {0.31f, 0, true, 3720, 2.14f},    // the least counted drag clears the threshold of 200
  };
  for (const Row& row : rows) {
    const TutorialDrag reading =
        ReadTutorialDrag(row.distance, row.last, 0.3f, 1.5f, 4, 3000, 0.9f);
    EXPECT_EQ(reading.inWindow, row.inWindow) << row.distance;
    EXPECT_NEAR(reading.thrust, row.thrust, 0.5f) << row.distance;
    EXPECT_NEAR(reading.ringScale, row.ring, 1e-4f) << row.distance;
  }
  // The ring reaches 2.5 at a pull of (2.5 - 0.9) / 4 = 0.4, so 0.399 is just short of that limit.
  EXPECT_LT(ReadTutorialDrag(0.399f, 0, 0.3f, 1.5f, 4, 3000, 0.9f).ringScale, 2.5f);
  // 0.301 x 12000 is 3612, far above the threshold, so a release counts as too weak only when no
  // part of the drag entered the window.
  EXPECT_GT(ReadTutorialDrag(0.301f, 0, 0.3f, 1.5f, 4, 3000, 0.9f).thrust,
            StrikerControllerBasic::THRUS_THRESTHOLD);
}

TEST_F(TutorialTest, ADragOutPastTheWindowAndBackKeepsItsThrustAndShoots) {
  OpenTutorial();
  Confirm();
  MoveKnob();
  const Vector3 start = Body().transform().position();
  const platform::Vector2 from = harness.ScreenPointOf(start);
  // Events are queued by hand because the thrust has to be read in the middle of the drag, before
  // the release.
  platform::Input& input = harness.engine().input();
  input.QueuePointer({platform::PointerEvent::Type::Down, 0, from});
  harness.Step();
  // 0.2 is too short to count, 0.5 gives 6000 and 1.0 gives 12000; 2.0 and 0.1 lie outside the
  // window and must leave 12000 alone. Each move gets its own step so that the controller sees
  // every position.
  for (float pull : {0.2f, 0.5f, 1.0f, 2.0f, 0.1f}) {
    input.QueuePointer({platform::PointerEvent::Type::Move, 0,
                        harness.ScreenPointOf(start - Vector3{0, 0, pull})});
    harness.Step();
    if (pull == 2.0f) {
      EXPECT_NEAR(Basic().thrust, 12000, 1) << "kept from the last counted pull";
    }
  }
  // The finger lifts at 0.1, too short to count by itself, so the shot can only come from the
  // thrust kept from the 1.0 pull.
  input.QueuePointer(
      {platform::PointerEvent::Type::Up, 0, harness.ScreenPointOf(start - Vector3{0, 0, 0.1f})});
  harness.Step();
  EXPECT_EQ(LogCount("Thrust Value :12000"), 1);
  EXPECT_FALSE(Basic().isStrikerRested);
  harness.StepSeconds(0.2);
  EXPECT_GT(Body().velocity().z, 0) << "pulled back, shot forward";
}

TEST_F(TutorialTest, AShortPressGivesTheSliderBack) {
  OpenTutorial();
  Confirm();
  MoveKnob();
  // 0.1 never enters the window and no earlier drag left a thrust behind, so the release has
  // nothing to shoot with.
  Pull(0.1f, 5);
  harness.Step();
  EXPECT_EQ(LogCount("Not Enough Thrust"), 1);
  EXPECT_TRUE(
      GameObject::Find("Striker1Controller")->GetComponent<StrikerBaseMover>()->isSliderShown());
  EXPECT_TRUE(Basic().isStrikerRested);
}

TEST_F(TutorialTest, TaskTwoWaitsForEveryCoinToRestAndIsSetOnce) {
  OpenTutorial();
  Confirm();
  MoveKnob();
  Pull(1.2f);  // a full break: coins roll for a while
  int confirmedAt = -1;
  int calls = 0;
  // Gives up after 900 frames. Stepping one frame at a time records the exact frame on which task
  // two was set; -1 remains if it never was.
  for (int frame = 0; frame < 60 * 15 && !Tutorial().task2; ++frame) {
    harness.Step();
    if (Tutorial().task2) {
      confirmedAt = frame;
      ++calls;
    }
  }
  ASSERT_TRUE(Tutorial().task2);
  EXPECT_GT(confirmedAt, 60) << "never before a second after the shot, and only once coins rest";
  for (const auto& coin : Basic().coinList) {
    // A coin whose object is gone gives null here and is passed over. The limit is on squared
    // speed, so 0.001 means about 0.03 units per second.
    if (const GameObject* live = coin.Get()) {
      EXPECT_LT(live->GetComponent<platform::Rigidbody>()->velocity().SqrMagnitude(), 0.001f);
    }
  }
  EXPECT_TRUE(StepUntilOutro());
  // Waits on after the outro so that a second opening would show up as a third card sound in the
  // count below.
  harness.StepSeconds(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Shown("OutroPopup"));
  EXPECT_FALSE(Shown("SkipButton"));
  EXPECT_EQ(Played("sfx_cardplace"), 2) << "intro and outro popped in";
}

TEST_F(TutorialTest, WithSoundEffectsOffNoPopupOrShotSoundPlays) {
  // Stored before the scene opens, so that the intro's own pop-in is already silenced.
  platform::PlayerPrefs::SetString(Constants::SETTING_SFX, "0");
  OpenTutorial();
  Confirm();
  MoveKnob();
  Pull(0.8f);
  harness.StepSeconds(1);
  EXPECT_EQ(Played("sfx_cardplace"), 0);
  // All four shot clips are checked, so it does not matter which one a shot would pick.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(Played("sfx_striker_shoot_" + std::to_string(i)), 0);
}

TEST_F(TutorialTest, FromIntroThroughBothTasksToTheMenu) {
  OpenTutorial();
  Confirm();
  MoveKnob();
  Pull(0.9f);
  ASSERT_TRUE(StepUntilOutro());
  harness.StepSeconds(0.5);
  TapNamed("OutroPlay");
  ExpectCarromMenu();
}

// Each from a fresh start, as the age gate opens the tutorial before the menu exists.
TEST_F(TutorialTest, SkipFromTheIntroOpensTheMenu) {
  OpenTutorial();
  TapNamed("IntroSkip");
  ExpectCarromMenu();
}

TEST_F(TutorialTest, SkipDuringTaskOneOpensTheMenu) {
  OpenTutorial();
  Confirm();
  TapNamed("SkipButton");
  ExpectCarromMenu();
}

TEST_F(TutorialTest, SkipDuringTaskTwoOpensTheMenu) {
  OpenTutorial();
  Confirm();
  MoveKnob();
  TapNamed("SkipButton");
  ExpectCarromMenu();
}

TEST_F(TutorialTest, TheBackKeyDuringATaskOpensTheMenu) {
  OpenTutorial();
  Confirm();
  MoveKnob();
  PressEscape();
  ExpectCarromMenu();
}

TEST_F(TutorialTest, ACoinRemovedMidTutorialIsSkippedByTheShotsProbes) {
  OpenTutorial();
  Confirm();
  MoveKnob();
  // Only the object is destroyed; the test leaves its entry in coinList. The wait for resting
  // coins must pass over that entry, or the outro would never come.
  platform::Destroy(Basic().coinList.front());
  Pull(1.0f);
  EXPECT_TRUE(StepUntilOutro());
}

TEST_F(TutorialTest, APocketedCoinEndsInItsPocketWithoutAReferee) {
  OpenTutorial();
  CoinController& coin = *GameObject::Find("Coin1Black")->GetComponent<CoinController>();
  GameObject* pocket = GameObject::Find("PT1");
  ASSERT_NE(pocket, nullptr);
  // Scaling x and z by 0.97 puts the coin slightly inward of the pocket, towards the origin, while
  // it keeps its own height.
  coin.transform().SetPosition({pocket->transform().position().x * 0.97f,
                                coin.transform().position().y,
                                pocket->transform().position().z * 0.97f});
  harness.StepSeconds(2);
  // The coin is switched off rather than destroyed, which is why the reference can still be read
  // here.
  EXPECT_FALSE(coin.gameObject().activeSelf());
  EXPECT_EQ(ActiveScene(), "Tutorial_Carrom");
}

class StrikerTutorialTest : public TutorialTest {
 public:
  // The tutorial's striker swapped for the computer-shooting variant.
  StrikerTutorial& Swap() {
    // Call this after OpenTutorial. It copies the scene references from the basic controller
    // before destroying it, so a reference taken earlier from Basic() must not be used afterwards.
    GameObject* object = GameObject::Find("Striker1Controller");
    StrikerControllerBasic& basic = Basic();
    auto* variant = object->AddComponent<StrikerTutorial>();
    variant->visualObject = basic.visualObject;
    variant->powerCircleObject = basic.powerCircleObject;
    variant->glowCircleObject = basic.glowCircleObject;
    variant->strikerBlockedGlowObject = basic.strikerBlockedGlowObject;
    variant->mainCameraRef = basic.mainCameraRef;
    variant->strikerBaseMover = basic.strikerBaseMover;
    // The mover points back at its controller and has to be turned to the variant, or it would
    // keep pointing at the destroyed one.
    basic.strikerBaseMover.Get()->strikerControllerBasic = variant;
    platform::Destroy(&basic);
    harness.Step();
    return *variant;
  }
};

TEST_F(StrikerTutorialTest, NoTaskGateRingAtOnceAndAFlatAim) {
  OpenTutorial();
  Confirm();
  // The knob is deliberately left alone, so task one is still open when the striker is pressed.
  StrikerTutorial& striker = Swap();
  const Vector3 start = Body().transform().position();
  platform::Input& input = harness.engine().input();
  input.QueuePointer({platform::PointerEvent::Type::Down, 0, harness.ScreenPointOf(start)});
  harness.Step();
  input.QueuePointer({platform::PointerEvent::Type::Move, 0,
                      harness.ScreenPointOf(start - Vector3{0.2f, 0, 0.3f})});
  harness.Step();
  harness.Step();
  EXPECT_TRUE(striker.isMouseDown) << "no task gate";
  // The pull is about 0.361 long, giving a ring of about 2.34 and a thrust of about 3461. The
  // variant multiplies by 2400 where the drag test above uses 3000.
  const float pull = Vector3{0.2f, 0, 0.3f}.Magnitude();
  const float ring = pull * 4 + 0.9f;
  EXPECT_NEAR(striker.powerCircleObject.Get()->transform().localScale().x, ring, 1e-3f);
  EXPECT_NEAR(striker.thrust, pull * 4 * 2400, 1);
  // The pull is slanted, so the striker turns to aim; zero x and z angles mean that it turns about
  // the vertical axis alone and stays flat on the board.
  const Vector3 angles = Body().transform().eulerAngles();
  EXPECT_NEAR(angles.x, 0, 1e-3f);
  EXPECT_NEAR(angles.z, 0, 1e-3f);
  input.QueuePointer({platform::PointerEvent::Type::Up, 0, {}});
  harness.Step();
  EXPECT_EQ(LogCount("Pointer Down"), 0) << "the variant logs no pointer lines";
  EXPECT_FALSE(striker.isStrikerRested);
}

TEST_F(StrikerTutorialTest, TheComputerSweepsOnceAndShootsOnlyAtAListedShot) {
  OpenTutorial();
  StrikerTutorial& striker = Swap();
  striker.isControllerAI = true;
  platform::Slider* slider = striker.strikerBaseMover.Get()->baseMoverSlider.Get();
  striker.isAIWorking();
  EXPECT_EQ(striker.validP1List.size(), 19u);
  harness.StepSeconds(1.1);
  EXPECT_NEAR(slider->value(), -1.35f, 1e-4f) << "phase 1 sets the slider once";
  EXPECT_NEAR(striker.sliderPos, -1.15f, 1e-4f);
  harness.StepSeconds(3);
  EXPECT_NEAR(striker.sliderPos, -1.15f, 1e-4f) << "nothing schedules phase 1 again";

  // Phase 3 is called directly while no shot is listed, so it must end without moving the striker.
  striker.isAIWorkingPhase3();
  harness.StepSeconds(3);
  EXPECT_TRUE(striker.isStrikerRested) << "no candidate, no shot";
  EXPECT_EQ(Body().velocity().SqrMagnitude(), 0);

  // The two shots differ in distance and slider place, so the checks can tell them apart: the
  // logged 3 and the slider's -0.4 both belong to the second.
  striker.addToAI_ShotList({0, 0, 1}, 0.5f, 0.2f, false);
  striker.addToAI_ShotList({0, 0, 1}, 3.0f, -0.4f, true);
  striker.isAIWorkingPhase3();
  EXPECT_EQ(LogCount("DISTANCE : 3"), 1);
  EXPECT_FLOAT_EQ(striker.aiDist, 1.5f) << "past 1.5 x the longest pull it counts as that pull";
  // Uses the capped distance: 1.5 x 4 x 2400 = 14400, where the listed 3.0 would give 28800.
  EXPECT_NEAR(striker.thrust, 1.5f * 4 * 2400, 1);
  harness.StepSeconds(1);
  EXPECT_NEAR(slider->value(), -0.4f, 1e-4f);
  EXPECT_TRUE(striker.isStrikerRested);
  // Brings the total to 2.1 seconds. At 1 second the slider was in place but the striker still
  // rested, so the two checks enclose the delay.
  harness.StepSeconds(1.1);
  EXPECT_FALSE(striker.isStrikerRested) << "shot two seconds after the aim";
  EXPECT_FALSE(striker.isAiFinalPhase);
}

TEST_F(StrikerTutorialTest, ResetCoinsBlocksForTwoSeconds) {
  OpenTutorial();
  StrikerTutorial& striker = Swap();
  CoinController& coin = *GameObject::Find("Coin1Black")->GetComponent<CoinController>();
  const Vector3 home = coin.transform().position();
  // Moves the coin about 1.13 units away, far beyond the 0.05 tolerance at the end, so it passes
  // only if the reset brings it back.
  coin.transform().SetPosition(home + Vector3{0.8f, 0, 0.8f});
  striker.resetCoins();
  EXPECT_TRUE(striker.isStrikerBlocked);
  EXPECT_FALSE(striker.strikerBaseMover.Get()->isSliderShown());
  // Checking at 1.9 and again at 2.1 seconds pins the end of the block to about two seconds.
  harness.StepSeconds(1.9);
  EXPECT_TRUE(striker.isStrikerBlocked);
  harness.StepSeconds(0.2);
  EXPECT_FALSE(striker.isStrikerBlocked);
  EXPECT_TRUE(striker.strikerBaseMover.Get()->isSliderShown());
  EXPECT_NEAR((coin.transform().position() - home).Magnitude(), 0, 0.05f);
}

}  // namespace
}  // namespace carrom::carromtest

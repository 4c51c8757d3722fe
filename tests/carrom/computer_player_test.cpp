// The computer players on the real match scene, headless on the manual clock: the offline
// computer's sweep and its fallbacks, the room bot's scan, wander, guide and pauses, and the
// search that nothing starts.
#include <filesystem>
#include <set>

#include "carrom/ai/ai_controller.h"
#include "carrom/coins/coin_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/guide/guide_system.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/life_handler.h"
#include "carrom/match/player_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/headless/snapshot.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/picture.h"

namespace carrom::carromtest {
namespace {

using platform::Vector3;

// One frame at 60 per second. The timing checks allow one or two of these, because a step can only
// be noticed on a frame.
constexpr float kFrame = 1.0f / 60;

class ComputerPlayerTest : public CarromTest {
 protected:
  // In these tests the computer, offline or in a room, plays as player 2.
  static StrikerController& Computer() { return Striker(TURN::PLAYER_2); }

  static Vector3 ComputerRest() { return Computer().strikerBasePos; }

  static float ComputerSlider() { return Computer().strikerBaseMover->baseMoverSlider->value(); }

  // The moving body is the striker's visualObject; its Rigidbody gives the speed of a shot.
  static platform::GameObject& Body(StrikerController& striker) {
    return striker.visualObject.Checked();
  }

  // The board has 19 coins, numbered 0 to 18. Those not listed are taken off, so a test knows
  // exactly what the search can meet.
  static void KeepOnly(const std::vector<int>& coins) {
    for (int i = 0; i < 19; ++i) {
      if (std::find(coins.begin(), coins.end(), i) == coins.end()) TakeOff(i);
    }
  }

  // Player 1 shoots gently along the baseline into the side wall: no coin moves and the turn
  // passes to the computer, whose search starts a second later.
  void GiveTheTurnToTheComputer(const char* firstStep = "isAIWorkingPhase1") {
    // The shot below is player 1's, so the helper works only on that player's turn.
    ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
    Shoot(TURN::PLAYER_1, {1, 0, 0}, 0.45f);
    // Both conditions are needed: a test has to take over when the turn has passed but the search
    // has not yet run. The first step is isAIWorkingPhase1 for the offline computer and
    // isHOPWorkingPhase1 for the room bot.
    ASSERT_TRUE(StepUntil(
        [firstStep] {
          return Referee().currentPlayerTurn == TURN::PLAYER_2 && Computer().IsInvoking(firstStep);
        },
        15));
  }

  // The room match the menu sets up after its opponent search.
  void StartRoomMatch(std::uint64_t seed, int foundIndex = 0) {
    Open(hub::CoreScene::MainMenu_Carrom);
    LocalStorage& storage = LocalStorage::getInstance();
    storage.resetLocalStorage();
    storage.game_Mode = GAME_MODE::CPU;
    SetUpRoom(1, foundIndex);
    // Seeding comes after the menu is set up and before the match opens, so the match draws the
    // same numbers on each run.
    harness.engine().random().Seed(seed);
    OpenMatchFromTheMenu();
    ASSERT_EQ(ActiveScene(), "Game_Carrom");
  }

  // Steps until the bot's turn has begun (its first step pending), player 1 passing if it
  // starts.
  void UntilTheBotsTurn() {
    // Two states end the wait: the bot's first step is pending, or player 1 starts and the board
    // is ready for a shot. The second still needs a passed turn, which the branch below supplies.
    ASSERT_TRUE(StepUntil(
        [] {
          return Computer().IsInvoking("isHOPWorkingPhase1") ||
                 (Referee().currentPlayerTurn == TURN::PLAYER_1 && Referee().IsWaitingForShot());
        },
        10));
    if (!Computer().IsInvoking("isHOPWorkingPhase1")) {
      GiveTheTurnToTheComputer("isHOPWorkingPhase1");
    }
  }

  static std::vector<Vector3> SpotPositions() {
    std::vector<Vector3> spots;
    // These are world positions at the time of the call; tests take them before laying coins on
    // the spots.
    for (const auto& spot : Computer().AI_Striker_List)
      spots.push_back(spot.Checked().transform().position());
    return spots;
  }
};

TEST_F(ComputerPlayerTest, TheComputerTakesTheFarthestPottableCoinAndShootsWithItsDistance) {
  StartMatch(GAME_MODE::CPU);
  EXPECT_TRUE(Computer().isControllerAI);
  // Two coins each on the line from the computer's spot to a pocket of the far side, laid
  // before its turn, when it lists the coins.
  const Vector3 from = ComputerRest();
  const Vector3 farPocket{-3.06f, 0, -3.06f};
  const Vector3 nearPocket{3.06f, 0, -3.06f};
  // Coin 0 goes a third of the way to its pocket and coin 1 only a fifth, so a choice of the
  // farther coin can be told from a choice of the nearer.
  const Vector3 far = from + (farPocket - from) * 0.33f;
  const Vector3 near = from + (nearPocket - from) * 0.2f;
  KeepOnly({0, 1});
  PlaceCoin(0, far.x, far.z);
  PlaceCoin(1, near.x, near.z);
  GiveTheTurnToTheComputer();
  // isAiFinalPhase marks the end of the search: the shot is chosen, but the striker has not been
  // released.
  ASSERT_TRUE(StepUntil([] { return Computer().isAiFinalPhase; }, 3));

  StrikerController& cpu = Computer();
  ASSERT_EQ(cpu.pocketList.size(), 28u) << "each of the 14 stops finds both pots";
  EXPECT_TRUE(cpu.nonPocketList.empty());
  EXPECT_EQ(LogCount("found pocket"), 28);
  EXPECT_EQ(LogCount("ValidBlacks Contrains"), 28);
  EXPECT_EQ(LogCount("whiteCointains"), 0) << "the second loop ends once the first pots";
  const float farDistance = Vector3::Distance(from, Coin(0).transform().position());
  EXPECT_NEAR(cpu.aiDist, farDistance, 0.05f);
  // Power grows with the distance to the chosen coin, 12000 for each unit.
  EXPECT_FLOAT_EQ(cpu.thrust, 12000 * cpu.aiDist);
  // The 14 stops lie 0.2 apart, from -1.35 to 1.25. The first stop's shot is chosen, and its value
  // has already moved on by one step: -1.35 + 0.2 = -1.15.
  EXPECT_NEAR(ComputerSlider(), -1.15f, 1e-4f) << "the first stop's, advanced by 0.2";
  EXPECT_EQ(LogCount("DISTANCE : "), 1);

  // Two seconds later it shoots: the clock stands while the shot runs.
  harness.StepSeconds(2.05);
  EXPECT_FALSE(cpu.isStrikerRested);
  EXPECT_FALSE(cpu.isAiFinalPhase);
  EXPECT_TRUE(Players().isTimerPaused);
  // The push reaches the body in a physics step, so the speed is read two frames later.
  harness.StepFrames(2);
  EXPECT_GT(Body(cpu).GetComponent<platform::Rigidbody>()->velocity().Magnitude(), 0.5f);
}

TEST_F(ComputerPlayerTest, ABlockedComputerSkipsEveryStopAndShootsStraightAheadAtHalfPower) {
  StartMatch(GAME_MODE::CPU);
  GiveTheTurnToTheComputer();
  const Vector3 rest = ComputerRest();
  KeepOnly({0});
  // The coin is laid after the turn has passed, within the second before the search, so the block
  // is in place when the first stop is tried.
  PlaceCoin(0, rest.x, rest.z);  // over the computer's spot
  // The flag is raised by the running simulation and not by placing the coin, hence the wait.
  ASSERT_TRUE(StepUntil([] { return Computer().isStrikerBlocked; }, 0.5));
  ASSERT_TRUE(StepUntil([] { return Computer().isAiFinalPhase; }, 2));
  StrikerController& cpu = Computer();
  EXPECT_TRUE(cpu.pocketList.empty());
  EXPECT_TRUE(cpu.nonPocketList.empty());
  EXPECT_FLOAT_EQ(cpu.aiDist, 0.75f);
  // With no shot found the distance falls back to 0.75, and 12000 * 0.75 = 9000.
  EXPECT_FLOAT_EQ(cpu.thrust, 9000);
  // No stop gave a shot, so the slider stays at the fourteenth: -1.35 + 13 * 0.2 = 1.25.
  EXPECT_NEAR(ComputerSlider(), 1.25f, 1e-4f) << "the last stop's value";
  ASSERT_TRUE(StepUntil([&cpu] { return !cpu.isStrikerRested; }, 2.5));
  EXPECT_FALSE(cpu.isStrikerBlocked) << "a blocked computer shoots anyway";
  harness.StepFrames(2);
  const Vector3 velocity = Body(cpu).GetComponent<platform::Rigidbody>()->velocity();
  // The far pockets lie at z -3.06, so ahead for the computer is towards negative z.
  EXPECT_LT(velocity.z, -0.5f) << "straight ahead, into the board";
  EXPECT_NEAR(velocity.x, 0, 0.05f);
}

TEST_F(ComputerPlayerTest, InBlackAndWhiteTheComputerAimsOnlyAtItsColourAndTheQueen) {
  // The second argument, false, gives the black and white game, where the computer has the black
  // coins.
  StartMatch(GAME_MODE::CPU, false);
  ASSERT_EQ(Referee().BW_P2Color, CoinKind::COIN_BLACK);
  const Vector3 from = ComputerRest();
  // A white on the line to a pocket (not the computer's to take), a black and the queen
  // elsewhere.
  const Vector3 white = from + (Vector3{-3.06f, 0, -3.06f} - from) * 0.33f;
  KeepOnly({0, 9, 18});
  // The white lies where the first test's coin could be potted, so only its colour can keep it out
  // of the list.
  PlaceCoin(9, white.x, white.z);
  PlaceCoin(0, 1.6f, -1.0f);
  PlaceCoin(18, 1.8f, 0.6f);
  GiveTheTurnToTheComputer();
  ASSERT_TRUE(StepUntil([] { return Computer().isAiFinalPhase; }, 3));
  StrikerController& cpu = Computer();
  std::vector<const platform::GameObject*> valid;
  // Pointers are compared, so the list must hold these very coins, the black before the queen.
  for (const auto& coin : cpu.validP2List)
    valid.push_back(coin.Get());
  EXPECT_EQ(valid, (std::vector<const platform::GameObject*>{&Coin(0).gameObject(),
                                                             &Coin(18).gameObject()}));
  EXPECT_TRUE(cpu.pocketList.empty()) << "the pottable white is not its own";
  // Each of the 14 stops adds one shot that pots nothing.
  ASSERT_EQ(cpu.nonPocketList.size(), 14u);
  for (const AI_Shot& shot : cpu.nonPocketList) {
    // The white lies on the way to the pocket at x -3.06, so a shot at it would point to negative
    // x and fail here.
    EXPECT_GT(shot.direction.x, 1.0f) << "at the black or the queen, on the right";
  }
}

TEST_F(ComputerPlayerTest, TheComputerThinksASecondAimsTwoAndItsShotPassesTheTurnOnce) {
  StartMatch(GAME_MODE::CPU);
  GiveTheTurnToTheComputer();
  const double started = harness.clock().Now();
  StrikerController& cpu = Computer();
  ASSERT_TRUE(StepUntil([&cpu] { return cpu.isAiFinalPhase; }, 3));
  // The thinking second runs from the turn's start to the end of the search, and the two seconds
  // below from there to the release.
  EXPECT_NEAR(harness.clock().Now() - started, 1.0, 2 * kFrame);
  const double aimed = harness.clock().Now();
  ASSERT_TRUE(StepUntil([&cpu] { return !cpu.isStrikerRested; }, 3));
  EXPECT_NEAR(harness.clock().Now() - aimed, 2.0, 2 * kFrame);
  EXPECT_TRUE(Players().isTimerPaused) << "a computer shot stops the clock as a release does";
  // The shot ends and passes the turn back, with no life lost on the way.
  ASSERT_TRUE(StepUntil([] { return Referee().currentPlayerTurn == TURN::PLAYER_1; }, 25));
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Players().lifeP2->lifeLeft, 3);
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
}

TEST_F(ComputerPlayerTest, TheCancelsStopThePendingStepsOfEachSearch) {
  StartMatch(GAME_MODE::CPU);
  GiveTheTurnToTheComputer();
  StrikerController& cpu = Computer();
  cpu.cancelCpuInvokes();
  EXPECT_FALSE(cpu.IsInvoking("isAIWorkingPhase1"));
  // This is longer than the thinking second, so a step that survived the cancel would have run by
  // now.
  harness.StepSeconds(1.5);
  EXPECT_FALSE(cpu.isAiFinalPhase);
  // The search from random stops, which nothing starts: at its last stop it aims as the
  // offline computer does and shoots with a half-grown ring.
  cpu.opCounter = cpu.maxOpCounter;
  // With the counter at its maximum the step casts no more: it settles the aim and schedules
  // isOPWorkingPhase4, which shoots.
  cpu.isOPWorkingPhase1();
  EXPECT_TRUE(cpu.isAiFinalPhase);
  EXPECT_TRUE(cpu.IsInvoking("isOPWorkingPhase4"));
  cpu.cancelOnlineInvokes();
  EXPECT_FALSE(cpu.IsInvoking("isOPWorkingPhase4"));
  // The cancel only removes the pending call; the step itself still shoots when called directly.
  cpu.isOPWorkingPhase4();
  EXPECT_FALSE(cpu.isStrikerRested);
  EXPECT_FLOAT_EQ(cpu.powerCircleObject->transform().localScale().x, 0.5f);
}

TEST_F(ComputerPlayerTest, TheUnstartedSearchCastsAroundFromRandomStops) {
  StartMatch(GAME_MODE::CPU);
  GiveTheTurnToTheComputer();
  StrikerController& cpu = Computer();
  cpu.cancelCpuInvokes();
  harness.StepSeconds(1.2);  // settled on its spot
  cpu.opCounter = 0;
  cpu.isOPWorkingPhase1();
  // Below the maximum, each call searches from one stop, counts it and schedules itself again.
  EXPECT_EQ(cpu.opCounter, 1);
  EXPECT_FALSE(cpu.nonPocketList.empty() && cpu.pocketList.empty()) << "the rosette is in reach";
  EXPECT_TRUE(cpu.IsInvoking("isOPWorkingPhase1"));
  // Without this the chain would go on from stop to stop.
  cpu.cancelOnlineInvokes();
}

TEST_F(ComputerPlayerTest, ARoomBotScansFreeSpotsWandersAndShootsFromItsSpotWithTheGuide) {
  StartRoomMatch(3);
  UntilTheBotsTurn();
  StrikerController& bot = Computer();
  ASSERT_TRUE(bot.AI_Striker_Holder->activeSelf()) << "the spots show while the bot thinks";
  ASSERT_EQ(bot.AI_Striker_List.size(), 7u);
  // A coin over the third spot blocks it.
  const std::vector<Vector3> spots = SpotPositions();
  // This is laid while the first step is still pending, so the scan meets a spot that is already
  // blocked.
  PlaceCoin(0, spots[2].x, spots[2].z);
  ASSERT_TRUE(StepUntil(
      [&bot] { return bot.AI_Striker_List[2]->GetComponent<Ai_Controller>()->isBlocked; }, 0.5));
  const double started = harness.clock().Now();
  ASSERT_TRUE(StepUntil([&bot] { return bot.isStrikerAnimating; }, 2));
  const double scanned = harness.clock().Now();
  // The clock was read after the wait for the block, so part of the thinking second may have
  // passed and only an upper limit holds.
  EXPECT_LE(scanned - started, 1.0 + kFrame);
  ASSERT_FALSE(bot.pocketList.empty() && bot.nonPocketList.empty());
  std::set<float> from;
  for (const auto* list : {&bot.pocketList, &bot.nonPocketList, &bot.boundaryList}) {
    for (const AI_Shot& shot : *list) {
      EXPECT_TRUE(shot.isHardShot);
      EXPECT_GT(Vector3::Distance(shot.strikerPos, spots[2]), 0.01f)
          << "the blocked spot adds none";
      // The striker's x tells the spots apart, so the size of the set is the number of spots that
      // gave shots: 7 less the blocked one is 6.
      from.insert(shot.strikerPos.x);
    }
  }
  EXPECT_EQ(from.size(), 6u) << "every free spot adds shots";

  // The wander moves the striker between baseline stops until the aim, 1-2 s after the scan.
  std::set<float> wander;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The slider is noted on each frame of the wait, and two different values are enough to
        // prove that the striker moved about.
        wander.insert(ComputerSlider());
        return bot.isAiFinalPhase;
      },
      2.1));
  const double aimed = harness.clock().Now();
  EXPECT_GE(aimed - scanned, 1.0 - kFrame);
  EXPECT_LE(aimed - scanned, 2.0 + kFrame);
  EXPECT_GE(wander.size(), 2u);
  EXPECT_FALSE(bot.isStrikerAnimating);
  EXPECT_FALSE(bot.AI_Striker_Holder->activeSelf());
  // The blocked marks are cleared with the spots hidden, although the coin still lies over the
  // third, so none is carried into the next turn.
  for (const auto& spot : bot.AI_Striker_List)
    EXPECT_FALSE(spot->GetComponent<Ai_Controller>()->isBlocked);
  EXPECT_EQ(LogCount("DISTANCE : "), 1);

  // It moves onto its spot, with the full guide following its striker.
  GuideSystem& guide = bot.guideSystem.Checked();
  EXPECT_TRUE(guide.gameObject().activeInHierarchy());
  EXPECT_TRUE(guide.isGuideAuto);
  EXPECT_TRUE(guide.guideMainLineTransform->gameObject().activeInHierarchy());
  harness.StepSeconds(0.5);
  const Vector3 at = Body(bot).transform().position();
  // Which spot is chosen depends on the shots found, so any of the seven will do.
  bool onASpot = false;
  for (const Vector3& spot : spots)
    onASpot = onASpot || Vector3::Distance(spot, at) < 1e-3f;
  EXPECT_TRUE(onASpot) << "the wander's glide stopped; the striker stands on its spot";
  EXPECT_FALSE(bot.glowCircleObject->activeSelf());
  EXPECT_NEAR(guide.guideMainLineTransform->position().x, at.x, 1e-4f);
  // A PNG of the bot aiming with its guide.
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / "room_bot_aim.png").string();
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
  // A blank or failed picture would have very few colours.
  EXPECT_GT(kvtest::DistinctColours(picture), 20);

  // And shoots 2.4-4.2 s after the aim, the guide gone.
  ASSERT_TRUE(StepUntil([&bot] { return !bot.isStrikerRested; }, 4.5));
  // The time runs from the aim and so includes the half second stepped above.
  const double shot = harness.clock().Now() - aimed;
  EXPECT_GE(shot, 2.4 - kFrame);
  EXPECT_LE(shot, 4.2 + kFrame);
  EXPECT_FALSE(guide.isGuideAuto);
  EXPECT_FALSE(guide.gameObject().activeInHierarchy());
  EXPECT_TRUE(Players().isTimerPaused);
  // All the listed shots are marked as hard, yet the bot's shot must not log a skill point.
  EXPECT_EQ(LogCount("Skill Shot +1"), 0);
}

TEST_F(ComputerPlayerTest, WithEverySpotBlockedTheBotShootsStraightAheadAtHalfPower) {
  StartRoomMatch(3);
  UntilTheBotsTurn();
  StrikerController& bot = Computer();
  const std::vector<Vector3> spots = SpotPositions();
  // Seven coins for seven spots leave the scan nowhere to shoot from, so all three lists stay
  // empty and the offline computer's fallback of 0.75 and 9000 applies.
  for (int i = 0; i < 7; ++i)
    PlaceCoin(i, spots[static_cast<std::size_t>(i)].x, spots[static_cast<std::size_t>(i)].z);
  // Up to a second of scan and two of wandering fit within the 4 s; the wander takes place even
  // without a shot.
  ASSERT_TRUE(StepUntil([&bot] { return bot.isAiFinalPhase; }, 4));
  EXPECT_TRUE(bot.pocketList.empty());
  EXPECT_TRUE(bot.nonPocketList.empty());
  EXPECT_TRUE(bot.boundaryList.empty());
  EXPECT_FLOAT_EQ(bot.aiDist, 0.75f);
  EXPECT_FLOAT_EQ(bot.thrust, 9000);
  ASSERT_TRUE(StepUntil([&bot] { return !bot.isStrikerRested; }, 4.5)) << "it still shoots";
}

TEST_F(ComputerPlayerTest, ACoinDestroyedOverASpotFreesTheSpotForTheScan) {
  StartRoomMatch(3);
  UntilTheBotsTurn();
  StrikerController& bot = Computer();
  const std::vector<Vector3> spots = SpotPositions();
  for (int i = 0; i < 7; ++i)
    PlaceCoin(i, spots[static_cast<std::size_t>(i)].x, spots[static_cast<std::size_t>(i)].z);
  // The contacts need a few frames to register before the mark can be read.
  harness.StepFrames(3);
  Ai_Controller& fourth = *bot.AI_Striker_List[3]->GetComponent<Ai_Controller>();
  ASSERT_TRUE(fourth.isBlocked);
  // The coin vanishes instead of rolling away, and its spot must still be freed, or the scan would
  // find no place at all.
  platform::Destroy(&Coin(3).gameObject());
  harness.StepFrames(2);
  EXPECT_FALSE(fourth.isBlocked);
  ASSERT_TRUE(StepUntil([&bot] { return bot.isStrikerAnimating; }, 2));
  std::set<float> from;
  for (const auto* list : {&bot.pocketList, &bot.nonPocketList, &bot.boundaryList}) {
    for (const AI_Shot& shot : *list)
      from.insert(shot.strikerPos.x);
  }
  // The values are compared exactly, so each shot has to carry the fourth spot's own x, and no
  // other spot may add one.
  EXPECT_EQ(from, (std::set<float>{spots[3].x}));
}

}  // namespace
}  // namespace carrom::carromtest

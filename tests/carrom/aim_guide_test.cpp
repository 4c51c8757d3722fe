// The full aim guide's geometry and the aim booster that lends it to a person for a shot.
#include <cmath>

#include "carrom/coins/coin_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/guide/guide_system.h"
#include "carrom/guide/power_aim_manager.h"
#include "carrom/match/game_manager.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using platform::Vector3;

constexpr const char* kClick = "sfx3_clickShort";

// A yaw in degrees, in (-180, 180].
float Yaw(const platform::Transform& transform) {
  const Vector3 forward = transform.forward();
  return std::atan2(forward.x, forward.z) * 180.0f / platform::kPi;
}

float Difference(float a, float b) {
  float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
  return d;
}

class AimGuideTest : public CarromTest {
 protected:
  static PowerAimManager& Booster() { return Referee().powerAimManager.Checked(); }
  static GuideSystem& GuideOf(TURN player) { return Striker(player).guideSystem.Checked(); }
  static platform::GameObject& Body(TURN player) { return Striker(player).visualObject.Checked(); }

  // Player 1's striker at x on its baseline facing `yaw` degrees, with its guide shown.
  static GuideSystem& AimFrom(float x, float yaw) {
    platform::Transform& body = Body(TURN::PLAYER_1).transform();
    body.SetPosition({x, body.position().y, -2.45f});
    body.SetRotation(platform::Quaternion::Euler(0, yaw, 0));
    platform::Physics::SyncTransforms();
    GuideSystem& guide = GuideOf(TURN::PLAYER_1);
    guide.gameObject().SetActive(true);
    guide.showGuideLines(Body(TURN::PLAYER_1));
    return guide;
  }

  static void ClearTheBoard() {
    for (int i = 0; i < 19; ++i)
      TakeOff(i);
  }

  void PointerTo(platform::PointerEvent::Type type, Vector3 world) {
    harness.engine().input().QueuePointer({type, 0, harness.ScreenPointOf(world)});
    harness.Step();
  }
};

TEST_F(AimGuideTest, AStraightHitShowsNoDeflectionTurnAndAThinCutTurnsInProportion) {
  StartMatch(GAME_MODE::PRACTICE);
  ClearTheBoard();
  // Straight on: the coin 1.5 ahead of the striker.
  PlaceCoin(0, 0, -0.95f);
  GuideSystem& guide = AimFrom(0, 0);
  EXPECT_EQ(guide.lineHit.collider->gameObject().name(), Coin(0).gameObject().name());
  EXPECT_NEAR(guide.guideTempAngle, 0, 0.01f);
  EXPECT_TRUE(guide.guideDirTargetTrans->gameObject().activeSelf());
  EXPECT_NEAR(Difference(Yaw(*guide.guideDirCueBallTrans), Yaw(*guide.guideDirTargetTrans)), 0,
              0.01f);
  EXPECT_NEAR(guide.guideColRingPosVec.x, 0, 1e-3f);
  EXPECT_NEAR(guide.guideMainLineTransform->localScale().z, guide.lineHit.distance - 0.18f, 1e-5f);
  for (const auto* part : {&guide.guideMainLineTransform, &guide.guideColRingTransform,
                           &guide.guideDirCueBallTrans, &guide.guideDirectionSmall}) {
    EXPECT_TRUE((*part)->gameObject().activeInHierarchy());
  }

  // A coin just right of the line, struck at a 2.5 degree cut: the striker leaves it by half
  // of a right angle, to the left.
  const float contact = std::sqrt(0.35f * 0.35f - 0.05f * 0.05f);
  PlaceCoin(0, contact * std::sin(2.5f * platform::kDeg2Rad), -0.95f);
  AimFrom(0, 0);
  EXPECT_NEAR(guide.guideTempAngle, 2.5f, 0.05f);
  EXPECT_NEAR(Difference(Yaw(*guide.guideDirCueBallTrans), Yaw(*guide.guideDirTargetTrans)), -45,
              1.0f);

  // A full cut past 5 degrees turns the whole right angle.
  PlaceCoin(0, 0.2f, -0.95f);
  AimFrom(0, 0);
  EXPECT_GT(guide.guideTempAngle, 5);
  EXPECT_NEAR(Difference(Yaw(*guide.guideDirCueBallTrans), Yaw(*guide.guideDirTargetTrans)), -90,
              0.01f);
}

TEST_F(AimGuideTest, AimingAtTheWallHidesTheTargetAndAnAdjacentCoinLeavesNoLine) {
  StartMatch(GAME_MODE::PRACTICE);
  ClearTheBoard();
  // Thirty degrees off straight back into the near wall: the deflection mirrors it.
  GuideSystem& guide = AimFrom(0, 210);
  EXPECT_TRUE(guide.lineHit.collider->CompareTag("Boundary"));
  EXPECT_FALSE(guide.guideDirTargetTrans->gameObject().activeSelf());
  EXPECT_NEAR(Difference(Yaw(*guide.guideDirCueBallTrans), -30), 0, 0.01f);
  EXPECT_NEAR(guide.guideReflectDirVec.Magnitude(), 1, 1e-4f);

  // A coin all but touching the striker: the line has no length, never a negative one.
  PlaceCoin(0, 0, -2.45f + 0.355f);
  AimFrom(0, 0);
  ASSERT_TRUE(guide.lineHit.collider->CompareTag("Coin"));
  EXPECT_LT(guide.lineHit.distance, 0.18f);
  EXPECT_EQ(guide.guideMainLineTransform->localScale().z, 0);

  // The hidden parts stay hidden while nobody drags.
  guide.hideGuideLines();
  EXPECT_FALSE(guide.guideColRingTransform->gameObject().activeSelf());
}

TEST_F(AimGuideTest, TheBoosterLendsTheFullGuideForOneShotAgainstTheComputer) {
  StartMatch(GAME_MODE::CPU);
  PowerAimManager& booster = Booster();
  EXPECT_EQ(booster.turns, 1);
  EXPECT_EQ(booster.turnText->text(), "1");
  GuideSystem& guide = GuideOf(TURN::PLAYER_1);
  StrikerController& striker = Striker(TURN::PLAYER_1);
  EXPECT_FALSE(guide.gameObject().activeSelf());
  EXPECT_TRUE(striker.guideArrow->activeSelf());

  const int clicks = Played(kClick);
  TapNamed("PowerAimButton");
  EXPECT_EQ(Played(kClick), clicks + 1);
  EXPECT_TRUE(booster.isActive);
  EXPECT_TRUE(Referee().isGuideActive);
  EXPECT_TRUE(guide.gameObject().activeSelf());
  EXPECT_FALSE(striker.guideArrow->activeSelf());
  EXPECT_EQ(booster.powerAimBtn->GetComponent<platform::Image>()->color(), booster.activeColor);
  // A second press before the shot only clicks.
  TapNamed("PowerAimButton");
  EXPECT_EQ(Played(kClick), clicks + 2);
  EXPECT_EQ(booster.turns, 1);

  // While the player drags (along the baseline, into the side wall), the guide's parts show
  // and follow the aim.
  const Vector3 at = striker.transform().position();
  PointerTo(platform::PointerEvent::Type::Down, at);
  PointerTo(platform::PointerEvent::Type::Move, at + Vector3{0.5f, 0, 0});
  PointerTo(platform::PointerEvent::Type::Move, at + Vector3{1.0f, 0, 0});
  EXPECT_TRUE(guide.guideMainLineTransform->gameObject().activeInHierarchy());
  ASSERT_TRUE(guide.lineHit.collider.Get() != nullptr);
  PointerTo(platform::PointerEvent::Type::Up, at + Vector3{1.0f, 0, 0});
  EXPECT_FALSE(striker.isStrikerRested);
  EXPECT_FALSE(guide.guideMainLineTransform->gameObject().activeSelf())
      << "hidden with the release";

  // The next striker settle spends the use: the plain arrow is back and the count shows 0.
  ASSERT_TRUE(StepUntil([] { return Referee().currentPlayerTurn == TURN::PLAYER_2; }, 25));
  ASSERT_TRUE(StepUntil([&booster] { return !booster.isActive; }, 3));
  EXPECT_EQ(booster.turns, 0);
  EXPECT_EQ(booster.turnText->text(), "0");
  EXPECT_FALSE(Referee().isGuideActive);
  EXPECT_EQ(booster.powerAimBtn->GetComponent<platform::Image>()->color(), booster.inActiveColor);

  // On the computer's turn a press only clicks, and so does one with no use left.
  const int before = Played(kClick);
  booster.turns = 1;
  booster.guideClickAction();
  EXPECT_FALSE(booster.isActive);
  ASSERT_TRUE(StepUntil([] { return Referee().currentPlayerTurn == TURN::PLAYER_1; }, 90));
  ASSERT_TRUE(StepUntilReady());
  booster.turns = 0;
  booster.guideClickAction();
  EXPECT_FALSE(booster.isActive);
  EXPECT_EQ(Played(kClick), before + 2);
  EXPECT_TRUE(striker.guideArrow->activeSelf());
}

TEST_F(AimGuideTest, TheBoostersUsesDependOnTheModeAndARewardAddsThree) {
  StartMatch(GAME_MODE::PRACTICE);
  PowerAimManager& booster = Booster();
  EXPECT_EQ(booster.turns, 1);
  LocalStorage& storage = LocalStorage::getInstance();
  storage.game_Mode = GAME_MODE::CHALLENGE;
  booster.setTurns();
  EXPECT_EQ(booster.turns, 3);
  storage.game_Mode = GAME_MODE::CPU;
  storage.isOnlineMatch = true;
  booster.setTurns();
  EXPECT_EQ(booster.turns, 2);
  booster.rewardedSucces();
  EXPECT_EQ(booster.turns, 5);
  EXPECT_EQ(booster.turnText->text(), "5");
  booster.updateTurns(-9);
  EXPECT_EQ(booster.turns, 0);
  booster.getMoreTurns();
  booster.rewardedFailure();
  EXPECT_EQ(booster.turns, 0);
  storage.isOnlineMatch = false;
}

TEST_F(AimGuideTest, TheGuideColoursSwitchBetweenRedAndWhite) {
  StartMatch(GAME_MODE::PRACTICE);
  GuideSystem& guide = GuideOf(TURN::PLAYER_1);
  guide.setGuideColorRed();
  EXPECT_TRUE(guide.guideLineIsRed);
  EXPECT_EQ(guide.guideMainLineRenderer->color(), guide.guideRedColor);
  EXPECT_EQ(guide.guideColRingRenderer->color(), guide.guideRedColor);
  EXPECT_EQ(guide.guideDirTargetRenderer->color(), guide.guideRedColor);
  guide.setGuideColorWhite();
  EXPECT_FALSE(guide.guideLineIsRed);
  EXPECT_EQ(guide.guideMainLineRenderer->color(), guide.guideWhiteColor);
}

}  // namespace
}  // namespace carrom::carromtest

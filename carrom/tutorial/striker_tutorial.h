#pragma once

#include <vector>

#include "carrom/ai/ai_shot.h"
#include "carrom/tutorial/striker_controller_basic.h"

namespace carrom {

class CoinController;

// A second striker of the tutorial's kind with a computer shooter of its own: no task gate,
// the ring set at once, the aim turned about the vertical axis only, the capsule collider always,
// and a computer that sweeps nothing but shoots at the longest of the shots listed for it.
// Nothing places it in a scene or fills its lists.
class StrikerTutorial : public StrikerControllerBasic {
 public:
  static constexpr float MAX_THRUST = 14400;  // not read
  float scaleCancelCheck = 1;                 // not read
  float minScaleValue = 0.5f;                 // not read

  bool isControllerAI = false;
  TURN thisPlayer = TURN::PLAYER_1;
  platform::Handle<platform::GameObject> AI_Striker_Holder;
  std::vector<platform::Handle<platform::GameObject>> AI_Striker_List;
  std::vector<platform::Handle<CoinController>> validP1List;
  std::vector<platform::Handle<CoinController>> validP2List;
  float sliderPos = -1.35f;
  std::vector<AI_Shot> pocketList;
  std::vector<AI_Shot> nonPocketList;
  float aiDist = -1;

  StrikerTutorial() { thrustMultiplyer = 2400; }

  void Start() override;
  void Update() override;
  void setThrustedTrue() override;
  // Cancels only its own pending call of that name.
  void changePlayerTurn();
  // Every coin back to its place; the striker waits 2 s with its slider hidden.
  void resetCoins();
  void isAIWorking();
  void isAIWorkingPhase1();
  void isAIWorkingPhase2();
  void isAIWorkingPhase3();
  void isAIWorkingPhase4();
  void addToAI_ShotList(platform::Vector3 direction, float distance, float slider, bool isPocket);
  void cancelCpuInvokes();

 protected:
  bool TakesPress() const override;
  bool TakesRelease() const override;
  bool LogsPointer() const override { return false; }
  void SetRing(platform::GameObject& ring, float scale) override;
  void Aim(platform::Transform& aim, platform::Vector3 direction) override;
  platform::Collider* ChosenCollider() const override;
  void SettleAfterShot() override {}

 private:
  void SetSlider(float value);
};

}  // namespace carrom

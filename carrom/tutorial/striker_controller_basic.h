#pragma once

#include <vector>

#include "carrom/common/carrom_enums.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/event_handlers.h"

namespace platform {
class AudioSource;
class Camera;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace platform

namespace carrom {

class GuideSystem;
class StrikerBaseMover;
class TutorialManager;

enum class COLLIDER_TYPE { CAPSULE = 0, SPHERE = 1 };

// The tutorial's gesture in numbers: a drag of d world units inside (minDist, maxDist) sets the
// thrust to d x scaleMultiplyer x thrustMultiplyer and the power ring's scale to
// d x scaleMultiplyer + minScale; outside it the thrust keeps its last value.
struct TutorialDrag {
  bool inWindow = false;
  float thrust = 0;
  float ringScale = 0;
};
TutorialDrag ReadTutorialDrag(float distance, float lastThrust, float minDist, float maxDist,
                              int scaleMultiplyer, int thrustMultiplyer, float minScale);

// The tutorial's striker: the match striker's drag-to-shoot without turns or rules. Presses are
// taken only once the tutorial's first task (moving the slider knob) is done; the first shot that
// has come to rest completes the second task. Sits on the striker's controller object.
class StrikerControllerBasic : public platform::Component,
                               public platform::PointerDownHandler,
                               public platform::PointerUpHandler {
 public:
  static constexpr float THRUS_THRESTHOLD = 200;
  static constexpr float MAX_THRUST = 18000;  // not read

  float step = 360;
  float minDist = 0.3f;
  float maxDist = 1.5f;
  float minScale = 0.9f;
  int scaleMultiplyer = 4;
  float maxScaleFactor = 2.5f;
  int thrustMultiplyer = 3000;

  platform::Handle<TutorialManager> tutorialManager;
  COLLIDER_TYPE colliderType = COLLIDER_TYPE::CAPSULE;
  platform::Handle<platform::GameObject> visualObject;
  platform::Handle<platform::GameObject> powerCircleObject;
  platform::Handle<platform::GameObject> glowCircleObject;
  platform::Handle<platform::GameObject> strikerBlockedGlowObject;
  platform::Handle<platform::Camera> mainCameraRef;
  platform::Handle<GuideSystem> guideSystem;

  bool isMouseDown = false;
  platform::Vector3 mouseDownPos;
  float thrust = 0;
  bool strikerThrusted = false;
  bool isStrikerRested = true;
  bool isStrikerBlocked = false;  // nothing in the tutorial sets it
  std::vector<platform::Handle<platform::GameObject>> coinList;
  platform::Handle<StrikerBaseMover> strikerBaseMover;

  // The start pose and sprite, recorded and not used afterwards.
  platform::Vector3 strikerBasePos;
  platform::Quaternion strikerBaseRot;
  platform::Vector3 strikerBaseScale = platform::Vector3::One();
  platform::Vector3 strikerControllerPos;
  platform::Quaternion strikerControllerRot;
  platform::Handle<platform::GameObject> strikerImg;

  platform::AudioClipHandle sfx_strikershot;
  platform::Handle<platform::AudioSource> audioSource;
  std::vector<float> sliderOPList;  // not used here
  // Not used.
  int playerIndex = 0;
  platform::Handle<platform::GameObject> spawnOuterRef;
  bool isAiFinalPhase = false;
  int opCounter = 0;
  int maxOpCounter = 15;

  void Start() override;
  void Update() override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;

  void PressAt(platform::Vector2 screenPosition);
  void Release();
  virtual void setThrustedTrue();
  // No coin of coinList moves (missing ones skipped); stored in isStrikerRested as well.
  bool isRested();
  void resetCoinsSettled();
  void playStrikerShotSound();
  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);

  platform::Rigidbody* body() const;
  virtual ~StrikerControllerBasic() = default;

 protected:
  // The variants' differences from the tutorial striker.
  virtual bool TakesPress() const;
  virtual bool TakesRelease() const;
  virtual bool LogsPointer() const { return true; }
  virtual void SetRing(platform::GameObject& ring, float scale);
  virtual void Aim(platform::Transform& aim, platform::Vector3 direction);
  virtual platform::Collider* ChosenCollider() const;
  virtual void SettleAfterShot();

  void Shoot();
  void Drag();
  void ShowVisuals();
  void SetActive(const platform::Handle<platform::GameObject>& object, bool active);
  platform::Vector3 WorldAtNearPlane(platform::Vector2 screen) const;
};

}  // namespace carrom

namespace carrom {

// On the tutorial striker's body: with no referee to send it back, a shot striker that falls
// into a pocket slides into it and stays there.
class StrikerBasicPocketing : public platform::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  platform::Handle<StrikerControllerBasic> striker;
  bool pocketed = false;

  void OnTriggerEnter(platform::Collider& other) override;
  void FixedUpdate() override;
};

}  // namespace carrom

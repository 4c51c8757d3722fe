#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Collider;
class GameObject;
class SpriteBurst;
}  // namespace platform

namespace carrom {

// One pocket: its trigger (named "PT1" .. "PT4", tagged "PocketTrigger") sits on this object,
// whose place is the pocket's spot. A coin falling in plays its burst; challenge levels show
// the extra-strike marker on it.
class PocketController : public platform::Component {
 public:
  platform::Handle<platform::SpriteBurst> pQ;      // the queen pocketed
  platform::Handle<platform::SpriteBurst> pGlow;   // not used
  platform::Handle<platform::SpriteBurst> pStars;  // any other coin pocketed
  platform::Handle<platform::GameObject> pocketCloseObject;
  bool isShowingStriker = false;
  bool isShowingGlove = false;
  platform::Handle<platform::SpriteBurst> pStriker;  // an extra strike waits here
  platform::Handle<platform::SpriteBurst> pGlove;
  int pocketNumber = 0;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // Challenge levels only; in other modes nothing.
  void showExtraStriker();
  void hideExtraStriker();
  void extraStrikeClaimed() { hideExtraStriker(); }
  void showGlove();
  void hideGlove();
};

}  // namespace carrom

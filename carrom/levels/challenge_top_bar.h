#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

// The star bar of a challenge level: a fill that follows the coins cleared, and three stars
// that bounce in as the fill passes them.
class StarbarLoader : public platform::Component {
 public:
  platform::Handle<platform::Image> starbarValueBar;
  platform::Handle<platform::GameObject> starBase1, starBase2, starBase3;
  platform::Handle<platform::GameObject> starMain1, starMain2, starMain3;
  float currentVal = 0;  // the target fill
  float prevVal = 0;     // the fill shown
  bool star1Earned = false;
  bool star2Earned = false;
  bool star3Earned = false;

  void Start() override;
  void Update() override { updateBarUI(); }

  // Nothing until a target is cleared; then the target fill of the cleared share, or of the
  // stars once they are decided (-1 while not).
  void updateStarBar(int targetsLeft, int totalTargets, int starsEarned);
  // Fill 0, the stars at scale 0, both values 0.
  void resetStarBar();
  // One frame: a lower target is taken at once, a higher one grows by the frame time; the
  // fill passing 0.4, 0.66 and 0.925 bounces the first, second and third star once.
  void updateBarUI();
  // Scale 0, up to 1.3 in 0.1 s and back to 1 in 0.1 s (type and offset are not used).
  void bounceAnimation(platform::GameObject& star, int type = 0, float offset = 0);
};

// The top bar of a challenge level: the strikes left and the coins left, and the star bar.
// The strikes left are held only by livesText's number.
class ChallengeTopBar : public platform::Component {
 public:
  platform::Handle<StarbarLoader> starbarLoader;
  platform::Handle<platform::GameObject> livesBase;
  platform::Handle<platform::GameObject> targetsBase;
  platform::Handle<platform::Image> livesImage;
  platform::Handle<platform::Text> livesText;
  platform::Handle<platform::Text> targetText;

  // livesText as a number (0 when it holds none).
  int Strikes() const;
  void SetStrikes(int strikes);
  void SetTargets(int coins);
};

}  // namespace carrom

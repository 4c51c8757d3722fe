#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/sole_instance.h"

namespace platform {
class Image;
}

namespace ludo {

// The backdrop behind the Ludo screens, one for the whole run (a second one destroys itself;
// the first survives scene loads): a root canvas at the lowest sorting order whose image takes
// one of the theme colours. The Ludo menu shows it; leaving for the hub hides it.
class ThemeManager : public platform::Component {
 public:
  platform::Handle<platform::GameObject> canvas;
  int themeIndex = 0;
  platform::Handle<platform::Image> backdrop;
  std::vector<platform::Color> bgColors;

  // The registered backdrop (none before the first Ludo scene); never made on the way.
  static ThemeManager* Instance() { return live_.Get(); }

  void Awake() override { live_.Claim(this); }
  void OnDestroy() override { live_.Release(this); }

  void Start() override { SetThemeBg(); }
  void Show();
  void Hide();
  // The next colour, after the last the first again.
  void ChangeTheme();
  // The backdrop takes bgColors[themeIndex].
  void SetThemeBg();

 private:
  static inline platform::SoleInstance<ThemeManager> live_;
};

}  // namespace ludo

#pragma once

#include "app/frame/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

// The bar above the board: difficulty, mistakes and time, and the pause button.
class YV_SubBar : public InstanceOF<YV_SubBar> {
 public:
  platform::Handle<platform::Text> _text_Difficulty;
  platform::Handle<platform::Text> _text_Mistakes;
  platform::Handle<platform::Text> _text_Time;
  platform::Handle<platform::Text> _lbl_Difficulty;
  platform::Handle<platform::Text> _lbl_Mistakes;
  platform::Handle<platform::Text> _lbl_Time;
  platform::Handle<platform::GameObject> _pauseBtn;

  // Shows the mistakes only with the mistake limit on, the time (and with it the pause button)
  // only with the timer on, and lets the session clock write the time.
  void Start() override;
  void OnDestroy() override;

 private:
  // The bar the session clock writes to; a bar that goes takes the clock with it only when it
  // is that bar, whatever order two bars of two games start and go in.
  static inline const YV_SubBar* timeWriter_ = nullptr;
};

}  // namespace hub

#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace carrom {

// A scrolling line of text with a clone one preferred width to its right; nothing places it.
class MarqueController : public platform::Component {
 public:
  platform::Handle<platform::Text> text;
  float scrollSpeed = 10;

  void Start() override;
  void Update() override;
  // Pauses or resumes the game.
  void linkButtonAction();
  float scrollOffset() const { return offset_; }

 private:
  platform::Handle<platform::Text> clone_;
  float offset_ = 0;
  float home_x_ = 0;
};

}  // namespace carrom

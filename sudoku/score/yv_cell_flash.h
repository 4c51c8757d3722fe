#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace platform {
class Image;
}

namespace hub {

class YV_ItemSubGrid;

// A colour flash over one cell's background, added to the background's object the first time
// it flashes. The flash blends from the colour the cell shows to the flash colour and back;
// when it ends the cell repaints itself from its own state, so a flash cut short by another
// leaves no tint behind and a highlight that changed during the flash shows at once.
class YV_CellFlash : public platform::Component {
 public:
  static constexpr float kFadeInPart = 0.25f;
  static constexpr float kHoldPart = 0.35f;
  static constexpr float kFadeOutPart = 0.40f;

  platform::Handle<platform::Image> _image;
  // The background's colour when the flash was added: what a background that belongs to no
  // cell goes back to.
  platform::Color _originalColor{1, 1, 1, 1};
  platform::Coroutine _current;

  void Awake() override;

  // Stops the flash running here, if any, and starts a new one.
  void Flash(platform::Color colour, float duration);
  bool IsFlashing() const { return _current.IsRunning(); }

 private:
  platform::Routine Run(platform::Color colour, float duration);
  // The cell whose background this is, if any.
  YV_ItemSubGrid* Cell() const;
  // The colour the background shows without a flash.
  platform::Color RestColor();
  void Paint(platform::Color colour);
  void Settle();
};

}  // namespace hub

/*
 * Tints a background image for a short time and then gives it back to its cell. Flash replaces any
 * running coroutine with a new Run, which paints a blend on each frame of the fades. The resting
 * colour is asked for again on every fade frame rather than remembered, so the blend follows a
 * cell whose state changes meanwhile.
 */
#include "sudoku/score/yv_cell_flash.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "sudoku/widgets/yv_item_sub_grid.h"

namespace hub {

void YV_CellFlash::Awake() {
  _image = GetComponent<platform::Image>();
  if (platform::Image* image = _image.Get()) _originalColor = image->color();
}

YV_ItemSubGrid* YV_CellFlash::Cell() const {
  YV_ItemSubGrid* cell = gameObject().GetComponentInParent<YV_ItemSubGrid>();
  // Only the cell's own background counts. Another image below a cell is treated as having no cell
  // and returns to _originalColor.
  if (cell == nullptr || !_image || cell->_background.Get() != _image.Get()) return nullptr;
  return cell;
}

platform::Color YV_CellFlash::RestColor() {
  platform::Image* image = _image.Get();
  if (image == nullptr) return _originalColor;
  if (YV_ItemSubGrid* cell = Cell()) {
    // The image may still hold last frame's tint, so the cell repaints it first and the colour is
    // read after that.
    cell->RefreshVisual();
    return image->color();
  }
  return _originalColor;
}

void YV_CellFlash::Paint(platform::Color colour) {
  if (platform::Image* image = _image.Get()) image->SetColor(colour);
}

void YV_CellFlash::Settle() {
  if (YV_ItemSubGrid* cell = Cell()) {
    cell->RefreshVisual();
  } else {
    Paint(_originalColor);
  }
}

void YV_CellFlash::Flash(platform::Color colour, float duration) {
  if (_current.IsRunning()) StopCoroutine(_current);
  _current = StartCoroutine(Run(colour, duration));
}

platform::Routine YV_CellFlash::Run(platform::Color colour, float duration) {
  const float fadeIn = kFadeInPart * duration;
  const float hold = kHoldPart * duration;
  const float fadeOut = kFadeOutPart * duration;
  // A 0.9 s flash fades in for 0.225 s, holds for 0.315 s and fades out for 0.36 s.
  for (float t = 0; t < fadeIn; t += platform::Time::deltaTime()) {
    Paint(platform::Color::Lerp(RestColor(), colour, t / fadeIn));
    co_await platform::NextFrame{};
  }
  Paint(colour);
  co_await platform::WaitForSeconds(hold);
  for (float t = 0; t < fadeOut; t += platform::Time::deltaTime()) {
    Paint(platform::Color::Lerp(colour, RestColor(), t / fadeOut));
    co_await platform::NextFrame{};
  }
  Settle();
}

}  // namespace hub

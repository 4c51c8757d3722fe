/*
 * Recomputes the canvas scaler's width-or-height match from the current window size, at wake and
 * on each update.
 */
#include "sudoku/scenes/portrait_canvas_fit.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/portrait_fit.h"

namespace hub {

void PortraitCanvasFit::Fit() {
  platform::CanvasScaler* scaler = GetComponent<platform::CanvasScaler>();
  const platform::Engine* engine = platform::Engine::TryCurrent();
  if (scaler == nullptr || engine == nullptr) return;
  const std::optional<float> match = platform::PortraitMatch(
      scaler->referenceResolution(), static_cast<float>(engine->screen().widthPixels),
      static_cast<float>(engine->screen().heightPixels));
  // With no match to be had, the scaler keeps the one it has.
  if (match) scaler->SetMatchWidthOrHeight(*match);
}

}  // namespace hub

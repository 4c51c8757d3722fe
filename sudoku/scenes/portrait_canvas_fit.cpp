/*
 * Chooses, on every frame, which side of the window the canvas scaler matches, so a resized window
 * is followed without any event.
 */
#include "sudoku/scenes/portrait_canvas_fit.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace hub {

void PortraitCanvasFit::Fit() {
  platform::CanvasScaler* scaler = GetComponent<platform::CanvasScaler>();
  const platform::Engine* engine = platform::Engine::TryCurrent();
  if (scaler == nullptr || engine == nullptr) return;
  const float width = static_cast<float>(engine->screen().widthPixels);
  const float height = static_cast<float>(engine->screen().heightPixels);
  const platform::Vector2 reference = scaler->referenceResolution();
  if (width <= 0 || height <= 0 || reference.x <= 0 || reference.y <= 0) return;
  // With a 1080 x 1920 reference (0.5625), a 1920 x 1080 window gives about 1.78 and matches
  // height.
  const bool wider = width / height > reference.x / reference.y;
  scaler->SetMatchWidthOrHeight(wider ? 1.0f : 0.0f);
}

}  // namespace hub

/*
 * Builds a canvas on demand and keeps it fitted to the current screen. Canvas creates it, marks it
 * to survive scene loads and fits it once; later changes of screen size are followed only when
 * Refit is called. The canvas is held through a handle, so one destroyed elsewhere reads as
 * missing and the next Canvas call builds another.
 */
#include "platform/ui/service_overlay.h"

#include "platform/core/engine.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas.h"
#include "platform/ui/portrait_fit.h"

namespace platform {

ServiceOverlay::ServiceOverlay(std::string name, int sortingOrder)
    : name_(std::move(name)), sorting_order_(sortingOrder) {}

GameObject& ServiceOverlay::Canvas() {
  if (GameObject* existing = canvas_.Get()) return *existing;
  GameObject* canvas = MakeCanvas(name_, sorting_order_, kReferenceResolution);
  DontDestroyOnLoad(canvas);
  canvas_ = canvas;
  // Refit reads canvas_, so it has to come after the assignment.
  Refit();
  return *canvas;
}

void ServiceOverlay::Refit() {
  GameObject* canvas = canvas_.Get();
  const Engine* engine = Engine::TryCurrent();
  if (canvas == nullptr || engine == nullptr) return;
  CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
  if (scaler == nullptr) return;
  const std::optional<float> match =
      PortraitMatch(kReferenceResolution, static_cast<float>(engine->screen().widthPixels),
                    static_cast<float>(engine->screen().heightPixels));
  if (match) scaler->SetMatchWidthOrHeight(*match);
}

float ServiceOverlay::ScaleFactor() const {
  const Engine* engine = Engine::TryCurrent();
  if (engine == nullptr) return 1;
  const float width = static_cast<float>(engine->screen().widthPixels);
  const float height = static_cast<float>(engine->screen().heightPixels);
  if (width <= 0 || height <= 0) return 1;
  // The tighter axis decides: a 1080 x 2400 screen gives min(1, 1.25) = 1.
  return std::min(width / kReferenceResolution.x, height / kReferenceResolution.y);
}

}  // namespace platform

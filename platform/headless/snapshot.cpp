/*
 * Renders the UI to a PNG without a window. The request is checked before anything changes; then
 * the engine's screen takes the new size, and the UI draws into a software renderer that lives
 * only for this call. Each failing step logs its reason and ends the call.
 */
#include "platform/headless/snapshot.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// SDL's video layer, on the offscreen driver unless one is chosen; drawing in memory works
// without it, so a failure here is only a warning.
void EnsureVideo() {
  // Startup is attempted once per process; after a failure, later snapshots go straight to
  // drawing.
  static bool tried = false;
  if (tried || SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  tried = true;
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warningf("Snapshot: SDL video didn't start ({}); drawing in memory anyway",
                  SDL_GetError());
  }
}

}  // namespace

bool RenderSnapshotPng(Engine& engine, const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Errorf("Snapshot '{}' not written: the size {}x{} must be positive", path, width, height);
    return false;
  }
  if (path.empty()) {
    Log::Error("Snapshot not written: no file path given");
    return false;
  }
  EnsureVideo();
  Screen& screen = engine.screen();
  // Must be worked out before the size is overwritten. A safe area that covered the old screen
  // grows or shrinks with it, while a custom inset is kept as set, in its old pixels.
  const bool full_safe_area =
      screen.safeAreaPixels ==
      Rect{0, 0, static_cast<float>(screen.widthPixels), static_cast<float>(screen.heightPixels)};
  screen.widthPixels = width;
  screen.heightPixels = height;
  if (full_safe_area) {
    screen.safeAreaPixels = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  std::unique_ptr<Renderer2D> renderer = CreateSoftwareRenderer(width, height);
  if (renderer == nullptr) {
    Log::Errorf("Snapshot '{}' not written: no software renderer", path);
    return false;
  }
  UiSystem* ui = engine.FindService<UiSystem>();
  // An engine without a UI service gets one here, and it stays with the engine afterwards.
  if (ui == nullptr) ui = &engine.AddService(std::make_unique<UiSystem>());
  if (!ui->RenderTo(*renderer)) {
    Log::Errorf("Snapshot '{}' not written: the UI couldn't be drawn", path);
    return false;
  }
  if (!renderer->SavePng(path)) {
    Log::Errorf("Snapshot '{}' not written", path);
    return false;
  }
  return true;
}

}  // namespace platform

#pragma once

#include <memory>
#include <string>

#include "platform/core/engine.h"

struct SDL_Window;

namespace platform {

class Renderer2D;

struct WindowHostOptions {
  std::string title = "Kivanta";
  // A phone-shaped window by default; it can be resized, and the UI scales to it.
  int width = 540;
  int height = 960;
};

// The game in a desktop window: SDL's window and event pump feeding the engine's input, the
// renderer attached to the UI, frames paced to the engine's target rate. Minimising or losing
// focus is the application pause; closing the window quits.
class WindowHost {
 public:
  WindowHost(Engine& engine, WindowHostOptions options = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Opens the window; false (logged) when no display is available.
  bool Open();
  // Runs frames until the window closes or the game quits; then quits and drains.
  void Run();

 private:
  void PumpEvents();
  void UpdateScreenSize();

  Engine& engine_;
  WindowHostOptions options_;
  SDL_Window* window_ = nullptr;  // owned: destroyed in the destructor after the renderer
  std::unique_ptr<Renderer2D> renderer_;
  bool close_requested_ = false;
  bool sdl_started_ = false;
};

}  // namespace platform

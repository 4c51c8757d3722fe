#pragma once

#include <memory>

#include "platform/ui/renderer.h"

struct SDL_Window;

namespace platform {

// The window's renderer: accelerated without vsync (the frame pacer decides the rate), or
// SDL's software renderer when no accelerated one can be made. Null (with a logged error) when
// neither can.
std::unique_ptr<Renderer2D> CreateWindowRenderer(SDL_Window* window);

// Draws into an RGBA surface in memory: works without a display (SDL's offscreen or dummy
// video driver) and under AddressSanitizer. Null (with a logged error) on failure.
std::unique_ptr<Renderer2D> CreateSoftwareRenderer(int width, int height);

}  // namespace platform

/*
 * Lets tests check both how much a frame draws and whether the result is right. CountingRenderer
 * adds to its counters and passes the calls on to a software renderer, WindowOfRenderer makes it
 * the target of the current engine's UI, and PixelsDifferingFromWholeRedraw compares its picture
 * with a full redraw.
 */
#include "tests/support/redraw.h"

#include <cstring>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/ui_system.h"

namespace kvtest {

CountingRenderer::CountingRenderer(int width, int height)
    : inner_(platform::CreateSoftwareRenderer(width, height)) {}

void CountingRenderer::BeginFrame(platform::Color clear) {
  ++wholeFrames;
  inner_->BeginFrame(clear);
}

void CountingRenderer::BeginKeptFrame() {
  ++keptFrames;
  inner_->BeginKeptFrame();
}

void CountingRenderer::ClearRect(const platform::Rect& rect, platform::Color color) {
  ++draws;
  inner_->ClearRect(rect, color);
}

void CountingRenderer::FillRect(const platform::Rect& rect, platform::Color color) {
  ++draws;
  inner_->FillRect(rect, color);
}

void CountingRenderer::DrawTexture(platform::TextureId texture, const platform::Rect& source,
                                   const platform::Rect& dest, platform::Color tint,
                                   float rotationDegrees, platform::Vector2 pivot) {
  ++draws;
  inner_->DrawTexture(texture, source, dest, tint, rotationDegrees, pivot);
}

void CountingRenderer::DrawTriangles(platform::TextureId texture,
                                     std::span<const platform::UiVertex> vertices,
                                     std::span<const int> indices) {
  ++draws;
  inner_->DrawTriangles(texture, vertices, indices);
}

void CountingRenderer::Present() {
  ++presents;
  inner_->Present();
}

// Only reads the given renderer; the reference picture goes to a separate one, so the counters of
// a CountingRenderer stay as they were.
int PixelsDifferingFromWholeRedraw(platform::Renderer2D& renderer) {
  platform::RgbaImage shown;
  if (!renderer.ReadPixels(shown)) return -1;
  std::unique_ptr<platform::Renderer2D> fresh =
      platform::CreateSoftwareRenderer(shown.width, shown.height);
  platform::RgbaImage whole;
  if (fresh == nullptr || !platform::UiSystem::Get().RenderTo(*fresh) ||
      !fresh->ReadPixels(whole)) {
    return -1;
  }
  int differing = 0;
  // Steps through four bytes a pixel, so a pixel differing in several channels counts once.
  for (std::size_t i = 0; i + 4 <= shown.pixels.size(); i += 4) {
    if (std::memcmp(&shown.pixels[i], &whole.pixels[i], 4) != 0) ++differing;
  }
  return differing;
}

// The renderer is kept by address, so it must outlive this object.
WindowOfRenderer::WindowOfRenderer(CountingRenderer& renderer) {
  const platform::PixelSize size = renderer.OutputSize();
  platform::Screen& screen = platform::Engine::Current().screen();
  // The screen takes its size before the UI gets the renderer, so both agree from the start.
  screen.widthPixels = size.width;
  screen.heightPixels = size.height;
  screen.safeAreaPixels = {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  platform::UiSystem::Get().AttachRenderer(&renderer);
}

// Detaches the renderer but leaves the screen at the size set above.
WindowOfRenderer::~WindowOfRenderer() {
  platform::UiSystem::Get().AttachRenderer(nullptr);
}

}  // namespace kvtest

#pragma once

#include <memory>

#include "platform/ui/renderer.h"

namespace kvtest {

// A software renderer that counts what is asked of it, for tests of what a frame draws.
class CountingRenderer final : public platform::Renderer2D {
 public:
  CountingRenderer(int width, int height);

  int presents = 0;
  int wholeFrames = 0;  // frames begun by clearing everything
  int keptFrames = 0;   // frames begun over the last one
  int draws = 0;        // fills, clears of a rectangle, textures and triangles drawn
  void ResetCounts() { presents = wholeFrames = keptFrames = draws = 0; }

  platform::PixelSize OutputSize() const override { return inner_->OutputSize(); }
  void BeginFrame(platform::Color clear) override;
  void BeginKeptFrame() override;
  std::uint64_t contentEpoch() const override { return inner_->contentEpoch(); }
  void ClearRect(const platform::Rect& rect, platform::Color color) override;
  void FillRect(const platform::Rect& rect, platform::Color color) override;
  void DrawTexture(platform::TextureId texture, const platform::Rect& source,
                   const platform::Rect& dest, platform::Color tint, float rotationDegrees,
                   platform::Vector2 pivot) override;
  void DrawTriangles(platform::TextureId texture, std::span<const platform::UiVertex> vertices,
                     std::span<const int> indices) override;
  void SetClip(const platform::Rect& rect) override { inner_->SetClip(rect); }
  void ClearClip() override { inner_->ClearClip(); }
  platform::TextureId CreateTexture(int width, int height, const std::uint8_t* rgba,
                                    bool linearFilter) override {
    return inner_->CreateTexture(width, height, rgba, linearFilter);
  }
  bool UpdateTexture(platform::TextureId texture, const std::uint8_t* rgba) override {
    return inner_->UpdateTexture(texture, rgba);
  }
  platform::TextureId ComposeTexture(platform::PixelSize size,
                                     std::span<const platform::TexturePiece> pieces) override {
    return inner_->ComposeTexture(size, pieces);
  }
  void DestroyTexture(platform::TextureId texture) override { inner_->DestroyTexture(texture); }
  platform::PixelSize TextureSize(platform::TextureId texture) const override {
    return inner_->TextureSize(texture);
  }
  void Present() override;
  bool ReadPixels(platform::RgbaImage& image) override { return inner_->ReadPixels(image); }
  bool SavePng(const std::string& path) override { return inner_->SavePng(path); }

 private:
  std::unique_ptr<platform::Renderer2D> inner_;
};

// How many pixels of what the renderer shows now (after frames drawn into it, whole or in
// part) differ from the current engine's UI drawn whole into a new renderer of its size; -1
// when either can't be read.
int PixelsDifferingFromWholeRedraw(platform::Renderer2D& renderer);

// A window of the renderer's size for the current engine: its screen takes that size (safe all
// over) and its UI draws into the renderer until this is destroyed.
class WindowOfRenderer {
 public:
  explicit WindowOfRenderer(CountingRenderer& renderer);
  ~WindowOfRenderer();
  WindowOfRenderer(const WindowOfRenderer&) = delete;
  WindowOfRenderer& operator=(const WindowOfRenderer&) = delete;
};

}  // namespace kvtest

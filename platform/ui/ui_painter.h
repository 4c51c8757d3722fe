#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/draw_list.h"
#include "platform/ui/renderer.h"

namespace platform {

// Paints draw lists on one renderer, keeping the textures of art and text it rasterised.
// Textures unused for a while are freed; all of them go with the painter, unless the renderer
// went first.
class UiPainter {
 public:
  explicit UiPainter(Renderer2D& renderer);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  bool RendererAlive() const { return !lifetime_.expired(); }
  Renderer2D* renderer() const { return RendererAlive() ? renderer_ : nullptr; }

  void Paint(const DrawList& list);
  // Frees what the last frames did not use.
  void EndFrame();

  std::size_t textureCount() const { return textures_.size(); }
  std::size_t textureBytes() const { return bytes_; }

  static constexpr int kUnusedFramesBeforeFree = 90;
  static constexpr std::size_t kByteBudget = 96u << 20;

 private:
  struct Entry {
    TextureId id;
    PixelSize size;
    std::int64_t lastUsed = 0;
  };
  const Entry* Resolve(const TextureSource& source);
  void Free(std::unordered_map<std::string, Entry>::iterator it);

  Renderer2D* renderer_;
  std::weak_ptr<const int> lifetime_;
  std::unordered_map<std::string, Entry> textures_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  std::string key_;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/damage.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/renderer.h"

namespace platform {

// Paints draw lists on one renderer, keeping the textures of art and text it rasterised.
// Textures unused for a while are freed; all of them go with the painter, unless the renderer
// went first.
//
// It keeps the frame it painted last: a frame that draws what that one drew paints nothing,
// and one where a few things changed clears and paints only the rectangles around them, over
// the rest of the last frame. Either way the pixels are the ones a whole new frame would have:
// a scaled texture that a clip cuts is drawn from a copy already scaled to its size, because a
// renderer scales a clipped region differently from the whole.
class UiPainter {
 public:
  explicit UiPainter(Renderer2D& renderer);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  bool RendererAlive() const { return !lifetime_.expired(); }
  Renderer2D* renderer() const { return RendererAlive() ? renderer_ : nullptr; }

  // Paints the frame: only what changed since the last one, or all of it when whole. False
  // when nothing changed, so nothing was drawn and there is nothing to present.
  bool Paint(const DrawList& list, Color clear, bool whole = false);
  // Frees what the last painted frames did not use (frames that painted nothing don't count).
  void EndFrame();

  // What the last Paint drew again (full, some rectangles, or none).
  const Damage& lastDamage() const { return last_damage_; }
  std::size_t textureCount() const { return textures_.size(); }
  std::size_t textureBytes() const { return bytes_; }

  static constexpr int kUnusedFramesBeforeFree = 90;
  static constexpr std::size_t kByteBudget = 96u << 20;

 private:
  struct Entry {
    TextureId id;
    PixelSize size;
    std::int64_t lastUsed = 0;
    bool whiteCentre = false;  // the texel at (width / 2, height / 2) is opaque white
  };
  using Entries = std::unordered_map<std::string, Entry>;

  void PaintAll(const DrawList& list, const std::optional<Rect>& area);
  void ApplyClip(const std::optional<Rect>& clip);
  void PaintQuad(const DrawList& list, const DrawCommand& command, const std::optional<Rect>& clip);
  // A texture's uv region drawn into dest (text placed on its raster's pixels); a scaled one
  // that the clip cuts from a copy already scaled.
  void PaintTexture(std::string_view key, const TextureSource& source, const Rect& dest,
                    const Rect& uv, Color color, const std::optional<Rect>& clip);
  void PaintTextRuns(const DrawList& list, const DrawCommand& command,
                     const std::optional<Rect>& clip);
  // Where text asked for at dest is drawn: on its raster's own pixels when the two are near.
  static Rect PlacedText(const Rect& dest, PixelSize texture);
  void PaintSliced(const DrawList& list, const DrawCommand& command);
  void DrawComposed(const Entry& composed, const Entry& texture, std::span<const SlicePiece> pieces,
                    const DrawCommand& command);
  const Entry* Resolve(std::string_view key, const TextureSource& source);
  // The region of a texture already scaled to size, made once.
  const Entry* Scaled(std::string_view key, const Entry& texture, const Rect& region,
                      PixelSize size);
  // The texture named key_, composed of the pieces `pieces` lists (asked only when it is not
  // made yet).
  const Entry* Composed(PixelSize size,
                        const std::function<void(std::vector<TexturePiece>&)>& pieces);
  const Entry* Remember(Entry entry);
  void Free(Entries::iterator it);

  Renderer2D* renderer_;
  std::weak_ptr<const int> lifetime_;
  Entries textures_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;  // frames painted
  bool painted_this_frame_ = false;
  std::string key_;

  // The frame the renderer holds.
  DrawList painted_;
  bool painted_valid_ = false;
  PixelSize painted_size_;
  Color painted_clear_;
  std::uint64_t painted_epoch_ = 0;
  // Set when a scaled texture had to be drawn clipped (no scaled copy could be made): the
  // frame's pixels are then not those of a whole new frame, and the next one is drawn whole.
  bool painted_inexact_ = false;
  DamageFinder damage_finder_;
  Damage last_damage_;
  std::optional<Rect> applied_clip_;
  std::vector<TexturePiece> placed_;
};

}  // namespace platform

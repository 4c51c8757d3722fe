/*
 * Draws a DrawList through the renderer, making textures for sprites and text on demand and
 * caching them by a string key. Paint goes through the commands in order and asks Resolve for each
 * texture; EndFrame then moves the frame counter on and frees what is stale or over the byte
 * budget. It must follow the painting of each frame, since the age of a texture is counted in
 * those calls. The renderer is checked for being alive before it is used to draw or to destroy
 * textures.
 */
#include "platform/ui/ui_painter.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "platform/ui/art/sprite.h"
#include "platform/ui/font_library.h"

namespace platform {

UiPainter::UiPainter(Renderer2D& renderer) : renderer_(&renderer), lifetime_(renderer.Lifetime()) {}

UiPainter::~UiPainter() {
  // With the renderer gone there is nothing to hand the textures back to.
  if (!RendererAlive()) return;
  for (auto& [key, entry] : textures_) {
    if (entry.id) renderer_->DestroyTexture(entry.id);
  }
}

void UiPainter::Free(std::unordered_map<std::string, Entry>::iterator it) {
  if (it->second.id && RendererAlive()) renderer_->DestroyTexture(it->second.id);
  // Mirrors the sum in Resolve, four bytes a pixel; both must change together or the budget
  // drifts.
  bytes_ -= static_cast<std::size_t>(it->second.size.width) * it->second.size.height * 4;
  textures_.erase(it);
}

const UiPainter::Entry* UiPainter::Resolve(const TextureSource& source) {
  key_.clear();
  if (source.kind == TextureSource::Kind::Sprite && source.art != nullptr) {
    // The scale is rounded to 1/64, so tiny differences share a texture: 1.5 and 1.505 both give
    // 96.
    fmt::format_to(std::back_inserter(key_), "s|{}|{}x{}|{}", source.art->key(), source.size.width,
                   source.size.height, std::lround(source.pixelsPerUnit * 64));
  } else if (source.kind == TextureSource::Kind::Text && source.text != nullptr) {
    fmt::format_to(std::back_inserter(key_), "t|{}|{}|", source.face, source.pixelSize);
    // The text goes last, so a separator inside it cannot be mistaken for another field.
    key_ += *source.text;
  } else {
    return nullptr;
  }
  auto found = textures_.find(key_);
  if (found != textures_.end()) {
    found->second.lastUsed = frame_;
    // Pointers to elements of an unordered_map survive rehashing, so this one holds until the
    // entry is erased.
    return &found->second;
  }
  RgbaImage image;
  if (source.kind == TextureSource::Kind::Sprite) {
    image = RgbaImage(source.size.width, source.size.height);
    source.art->Rasterize(image, source.pixelsPerUnit);
  } else {
    FontLibrary::Instance().Rasterize(static_cast<FontStyle>(source.face), source.pixelSize,
                                      *source.text, image);
  }
  Entry entry;
  entry.lastUsed = frame_;
  if (!image.empty()) {
    entry.id = renderer_->CreateTexture(image.width, image.height, image.pixels.data(), true);
    if (entry.id) {
      entry.size = {image.width, image.height};
      bytes_ += static_cast<std::size_t>(image.width) * image.height * 4;
    }
  }
  // A failed texture is remembered too, so it is not rasterised again every frame.
  return &textures_.emplace(key_, entry).first->second;
}

void UiPainter::Paint(const DrawList& list) {
  if (!RendererAlive()) return;
  Renderer2D& renderer = *renderer_;
  const std::vector<UiVertex>& vertices = list.vertices();
  for (const DrawCommand& command : list.commands()) {
    switch (command.type) {
      case DrawCommand::Type::Clip:
        renderer.SetClip(command.clip);
        break;
      case DrawCommand::Type::NoClip:
        renderer.ClearClip();
        break;
      case DrawCommand::Type::Quad: {
        if (command.source.kind == TextureSource::Kind::None) {
          renderer.FillRect(command.dest, command.color);
          break;
        }
        const Entry* entry = Resolve(command.source);
        if (entry == nullptr || !entry->id) break;
        const float tex_w = static_cast<float>(entry->size.width);
        const float tex_h = static_cast<float>(entry->size.height);
        Rect dest = command.dest;
        // Up to 3 pixels of difference counts as layout rounding, not as scaling; stretching text
        // that little would blur it.
        if (command.source.kind == TextureSource::Kind::Text &&
            std::fabs(dest.width - tex_w) <= 3 && std::fabs(dest.height - tex_h) <= 3) {
          // Text drawn at the size it was rasterised: pixel for pixel, from its top-left.
          const float top = std::round(dest.yMax());
          // Here y grows upwards, so the bottom is found from the rounded top: a top of 50.6
          // becomes 51, and a texture 20 high starts at 31.
          dest = {std::round(dest.x), top - tex_h, tex_w, tex_h};
        }
        // The uv rectangle is in fractions of the texture: 0.25 of a width of 128 is pixel 32.
        const Rect source{command.uv.x * tex_w, command.uv.y * tex_h, command.uv.width * tex_w,
                          command.uv.height * tex_h};
        renderer.DrawTexture(entry->id, source, dest, command.color);
        break;
      }
      case DrawCommand::Type::Triangles: {
        // Keeps its default value for triangles without a texture.
        TextureId texture;
        if (command.source.kind != TextureSource::Kind::None) {
          const Entry* entry = Resolve(command.source);
          if (entry == nullptr || !entry->id) break;
          texture = entry->id;
        }
        renderer.DrawTriangles(
            texture, std::span<const UiVertex>(vertices.data() + command.firstVertex,
                                               static_cast<std::size_t>(command.vertexCount)));
        break;
      }
    }
  }
  // Keeps the list's last clip from affecting what is drawn next.
  renderer.ClearClip();
}

void UiPainter::EndFrame() {
  // Counted up first, so textures used in the frame just drawn now have `lastUsed` equal to
  // `frame_ - 1`.
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFramesBeforeFree) {
      // Taken before Free erases the entry and invalidates `it`.
      auto next = std::next(it);
      Free(it);
      it = next;
    } else {
      ++it;
    }
  }
  // Over budget: the least recently used go first, never what this frame drew.
  while (bytes_ > kByteBudget) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      if (it->second.lastUsed >= frame_ - 1) continue;
      if (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    // All that remains was just drawn, so the cache may stay over budget until a later frame.
    if (oldest == textures_.end()) break;
    Free(oldest);
  }
}

}  // namespace platform

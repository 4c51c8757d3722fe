/*
 * Turns a draw list into renderer calls, keeping each rasterised or composed texture in one cache
 * under a string key. Paint decides between nothing, a few damaged rectangles and the whole frame,
 * then PaintAll walks the commands and hands each to the painter for its type. Those get textures
 * from Resolve (art and text) or Composed (textures built from other textures), which share key_
 * as the name of the entry being looked up or made. Command rectangles have y up, while the pieces
 * inside a composed texture have y down, so several steps flip y. EndFrame belongs after Paint: it
 * advances the frame count that dates cache entries and evicts old ones.
 */
#include "platform/ui/ui_painter.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "platform/core/affine.h"
#include "platform/ui/art/sprite.h"
#include "platform/ui/font_library.h"

namespace platform {
namespace {

// Rectangles that only share an edge do not overlap: x 0 to 10 and x 10 to 20 meet in a width of
// 0. Text runs set side by side can therefore still be composed into one texture.
bool Overlaps(const Rect& a, const Rect& b) {
  const Rect overlap = IntersectRects(a, b);
  return overlap.width > 0 && overlap.height > 0;
}

// Whether the clip leaves all of a rectangle of whole pixels (the renderer clips to the whole
// pixels a clip touches).
bool ClipKeepsAll(const std::optional<Rect>& clip, const Rect& pixels) {
  if (!clip.has_value()) return true;
  // A clip from x 2.3 to 8.6 counts as 2 to 9, so a rectangle from 2 to 9 is kept whole although
  // the clip itself is narrower.
  const Rect kept = RoundOutRect(*clip);
  return pixels.x >= kept.x && pixels.y >= kept.y && pixels.xMax() <= kept.xMax() &&
         pixels.yMax() <= kept.yMax();
}

// Sizes are compared and composed in whole pixels, so a width of 99.6 counts as 100.
PixelSize PixelsOf(const Rect& rect) {
  return {static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

}  // namespace

// The lifetime token is held weakly: it expires with the renderer, and from then on renderer_ must
// not be used.
UiPainter::UiPainter(Renderer2D& renderer) : renderer_(&renderer), lifetime_(renderer.Lifetime()) {}

UiPainter::~UiPainter() {
  // With the renderer gone, the ids have nothing left to destroy them through, so only the map is
  // released.
  if (!RendererAlive()) return;
  for (auto& [key, entry] : textures_) {
    if (entry.id) renderer_->DestroyTexture(entry.id);
  }
}

// Invalidates the iterator and any Entry pointer to this element. The bytes taken off match what
// Remember added: a failed entry has size 0 by 0 and changes nothing.
void UiPainter::Free(Entries::iterator it) {
  if (it->second.id && RendererAlive()) renderer_->DestroyTexture(it->second.id);
  bytes_ -= static_cast<std::size_t>(it->second.size.width) * it->second.size.height * 4;
  textures_.erase(it);
}

// Stores the entry under key_, so key_ must still hold the name that was just looked up and
// missed. Storing over an existing entry would count its bytes twice.
const UiPainter::Entry* UiPainter::Remember(Entry entry) {
  entry.lastUsed = frame_;
  // Four bytes a pixel: 256 by 128 adds 131072. The cast comes first so that the product is not
  // computed in int.
  if (entry.id) bytes_ += static_cast<std::size_t>(entry.size.width) * entry.size.height * 4;
  // A failed texture is remembered too, so it is not made again every frame.
  return &textures_.insert_or_assign(key_, entry).first->second;
}

// Finds or rasterises the texture for a key. A hit never looks at source, so the key has to tell
// apart everything that changes the pixels. Null means there is no key or nothing to rasterise; an
// entry without an id means the texture could not be made. Callers check for both.
const UiPainter::Entry* UiPainter::Resolve(std::string_view key, const TextureSource& source) {
  if (key.empty()) return nullptr;
  key_.assign(key);
  auto found = textures_.find(key_);
  if (found != textures_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  RgbaImage image;
  if (source.kind == TextureSource::Kind::Sprite && source.art != nullptr) {
    // A sprite is drawn into an image of the size asked for, while text gets an empty image that
    // the font library sizes itself.
    image = RgbaImage(source.size.width, source.size.height);
    source.art->Rasterize(image, source.pixelsPerUnit);
  } else if (source.kind == TextureSource::Kind::Text && source.text != nullptr) {
    FontLibrary::Instance().Rasterize(static_cast<FontStyle>(source.face), source.pixelSize,
                                      *source.text, image);
  } else {
    return nullptr;
  }
  Entry entry;
  if (!image.empty()) {
    entry.id = renderer_->CreateTexture(image.width, image.height, image.pixels.data(), true);
    // The size stays zero when creation fails, which keeps the byte count right.
    if (entry.id) entry.size = {image.width, image.height};
    // The same texel DrawComposed looks for as the stretched middle: column 4 of row 4 in a 9 by 9
    // image. It is read here, while the pixels are at hand.
    const std::uint8_t* centre = image.Row(image.height / 2) + (image.width / 2) * 4;
    entry.whiteCentre =
        centre[0] == 255 && centre[1] == 255 && centre[2] == 255 && centre[3] == 255;
  }
  return Remember(entry);
}

// The key must not be a view of key_, which is cleared before the key is appended. Region
// 0,0,32,32 scaled to 48x48 is named "x|0,0,32,32|48x48|" and then the source's key. The prefixes
// x, r and n keep scaled copies, text runs and sliced panels apart.
const UiPainter::Entry* UiPainter::Scaled(std::string_view key, const Entry& texture,
                                          const Rect& region, PixelSize size) {
  key_.clear();
  fmt::format_to(std::back_inserter(key_), "x|{},{},{},{}|{}x{}|", std::lround(region.x),
                 std::lround(region.y), std::lround(region.width), std::lround(region.height),
                 size.width, size.height);
  key_ += key;
  return Composed(size, [&](std::vector<TexturePiece>& pieces) {
    pieces.push_back({texture.id,
                      region,
                      {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)}});
  });
}

// The caller sets key_ first, and the callback must leave it alone, because Remember files the
// result under it. The result is never null, but its id is empty when the renderer could not
// compose; that failure is kept as well, so later calls go straight to the caller's fallback.
const UiPainter::Entry* UiPainter::Composed(
    PixelSize size, const std::function<void(std::vector<TexturePiece>&)>& pieces) {
  auto found = textures_.find(key_);
  if (found != textures_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  std::vector<TexturePiece> parts;
  pieces(parts);
  Entry entry;
  entry.id = renderer_->ComposeTexture(size, parts);
  if (entry.id) entry.size = size;
  return Remember(entry);
}

void UiPainter::ApplyClip(const std::optional<Rect>& clip) {
  // applied_clip_ mirrors the renderer's clip, so a run of commands under one clip sets it once.
  // Code that sets the renderer's clip directly has to bring the two back in step, as PaintAll
  // does on entry.
  if (clip == applied_clip_) return;
  applied_clip_ = clip;
  if (clip.has_value()) {
    renderer_->SetClip(*clip);
  } else {
    renderer_->ClearClip();
  }
}

// The clip is already set on the renderer; it is passed on only so that PaintTexture can tell
// whether it cuts a scaled texture. A plain fill has no such concern.
void UiPainter::PaintQuad(const DrawList& list, const DrawCommand& command,
                          const std::optional<Rect>& clip) {
  if (command.source.kind == TextureSource::Kind::None) {
    renderer_->FillRect(command.dest, command.color);
    return;
  }
  PaintTexture(list.Key(command), command.source, command.dest, command.uv, command.color, clip);
}

Rect UiPainter::PlacedText(const Rect& dest, PixelSize texture) {
  const float tex_w = static_cast<float>(texture.width);
  const float tex_h = static_cast<float>(texture.height);
  // For a 100 by 20 raster asked for at x 10.4, y 5.3, size 99.2 by 20.1, the top edge 25.4 rounds
  // to 25 and the result is x 10, y 5, 100 by 20. More than 3 pixels off in either direction
  // counts as real scaling and is left as asked.
  if (std::fabs(dest.width - tex_w) > 3 || std::fabs(dest.height - tex_h) > 3) return dest;
  // Text drawn at the size it was rasterised: pixel for pixel, from its top-left.
  const float top = std::round(dest.yMax());
  return {std::round(dest.x), top - tex_h, tex_w, tex_h};
}

void UiPainter::PaintTexture(std::string_view key, const TextureSource& source, const Rect& asked,
                             const Rect& uv, Color color, const std::optional<Rect>& clip) {
  Renderer2D& renderer = *renderer_;
  const Entry* entry = Resolve(key, source);
  if (entry == nullptr || !entry->id) return;
  const float tex_w = static_cast<float>(entry->size.width);
  const float tex_h = static_cast<float>(entry->size.height);
  const Rect dest =
      source.kind == TextureSource::Kind::Text ? PlacedText(asked, entry->size) : asked;
  const Rect region{uv.x * tex_w, uv.y * tex_h, uv.width * tex_w, uv.height * tex_h};
  const PixelSize drawn = PixelsOf(dest);
  // A fractional position counts as scaling even at equal size, since the texels then no longer
  // fall on whole pixels.
  const bool scaled =
      PixelsOf(region) != drawn || dest.x != std::round(dest.x) || dest.y != std::round(dest.y);
  // Drawing straight from the source is exact when texels map one to one or when the clip cuts
  // nothing. Only a scaled texture that is cut needs the copy, which costs another cached texture.
  if (!scaled || ClipKeepsAll(clip, dest)) {
    renderer.DrawTexture(entry->id, region, dest, color);
    return;
  }
  const Entry copy = *entry;
  if (const Entry* ready = Scaled(key, copy, region, drawn); ready != nullptr && ready->id) {
    renderer.DrawTexture(ready->id,
                         {0, 0, static_cast<float>(drawn.width), static_cast<float>(drawn.height)},
                         dest, color);
    return;
  }
  painted_inexact_ = true;
  renderer.DrawTexture(copy.id, region, dest, color);
}

// Draws all runs of a text as one composed texture. Any run that cannot be composed exactly sends
// the whole text to one_by_one, so nothing may be drawn before the last such check.
void UiPainter::PaintTextRuns(const DrawList& list, const DrawCommand& command,
                              const std::optional<Rect>& clip) {
  const std::span<const TextPiece> runs = list.Runs(command);
  auto one_by_one = [&] {
    for (const TextPiece& run : runs)
      PaintTexture(list.Key(run), run.source, run.dest, {0, 0, 1, 1}, command.color, clip);
  };
  // Each run where it lands on its raster's pixels; drawn one by one where one is scaled or
  // two overlap (composed, the overlap would not blend twice).
  placed_.clear();
  Rect outer;
  for (const TextPiece& run : runs) {
    const Entry* entry = Resolve(list.Key(run), run.source);
    // Drawing singly skips just the run without a texture and still shows the others.
    if (entry == nullptr || !entry->id) return one_by_one();
    const Rect dest = PlacedText(run.dest, entry->size);
    // Passing this means PlacedText snapped the run, so its position and size are whole pixels and
    // the composed copy needs no scaling.
    if (PixelsOf(dest) != entry->size) return one_by_one();
    for (const TexturePiece& earlier : placed_) {
      if (Overlaps(earlier.dest, dest)) return one_by_one();
    }
    outer = placed_.empty() ? dest : UnionRects(outer, dest);
    placed_.push_back({entry->id, {0, 0, dest.width, dest.height}, dest});
  }
  if (placed_.empty()) return;
  key_.clear();
  fmt::format_to(std::back_inserter(key_), "r|{}x{}", std::lround(outer.width),
                 std::lround(outer.height));
  // Every run added exactly one entry to placed_, so the same index serves both.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    TexturePiece& piece = placed_[i];
    // Moves the piece from y up on screen to y down in the composed texture: with the outer top at
    // 40 and the run's top at 35, the piece starts at y 5.
    piece.dest = {piece.dest.x - outer.x, outer.yMax() - piece.dest.yMax(), piece.dest.width,
                  piece.dest.height};
    fmt::format_to(std::back_inserter(key_), "|{},{}|", piece.dest.x, piece.dest.y);
    key_ += list.Key(runs[i]);
  }
  const Entry* whole =
      Composed(PixelsOf(outer), [&](std::vector<TexturePiece>& pieces) { pieces = placed_; });
  if (!whole->id) return one_by_one();
  renderer_->DrawTexture(whole->id, {0, 0, outer.width, outer.height}, outer, command.color);
}

// Composes the slices into one texture of the panel's pixel size. It is then drawn at that size,
// so a clip does not cut a scaled draw and need not be passed in.
void UiPainter::PaintSliced(const DrawList& list, const DrawCommand& command) {
  Renderer2D& renderer = *renderer_;
  const std::string_view key = list.Key(command);
  const Entry* entry = Resolve(key, command.source);
  if (entry == nullptr || !entry->id) return;
  const Entry texture = *entry;
  const float tex_w = static_cast<float>(texture.size.width);
  const float tex_h = static_cast<float>(texture.size.height);
  const std::span<const SlicePiece> pieces = list.Pieces(command);
  const PixelSize size = PixelsOf(command.dest);
  key_.clear();
  fmt::format_to(std::back_inserter(key_), "n|{}x{}|", size.width, size.height);
  // Each slice's place and uv goes into the name, so panels of one size with different borders do
  // not share a texture. The tint stays out of it and is applied when drawing.
  for (const SlicePiece& piece : pieces) {
    fmt::format_to(std::back_inserter(key_), "{},{},{},{},{},{},{},{};", piece.dest.x, piece.dest.y,
                   piece.dest.width, piece.dest.height, piece.uv.x, piece.uv.y, piece.uv.width,
                   piece.uv.height);
  }
  key_ += key;
  const Entry* whole = Composed(size, [&](std::vector<TexturePiece>& parts) {
    for (const SlicePiece& piece : pieces) {
      parts.push_back({texture.id,
                       {piece.uv.x * tex_w, piece.uv.y * tex_h, piece.uv.width * tex_w,
                        piece.uv.height * tex_h},
                       piece.dest});
    }
  });
  if (whole->id) {
    DrawComposed(*whole, texture, pieces, command);
    return;
  }
  // No texture to compose into: the pieces one by one.
  painted_inexact_ = true;
  for (const SlicePiece& piece : pieces) {
    // Flips the slice to y up: in a panel whose top is 260, a piece at y 10 with height 40 lands
    // at 260 - 10 - 40 = 210.
    const Rect dest{command.dest.x + piece.dest.x,
                    command.dest.yMax() - piece.dest.y - piece.dest.height, piece.dest.width,
                    piece.dest.height};
    renderer.DrawTexture(
        texture.id,
        {piece.uv.x * tex_w, piece.uv.y * tex_h, piece.uv.width * tex_w, piece.uv.height * tex_h},
        dest, command.color);
  }
}

void UiPainter::DrawComposed(const Entry& composed, const Entry& texture,
                             std::span<const SlicePiece> pieces, const DrawCommand& command) {
  Renderer2D& renderer = *renderer_;
  const Rect dest = command.dest;
  const float width = static_cast<float>(composed.size.width);
  const float height = static_cast<float>(composed.size.height);
  // A filled panel's middle is its texture's centre texel, stretched: opaque white, so tinted
  // by an opaque colour it is that colour, which a fill writes far faster than a blend of the
  // texture would. The frame around it comes from the composed texture.
  const Rect centre{static_cast<float>(texture.size.width / 2),
                    static_cast<float>(texture.size.height / 2), 1, 1};
  const SlicePiece* middle = nullptr;
  for (const SlicePiece& piece : pieces) {
    // Rounding absorbs float error in the uv: 4/9 of a 9 texel texture comes back as 4.
    const Rect region{std::round(piece.uv.x * texture.size.width),
                      std::round(piece.uv.y * texture.size.height),
                      std::round(piece.uv.width * texture.size.width),
                      std::round(piece.uv.height * texture.size.height)};
    if (region == centre) middle = &piece;
  }
  // The fill replaces blending only if the result is opaque. Alpha 0.999 gives 254.7, which rounds
  // to 255 and passes; 0.99 gives 252 and takes the single draw.
  if (middle == nullptr || !texture.whiteCentre || std::lround(command.color.a * 255) < 255) {
    renderer.DrawTexture(composed.id, {0, 0, width, height}, dest, command.color);
    return;
  }
  // For a 100 by 60 panel with its middle at 10,10 sized 80 by 40, the strips are 100x10 at the
  // top, 100x10 from y 50, and 10x40 at x 0 and x 90. They meet without overlapping, so no
  // translucent edge pixel blends twice.
  const Rect inner = middle->dest;  // y down from the top-left
  // Top, bottom, left and right of the middle, in the composed texture's pixels.
  const Rect frame[4] = {{0, 0, width, inner.y},
                         {0, inner.yMax(), width, height - inner.yMax()},
                         {0, inner.y, inner.x, inner.height},
                         {inner.xMax(), inner.y, width - inner.xMax(), inner.height}};
  for (const Rect& part : frame) {
    if (part.width <= 0 || part.height <= 0) continue;
    renderer.DrawTexture(
        composed.id, part,
        {dest.x + part.x, dest.yMax() - part.y - part.height, part.width, part.height},
        command.color);
  }
  renderer.FillRect({dest.x + inner.x, dest.yMax() - inner.yMax(), inner.width, inner.height},
                    command.color);
}

// Paints the commands in list order, limited to area when one is given. Clip commands are skipped
// because each drawn command carries its own clip in drawClip.
void UiPainter::PaintAll(const DrawList& list, const std::optional<Rect>& area) {
  Renderer2D& renderer = *renderer_;
  const std::vector<UiVertex>& vertices = list.vertices();
  // Paint may have set a clip directly on the renderer, so the record and the renderer both start
  // from no clip.
  applied_clip_.reset();
  renderer.ClearClip();
  for (const DrawCommand& command : list.commands()) {
    if (command.type == DrawCommand::Type::Clip || command.type == DrawCommand::Type::NoClip) {
      continue;
    }
    if (area.has_value() && !Overlaps(command.bounds, *area)) continue;
    std::optional<Rect> clip = command.drawClip;
    // The area narrows the command's clip, so nothing is drawn over kept pixels outside the
    // damaged rectangle.
    if (area.has_value()) clip = clip.has_value() ? IntersectRects(*clip, *area) : *area;
    ApplyClip(clip);
    switch (command.type) {
      case DrawCommand::Type::Quad:
        PaintQuad(list, command, clip);
        break;
      case DrawCommand::Type::Sliced:
        PaintSliced(list, command);
        break;
      case DrawCommand::Type::TextRuns:
        PaintTextRuns(list, command, clip);
        break;
      case DrawCommand::Type::Triangles: {
        // Left empty for a command without a source, whose triangles are drawn with no texture.
        // One that has a source but no usable texture is skipped instead.
        TextureId texture;
        if (command.source.kind != TextureSource::Kind::None) {
          const Entry* entry = Resolve(list.Key(command), command.source);
          if (entry == nullptr || !entry->id) break;
          texture = entry->id;
        }
        renderer.DrawTriangles(
            texture, std::span<const UiVertex>(vertices.data() + command.firstVertex,
                                               static_cast<std::size_t>(command.vertexCount)));
        break;
      }
      case DrawCommand::Type::Clip:
      case DrawCommand::Type::NoClip:
        break;
    }
  }
  applied_clip_.reset();
  renderer.ClearClip();
}

bool UiPainter::Paint(const DrawList& list, Color clear, bool whole) {
  last_damage_ = {};
  if (!RendererAlive()) return false;
  Renderer2D& renderer = *renderer_;
  const PixelSize size = renderer.OutputSize();
  // Kept pixels can be reused only if they are still there, exact, of the same size and over the
  // same clear colour. Otherwise comparing the lists would say nothing about what is on screen.
  bool full = whole || !painted_valid_ || painted_inexact_ || size != painted_size_ ||
              !(clear == painted_clear_) || renderer.contentEpoch() != painted_epoch_;
  if (!full) {
    last_damage_ = damage_finder_.Find(painted_, list, size);
    // Returns before painted_this_frame_ is set, so EndFrame does not age the cache for this call.
    if (last_damage_.none()) return false;
    full = last_damage_.full;
  }
  if (!full) {
    renderer.BeginKeptFrame();
    // Starting the frame may have lost the kept pixels (a new window texture).
    full = renderer.contentEpoch() != painted_epoch_;
  }
  painted_this_frame_ = true;
  painted_inexact_ = false;
  if (full) {
    last_damage_ = Damage{true, {}};
    renderer.BeginFrame(clear);
    PaintAll(list, std::nullopt);
  } else {
    // Clearing first matters for translucent content, which would otherwise blend over its own old
    // pixels. It also lets rectangles overlap, as each one is rebuilt from the clear colour.
    for (const Rect& rect : last_damage_.rects) {
      renderer.SetClip(rect);
      renderer.ClearRect(rect, clear);
      PaintAll(list, rect);
    }
  }
  painted_ = list;
  painted_valid_ = true;
  painted_size_ = size;
  painted_clear_ = clear;
  // Read after painting, so a change of epoch caused by starting this frame does not force the
  // next one to be whole.
  painted_epoch_ = renderer.contentEpoch();
  return true;
}

void UiPainter::EndFrame() {
  // Without this, an unchanged screen would lose the textures it shows merely by standing still.
  if (!painted_this_frame_) return;
  painted_this_frame_ = false;
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A texture last used in frame 10 goes when frame_ reaches 101, after 90 painted frames
    // without it.
    if (frame_ - it->second.lastUsed > kUnusedFramesBeforeFree) {
      // The next position is taken first because Free erases the current element.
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
      // frame_ has already moved on, so frame_ - 1 is the frame just painted.
      if (it->second.lastUsed >= frame_ - 1) continue;
      if (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    // Everything left was drawn this frame, so the cache may stay over budget until a later one.
    if (oldest == textures_.end()) break;
    Free(oldest);
  }
}

}  // namespace platform

/*
 * Draws rectangles, textures and triangle meshes through SDL, into a window or into a surface in
 * memory. Positions come in with y up from the bottom of the output and are flipped with the
 * height read when a frame begins, so BeginFrame or BeginKeptFrame comes before the frame's draws.
 * A window's frame collects in a target texture that Present copies to the back buffer; a surface
 * renderer draws straight into its memory. Between calls the renderer and its stored textures
 * stand in blend mode, and code that switches to plain copying switches back. Clip state is kept
 * here too, because changing SDL's target loses it.
 */
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scope_exit.h"

namespace platform {
namespace {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

// Clamping comes first so that an out-of-range channel cannot wrap in the cast: 1.2 gives 255 and
// -0.1 gives 0. Values between are rounded, so 0.5 becomes 127.5 and then 128.
Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// RGBA32 puts the bytes in memory as R, G, B, A, so alpha sits at offsets 3, 7, 11 and so on; a
// 2x1 image has 8 bytes and two of them are tested. Null counts as not opaque because
// CreateTexture fills such a texture with zeros.
bool AllOpaque(const std::uint8_t* rgba, int width, int height) {
  if (rgba == nullptr) return false;
  const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
  for (std::size_t alpha = 3; alpha < bytes; alpha += 4) {
    if (rgba[alpha] != 255) return false;
  }
  return true;
}

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// A null surface_ marks a window renderer, the only kind that gets a frame texture and a rising
// content epoch.
class SdlRenderer final : public Renderer2D {
 public:
  // surface: the memory the software renderer draws into (null for a window renderer); it must
  // outlive the renderer, so it is declared before it.
  SdlRenderer(SurfacePtr surface, RendererPtr renderer)
      : surface_(std::move(surface)), renderer_(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  }

  ~SdlRenderer() override {
    // SDL_DestroyRenderer frees the textures that belong to the renderer, so they go first;
    // otherwise their deleters would run on freed pointers. The surface goes last because the
    // software renderer draws into it.
    textures_.clear();
    frame_.reset();
    renderer_.reset();
    surface_.reset();
  }

  // The output's height converts y; it is read again at every BeginFrame (windows resize).
  void RefreshOutputHeight() { output_height_ = OutputSize().height; }

  // The window's (or the surface's) size, also while the frame texture is the target.
  PixelSize OutputSize() const override {
    // SDL reports the size of the current target, so the frame texture is detached while the
    // question is asked and attached again after it.
    const bool on_frame = frame_ != nullptr && SDL_GetRenderTarget(renderer_.get()) == frame_.get();
    if (on_frame) SDL_SetRenderTarget(renderer_.get(), nullptr);
    int width = 0;
    int height = 0;
    const bool known = SDL_GetRendererOutputSize(renderer_.get(), &width, &height) == 0;
    if (on_frame) {
      SDL_SetRenderTarget(renderer_.get(), frame_.get());
      SDL_RenderSetClipRect(renderer_.get(), clip_.has_value() ? &*clip_ : nullptr);
    }
    return known ? PixelSize{width, height} : PixelSize{};
  }

  void BeginFrame(Color clear) override {
    // The target has to be chosen before the clear: Present leaves the window as the target, and a
    // clear done first would miss the frame texture.
    BeginKeptFrame();
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_.get());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  }

  // Starts a frame over the pixels of the last one. Compare contentEpoch after this call, not
  // before: UseWindowFrame raises it here when the old pixels are gone.
  void BeginKeptFrame() override {
    if (surface_ == nullptr) UseWindowFrame();
    output_height_ = OutputSize().height;
    ClearClip();
  }

  std::uint64_t contentEpoch() const override { return content_epoch_; }

  // Replaces what is under the rectangle, alpha included, instead of blending over it. A colour
  // with alpha 0 therefore wipes the area to transparent, where FillRect would draw nothing.
  void ClearRect(const Rect& rect, Color color) override {
    if (rect.width <= 0 || rect.height <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    const SDL_FRect dest = ToSdlRect(rect);
    SDL_RenderFillRectF(renderer_.get(), &dest);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  }

  void FillRect(const Rect& rect, Color color) override {
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
    // The opaque test below uses the rounded byte, not the float: alpha 0.999 becomes 255 and is
    // written directly, while 0.99 becomes 252 and is blended.
    const SDL_Color c = ToSdl(color);
    // Blending an opaque colour gives the colour itself; writing it is many times faster.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    const SDL_FRect dest = ToSdlRect(rect);
    SDL_RenderFillRectF(renderer_.get(), &dest);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  }

  void DrawTexture(TextureId texture, const Rect& source, const Rect& dest, Color tint,
                   float rotationDegrees, Vector2 pivot) override {
    const auto found = textures_.find(texture.value);
    if (found == textures_.end() || dest.width <= 0 || dest.height <= 0 || tint.a <= 0) return;
    SDL_Texture* sdl_texture = found->second.texture.get();
    const SDL_Color c = ToSdl(tint);
    // Colour and alpha mods stay on the SDL texture after a draw, so they are set for each one;
    // otherwise the previous tint would show here.
    SDL_SetTextureColorMod(sdl_texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sdl_texture, c.a);
    // An opaque texture at full alpha covers what is under it: copied, not blended (the same
    // pixels).
    const bool copy = found->second.opaque && c.a == 255 && rotationDegrees == 0;
    if (copy) SDL_SetTextureBlendMode(sdl_texture, SDL_BLENDMODE_NONE);
    // Runs after either draw call below. DrawTriangles does not set a blend mode itself and counts
    // on finding the texture in blend mode.
    const ScopeExit blend_again([&] {
      if (copy) SDL_SetTextureBlendMode(sdl_texture, SDL_BLENDMODE_BLEND);
    });
    // The source is in the texture's own pixels and is not flipped. Rounding instead of truncating
    // keeps a computed 15.9999 at 16.
    const SDL_Rect src{
        static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
        static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    const SDL_FRect dst = ToSdlRect(dest);
    if (rotationDegrees == 0) {
      SDL_RenderCopyF(renderer_.get(), sdl_texture, &src, &dst);
    } else {
      // Anticlockwise with y up reads clockwise in SDL's y-down space.
      const SDL_FPoint center{pivot.x, dest.height - pivot.y};
      // The pivot is measured up from the bottom left corner of dest, SDL's centre down from the
      // top left: with a height of 40 and pivot.y of 10, the centre's y is 30.
      SDL_RenderCopyExF(renderer_.get(), sdl_texture, &src, &dst, -rotationDegrees, &center,
                        SDL_FLIP_NONE);
    }
  }

  void DrawTriangles(TextureId texture, std::span<const UiVertex> vertices,
                     std::span<const int> indices) override {
    if (vertices.empty()) return;
    // An empty id means a mesh filled with its vertex colours alone. An id that is set but unknown
    // draws nothing, so a destroyed texture does not turn into solid shapes.
    SDL_Texture* sdl_texture = texture ? Find(texture) : nullptr;
    if (texture && sdl_texture == nullptr) return;
    if (sdl_texture != nullptr) {
      SDL_SetTextureColorMod(sdl_texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(sdl_texture, 255);
    }
    // clear keeps the vector's capacity, so a mesh no larger than an earlier one needs no
    // allocation.
    scratch_.clear();
    scratch_.reserve(vertices.size());
    const float height = static_cast<float>(output_height_);
    // Only the position's y is flipped; texture coordinates pass through as they are.
    for (const UiVertex& v : vertices) {
      scratch_.push_back(
          SDL_Vertex{{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(
        renderer_.get(), sdl_texture, scratch_.data(), static_cast<int>(scratch_.size()),
        indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  }

  // Grows the rectangle outwards to whole pixels so that partly covered edge pixels still draw.
  // With an output height of 100, y from 10.5 to 30.5 gives a top of floor(69.5) = 69 and a bottom
  // of ceil(89.5) = 90, so 21 rows.
  void SetClip(const Rect& rect) override {
    const float x0 = std::floor(rect.x);
    const float x1 = std::ceil(rect.xMax());
    const float top = std::floor(static_cast<float>(output_height_) - rect.yMax());
    const float bottom = std::ceil(static_cast<float>(output_height_) - rect.y);
    // A rectangle with negative width or height ends up with a size of 0 here and is then handled
    // as one that lets nothing through.
    const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(top),
                        std::max(0, static_cast<int>(x1 - x0)),
                        std::max(0, static_cast<int>(bottom - top))};
    if (clip.w == 0 || clip.h == 0) {
      // SDL reads an empty clip rect as no clip; a one-pixel clip off the output draws nothing.
      clip_ = SDL_Rect{-2, -2, 1, 1};
    } else {
      clip_ = clip;
    }
    SDL_RenderSetClipRect(renderer_.get(), &*clip_);
  }

  void ClearClip() override {
    clip_.reset();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
  }

  // Returns an empty id on a bad size or when SDL fails. Otherwise rgba, unless null, must hold
  // width * height * 4 bytes without padding between rows.
  TextureId CreateTexture(int width, int height, const std::uint8_t* rgba,
                          bool linearFilter) override {
    if (width <= 0 || height <= 0) return {};
    TexturePtr texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture == nullptr) {
      Log::Errorf("Couldn't create a {}x{} texture: {}", width, height, SDL_GetError());
      return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(),
                            linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (rgba != nullptr) {
      SDL_UpdateTexture(texture.get(), nullptr, rgba, width * 4);
    } else {
      // SDL leaves the content of a new static texture undefined, so zeros are uploaded to make it
      // transparent.
      const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
      SDL_UpdateTexture(texture.get(), nullptr, clear.data(), width * 4);
    }
    // Ids count up from 1 and DestroyTexture does not give them back, so until the 32-bit counter
    // wraps a stale id finds nothing instead of somebody else's texture.
    const TextureId id{next_id_++};
    textures_.emplace(id.value,
                      Entry{std::move(texture), {width, height}, AllOpaque(rgba, width, height)});
    return id;
  }

  bool UpdateTexture(TextureId texture, const std::uint8_t* rgba) override {
    const auto found = textures_.find(texture.value);
    if (found == textures_.end() || rgba == nullptr) return false;
    Entry& entry = found->second;
    // Worked out again because the new pixels may bring in transparency; a stale true would make
    // DrawTexture copy transparent pixels over the background instead of blending them.
    entry.opaque = AllOpaque(rgba, entry.size.width, entry.size.height);
    return SDL_UpdateTexture(entry.texture.get(), nullptr, rgba, entry.size.width * 4) == 0;
  }

  // Builds one texture out of regions of others. Both rectangles of a piece are in texture pixels
  // and are not flipped; where pieces overlap, the later one replaces the earlier, alpha included.
  TextureId ComposeTexture(PixelSize size, std::span<const TexturePiece> pieces) override {
    if (size.width <= 0 || size.height <= 0) return {};
    TexturePtr texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (texture == nullptr) return {};
    // This may run in the middle of a frame, so the target in use is remembered and put back once
    // the pieces are copied.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    if (SDL_SetRenderTarget(renderer_.get(), texture.get()) != 0) return {};
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    // Areas that no piece covers, and pieces whose texture is unknown, stay transparent.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    for (const TexturePiece& piece : pieces) {
      SDL_Texture* source = Find(piece.texture);
      if (source == nullptr) continue;
      // A plain copy, scaled as a blended draw of the region would scale it.
      SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(source, 255, 255, 255);
      SDL_SetTextureAlphaMod(source, 255);
      const SDL_Rect src = ToSdlPixels(piece.source);
      const SDL_Rect dst = ToSdlPixels(piece.dest);
      SDL_RenderCopy(renderer_.get(), source, &src, &dst);
      SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer_.get(), previous);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // Changing the target resets the clip.
    SDL_RenderSetClipRect(renderer_.get(), clip_.has_value() ? &*clip_ : nullptr);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const TextureId id{next_id_++};
    // Marked not opaque without looking at the pixels, so DrawTexture always blends the result,
    // which is right whether or not the pieces leave gaps.
    textures_.emplace(id.value, Entry{std::move(texture), size, false});
    return id;
  }

  void DestroyTexture(TextureId texture) override { textures_.erase(texture.value); }

  PixelSize TextureSize(TextureId texture) const override {
    const auto found = textures_.find(texture.value);
    return found == textures_.end() ? PixelSize{} : found->second.size;
  }

  // Afterwards the window is the target, and the next BeginFrame or BeginKeptFrame attaches the
  // frame texture again. A surface renderer has no frame texture and goes straight to
  // SDL_RenderPresent.
  void Present() override {
    if (frame_ != nullptr && SDL_GetRenderTarget(renderer_.get()) == frame_.get()) {
      // The frame stays in its texture for the next one to draw over; the window gets a copy.
      SDL_SetRenderTarget(renderer_.get(), nullptr);
      // Without this a clip left by the last draw could cut the copy, which has to fill the whole
      // window.
      SDL_RenderSetClipRect(renderer_.get(), nullptr);
      SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
  }

  bool ReadPixels(RgbaImage& image) override {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    // Reading the frame texture also works after Present, when the content of the back buffer can
    // no longer be relied on.
    if (frame_ != nullptr) SDL_SetRenderTarget(renderer_.get(), frame_.get());
    const PixelSize size = OutputSize();
    bool read = size.width > 0 && size.height > 0;
    if (read) {
      image = RgbaImage(size.width, size.height);
      read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                  image.pixels.data(), size.width * 4) == 0;
      if (!read) Log::Errorf("Couldn't read the rendered pixels: {}", SDL_GetError());
    }
    if (frame_ != nullptr) {
      SDL_SetRenderTarget(renderer_.get(), previous);
      SDL_RenderSetClipRect(renderer_.get(), clip_.has_value() ? &*clip_ : nullptr);
    }
    return read;
  }

  bool SavePng(const std::string& path) override {
    RgbaImage image;
    if (!ReadPixels(image)) return false;
    // The surface borrows the image's pixels without copying them, so image is declared first and
    // outlives it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width,
                                                          image.height, 32, image.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr) {
      Log::Errorf("Couldn't save '{}': {}", path, SDL_GetError());
      return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
      Log::Errorf("Couldn't save '{}': {}", path, IMG_GetError());
      return false;
    }
    return true;
  }

 private:
  // size is what UpdateTexture takes its row length and byte count from, and opaque is what lets
  // DrawTexture copy instead of blend.
  struct Entry {
    TexturePtr texture;
    PixelSize size;
    bool opaque = false;  // every pixel's alpha is 255
  };

  // The pointer is borrowed from the map and is good until DestroyTexture removes the entry.
  SDL_Texture* Find(TextureId texture) const {
    const auto found = textures_.find(texture.value);
    return found == textures_.end() ? nullptr : found->second.texture.get();
  }

  // SDL wants the top edge: with an output height of 100, a rectangle at y 10 and 20 high starts
  // at 100 - 30 = 70. Fractions are kept.
  SDL_FRect ToSdlRect(const Rect& rect) const {
    return {rect.x, static_cast<float>(output_height_) - rect.yMax(), rect.width, rect.height};
  }

  static SDL_Rect ToSdlPixels(const Rect& rect) {
    return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
            static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
  }

  // A window's frame is drawn into a texture that keeps it between frames whatever the
  // driver does with its back buffer; a new one (the window's size changed) starts empty.
  void UseWindowFrame() {
    // Moves the target off the frame texture, so that the size below is the window's and the old
    // texture can be destroyed while it is not in use.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 ||
        height <= 0) {
      return;
    }
    // Same size: the texture still holds the last frame, so the epoch stays as it is.
    if (frame_ != nullptr && frame_size_ == PixelSize{width, height}) {
      SDL_SetRenderTarget(renderer_.get(), frame_.get());
      return;
    }
    // Raised before the texture is made, so it also counts when that fails. With frame_ then null,
    // the size check above cannot succeed and each later frame comes through here again.
    ++content_epoch_;
    frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                   SDL_TEXTUREACCESS_TARGET, width, height));
    frame_size_ = {width, height};
    if (frame_ == nullptr || SDL_SetRenderTarget(renderer_.get(), frame_.get()) != 0) {
      // Drawn straight into the back buffer, which no driver promises to keep: every frame
      // starts a new epoch.
      if (!warned_no_frame_) {
        Log::Warningf("No {}x{} frame texture ({}); the window is drawn whole every frame", width,
                      height, SDL_GetError());
      }
      // Stays set for the renderer's life, so the log gets one warning and not one per frame.
      warned_no_frame_ = true;
      frame_.reset();
    }
  }

  SurfacePtr surface_;
  RendererPtr renderer_;
  TexturePtr frame_;
  PixelSize frame_size_;
  std::uint64_t content_epoch_ = 1;
  bool warned_no_frame_ = false;
  // In SDL's y-down pixels; empty means no clip. Each place that switches the target in mid-frame
  // restores SDL's clip from it.
  std::optional<SDL_Rect> clip_;
  std::unordered_map<std::uint32_t, Entry> textures_;
  std::uint32_t next_id_ = 1;
  // Read when a frame begins, so a window resized during the frame does not shift the draws that
  // follow.
  int output_height_ = 0;
  std::vector<SDL_Vertex> scratch_;
};

}  // namespace

std::unique_ptr<Renderer2D> CreateWindowRenderer(SDL_Window* window) {
  if (window == nullptr) {
    Log::Error("Couldn't create the window renderer: there is no window");
    return nullptr;
  }
  RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
  if (renderer == nullptr) {
    Log::Warningf("No accelerated renderer ({}); drawing in software", SDL_GetError());
    // The second try runs only after the first failed; the check below then covers both.
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (renderer == nullptr) {
    Log::Errorf("Couldn't create the window renderer: {}", SDL_GetError());
    return nullptr;
  }
  auto result = std::make_unique<SdlRenderer>(nullptr, std::move(renderer));
  // Lets y be converted correctly even for calls made before the first frame begins.
  result->RefreshOutputHeight();
  return result;
}

std::unique_ptr<Renderer2D> CreateSoftwareRenderer(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Errorf("Couldn't create a {}x{} software renderer: the size must be positive", width,
                height);
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) {
    Log::Errorf("Couldn't create a {}x{} drawing surface: {}", width, height, SDL_GetError());
    return nullptr;
  }
  // The renderer keeps a plain pointer to the surface. Moving the SurfacePtr below does not move
  // the SDL_Surface itself, so that pointer stays good.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (renderer == nullptr) {
    Log::Errorf("Couldn't create a software renderer: {}", SDL_GetError());
    return nullptr;
  }
  auto result = std::make_unique<SdlRenderer>(std::move(surface), std::move(renderer));
  result->RefreshOutputHeight();
  return result;
}

}  // namespace platform

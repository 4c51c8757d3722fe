/*
 * Loads a PNG and samples its pixels on a grid, collecting the values in a set whose size is the
 * answer.
 */
#include "tests/support/picture.h"

#include <SDL_image.h>

#include <set>

namespace kvtest {

int DistinctColours(const std::string& pngPath, int step) {
  SDL_Surface* loaded = IMG_Load(pngPath.c_str());
  if (loaded == nullptr) return 0;
  // One fixed 32-bit format lets whole pixels be compared as integers; alpha counts too.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (surface == nullptr) return 0;
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  // Pitch is in bytes and may include row padding, so width can't replace it.
  const int stride = surface->pitch / 4;
  for (int y = 0; y < surface->h; y += step) {
    for (int x = 0; x < surface->w; x += step)
      colours.insert(pixels[y * stride + x]);
  }
  SDL_FreeSurface(surface);
  return static_cast<int>(colours.size());
}

}  // namespace kvtest

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Canvas;
}

namespace hub {

// Small helpers shared by the screens.
class Utility {
 public:
  // Where a screen point (pixels, origin lower-left) lies in the world of the canvas. The
  // hub's canvases are screen-space ones, whose world is the screen itself, so the point
  // comes back unchanged in their units.
  static platform::Vector2 GetScreenToWorldPosition(const platform::Canvas* canvas,
                                                    platform::Vector2 screenPosition);

  // "#RRGGBB", "RRGGBBAA", "0xRRGGBB"...: "0x" and "#" are removed, then six or eight hex
  // digits are read (alpha 255 without the last pair). Anything else is not a colour: a
  // warning is logged and opaque white comes back.
  static platform::Color HexToColor(std::string_view hex);
  // "RRGGBBAA" in capitals, each channel rounded to 8 bits.
  static std::string ColorToHex(platform::Color color);
  // 1234567 -> "1,234,567": groups of three split by commas, whatever the machine's locale.
  static std::string ChangeThousandsSeparator(int value);

  // The first sprite whose name (its art key) is `name`, or an empty sprite.
  static platform::Sprite GetItemSprite(const std::vector<platform::Sprite>& sprites,
                                        std::string_view name);

  // The network is reachable, by a carrier or a local network.
  static bool CheckInternet();

  // Yes with the given chance in percent: 0 never, 100 always.
  static bool CanIGetYes(int percent);
  // Impact volumes of the carrom pieces for a hit of this speed.
  static float GetBallHitVolume(float magnitude);
  static float GetBoundaryHitVolume(float magnitude);
  static bool RandomBool();

  // A new list with the elements in random order, made by moving a uniformly chosen element
  // of the input to the end of the output until the input is empty: the input ends empty.
  template <typename T>
  static std::vector<T> ShuffleList(std::vector<T>& list) {
    platform::Random& random = platform::Engine::Current().random();
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
      const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())));
      shuffled.push_back(std::move(list[index]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return shuffled;
  }
};

}  // namespace hub

/*
 * Helpers that keep no state of their own: colour and number texts are worked out here digit by
 * digit, while screen points, reachability and random draws come from the platform. The random
 * ones need a current engine and share its generator, so each call moves its sequence on.
 */
#include "app/utils/utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/hex_digit.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/ui/rect_transform_utility.h"

namespace hub {
namespace {

// Searches from the start after each removal, so a match formed by a removal goes too: "00xx"
// without "0x" becomes "0x", then "". The part must not be empty, as an empty one is found
// forever.
std::string Without(std::string text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) {
    text.erase(at, part.size());
  }
  return text;
}

int ToByte(float channel) {
  const float clamped = std::isfinite(channel) ? platform::Mathf::Clamp01(channel) : 0.0f;
  return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

platform::Vector2 Utility::GetScreenToWorldPosition(const platform::Canvas* /*canvas*/,
                                                    platform::Vector2 screenPosition) {
  const platform::Vector3 world =
      platform::RectTransformUtility::ScreenToWorldPoint(screenPosition);
  return {world.x, world.y};
}

platform::Color Utility::HexToColor(std::string_view hex) {
  const std::string digits = Without(Without(std::string(hex), "0x"), "#");
  const bool sized = digits.size() == 6 || digits.size() == 8;
  const bool all_hex =
      std::all_of(digits.begin(), digits.end(), [](char c) { return platform::HexDigit(c) >= 0; });
  // Both checks must come before pair, which reads two digits without testing the length or the
  // characters.
  if (!sized || !all_hex) {
    platform::Log::Warningf("HexToColor: \"{}\" is not a colour; using white", hex);
    return platform::Color::White();
  }
  const auto pair = [&digits](std::size_t at) {
    return platform::HexDigit(digits[at]) * 16 + platform::HexDigit(digits[at + 1]);
  };
  const int alpha = digits.size() == 8 ? pair(6) : 255;
  // "#FF8000" gives 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0, with alpha 255.
  return platform::Color::FromBytes(pair(0), pair(2), pair(4), alpha);
}

std::string Utility::ColorToHex(platform::Color color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                     ToByte(color.a));
}

std::string Utility::ChangeThousandsSeparator(int value) {
  // Through 64 bits so that the lowest int has a magnitude too.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  const std::string digits = std::to_string(magnitude);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 1234567 before the 2 (six
    // left) and the 5 (three left). The test on i keeps 123 from becoming ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

platform::Sprite Utility::GetItemSprite(const std::vector<platform::Sprite>& sprites,
                                        std::string_view name) {
  for (const platform::Sprite& sprite : sprites) {
    if (sprite && sprite.key() == name) return sprite;
  }
  return {};
}

bool Utility::CheckInternet() {
  const platform::NetworkReachability reachability = platform::Application::internetReachability();
  // Any other value counts as offline. This tells of a network, not that a server answers.
  return reachability == platform::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool Utility::CanIGetYes(int percent) {
  // The draw is 0 to 99, so 30 percent passes for 0 to 29.
  return platform::Engine::Current().random().Range(0, 100) < percent;
}

float Utility::GetBallHitVolume(float magnitude) {
  // A speed of 15 gives 0.5; from 30 up it is full volume, and below 1.2 it stays at 0.04.
  return platform::Mathf::Clamp(magnitude / 30.0f, 0.04f, 1.0f);
}

float Utility::GetBoundaryHitVolume(float magnitude) {
  return platform::Mathf::Clamp(magnitude / 45.0f, 0.06f, 1.0f);
}

bool Utility::RandomBool() {
  return platform::Engine::Current().random().Value01() >= 0.5;
}

}  // namespace hub

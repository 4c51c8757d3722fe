#include "sdk/vorlane/vorlane_module.h"

#include <charconv>

#include "platform/device/device.h"
#include "sdk/core/core.h"

namespace PlovanSDK {

namespace {
constexpr const char* kNotWebGL = "not_webgl";

template <class T>
bool ParseWhole(std::string_view text, T& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

VorlaneModule& VorlaneModule::Instance() {
  return Core::Vorlane();
}

std::string VorlaneModule::ApiUrl() {
  return Core::Config().PlayerApi();
}

bool VorlaneModule::IsWebGL() {
  return platform::Device::platform() == platform::RuntimePlatform::WebGLPlayer;
}

std::string VorlaneModule::GetHashParam(std::string_view /*key*/) {
  return {};
}

// This platform is never a web build, so the module stays inactive: the identity hand-over, the
// balance read and the exchange of a web build are not built.

void VorlaneModule::Init() {}

platform::Routine VorlaneModule::GetBalance(std::function<void(int, const std::string&)> onResult) {
  if (onResult) onResult(0, kNotWebGL);
  co_return;
}

platform::Routine VorlaneModule::Exchange(
    int /*gemsAmount*/, std::function<void(bool, int, int, const std::string&)> onResult) {
  if (onResult) onResult(false, 0, 0, kNotWebGL);
  co_return;
}

void VorlaneModule::OnArcadeCoinsUpdate(std::string_view coinsStr) {
  std::int64_t coins = 0;
  if (ParseWhole(coinsStr, coins)) OnCoinsUpdated.Invoke(coins);
}

void VorlaneModule::OnArcadeGemsUpdate(std::string_view gemsStr) {
  int gems = 0;
  if (!ParseWhole(gemsStr, gems)) return;
  GemsBalance = gems;
  OnGemsUpdated.Invoke(gems);
}

}  // namespace PlovanSDK

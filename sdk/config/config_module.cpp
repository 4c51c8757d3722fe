#include "sdk/config/config_module.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "sdk/core/core.h"

namespace PlovanSDK {

namespace {
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return number;
}

std::optional<int> RoundToInt(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // ties to even
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  return static_cast<int>(rounded);
}
}  // namespace

ConfigModule& ConfigModule::Instance() {
  return Core::RemoteConfig();
}

// Not built yet: the configuration fetch and its reply scanner. The map stays empty, so every
// look-up answers its default.
platform::Routine ConfigModule::Init() {
  co_return;
}

void ConfigModule::ParseConfig(std::string_view /*json*/) {}

template <>
std::optional<bool> ConfigModule::ConvertTo<bool>(const Value& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const int* whole = std::get_if<int>(&value)) return *whole != 0;
  if (const float* number = std::get_if<float>(&value)) return *number != 0.0f;
  const std::string lower = Lower(std::get<std::string>(value));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

template <>
std::optional<int> ConfigModule::ConvertTo<int>(const Value& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  if (const int* whole = std::get_if<int>(&value)) return *whole;
  if (const float* number = std::get_if<float>(&value)) return RoundToInt(*number);
  return ParseWhole<int>(std::get<std::string>(value));
}

template <>
std::optional<float> ConfigModule::ConvertTo<float>(const Value& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1.0f : 0.0f;
  if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
  if (const float* number = std::get_if<float>(&value)) return *number;
  return ParseWhole<float>(std::get<std::string>(value));
}

template <>
std::optional<std::string> ConfigModule::ConvertTo<std::string>(const Value& value) {
  return ConfigValueText(value);
}

}  // namespace PlovanSDK

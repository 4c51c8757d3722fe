#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "sdk/config/config_value.h"

namespace PlovanSDK {

// A flat key/value configuration of the game, fetched once at start-up from the configuration
// endpoint, with typed look-ups that fall back to the caller's default.
class ConfigModule {
 public:
  using Value = ConfigValue;

  static ConfigModule& Instance();

  // Start-up step: one fetch.
  platform::Routine Init();
  // Refills the map from a reply text.
  void ParseConfig(std::string_view json);

  bool GetBool(std::string_view key, bool def) const { return Get<bool>(key, def); }
  int GetInt(std::string_view key, int def) const { return Get<int>(key, def); }
  float GetFloat(std::string_view key, float def) const { return Get<float>(key, def); }
  std::string GetString(std::string_view key, std::string def) const {
    return Get<std::string>(key, std::move(def));
  }
  // The value under key converted to T (bool, int, float or a text), or def when the key is
  // missing or the value does not convert.
  template <class T>
  T Get(std::string_view key, T def) const {
    const auto found = cfg_.find(key);
    if (found == cfg_.end()) return def;
    std::optional<T> converted = ConvertTo<T>(found->second);
    return converted ? *converted : def;
  }

  const std::map<std::string, Value, std::less<>>& Values() const { return cfg_; }

 private:
  template <class T>
  static std::optional<T> ConvertTo(const Value& value);

  std::map<std::string, Value, std::less<>> cfg_;
};

template <>
std::optional<bool> ConfigModule::ConvertTo<bool>(const Value& value);
template <>
std::optional<int> ConfigModule::ConvertTo<int>(const Value& value);
template <>
std::optional<float> ConfigModule::ConvertTo<float>(const Value& value);
template <>
std::optional<std::string> ConfigModule::ConvertTo<std::string>(const Value& value);

}  // namespace PlovanSDK

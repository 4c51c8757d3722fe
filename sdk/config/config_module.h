#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "sdk/config/config_scanner.h"
#include "sdk/config/config_value.h"

namespace PlovanSDK {

// A flat key/value configuration of the game, fetched once at start-up from the configuration
// endpoint, with typed look-ups that fall back to the caller's default. The reply is not read as
// a JSON document: the shared config scanner walks the flat `config` object (see
// config_scanner.h for its steps and their quirks, which the backend's replies rely on).
class ConfigModule {
 public:
  using Value = ConfigValue;

  static ConfigModule& Instance();

  // Start-up step: one GET of "{ConfigApi}?action=fetch&game_id={GameId}&env={Env}" (the
  // environment as it is), with "&cohort=" and the escaped cohort when "pv_cohort" holds one;
  // "Cache-Control: no-cache", 5 s. Only a transport success refills the map.
  platform::Routine Init();
  // Clears the map and refills it from a reply text: the body runs from just after the first
  // "\"config\":{" to just before the second-to-last "}" of the whole text (nothing when there
  // is none or the body is empty); a value that is neither a text nor true or false is the
  // longest run of "0123456789.-", a float when it holds ".", else a 32-bit int, 0 when it does
  // not read.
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
  // The config object's body by the end rule above, or none.
  static std::optional<std::string_view> ConfigBody(std::string_view json, std::size_t bodyStart);
  static config_scan::ScannedValue ReadNumber(std::string_view body, std::size_t position);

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

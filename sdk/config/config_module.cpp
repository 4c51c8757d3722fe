/*
 * Fetches the game's remote configuration and keeps it as a map of typed values. Init downloads
 * the reply and passes it to ParseConfig, which cuts out the config object's body and lets the
 * shared scanner fill cfg_, with ReadNumber supplying the values that are neither text nor true or
 * false. Look-ups convert at read time through the ConvertTo specializations, where an empty
 * result makes Get return the caller's default.
 */
#include "sdk/config/config_module.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/net/url.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace {
constexpr int kFetchTimeoutSeconds = 5;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The number must span the whole text: "12" reads as 12, while "12abc", " 12" and "" give none. A
// number out of T's range gives none as well.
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
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined. With ties to even, 2.5 gives 2 and 3.5 gives 4.
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  return static_cast<int>(rounded);
}
}  // namespace

ConfigModule& ConfigModule::Instance() {
  return Core::RemoteConfig();
}

platform::Routine ConfigModule::Init() {
  const std::string cohort = platform::PlayerPrefs::GetString(PlayerModule::COHORT_PREF, "");
  const SDKConfig& config = Core::Config();
  // The environment is the designer's setting and goes as it is; the cohort came from the
  // server and is escaped.
  std::string url = fmt::format("{0}?action=fetch&game_id={1}&env={2}", config.ConfigApi(),
                                config.GameId, config.Env);
  if (!cohort.empty()) url += "&cohort=" + platform::EscapeURL(cohort);
  ScopedRequest request(MakeGet(std::move(url), kFetchTimeoutSeconds, CacheControl::NoCache));
  co_await request.Send();
  // A failed fetch keeps what the map held.
  if (!TransportSuccess(request.request())) co_return;
  ParseConfig(request.request().text());
}

void ConfigModule::ParseConfig(std::string_view json) {
  // Cleared before the reply is examined, so a successful reply without a usable config object
  // leaves the map empty and every look-up on its default.
  cfg_.clear();
  const std::optional<std::size_t> brace = config_scan::FindConfigBrace(json);
  if (!brace) return;
  const std::optional<std::string_view> body = ConfigBody(json, *brace + 1);
  if (!body) return;
  config_scan::ScanMembers(*body, ReadNumber, [this](std::string key, ConfigValue value) {
    // When a key occurs twice in the reply, the later value replaces the earlier one.
    cfg_.insert_or_assign(std::move(key), std::move(value));
  });
}

// In {"config":{"a":1}} the second-to-last brace closes the config object, leaving "a":1 as the
// body. In {"config":{}} that brace sits at bodyStart, index 11, so the result is none. A last
// brace at index 0 is turned away first, since last - 1 would wrap round.
std::optional<std::string_view> ConfigModule::ConfigBody(std::string_view json,
                                                         std::size_t bodyStart) {
  // The body ends just before the second-to-last "}" of the whole text: the object's own
  // closing brace when the flat config object is the reply's last member.
  const std::size_t last = json.rfind('}');
  if (last == std::string_view::npos || last == 0) return std::nullopt;
  const std::size_t secondLast = json.rfind('}', last - 1);
  if (secondLast == std::string_view::npos || secondLast <= bodyStart) return std::nullopt;
  return json.substr(bodyStart, secondLast - bodyStart);
}

config_scan::ScannedValue ConfigModule::ReadNumber(std::string_view body, std::size_t position) {
  // Any other first character ("null", "{", "[") gives an empty run, which reads as the int 0.
  const std::string_view run = config_scan::CharacterRun(body, position, "0123456789.-");
  config_scan::ScannedValue read;
  // The point alone decides the stored type: 3 is kept as an int and 3.0 as a float, which GetInt
  // then rounds.
  if (run.find('.') != std::string_view::npos) {
    read.value = config_scan::InvariantFloatOrZero(run);
  } else {
    read.value = config_scan::Int32OrZero(run);
  }
  read.end = position + run.size();
  return read;
}

// Text converts only when it spells true or false in any letter case; "1" or "yes" gives none. The
// other alternatives are tested first because std::get throws when the value is not a text.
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

// A stored float 2.5 rounds to 2, but the text "2.5" gives none, because parsing stops at the
// point.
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
  // Whole numbers beyond 16777216 may lose their last digits here: 16777217 becomes 16777216.
  if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
  if (const float* number = std::get_if<float>(&value)) return *number;
  return ParseWhole<float>(std::get<std::string>(value));
}

template <>
std::optional<std::string> ConfigModule::ConvertTo<std::string>(const Value& value) {
  return ConfigValueText(value);
}

}  // namespace PlovanSDK

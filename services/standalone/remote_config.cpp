/*
 * Fetches a flat configuration over the network, scans it into typed values and answers look-ups
 * from static state. Awake claims the live place and fills the defaults; Start launches the first
 * fetch and the refresh loop. Each reply passes through ReadFetchReply, which hands a good one to
 * ParseConfig, and FetchConfig then raises the events. The getters try fetched values before
 * defaults, so they already answer while the first fetch runs. FetchConfig and AutoRefresh keep
 * out of each other's way through fetches_running_ and retry_pending_.
 */
#include "services/standalone/remote_config.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <exception>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/core/scope_exit.h"
#include "platform/core/sole_instance.h"
#include "sdk/config/config_scanner.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/device_facts.h"
#include "sdk/core/envelope.h"

namespace hub {

namespace {

namespace scan = PlovanSDK::config_scan;
using Value = RemoteConfig::Value;

constexpr int kFetchTimeoutSeconds = 8;
// The characters of a number run; "+" so that an exponent written "1e+5" reads whole.
constexpr std::string_view kNumberCharacters = "0123456789.-+eE";
// One of these in a number makes it a float: 20 is stored as an int, 2.0 and 1e3 as floats. GetInt
// therefore passes over a fetched 2.0 and goes on to the default.
constexpr std::string_view kFloatMarkers = ".eE";

// Kept in one struct so that ResetStaticState can renew everything with a single assignment. It
// belongs to the process and not to the component, so values and subscribers outlast a destroyed
// client.
struct SharedState {
  platform::SoleInstance<RemoteConfig> instance;
  bool isReady = false;
  bool fetchFailed = false;
  RemoteConfig::ValueMap config;
  RemoteConfig::ValueMap defaults;
  platform::Event<> onConfigLoaded;
  platform::Event<> onConfigFailed;
  platform::Event<const std::string&> onForceUpdate;
  platform::Event<const std::string&> onMaintenance;
};

SharedState& Shared() {
  static SharedState state;
  return state;
}

// A value of the asked type, without conversion; GetFloat also takes an int.
template <class T>
std::optional<T> Typed(const Value& value) {
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
  }
  return std::nullopt;
}

// A fetched value of the wrong type does not end the search. If max_level arrives as text, GetInt
// skips it and finds the default, 20 for game 1; defaultVal is returned when neither map holds a
// fitting value.
template <class T>
T Lookup(std::string_view key, T defaultVal) {
  const SharedState& state = Shared();
  for (const RemoteConfig::ValueMap* map : {&state.config, &state.defaults}) {
    const auto found = map->find(key);
    if (found == map->end()) continue;
    if (std::optional<T> typed = Typed<T>(found->second)) return *std::move(typed);
  }
  return defaultVal;
}

// Numbers, and nested objects and arrays kept whole as their raw text.
scan::ScannedValue ReadOtherValue(std::string_view body, std::size_t position) {
  // position must lie inside body, as the character is read without a check.
  const char first = body[position];
  if (first == '{' || first == '[') {
    if (const std::optional<std::size_t> close = scan::MatchingClose(body, position)) {
      // Returns the value and the position where scanning goes on. For "[1,2]," at position 0 the
      // close is at 4, so the text is "[1,2]" and the next position 5.
      return {std::string(body.substr(position, *close - position + 1)), *close + 1};
    }
    // A bracket that is never closed is kept as that one character, and the scan still moves
    // forward by one.
    return {std::string(1, first), position + 1};
  }
  const std::string_view run = scan::CharacterRun(body, position, kNumberCharacters);
  const std::size_t end = position + run.size();
  if (run.find_first_of(kFloatMarkers) != std::string_view::npos) {
    return {scan::InvariantFloatOrZero(run), end};
  }
  return {scan::Int32OrZero(run), end};
}

// "1.2.3" as {1, 2, 3, -1}: two to four whole numbers, a missing one as -1; none otherwise.
std::optional<std::array<int, 4>> ParseVersion(std::string_view text) {
  std::array<int, 4> parts = {-1, -1, -1, -1};
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    // Without a further dot the end of the text serves as one, so the last part takes the same
    // path as the others. In "1.2.3" dot is 1, then 3, then 5, which is the size and ends the
    // loop.
    const std::size_t dot = std::min(text.find('.', start), text.size());
    const std::string_view part = text.substr(start, dot - start);
    // The count test comes first because it guards the write to parts[count]; a fifth part fails
    // here. An empty part rejects "1..2" and "1.". The digit test keeps out "-1", which from_chars
    // would accept and which would look like a missing component.
    if (count == parts.size() || part.empty() ||
        part.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[count]);
    // Digits alone can still overflow an int: 2147483648 ends here with an error.
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    ++count;
    if (dot == text.size()) break;
    start = dot + 1;
  }
  if (count < 2) return std::nullopt;
  return parts;
}

}  // namespace

std::string RemoteConfig::DefaultApiUrl() {
  const std::string& origin = PlovanSDK::BackendOrigin();
  return origin.empty() ? std::string() : origin + "/config/api.php";
}

RemoteConfig* RemoteConfig::Instance() {
  return Shared().instance.Get();
}

bool RemoteConfig::IsReady() {
  return Shared().isReady;
}

bool RemoteConfig::FetchFailed() {
  return Shared().fetchFailed;
}

const RemoteConfig::ValueMap& RemoteConfig::Config() {
  return Shared().config;
}

const RemoteConfig::ValueMap& RemoteConfig::Defaults() {
  return Shared().defaults;
}

platform::Event<>& RemoteConfig::OnConfigLoaded() {
  return Shared().onConfigLoaded;
}

platform::Event<>& RemoteConfig::OnConfigFailed() {
  return Shared().onConfigFailed;
}

platform::Event<const std::string&>& RemoteConfig::OnForceUpdate() {
  return Shared().onForceUpdate;
}

platform::Event<const std::string&>& RemoteConfig::OnMaintenance() {
  return Shared().onMaintenance;
}

// The state is assigned in place, so references handed out earlier stay valid but now see the
// emptied maps and events.
void RemoteConfig::ResetStaticState() {
  Shared() = SharedState{};
}

void RemoteConfig::Awake() {
  // A refused copy returns before SetupDefaults, so its gameId cannot replace the live client's
  // defaults.
  if (!Shared().instance.Claim(this)) return;
  SetupDefaults();
}

void RemoteConfig::Start() {
  StartCoroutine(FetchConfig());
  // The refresh loop waits before its first fetch, so the two coroutines do not both send a
  // request at the start.
  if (refreshInterval > 0) StartCoroutine(AutoRefresh());
}

void RemoteConfig::OnDestroy() {
  Shared().instance.Release(this);
}

void RemoteConfig::SetupDefaults() const {
  ValueMap& defaults = Shared().defaults;
  // Cleared first so that no key of another gameId stays behind. A gameId outside 1 to 4 gets just
  // the shared keys set before the switch.
  defaults.clear();
  defaults["force_update"] = false;
  // Wrapped in std::string so that the variant holds text, the type GetString asks for; a bare
  // literal is a pointer, which can also convert to bool.
  defaults["min_version"] = std::string("1.0.0");
  defaults["maintenance_mode"] = false;
  defaults["maintenance_msg"] = std::string("We'll be back soon!");
  defaults["christmas_mode"] = false;
  defaults["halloween_mode"] = false;
  defaults["event_banner"] = false;
  defaults["event_banner_text"] = std::string();
  defaults["event_banner_url"] = std::string();
  switch (gameId) {
    case 1:
      defaults["max_level"] = 20;
      defaults["daily_bonus_coins"] = 500;
      defaults["ad_frequency"] = 3;
      defaults["tournament_active"] = false;
      defaults["tournament_name"] = std::string();
      break;
    case 2:
      defaults["max_level"] = 50;
      defaults["hint_cost"] = 10;
      defaults["daily_puzzle_active"] = true;
      break;
    case 3:
      defaults["max_level"] = 15;
      defaults["daily_bonus_coins"] = 300;
      defaults["online_enabled"] = true;
      break;
    case 4:
      defaults["max_level"] = 25;
      defaults["daily_bonus_coins"] = 400;
      break;
    default:
      break;
  }
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultVal) {
  return Lookup<bool>(key, defaultVal);
}

int RemoteConfig::GetInt(std::string_view key, int defaultVal) {
  return Lookup<int>(key, defaultVal);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultVal) {
  return Lookup<float>(key, defaultVal);
}

std::string RemoteConfig::GetString(std::string_view key, std::string defaultVal) {
  return Lookup<std::string>(key, std::move(defaultVal));
}

// Runs the same look-up as GetString, because ReadOtherValue stores nested objects and arrays as
// std::string. The text is not checked to be JSON.
std::string RemoteConfig::GetJson(std::string_view key, std::string defaultVal) {
  return Lookup<std::string>(key, std::move(defaultVal));
}

void RemoteConfig::LogAll() {
  const ValueMap& config = Shared().config;
  platform::Log::Info(fmt::format("[RemoteConfig] {} keys loaded:", config.size()));
  for (const auto& [key, value] : config) {
    platform::Log::Info(fmt::format("  {} = {} ({})", platform::LogValue(key),
                                    platform::LogValue(PlovanSDK::ConfigValueText(value)),
                                    PlovanSDK::ConfigValueTypeName(value)));
  }
}

bool RemoteConfig::IsVersionOlderThan(std::string_view current, std::string_view minimum) {
  const auto currentParts = ParseVersion(current);
  const auto minimumParts = ParseVersion(minimum);
  if (!currentParts || !minimumParts) return false;
  // Arrays compare element by element as numbers, so "1.9" is older than "1.10", though as text it
  // would sort after it.
  return *currentParts < *minimumParts;
}

// Runs after each successful fetch, so while a flag stays set its event is raised again on every
// refresh. One call can raise both events.
void RemoteConfig::CheckSpecialBehaviour() {
  SharedState& state = Shared();
  if (GetBool("force_update", false) && !state.fetchFailed) {
    const std::string minimum = GetString("min_version", "1.0.0");
    if (IsVersionOlderThan(PlovanSDK::device_facts::AppVersion(), minimum)) {
      platform::Log::Info("[RemoteConfig] Force update required");
      state.onForceUpdate.Invoke(minimum);
    }
  }
  if (GetBool("maintenance_mode", false)) {
    const std::string message = GetString("maintenance_msg", "Maintenance in progress. Back soon!");
    platform::Log::Info("[RemoteConfig] Maintenance mode active");
    state.onMaintenance.Invoke(message);
  }
}

void RemoteConfig::ParseConfig(std::string_view json) {
  ValueMap& config = Shared().config;
  // Cleared before the text is examined: a text without a closed config object leaves the map
  // empty, and look-ups then fall to the defaults.
  config.clear();
  const std::optional<std::size_t> brace = scan::FindConfigBrace(json);
  if (!brace) return;
  // The body ends at the brace that closes the config object; braces inside texts do not count.
  const std::optional<std::size_t> close = scan::MatchingClose(json, *brace);
  if (!close) return;
  // Both braces are left out. In {"config":{"a":1}} they stand at 10 and 16, so the body is the 5
  // characters from 11, "a":1.
  const std::string_view body = json.substr(*brace + 1, *close - *brace - 1);
  // Assignment through config[key] lets the later of two equal keys win.
  scan::ScanMembers(body, ReadOtherValue,
                    [&config](std::string key, Value value) { config[key] = std::move(value); });
}

// The transport, ok and config checks come before ParseConfig because that call empties the map; a
// reply turned down by them leaves the earlier values in place.
RemoteConfig::FetchOutcome RemoteConfig::ReadFetchReply(const platform::WebRequest& request) {
  if (!PlovanSDK::TransportSuccess(request)) return {false, platform::LogValue(request.error())};
  try {
    const std::optional<ConfigResponse> reply =
        PlovanSDK::ReadRecord<ConfigResponse>(request.text());
    if (!reply) {
      platform::Log::Warning("[RemoteConfig] Parse error: the reply is not a configuration reply");
      return {false, "unreadable reply"};
    }
    if (!reply->ok) return {false, "refused"};
    if (!reply->config || !reply->config->is_object()) return {false, "no config"};
    ParseConfig(request.text());
  } catch (const std::exception& error) {
    platform::Log::Warning(std::string("[RemoteConfig] Parse error: ") + error.what());
    return {false, "unreadable reply"};
  }
  SharedState& state = Shared();
  // Set before the caller raises OnConfigLoaded, so subscribers see a ready client, and
  // CheckSpecialBehaviour sees fetchFailed already cleared.
  state.isReady = true;
  state.fetchFailed = false;
  return {true, {}};
}

platform::Routine RemoteConfig::FetchConfig() {
  // A count and not a flag, because the last step of this coroutine starts the next fetch while
  // this one is still counted. The scope guard takes it back on every way out.
  ++fetches_running_;
  platform::ScopeExit ended([this] { --fetches_running_; });
  FetchOutcome outcome;
  {
    // The parameters are joined with "&", so the action URL must already have opened its query.
    const std::string url = fmt::format("{}&game_id={}&env={}",
                                        PlovanSDK::ActionUrl(apiUrl, "fetch"), gameId, environment);
    // Lives in the inner block, so the request is gone before subscribers run and before the wait
    // for a retry. What is needed later is copied into outcome.
    PlovanSDK::ScopedRequest request(
        PlovanSDK::MakeGet(url, kFetchTimeoutSeconds, PlovanSDK::CacheControl::NoCache));
    co_await request.Send(!apiUrl.empty());
    outcome = ReadFetchReply(request.request());
  }
  SharedState& state = Shared();
  if (outcome.loaded) {
    platform::Log::Info(
        fmt::format("[RemoteConfig] Loaded {} keys (env={})", state.config.size(), environment));
    state.onConfigLoaded.Invoke();
    CheckSpecialBehaviour();
    co_return;
  }
  // Nothing is cleared here: after a transport failure, values from an earlier fetch go on
  // answering look-ups ahead of the defaults.
  state.fetchFailed = true;
  platform::Log::Warning("[RemoteConfig] Fetch failed (" + outcome.failure +
                         ") \u2014 using defaults");
  state.onConfigFailed.Invoke();
  if (retryDelay <= 0 || retry_pending_) co_return;
  retry_pending_ = true;
  platform::ScopeExit retried([this] { retry_pending_ = false; });
  co_await platform::WaitForSeconds(retryDelay);
  // Lowers the flag before the new fetch starts. Otherwise a fetch that fails at once would find a
  // retry still pending and schedule none, ending the chain. If the wait is cut short, the guard
  // lowers it instead.
  retried.RunNow();
  StartCoroutine(FetchConfig());
}

platform::Routine RemoteConfig::AutoRefresh() {
  while (true) {
    co_await platform::WaitForSeconds(refreshInterval);
    // A skipped refresh is not made up for; the loop waits another full refreshInterval.
    if (fetches_running_ > 0 || retry_pending_) continue;
    // Awaits the whole fetch, including its wait for a retry. With the defaults, a refresh failing
    // at 300 s ends near 330 s, and the next interval counts from there.
    co_await StartCoroutine(FetchConfig());
  }
}

}  // namespace hub

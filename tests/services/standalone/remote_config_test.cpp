// The standalone remote configuration: its defaults and typed getters, the reply scanner, the
// version rule and the special behaviours, then fetches against the loopback backend: the
// request, success, every kind of failure with its one retry chain, and the refresh.

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "services/standalone/remote_config.h"
#include "tests/services/standalone/standalone_fixture.h"

namespace standalonetest {
namespace {

using hub::RemoteConfig;
using kvtest::Fault;
using Value = RemoteConfig::Value;

// Numbers written with ',' decimals for the C++ global locale, and the C locale switched to one
// that writes them when the machine has one installed.
class CommaDecimals : public std::numpunct<char> {
 protected:
  // With the two members below, 1234.25 is written as 1.234,25, so number reading that follows the
  // locale would take the dot of 1.5 for a thousands sign.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The grouping is a string of byte values: "\3" is the number 3 for groups of three digits, not
  // the character '3'.
  std::string do_grouping() const override { return "\3"; }
};

// Both locales belong to the whole process. Restoring them in the destructor keeps the change from
// reaching later tests, also when an assertion leaves the test early.
class ScopedCommaLocale {
 public:
  ScopedCommaLocale() : previous_global_(std::locale()) {
    // A null name only asks for the current locale. The answer is copied because the next
    // setlocale call may overwrite the text it points to.
    const char* current = std::setlocale(LC_ALL, nullptr);
    previous_c_ = current != nullptr ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
      // The first installed name wins. When none is installed the C locale stays as it was, and
      // the test still covers code that reads through the C++ locale.
      if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    // The locale takes ownership of the facet, as the standard library's facets are made.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  }
  ~ScopedCommaLocale() {
    // This order matters: setting a named C++ global locale also sets the C locale, so the C
    // locale is restored last.
    std::locale::global(previous_global_);
    std::setlocale(LC_ALL, previous_c_.c_str());
  }

 private:
  std::locale previous_global_;
  std::string previous_c_;
};

// The body is put between the braces as it stands, so it holds members without outer braces, and
// an empty body gives an empty config object.
std::string Reply(const std::string& configBody) {
  return R"({"ok":true,"env":"prod","ts":1700000000,"config":{)" + configBody + "}}";
}

// The tests work in two ways: some hand a reply straight to the static ParseConfig and read the
// getters, others place the component and let it fetch from the loopback backend. Values, flags
// and events are reached through static members, so a test that needs a fresh state starts with
// NewRun.
class RemoteConfigTest : public StandaloneTest {
 protected:
  // The fields are set in the callback handed to Place, so the component has them before its first
  // fetch. A refreshInterval of 0 turns the refresh off, and a retryDelay of 0 the retry.
  RemoteConfig& PlaceConfig(int gameId = 1, float refreshInterval = 300, float retryDelay = 30) {
    return Place<RemoteConfig>([&](RemoteConfig& config) {
      config.gameId = gameId;
      config.refreshInterval = refreshInterval;
      config.retryDelay = retryDelay;
    });
  }
  // Counts the fetches that arrived at the backend, those answered with a failure included.
  int Fetches() const { return backend_.RequestCount(kConfigPath, "fetch"); }
};

TEST_F(RemoteConfigTest, EachGameHasItsDefaultsOverTheCommonOnes) {
  // The -1 for an absent key is also the fallback handed to GetInt below, so one comparison covers
  // present and absent keys.
  struct Case {
    int gameId;
    int maxLevel;  // -1: absent
    int dailyBonusCoins;
    std::vector<std::string> ownKeys;
  };
  const std::vector<Case> cases = {
      {1, 20, 500, {"ad_frequency", "tournament_active", "tournament_name"}},
      {2, 50, -1, {"hint_cost", "daily_puzzle_active"}},
      {3, 15, 300, {"online_enabled"}},
      {4, 25, 400, {}},
      {5, -1, -1, {}},
  };
  const std::vector<std::string> common = {
      "force_update",   "min_version",  "maintenance_mode",  "maintenance_msg", "christmas_mode",
      "halloween_mode", "event_banner", "event_banner_text", "event_banner_url"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameId);
    NewRun();
    PlaceConfig(c.gameId);
    // Each comparison adds 1 when the key is present. Game 1 has 9 common keys, 3 of its own and
    // both numbers, 14 in all; game 5 has just the 9. The exact size also catches a key of another
    // game.
    EXPECT_EQ(RemoteConfig::Defaults().size(),
              common.size() + c.ownKeys.size() + (c.maxLevel >= 0) + (c.dailyBonusCoins >= 0));
    for (const std::string& key : common)
      EXPECT_TRUE(RemoteConfig::Defaults().contains(key)) << key;
    for (const std::string& key : c.ownKeys)
      EXPECT_TRUE(RemoteConfig::Defaults().contains(key)) << key;
    EXPECT_EQ(RemoteConfig::GetInt("max_level", -1), c.maxLevel);
    EXPECT_EQ(RemoteConfig::GetInt("daily_bonus_coins", -1), c.dailyBonusCoins);
    EXPECT_EQ(RemoteConfig::GetString("min_version", ""), "1.0.0");
    EXPECT_EQ(RemoteConfig::GetString("maintenance_msg", ""), "We'll be back soon!");
    EXPECT_FALSE(RemoteConfig::GetBool("force_update", true));
  }
  // Still the run of game 5, which lacks this key, so the caller's false comes back. Game 2
  // answers true to the same call below.
  EXPECT_TRUE(RemoteConfig::GetBool("daily_puzzle_active", false) == false);
  NewRun();
  PlaceConfig(2);
  EXPECT_TRUE(RemoteConfig::GetBool("daily_puzzle_active", false));
  EXPECT_EQ(RemoteConfig::GetInt("hint_cost", 0), 10);
  EXPECT_EQ(RemoteConfig::GetInt("ad_frequency", 7), 7) << "game 1's key";
}

// A getter tries the loaded value, then the game's default, then the caller's fallback, and passes
// over each one whose type does not fit. The one conversion is from int to float: max_level loaded
// as 30.5 is skipped by GetInt, which answers the default 20, while GetFloat reads 30.5.
TEST_F(RemoteConfigTest, AValueCountsOnlyWithTheAskedTypeAndFallsBackToTheDefault) {
  NewRun();
  PlaceConfig(1);
  RemoteConfig::ParseConfig(
      Reply(R"("max_level":30.5,"ad_frequency":4,"tournament_name":"Cup","event_banner":"yes")"));
  EXPECT_EQ(RemoteConfig::GetInt("max_level", 0), 20) << "a float does not count as an int";
  EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("max_level", 0), 30.5f);
  EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("ad_frequency", 0), 4.0f) << "an int widens";
  EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("daily_bonus_coins", 0), 500.0f) << "a default widens";
  EXPECT_EQ(RemoteConfig::GetString("tournament_name", "-"), "Cup");
  EXPECT_FALSE(RemoteConfig::GetBool("event_banner", false)) << "a text is no bool; default";
  // A default of another type answers the caller's default.
  EXPECT_EQ(RemoteConfig::GetString("daily_bonus_coins", "none"), "none");
  // The default of min_version is a text, so the caller's true is the answer.
  EXPECT_TRUE(RemoteConfig::GetBool("min_version", true));
  EXPECT_EQ(RemoteConfig::GetInt("maintenance_msg", -4), -4);
  EXPECT_EQ(RemoteConfig::GetJson("unknown", "{}"), "{}");
}

// These rows pin down a scanner that is not a full JSON parser. A text ends at the first quote
// even when escaped, so "say \"hi\"" is stored as say and a backslash. A space after the colon is
// skipped but a tab is not, which makes the value 0. For tru the 4 skipped characters take in the
// comma, and the result has t and n but no f. A number too large for an int becomes 0.
TEST_F(RemoteConfigTest, TheScannerReadsTheConfigObjectWithItsOwnRules) {
  struct Case {
    const char* name;
    std::string reply;
    std::vector<std::pair<std::string, Value>> expected;  // the whole map
  };
  const std::vector<Case> cases = {
      {"flat",
       Reply(R"("a":1,"b":2.5,"c":"x","d":true,"e":false)"),
       {{"a", 1}, {"b", 2.5f}, {"c", std::string("x")}, {"d", true}, {"e", false}}},
      {"spaces after the colon, a tab is a value", Reply(R"("a": 7,"b":	7)"), {{"a", 7}, {"b", 0}}},
      {"a nested object whole",
       Reply(R"("o":{"k":"}","n":[1,2]},"after":3)"),
       {{"o", std::string(R"({"k":"}","n":[1,2]})")}, {"after", 3}}},
      {"a nested array whole",
       Reply(R"("list":[1,[2,3],"]"],"after":true)"),
       {{"list", std::string(R"([1,[2,3],"]"])")}, {"after", true}}},
      {"an unmatched bracket stores the bracket alone",
       Reply(R"("list":[1,2,"z":4)"),
       {{"list", std::string("[")}, {"z", 4}}},
      {"a } in a text ends nothing",
       Reply(R"("msg":"a } b","n":5)"),
       {{"msg", std::string("a } b")}, {"n", 5}}},
      {"an escaped quote ends the text but not the body",
       Reply(R"("q":"say \"hi\"","n":6)"),
       {{"q", std::string("say \\")}, {"n", 6}}},
      {"exponents are floats",
       Reply(R"("big":1e5,"small":2E-2,"plus":1e+3)"),
       {{"big", 100000.0f}, {"small", 0.02f}, {"plus", 1000.0f}}},
      {"signed and unreadable numbers",
       Reply(R"("neg":-3,"dash":-,"huge":99999999999,"nul":null)"),
       {{"neg", -3}, {"dash", 0}, {"huge", 0}, {"nul", 0}}},
      {"the later of two equal keys", Reply(R"("k":1,"k":"two")"), {{"k", std::string("two")}}},
      {"t and f skip 4 and 5 characters, whatever they are",
       Reply(R"("t":tru,"f":fals,"n":1)"),
       {{"t", true}, {"n", 1}}},
      {"the config object is found after other members",
       R"({"ok":true,"meta":{"x":1},"config":{"a":1}, "tail":{"b":2}})",
       {{"a", 1}}},
      {"no config object", R"({"ok":true,"cfg":{"a":1}})", {}},
      {"a config object never closed", R"({"ok":true,"config":{"a":1,"b":"})", {}},
      {"an empty config object", Reply(""), {}},
  };
  // ParseConfig needs no placed component. It replaces the whole map, so nothing of the row before
  // may remain, not even when the reply has no config object.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoteConfig::ParseConfig(c.reply);
    RemoteConfig::ValueMap expected;
    for (const auto& [key, value] : c.expected)
      expected[key] = value;
    // Comparing the maps whole also catches extra keys and a value stored with another type.
    EXPECT_EQ(RemoteConfig::Config(), expected);
  }
  // Nested values read back whole as JSON and as text.
  RemoteConfig::ParseConfig(Reply(R"("o":{"k":[1,{"x":"y"}]})"));
  EXPECT_EQ(RemoteConfig::GetJson("o", ""), R"({"k":[1,{"x":"y"}]})");
  EXPECT_EQ(RemoteConfig::GetString("o", ""), R"({"k":[1,{"x":"y"}]})");
}

TEST_F(RemoteConfigTest, NumbersReadTheSameUnderACommaLocale) {
  // Has to stay alive until the values are compared; its destructor puts the locales back at the
  // end of the test.
  ScopedCommaLocale comma;
  RemoteConfig::ParseConfig(Reply(R"("a":1.5,"b":1e5,"c":-3,"d":1234.25)"));
  // These numbers have exact float values, so comparing the maps for equality is sound.
  RemoteConfig::ValueMap expected = {{"a", 1.5f}, {"b", 100000.0f}, {"c", -3}, {"d", 1234.25f}};
  EXPECT_EQ(RemoteConfig::Config(), expected);
}

// Components compare as numbers, so 1.10 is newer than 1.9. A missing component ranks below 0,
// which makes 1.0 older than 1.0.0. A version that can't be read answers false: a single
// component, five of them, a letter, a sign, a blank, an empty part or a number too large. Such a
// text therefore does not ask for an update.
TEST_F(RemoteConfigTest, VersionsCompareComponentByComponent) {
  struct Case {
    const char* current;
    const char* minimum;
    bool older;
  };
  const std::vector<Case> cases = {
      {"1.0", "1.0.0", true}, {"1.0.0", "1.0", false}, {"1.2.3", "1.2.4", true},
      {"1.10", "1.9", false}, {"2.0", "10.0", true},   {"1.0.0.1", "1.0.0.2", true},
      {"3.0", "3.0", false},  {"1", "2.0", false},     {"1.0.0.0.0", "2.0", false},
      {"1.a", "2.0", false},  {"1.0", "", false},      {"-1.0", "1.0", false},
      {"1..0", "2.0", false}, {"1.0 ", "2.0", false},  {"1.99999999999", "2.0", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoteConfig::IsVersionOlderThan(c.current, c.minimum), c.older)
        << c.current << " < " << c.minimum;
  }
}

TEST_F(RemoteConfigTest, ForceUpdateAndMaintenanceAreRaisedFromTheConfig) {
  // The run's app version is 2.3.4.
  struct Case {
    const char* name;
    std::string config;
    bool fetchFailed;
    std::vector<std::string> forceUpdates;
    std::vector<std::string> maintenance;
  };
  const std::vector<Case> cases = {
      {"defaults: nothing", "", false, {}, {}},
      {"an older app", R"("force_update":true,"min_version":"2.3.4.1")", false, {"2.3.4.1"}, {}},
      {"the same app", R"("force_update":true,"min_version":"2.3.4")", false, {}, {}},
      {"newer than asked", R"("force_update":true,"min_version":"2.3")", false, {}, {}},
      {"off", R"("force_update":false,"min_version":"9.0")", false, {}, {}},
      {"after a failed fetch", R"("force_update":true,"min_version":"9.0")", true, {}, {}},
      {"maintenance with the default text",
       R"("maintenance_mode":true)",
       false,
       {},
       {"We'll be back soon!"}},
      {"maintenance with its own text, also after a failure",
       R"("maintenance_mode":true,"maintenance_msg":"Back at 5")",
       true,
       {},
       {"Back at 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    // An empty config at the backend leaves only the defaults, so the first fetch raises nothing
    // of its own.
    backend_.SetRemoteConfig(nlohmann::ordered_json::object());
    // With refresh and retry both off, no later fetch can replace the values that are parsed by
    // hand below.
    RemoteConfig& config = PlaceConfig(1, 0, 0);
    // The first fetch must be over before the subscriptions and the parsing, or its answer could
    // overwrite them.
    Settle();
    std::vector<std::string> forced, maintenance;
    RemoteConfig::OnForceUpdate().Subscribe([&](const std::string& v) { forced.push_back(v); });
    RemoteConfig::OnMaintenance().Subscribe(
        [&](const std::string& m) { maintenance.push_back(m); });
    if (c.fetchFailed) {
      backend_.SetFault("fetch", Fault::Status(500).Times(1));
      // The coroutine is driven to its end here, so the failed flag is set before the values are
      // loaded.
      ASSERT_TRUE(run_->RunToEnd(config.FetchConfig()));
      ASSERT_TRUE(RemoteConfig::FetchFailed());
    }
    // Parsing leaves the failed flag standing. In the failed rows the forcing values are thus
    // present and only the flag holds back the update event, while maintenance is raised
    // regardless.
    RemoteConfig::ParseConfig(Reply(c.config));
    // Cleared so that the counts below hold only what CheckSpecialBehaviour logs.
    logs_.Clear();
    RemoteConfig::CheckSpecialBehaviour();
    EXPECT_EQ(forced, c.forceUpdates);
    EXPECT_EQ(maintenance, c.maintenance);
    EXPECT_EQ(logs_.CountExact("[RemoteConfig] Force update required"),
              static_cast<int>(c.forceUpdates.size()));
    EXPECT_EQ(logs_.CountExact("[RemoteConfig] Maintenance mode active"),
              static_cast<int>(c.maintenance.size()));
  }
}

TEST_F(RemoteConfigTest, AFetchAsksForTheGameAndEnvironmentAndLoadsTheValues) {
  NewRun();
  // Four keys, the nested banner counting as one, which the logged number below repeats. Version
  // 3.0 is above the app's 2.3.4, so this config also forces an update.
  backend_.SetRemoteConfig({{"max_level", 40},
                            {"force_update", true},
                            {"min_version", "3.0"},
                            {"banner", {{"text", "hi, \"you\""}}}});
  int loaded = 0, failed = 0;
  std::vector<std::string> forced;
  // Subscribed after NewRun and before the component is placed, so the events of the very first
  // fetch are caught.
  RemoteConfig::OnConfigLoaded().Subscribe([&] { ++loaded; });
  RemoteConfig::OnConfigFailed().Subscribe([&] { ++failed; });
  RemoteConfig::OnForceUpdate().Subscribe([&](const std::string& v) { forced.push_back(v); });
  Place<RemoteConfig>([](RemoteConfig& config) {
    config.gameId = 3;
    config.environment = "staging";
  });
  // The defaults alone do not make it ready; a finished fetch does.
  EXPECT_FALSE(RemoteConfig::IsReady());
  Settle();

  ASSERT_EQ(Fetches(), 1);
  const kvtest::RecordedRequest fetch = RequestsOn(kConfigPath, "fetch")[0];
  EXPECT_EQ(fetch.method, "GET");
  EXPECT_EQ(fetch.target, "/config/api.php?action=fetch&game_id=3&env=staging");
  EXPECT_EQ(fetch.Header("Cache-Control"), "no-cache");
  EXPECT_TRUE(RemoteConfig::IsReady());
  EXPECT_FALSE(RemoteConfig::FetchFailed());
  EXPECT_EQ(RemoteConfig::GetInt("max_level", 0), 40);
  // The nested object comes back as the text that was sent, with its inner escapes untouched.
  EXPECT_EQ(RemoteConfig::GetJson("banner", ""), R"({"text":"hi, \"you\""})");
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(forced, (std::vector<std::string>{"3.0"}));
  EXPECT_EQ(logs_.CountExact("[RemoteConfig] Loaded 4 keys (env=staging)"), 1) << logs_.Dump();

  logs_.Clear();
  RemoteConfig::LogAll();
  EXPECT_EQ(logs_.CountExact("[RemoteConfig] 4 keys loaded:"), 1);
  // Each line names the stored type, so an int loaded as a float or as a text would show here.
  EXPECT_EQ(logs_.CountExact("  max_level = 40 (int)"), 1) << logs_.Dump();
  EXPECT_EQ(logs_.CountExact("  force_update = True (bool)"), 1);
  EXPECT_EQ(logs_.CountExact("  min_version = 3.0 (string)"), 1);
}

TEST_F(RemoteConfigTest, LogAllEscapesWhatTheServerSent) {
  NewRun();
  // Not a raw string, so the reply holds a real line feed in a value and a real carriage return in
  // a key. The expected lines below hold a backslash and a letter instead.
  RemoteConfig::ParseConfig(Reply("\"line\":\"one\ntwo\",\"k\r\":1"));
  logs_.Clear();
  RemoteConfig::LogAll();
  EXPECT_EQ(logs_.CountExact("  line = one\\ntwo (string)"), 1) << logs_.Dump();
  EXPECT_EQ(logs_.CountExact("  k\\r = 1 (int)"), 1) << logs_.Dump();
  // No line may contain a break, so one entry can't pass for two in the log.
  for (const platform::LogMessage& line : logs_.Lines()) {
    EXPECT_EQ(line.text.find_first_of("\r\n"), std::string::npos) << line.text;
  }
}

// Each failure keeps the last values, marks the fetch failed, raises the event, warns, and
// retries once 30 s of game time later.
TEST_F(RemoteConfigTest, EveryKindOfFailureKeepsTheLastValuesAndRetriesThirtySecondsLater) {
  struct Case {
    const char* name;
    Fault fault;
    const char* reason;
    // Only the time-out row sets it: that failure needs the clocks to move while the request is in
    // flight. The others keep them still, so real waiting does not use up the retry delay.
    bool timeWhileInFlight = false;
  };
  const std::vector<Case> cases = {
      {"not JSON", Fault::Garbage(), "(unreadable reply)"},
      {"ok false", Fault::Refuse("busy"), "(refused)"},
      {"status 500", Fault::Status(500), "(HTTP/1.1 500 Internal Server Error)"},
      {"a dropped connection", Fault::Drop(), "("},
      {"slower than the time-out", Fault::Slow(std::chrono::seconds(30)), "(Request timeout)",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    backend_.ClearFaults();
    backend_.SetRemoteConfig({{"max_level", 44}});
    // The refresh is off, so any further fetch can only be the retry.
    RemoteConfig& config = PlaceConfig(1, 0, 30);
    Settle();
    ASSERT_EQ(RemoteConfig::GetInt("max_level", 0), 44);
    int failed = 0;
    RemoteConfig::OnConfigFailed().Subscribe([&] { ++failed; });

    // One failure only, so the retry succeeds.
    backend_.SetFault("fetch", Fault(c.fault).Times(1));
    // 45 waits at the backend while 44 is loaded, which tells kept values from newly fetched ones.
    backend_.SetRemoteConfig({{"max_level", 45}});
    logs_.Clear();
    const int before = Fetches();
    // Started on the component, as its own fetches are, so that the retry which follows the
    // failure runs on with the frames.
    config.StartCoroutine(config.FetchConfig());
    ASSERT_TRUE(
        run_->StepUntil([] { return RemoteConfig::FetchFailed(); }, 0.25, c.timeWhileInFlight));
    run_->Pump();
    EXPECT_TRUE(RemoteConfig::IsReady()) << "ready stays once reached";
    EXPECT_EQ(RemoteConfig::GetInt("max_level", 0), 44) << "the last values stay";
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(logs_.Count(std::string("[RemoteConfig] Fetch failed ") + c.reason), 1)
        << logs_.Dump();
    EXPECT_EQ(logs_.Count("\u2014 using defaults"), 1);

    run_->StepSeconds(29.0);
    EXPECT_EQ(Fetches(), before + 1) << "no retry before 30 s";
    // 30.5 s after the failure in all, just past the delay.
    run_->StepSeconds(1.5);
    EXPECT_EQ(Fetches(), before + 2) << "the retry";
    EXPECT_FALSE(RemoteConfig::FetchFailed());
    EXPECT_EQ(RemoteConfig::GetInt("max_level", 0), 45);
    // Four times the retry delay: a success ends the chain.
    run_->StepSeconds(120.0);
    EXPECT_EQ(Fetches(), before + 2) << "no refresh with refreshInterval 0";
  }
}

TEST_F(RemoteConfigTest, AnHourOfFailingFetchesSendsOneEveryThirtySecondsNeverMore) {
  NewRun();
  // Holds for every request until the run ends, so each retry fails as well.
  backend_.SetGlobalFault(Fault::Status(500));
  int failed = 0;
  RemoteConfig::OnConfigFailed().Subscribe([&] { ++failed; });
  PlaceConfig();  // the designer's 300 s refresh and 30 s retry
  std::vector<double> sentAt;
  // An hour in frames of a quarter second.
  for (int frame = 0; frame < 3600 * 4; ++frame) {
    run_->StepSeconds(0.25);
    while (static_cast<int>(sentAt.size()) < Fetches())
      sentAt.push_back(run_->clock().Now());
  }
  // 3600 s at one fetch every 30 s give 120, and the one at the start makes 121. Were a refresh to
  // start a second retry chain beside the first, the number would rise and gaps below 30 s would
  // appear.
  ASSERT_GE(sentAt.size(), 120u);
  EXPECT_LE(sentAt.size(), 121u);
  for (std::size_t i = 1; i < sentAt.size(); ++i)
    ASSERT_GE(sentAt[i] - sentAt[i - 1], 29.99) << "fetch " << i;
  // One failure event per fetch, none doubled and none left out.
  EXPECT_EQ(failed, static_cast<int>(sentAt.size()));
}

TEST_F(RemoteConfigTest, ARefreshEveryFiveMinutesAndNoRetryWithRetryDelayZero) {
  NewRun();
  PlaceConfig(1, 300, 0);
  Settle();
  EXPECT_EQ(Fetches(), 1);
  run_->StepSeconds(299.0);
  EXPECT_EQ(Fetches(), 1);
  // 301 s in all, just past the refresh interval.
  run_->StepSeconds(2.0);
  EXPECT_EQ(Fetches(), 2) << "the refresh";

  // Each refresh waits its 300 s after the previous one ended.
  backend_.SetFault("fetch", Fault::Status(500));
  // Takes the time to about 601 s, where the second refresh falls, counted from the end of the
  // first.
  run_->StepSeconds(300.0);
  EXPECT_EQ(Fetches(), 3);
  EXPECT_TRUE(RemoteConfig::FetchFailed());
  run_->StepSeconds(200.0);
  EXPECT_EQ(Fetches(), 3) << "no retry with retryDelay 0";
  // 305 s after the failed fetch, so a failure does not stop the refreshes.
  run_->StepSeconds(105.0);
  EXPECT_EQ(Fetches(), 4) << "the next refresh";
}

TEST_F(RemoteConfigTest, WithoutABackendOriginEachFetchFailsAtOnceAndTheDefaultsServe) {
  PlovanSDK::SetBackendOrigin("");
  NewRun();
  RemoteConfig& config = PlaceConfig(2);
  EXPECT_EQ(config.apiUrl, "");
  // A few frames are enough, as no answer has to be waited for.
  run_->StepFrames(3);
  EXPECT_TRUE(RemoteConfig::FetchFailed());
  EXPECT_EQ(logs_.Count("[RemoteConfig] Fetch failed (Network error) \u2014 using defaults"), 1)
      << logs_.Dump();
  // 50 is game 2's own default, so the getters serve values although no fetch succeeded.
  EXPECT_EQ(RemoteConfig::GetInt("max_level", 0), 50);
  EXPECT_EQ(backend_.Requests().size(), 0u);
}

TEST_F(RemoteConfigTest, ASecondCopyRemovesItselfAndTheFirstKeepsItsDefaults) {
  NewRun();
  RemoteConfig& first = PlaceConfig(2);
  // Game 3 has the default 15 for max_level. The 50 read below shows that the second copy did not
  // replace the first one's defaults.
  RemoteConfig& second = PlaceConfig(3);
  Settle();
  EXPECT_EQ(RemoteConfig::Instance(), &first);
  EXPECT_NE(RemoteConfig::Instance(), &second);
  EXPECT_EQ(RemoteConfig::GetInt("max_level", 0), 50);
  // The second copy is gone before it sends a fetch of its own.
  EXPECT_EQ(Fetches(), 1);
}

}  // namespace
}  // namespace standalonetest

// The configuration reply scanner and the typed look-ups, on reply texts alone.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sdk/config/config_module.h"
#include "tests/support/test_name.h"

namespace {

using PlovanSDK::ConfigModule;
using PlovanSDK::ConfigValue;

// The map after scanning a reply, as "key=kind:value" entries in key order.
std::vector<std::string> Scanned(std::string_view reply) {
  // A module of its own rather than the singleton, so no values from an earlier scan can show up
  // in the result.
  ConfigModule config;
  config.ParseConfig(reply);
  std::vector<std::string> entries;
  for (const auto& [key, value] : config.Values()) {
    std::string kind = PlovanSDK::ConfigValueTypeName(value).data();
    entries.push_back(key + "=" + kind + ":" + PlovanSDK::ConfigValueText(value));
  }
  return entries;
}

// One reply and the map it must give. The entries have to be written in key order, not in the
// reply's order: in the multibyte case "n" stands before "name" although it comes later in the
// text.
struct ScanCase {
  const char* name;
  const char* reply;
  std::vector<std::string> entries;
};

class ConfigScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ConfigScanTest, ReadsTheFlatConfigObjectByHand) {
  EXPECT_EQ(Scanned(GetParam().reply), GetParam().entries) << GetParam().reply;
}

// Numbers are taken as a run of characters and then converted. 1e5 stops at the "e" and gives 1,
// while a run that does not convert gives 0: a lone dash, 2147483648 (one above the int maximum)
// or 1.2.3. A point in the run makes the entry a float, so 1.2.3 is float:0 but 2147483648 is
// int:0. An object as a value gives int:0 and its first member is lost with it: from
// {"n":{"x":1,"y":2},"z":3} come n, y and z, but no x.
const ScanCase kScanCases[] = {
    {"every kind",
     R"({"ok":true,"config":{"a":1,"b":2.5,"c":"x","d":true,"e":false}})",
     {"a=int:1", "b=float:2.5", "c=string:x", "d=bool:True", "e=bool:False"}},
    {"space after the colon", R"({"config":{"a": 7,"b":   "y"}})", {"a=int:7", "b=string:y"}},
    {"tab after the colon", "{\"config\":{\"a\":\t7,\"b\":8}}", {"a=int:0", "b=int:8"}},
    {"exponent stops the run", R"({"config":{"a":1e5,"b":2}})", {"a=int:1", "b=int:2"}},
    {"a dash alone", R"({"config":{"a":-,"b":-3}})", {"a=int:0", "b=int:-3"}},
    {"too big for 32 bits",
     R"({"config":{"a":2147483648,"b":2147483647}})",
     {"a=int:0", "b=int:2147483647"}},
    {"two points", R"({"config":{"a":1.2.3,"b":-0.5}})", {"a=float:0", "b=float:-0.5"}},
    {"null, object and array give 0",
     R"({"config":{"a":null,"b":[1],"c":3}})",
     {"a=int:0", "b=int:0", "c=int:3"}},
    {"nested keys are flattened",
     R"({"config":{"n":{"x":1,"y":2},"z":3}})",
     {"n=int:0", "y=int:2", "z=int:3"}},
    {"escapes are not read",
     R"({"config":{"a":"say \"hi\"","b":1}})",
     {"a=string:say \\", "b=int:1"}},
    {"a later key replaces an earlier one", R"({"config":{"a":1,"a":"two"}})", {"a=string:two"}},
    // The rest of the word is not compared: the scan goes on 4 or 5 characters later, here past
    // the comma, so the next member is skipped.
    {"the rest of a word is not compared",
     R"({"config":{"a":tru,"b":fals,"c":1,"d":f,"e":2}})",
     {"a=bool:True", "c=int:1", "d=bool:False"}},
    {"t as the body's last character", R"({"config":{"a":1,"b":t}})", {"a=int:1", "b=bool:True"}},
    {"f just fitting the body", R"({"config":{"b":false}})", {"b=bool:False"}},
    {"an unclosed text runs to the body's end",
     R"({"config":{"a":1,"b":"open}})",
     {"a=int:1", "b=string:open"}},
    {"a key without a value", R"({"config":{"a":1,"b"}})", {"a=int:1"}},
    {"nothing after the colon", R"({"config":{"a":1,"b":   }})", {"a=int:1"}},
    {"a trailing comma", R"({"config":{"a":1,}})", {"a=int:1"}},
    {"an unclosed key", R"({"config":{"a":1,"b}})", {"a=int:1"}},
    {"a space before the brace is no config", R"({"config": {"a":1}})", {}},
    {"no config object", R"({"ok":true,"a":1})", {}},
    {"fewer than two closing braces", R"({"config":{"a":1)", {}},
    {"an empty body", R"({"config":{}})", {}},
    {"the second-to-last brace before the body", R"(}{"config":{"a":1)", {}},
    // The body ends at the second-to-last "}" of the whole text: a config object that is not
    // the reply's last member runs on into the later object.
    {"config not the last member",
     R"({"config":{"a":1},"meta":{"v":2}})",
     {"a=int:1", "meta=int:0"}},
    {"not JSON at all", "<html>config</html>", {}},
    {"empty text", "", {}},
    {"a multibyte text", R"({"config":{"name":"Zoë ☃","n":2}})", {"n=int:2", "name=string:Zoë ☃"}},
};

INSTANTIATE_TEST_SUITE_P(Replies, ConfigScanTest, ::testing::ValuesIn(kScanCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                           // The case names hold spaces and commas, which GoogleTest does not
                           // accept in a test name, so they are converted first. The converted
                           // names must also differ from one another.
                           return kvtest::TestNameOf(info.param.name);
                         });

TEST(ConfigParseTest, EachParseStartsFromAnEmptyMap) {
  ConfigModule config;
  config.ParseConfig(R"({"config":{"a":1,"b":2}})");
  ASSERT_EQ(config.Values().size(), 2u);
  config.ParseConfig(R"({"config":{"c":3}})");
  EXPECT_EQ(config.Values().size(), 1u);
  // A leftover "a" would answer 1. The default of -1 shows that a parse replaces the map and does
  // not merge into it.
  EXPECT_EQ(config.GetInt("a", -1), -1);
  config.ParseConfig(R"({"ok":true})");
  EXPECT_TRUE(config.Values().empty()) << "a reply without a config object empties the map";
}

TEST(ConfigGetterTest, ConvertsTheStoredValueOrAnswersTheDefault) {
  ConfigModule config;
  // The pieces join into a single reply. "big" is written with ".0" so that it is stored as a
  // float: as bare digits it would be too large for an int and be scanned as 0, and the range
  // check in GetInt would not be reached.
  config.ParseConfig(
      R"({"config":{"half":2.5,"odd_half":3.5,"neg_half":-2.5,"seven":7,"yes":"yes",)"
      R"("text_true":"TRUE","text_num":"12","text_float":"1.5","on":true,"off":false,)"
      R"("zero":0,"big":3000000000.0,"text_half":"2.5"}})");

  // A float to an int goes to the nearest integer, ties to the even one.
  EXPECT_EQ(config.GetInt("half", -1), 2);
  // Together with 2.5 giving 2, this rules out both cutting off the fraction (3.5 would give 3)
  // and rounding halves away from zero (2.5 would give 3).
  EXPECT_EQ(config.GetInt("odd_half", -1), 4);
  EXPECT_EQ(config.GetInt("neg_half", -1), -2);
  // A float beyond the int range is neither clamped to 2147483647 nor wrapped; the caller gets its
  // default.
  EXPECT_EQ(config.GetInt("big", -1), -1) << "out of the int range";
  EXPECT_EQ(config.GetInt("on", -1), 1);
  EXPECT_EQ(config.GetInt("off", -1), 0);
  // Texts are converted when they are read, so "12" serves as an int although it is stored as a
  // string.
  EXPECT_EQ(config.GetInt("text_num", -1), 12);
  EXPECT_EQ(config.GetInt("text_half", -1), -1) << "a text with a fraction is no int";
  EXPECT_EQ(config.GetInt("missing", 42), 42);

  EXPECT_FLOAT_EQ(config.GetFloat("seven", -1), 7.0f);
  EXPECT_FLOAT_EQ(config.GetFloat("text_float", -1), 1.5f);
  EXPECT_FLOAT_EQ(config.GetFloat("on", -1), 1.0f);

  EXPECT_EQ(config.GetString("seven", ""), "7");
  EXPECT_EQ(config.GetString("half", ""), "2.5");
  // Bools turn into text with a capital letter, so code that compares the result with "true" would
  // not match.
  EXPECT_EQ(config.GetString("on", ""), "True");
  EXPECT_EQ(config.GetString("off", ""), "False");
  EXPECT_EQ(config.GetString("missing", "dflt"), "dflt");

  // Asked with both defaults, since one check alone could not tell a default from a fixed answer.
  EXPECT_TRUE(config.GetBool("yes", true)) << "yes is no bool: the default";
  EXPECT_FALSE(config.GetBool("yes", false));
  // The case of the letters does not matter: "TRUE" counts as true.
  EXPECT_TRUE(config.GetBool("text_true", false));
  // Numbers count as true unless they are zero, which 7, 0 and the float 2.5 show here.
  EXPECT_TRUE(config.GetBool("seven", false));
  EXPECT_FALSE(config.GetBool("zero", true));
  EXPECT_TRUE(config.GetBool("half", false));
  // The template form has to agree with the named getter for the same type.
  EXPECT_TRUE(config.Get<bool>("on", false));
}

}  // namespace

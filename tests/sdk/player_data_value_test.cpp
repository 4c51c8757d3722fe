// The player data's value rules that the session relies on: the snapshot's value text, the
// normalisation of snapshot values, the reading of a server data set and the conversions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/json/json.h"
#include "sdk/player_data/player_data_module.h"
#include "sdk/player_data/player_data_value.h"
#include "tests/support/log_capture.h"

namespace {

using PlovanSDK::PlayerDataValue;
namespace values = PlovanSDK::player_data_values;
using platform::json::JsonValue;

// Each text is compared exactly and then parsed again, so the serializer has to give valid JSON
// for every kind in the table. That is why NaN and infinity are expected as null: JSON has no
// number for them.
TEST(PlayerDataValueTest, SnapshotTextOfEachKind) {
  struct Case {
    PlayerDataValue value;
    std::string text;
  };
  // The float rows pin the shortest text that still reads back as the same float. Widening 0.1f to
  // a double before printing would give 0.10000000149011612 instead of 0.1. A whole float loses
  // its fraction, so 2.0f is written as 2 and its kind cannot be told from the text afterwards.
  const Case cases[] = {
      {nullptr, "null"},
      {true, "true"},
      {false, "false"},
      {std::int32_t{-7}, "-7"},
      {std::int64_t{9000000000LL}, "9000000000"},
      {2.5f, "2.5"},
      {0.1f, "0.1"},
      {2.0f, "2"},
      {1e21, "1e+21"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::string("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\""},
      {JsonValue::parse("{\"a\":[1,2]}"), "{\"a\":[1,2]}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(values::SerializeValue(c.value), c.text);
    EXPECT_TRUE(platform::json::Parse(values::SerializeValue(c.value)).has_value()) << c.text;
  }
}

// Snapshot numbers are sorted by value and not by spelling: 2.5 becomes a float, while 2.0 and 7
// both become 64-bit integers. Together with the serializer's text for 2.0f, this means a whole
// float comes back from a snapshot as an integer.
TEST(PlayerDataValueTest, SnapshotValuesNormalise) {
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("2.5")), PlayerDataValue(2.5f));
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("2.0")), PlayerDataValue(std::int64_t{2}));
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("7")), PlayerDataValue(std::int64_t{7}));
  // Objects and arrays are flattened to their JSON text, whereas ReadMap keeps a nested object as
  // a JSON value.
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("{\"x\":1}")),
            PlayerDataValue(std::string("{\"x\":1}")));
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("[1]")),
            PlayerDataValue(std::string("[1]")));
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("\"t\"")),
            PlayerDataValue(std::string("t")));
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("true")), PlayerDataValue(true));
  EXPECT_EQ(values::NormalizeJsonValue(JsonValue::parse("null")), PlayerDataValue(nullptr));
}

// The keys are deliberately out of alphabetical order, so a reader that sorts them would fail the
// key comparison.
TEST(PlayerDataValueTest, ServerDataReadsAsAMapInItsOrder) {
  const values::MapReadResult read =
      values::ReadMap("{\"z\":1,\"a\":2.5,\"t\":\"x\",\"f\":false,\"n\":null,\"o\":{\"k\":1}}");
  ASSERT_TRUE(read.map.has_value());
  std::vector<std::string> keys;
  for (const auto& [key, value] : *read.map)
    keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "t", "f", "n", "o"}));
  EXPECT_EQ(*read.map->Find("z"), PlayerDataValue(std::int64_t{1}));
  // A server fraction is expected as a double, where the snapshot normalisation gives a float for
  // the same 2.5.
  EXPECT_EQ(*read.map->Find("a"), PlayerDataValue(2.5));
  EXPECT_EQ(*read.map->Find("o"), PlayerDataValue(JsonValue::parse("{\"k\":1}")));

  // Broken text gives no map but does give an error text. The array is valid JSON and is refused
  // all the same, because it has no keys to build a map from.
  EXPECT_FALSE(values::ReadMap("{broken").map.has_value());
  EXPECT_FALSE(values::ReadMap("{broken").error.empty());
  EXPECT_FALSE(values::ReadMap("[1,2]").map.has_value());
}

// A conversion that cannot give a value returns an empty optional. The module's getters, tested in
// the second half, turn that case into the caller's fallback.
TEST(PlayerDataValueTest, UsualConversions) {
  EXPECT_EQ(values::ToInt64(PlayerDataValue(2.5)), 2) << "ties to even";
  // Rounding halves upwards would also give 4 here; only the 2.5 above, which must give 2 and not
  // 3, tells the two rules apart.
  EXPECT_EQ(values::ToInt64(PlayerDataValue(3.5f)), 4);
  EXPECT_EQ(values::ToInt64(PlayerDataValue(true)), 1);
  // Spaces around a whole number in text are accepted, but text with a fraction is refused and not
  // rounded, unlike a real 4.5.
  EXPECT_EQ(values::ToInt64(PlayerDataValue(std::string(" 42 "))), 42);
  EXPECT_EQ(values::ToInt64(PlayerDataValue(std::string("4.5"))), std::nullopt);
  EXPECT_EQ(values::ToInt64(PlayerDataValue(nullptr)), std::nullopt);
  // Out-of-range numbers are refused, not clamped or wrapped: 1e300 is far above the 64-bit limit
  // of about 9.2e18, and 9000000000 is above the 32-bit limit of 2147483647.
  EXPECT_EQ(values::ToInt64(PlayerDataValue(1e300)), std::nullopt);
  EXPECT_EQ(values::ToInt32(PlayerDataValue(std::int64_t{9000000000LL})), std::nullopt);
  EXPECT_EQ(values::ToBool(PlayerDataValue(std::string("TRUE"))), true);
  EXPECT_EQ(values::ToBool(PlayerDataValue(std::int64_t{0})), false);
  EXPECT_EQ(values::ToBool(PlayerDataValue(std::string("yes"))), std::nullopt);
  // The largest float is about 3.4e38, so a plain cast could not hold this value; the result is
  // empty and not infinity.
  EXPECT_EQ(values::ToFloat(PlayerDataValue(1e300)), std::nullopt);
  EXPECT_EQ(values::ToText(PlayerDataValue(std::int32_t{7})), "7");
  EXPECT_EQ(values::ToText(PlayerDataValue(nullptr)), std::nullopt);

  PlovanSDK::PlayerDataModule data;
  data.LoadFromServer("coins", std::int64_t{9000000000LL});
  data.LoadFromServer("level", std::string("12"));
  EXPECT_EQ(data.GetLong("coins", 0), 9000000000LL);
  EXPECT_EQ(data.GetInt("coins", -1), -1) << "does not fit an int: the fallback";
  EXPECT_EQ(data.GetInt("level", 1), 12);
  EXPECT_EQ(data.GetServerInt("level", 1), 12);
  EXPECT_EQ(data.GetInt("missing", 5), 5);
  EXPECT_EQ(data.Get<double>("coins", 0), 9e9);
}

// The rules run in steps: null loses to the other side, a true flag beats false, and the larger
// number wins.
TEST(PlayerDataValueTest, MergeBestValue) {
  using PlovanSDK::PlayerDataModule;
  EXPECT_EQ(PlayerDataModule::MergeBestValue(nullptr, std::int32_t{3}),
            PlayerDataValue(std::int32_t{3}));
  EXPECT_EQ(PlayerDataModule::MergeBestValue(std::int64_t{9}, nullptr),
            PlayerDataValue(std::int64_t{9}));
  EXPECT_EQ(PlayerDataModule::MergeBestValue(true, false), PlayerDataValue(true));
  EXPECT_EQ(PlayerDataModule::MergeBestValue(std::int64_t{7}, std::int64_t{9}),
            PlayerDataValue(std::int64_t{9}));
  // Numbers of different kinds are compared by value, and the winner is expected back in its own
  // kind, here a float.
  EXPECT_EQ(PlayerDataModule::MergeBestValue(2.5f, 1.0), PlayerDataValue(2.5f));
  EXPECT_EQ(PlayerDataModule::MergeBestValue(1.5, 0.5), PlayerDataValue(1.5));
  // Text and a number have no common order, so in this case the second argument is taken.
  EXPECT_EQ(PlayerDataModule::MergeBestValue(std::string("a"), std::int32_t{1}),
            PlayerDataValue(std::int32_t{1}));
}

TEST(PlayerDataValueTest, SameValueTreatsNumberKindsAlike) {
  EXPECT_TRUE(values::SameValue(std::int32_t{9}, std::int64_t{9}));
  EXPECT_TRUE(values::SameValue(1.5f, 1.5));
  // These two differ only above 2^53. Compared as doubles, 9007199254740993 would round to
  // 9007199254740992 and the pair would wrongly count as equal.
  EXPECT_FALSE(
      values::SameValue(std::int64_t{9007199254740993LL}, std::int64_t{9007199254740992LL}));
  EXPECT_FALSE(values::SameValue(true, std::int32_t{1})) << "a flag is no number here";
  EXPECT_FALSE(values::SameValue(std::string("1"), std::int32_t{1}));
  EXPECT_TRUE(values::SameValue(nullptr, nullptr));
  // A JSON null wrapped in a JSON value counts as none, just like a plain nullptr.
  EXPECT_TRUE(values::IsNone(JsonValue(nullptr)));
}

// Masking goes by key, at the nested level too, and ignores the kind of the value: the number 1
// under session_token also becomes "***". Other entries and their order stay as they were.
TEST(PlayerDataValueTest, TheLoggedDataTextMasksReservedKeys) {
  using PlovanSDK::PlayerDataModule;
  EXPECT_EQ(PlayerDataModule::MaskedDataText(
                R"({"recovery_code":"R-1","stars":2,"email":"a@b.c","o":{"session_token":1}})"),
            R"({"recovery_code":"***","stars":2,"email":"***","o":{"session_token":1}})");
  EXPECT_EQ(PlayerDataModule::MaskedDataText(""), "");
  EXPECT_EQ(PlayerDataModule::MaskedDataText("{}"), "{}");
  // Text that cannot be parsed has no keys to mask by, so only its length is reported; the 22
  // bytes are those of the unclosed object.
  EXPECT_EQ(PlayerDataModule::MaskedDataText(R"({"session_token":"abc")"),
            "(unreadable, 22 bytes)");
}

TEST(PlayerDataValueTest, TheStandaloneDictionarySharesTheValueRules) {
  using PlovanSDK::PlayerData;
  kvtest::LogCapture logs;
  EXPECT_EQ(PlayerData::FromJson("").ToJson(), "{}");
  EXPECT_EQ(PlayerData::FromJson("{}").ToJson(), "{}");

  const PlayerData read =
      PlayerData::FromJson(R"({"f":2.5,"i":2.0,"t":"a\"b","n":null,"o":{"k":[1]},"b":true})");
  EXPECT_FLOAT_EQ(read.Get<float>("f", 0), 2.5f);
  EXPECT_EQ(read.Get<std::int64_t>("i", 0), 2);
  EXPECT_EQ(read.Get<std::string>("t", ""), "a\"b");
  // A stored null reads like a missing key and gives the fallback, yet ToJson below still writes
  // it out.
  EXPECT_EQ(read.Get<std::string>("n", "none"), "none");
  EXPECT_EQ(read.Get<std::string>("o", ""), R"({"k":[1]})");
  EXPECT_TRUE(read.Get<bool>("b", false));
  EXPECT_EQ(read.Get<int>("missing", 4), 4);
  // Reading and writing back is not an identity: 2.0 returns as 2, and the nested object returns
  // as quoted, escaped text.
  EXPECT_EQ(read.ToJson(), R"({"f":2.5,"i":2,"t":"a\"b","n":null,"o":"{\"k\":[1]}","b":true})");
  EXPECT_EQ(logs.Count("FromJson failed"), 0);

  PlayerData written;
  written.Set("x\ty", std::int32_t{-3});
  // The second Set on the same key replaces the value and its kind, while the key keeps its first
  // place in the output.
  written.Set("x\ty", 0.1f);
  written.Set("name", std::string("line\nnext"));
  EXPECT_EQ(written.ToJson(), R"({"x\ty":0.1,"name":"line\nnext"})");
  EXPECT_FLOAT_EQ(PlayerData::FromJson(written.ToJson()).Get<float>("x\ty", 0), 0.1f);

  EXPECT_EQ(PlayerData::FromJson("{broken").ToJson(), "{}");
  EXPECT_EQ(PlayerData::FromJson("[1]").ToJson(), "{}");
  // One message for each of the two failed reads; empty text and "{}" gave none, as the zero count
  // above shows.
  EXPECT_EQ(logs.Count("[PlayerData] FromJson failed: "), 2);
}

}  // namespace

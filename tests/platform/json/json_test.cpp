/*
 * Checks the JSON layer from raw text to single members: parsing with its refusals and messages,
 * compact writing, reading members with a fallback, and escaping text by hand. Parsing reports
 * failure through an empty optional, and the getters through the fallback, so a bad reply needs no
 * exception handling. Several tests send text out and read it back to show that the two directions
 * agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/json/json.h"
#include "platform/json/record.h"

namespace {

using platform::json::Dump;
using platform::json::EscapeString;
using platform::json::JsonValue;
using platform::json::Parse;

TEST(JsonParseTest, ReadsValuesAndRefusesBrokenText) {
  const auto object = Parse(R"({"ok":true,"n":12345678901,"x":1.5,"list":[1,"a",null]})");
  ASSERT_TRUE(object.has_value());
  EXPECT_TRUE(object->is_object());
  // 12345678901 does not fit in 32 bits and must still be kept as an integer, not turned into a
  // floating-point number.
  EXPECT_TRUE((*object)["n"].is_number_integer());
  EXPECT_TRUE((*object)["x"].is_number_float());
  EXPECT_TRUE(Parse("[]").has_value());
  EXPECT_TRUE(Parse("null").has_value());
  EXPECT_TRUE(Parse(" 3 ").has_value());
  // Besides broken syntax the list holds text after a complete value, a byte that is not valid
  // UTF-8, and 1e999, which is too large for a double. Each must be refused as a whole, with no
  // partial result.
  for (const char* text : {"", "{", "<html><body>502 Bad Gateway</body></html>", "{'a':1}",
                           "{\"a\":1}x", "[1,]", "\"\xff\"", "NaN", "1e999"}) {
    EXPECT_FALSE(Parse(text).has_value()) << text;
  }
}

// A minimal record with one int member, enough to tell a wrong outer kind from a wrong member.
struct CountRecord {
  int n = 0;
  KV_FIELDS(n)
};

TEST(JsonParseTest, SaysWhyTextDoesNotRead) {
  // The starting text shows that a successful parse leaves the caller's message alone.
  std::string error = "kept";
  EXPECT_TRUE(Parse("{\"a\":1}", error).has_value());
  EXPECT_EQ(error, "kept");
  EXPECT_FALSE(Parse("<html>502</html>", error).has_value());
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  // The 300 brackets are never closed either, but the depth is reported and not the missing ends.
  EXPECT_FALSE(Parse(std::string(300, '['), error).has_value());
  EXPECT_EQ(error, "the JSON text nests deeper than 256 levels");

  EXPECT_FALSE(platform::json::FromJson<CountRecord>("[1]", error));
  EXPECT_EQ(error, "the JSON text is not an object");
  // A number written as a string is not converted. The whole record is refused instead of keeping
  // n at 0.
  EXPECT_FALSE(platform::json::FromJson<CountRecord>(R"({"n":"5"})", error));
  EXPECT_EQ(error, "a member of the JSON object has the wrong kind or is out of range");
  EXPECT_EQ(platform::json::FromJson<CountRecord>(R"({"n":5})", error)->n, 5);
}

TEST(JsonParseTest, RefusesTextNestedDeeperThanAnyReply) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // 256 levels is the last accepted depth, and 257 is the first refused.
  const auto deepest = Parse(nested(256));
  ASSERT_TRUE(deepest.has_value());
  EXPECT_EQ(Dump(*deepest), nested(256));  // copying and writing it back is safe
  EXPECT_FALSE(Parse(nested(257)).has_value());
  // Far beyond the limit the answer must be the same refusal, not a stack overflow.
  EXPECT_FALSE(Parse(nested(200000)).has_value());
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(Parse("[\"" + std::string(1000, '[') + "\\\"{\"]").has_value());
}

TEST(JsonDumpTest, WritesCompactInInsertionOrderAndReplacesBrokenUtf8) {
  // The keys are added out of alphabetical order on purpose: a sorting object would put "alpha"
  // first.
  JsonValue body = JsonValue::object();
  body["zeta"] = 1;
  body["alpha"] = "x";
  body["player_id"] = "p\"1";
  body["nested"] = JsonValue::array({true, nullptr, 2.5});
  EXPECT_EQ(Dump(body), R"({"zeta":1,"alpha":"x","player_id":"p\"1","nested":[true,null,2.5]})");
  // Each of the two bad bytes becomes its own U+FFFD, so the output is valid UTF-8 whatever the
  // string held.
  EXPECT_EQ(Dump(JsonValue("bad \xff\xfe end")), "\"bad \xEF\xBF\xBD\xEF\xBF\xBD end\"");
  // Order must also survive reading, so that text written again after a parse keeps its members in
  // place.
  const auto reread = Parse(Dump(*Parse(R"({"b":1,"a":2})")));
  ASSERT_TRUE(reread.has_value());
  EXPECT_EQ(Dump(*reread), R"({"b":1,"a":2})");
}

class JsonGetterTest : public ::testing::Test {
 protected:
  // One reply holds the limits and wrong kinds that the getters must tell apart. 3000000000 is
  // above the largest 32-bit int, and 18446744073709551615 is the largest unsigned 64-bit value,
  // beyond the signed range.
  const JsonValue reply = *Parse(R"({
    "text": "hello", "int": 42, "negative": -7, "whole_float": 5.0, "fraction": 2.5,
    "beyond_int": 3000000000, "beyond_int64": 18446744073709551615, "yes": true, "no": false,
    "one": 1, "zero": 0, "two": 2, "number_text": "25", "null": null, "object": {"a": 1},
    "array": [1, 2]
  })");
};

// Numbers, null and objects are not turned into text: they give the fallback, just as a missing
// key does.
TEST_F(JsonGetterTest, StringsOnlyFromStrings) {
  EXPECT_EQ(platform::json::GetString(reply, "text"), "hello");
  EXPECT_EQ(platform::json::GetString(reply, "int", "fb"), "fb");
  EXPECT_EQ(platform::json::GetString(reply, "null", "fb"), "fb");
  EXPECT_EQ(platform::json::GetString(reply, "missing"), "");
  EXPECT_EQ(platform::json::GetString(reply, "object", "fb"), "fb");
}

TEST_F(JsonGetterTest, WholeNumbersWithinRange) {
  struct Case {
    const char* key;
    int asInt;
    std::int64_t asInt64;
  };
  // The fallback -1 equals no whole number in the reply, so it marks a refusal clearly. 5.0 counts
  // as whole and gives 5, while 2.5 is refused rather than cut to 2. 3000000000 fails as an int
  // but succeeds in 64 bits.
  const Case cases[] = {
      {"int", 42, 42},
      {"negative", -7, -7},
      {"whole_float", 5, 5},
      {"fraction", -1, -1},
      {"beyond_int", -1, 3000000000},
      {"beyond_int64", -1, -1},
      {"yes", -1, -1},
      {"number_text", -1, -1},
      {"null", -1, -1},
      {"missing", -1, -1},
      {"array", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::json::GetInt(reply, c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(platform::json::GetInt64(reply, c.key, -1), c.asInt64) << c.key;
  }
}

TEST_F(JsonGetterTest, BoolsFromBoolsAndZeroOrOne) {
  struct Case {
    const char* key;
    bool fallbackFalse;
    bool fallbackTrue;
  };
  // Each key is asked with both fallbacks. Equal answers mean the value was read, and answers that
  // follow the fallback mean it was not: 1 gives true twice, while 2 gives false and then true.
  const Case cases[] = {
      {"yes", true, true},          {"no", false, false},     {"one", true, true},
      {"zero", false, false},       {"two", false, true},     {"text", false, true},
      {"null", false, true},        {"missing", false, true}, {"fraction", false, true},
      {"number_text", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::json::GetBool(reply, c.key, false), c.fallbackFalse) << c.key;
    EXPECT_EQ(platform::json::GetBool(reply, c.key, true), c.fallbackTrue) << c.key;
  }
}

TEST_F(JsonGetterTest, DoublesFromAnyNumber) {
  EXPECT_EQ(platform::json::GetDouble(reply, "fraction"), 2.5);
  EXPECT_EQ(platform::json::GetDouble(reply, "int"), 42.0);
  // A double cannot hold this number exactly. The expected literal is rounded in the same way, so
  // the two compare equal.
  EXPECT_EQ(platform::json::GetDouble(reply, "beyond_int64"), 18446744073709551615.0);
  EXPECT_EQ(platform::json::GetDouble(reply, "text", -1), -1);
  EXPECT_EQ(platform::json::GetDouble(reply, "yes", -1), -1);
}

TEST_F(JsonGetterTest, MembersAndPresence) {
  EXPECT_TRUE(platform::json::Has(reply, "text"));
  EXPECT_FALSE(platform::json::Has(reply, "null"));
  EXPECT_FALSE(platform::json::Has(reply, "missing"));
  // Find tells a member holding null from a missing one, while Has treats both as absent.
  EXPECT_NE(platform::json::Find(reply, "null"), nullptr);
  // The pointer is asserted before it is used, because a member of another kind gives null, as the
  // array does below.
  ASSERT_NE(platform::json::GetObject(reply, "object"), nullptr);
  EXPECT_EQ(platform::json::GetInt(*platform::json::GetObject(reply, "object"), "a"), 1);
  EXPECT_EQ(platform::json::GetObject(reply, "array"), nullptr);
  ASSERT_NE(platform::json::GetArray(reply, "array"), nullptr);
  EXPECT_EQ(platform::json::GetArray(reply, "array")->size(), 2u);
  EXPECT_EQ(platform::json::GetArray(reply, "object"), nullptr);
}

// An array, null, a string or a number can arrive where an object is expected, and looking up a
// member in it must be harmless.
TEST(JsonGetterOnNonObjects, GiveTheFallback) {
  for (const char* text : {"[1,2]", "null", "\"text\"", "7"}) {
    const JsonValue value = *Parse(text);
    EXPECT_EQ(platform::json::GetInt(value, "a", 9), 9) << text;
    EXPECT_EQ(platform::json::GetString(value, "a", "fb"), "fb") << text;
    EXPECT_FALSE(platform::json::Has(value, "a")) << text;
    EXPECT_EQ(platform::json::Find(value, "a"), nullptr) << text;
  }
}

TEST(EscapeStringTest, EscapesEveryControlCharacterQuoteAndBackslash) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"say \"hi\"", R"(say \"hi\")"},
      {R"(C:\path\)", R"(C:\\path\\)"},
      {"a\nb\rc\td", R"(a\nb\rc\td)"},
      {"\b\f", R"(\u0008\u000c)"},
      {std::string("\0", 1), R"(\u0000)"},
      {"\x01\x1f\x7f", R"(\u0001\u001f\u007f)"},
      {"/ é ü 😀", "/ é ü 😀"},
      {"bad \xff", "bad \xEF\xBF\xBD"},
      {"cut \xe2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong \xc0\xaf", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate \xed\xa0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"beyond \xf4\x90\x80\x80", "beyond \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"euro \xe2\x82\xac max \xf4\x8f\xbf\xbf", "euro \xe2\x82\xac max \xf4\x8f\xbf\xbf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EscapeString(c.text), c.escaped) << c.text;
}

TEST(EscapeStringTest, EveryAsciiCharacterSurvivesAJsonReader) {
  std::string all;
  // The range starts at 0, so the string holds a NUL as well as the quote, the backslash and 0x7f.
  for (int c = 0; c < 128; ++c)
    all += static_cast<char>(c);
  // EscapeString does not add the surrounding quotes, so they are put on here to make a complete
  // JSON string.
  const auto read = Parse("\"" + EscapeString(all) + "\"");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->get<std::string>(), all);
}

}  // namespace

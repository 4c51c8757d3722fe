/*
 * Writes small record structs with ToJson, reads them back with FromJson, and pins the exact text
 * in between. A record names its members through KV_FIELDS or a hand-written VisitFields pair, and
 * a test compares either the text or the record that comes back. Floats get the closest look,
 * since their text must be short and still restore the same bits. The unnamed namespace closes and
 * reopens around a FieldCodec specialization, which has to stand in a namespace that encloses the
 * template.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/json/record.h"
#include "tests/platform/json/sample_records.h"

namespace {

using jsontest::Everything;
using jsontest::Inner;
using jsontest::Mode;
using platform::json::FromJson;
using platform::json::ToJson;

// The shape of the saved Sudoku game: nested records in an array, mixed scalars.
struct CellSave {
  int value = 0;
  bool isPrefilled = false;
  bool isPostFilled = false;
  bool hasHint = false;
  int hintValue = 0;
  std::vector<bool> notes = std::vector<bool>(9, false);
  KV_FIELDS(value, isPrefilled, isPostFilled, hasHint, hintValue, notes)
};

struct GameSave {
  int difficulty = 0;
  std::vector<CellSave> cells;
  float elapsedTime = 0;
  int mistakes = 0;
  int score = 0;
  int comboCount = 0;
  bool isActiveGame = false;
  KV_FIELDS(difficulty, cells, elapsedTime, mistakes, score, comboCount, isActiveGame)
};

struct FloatBox {
  float f = 0;
  KV_FIELDS(f)
};

struct NumberPair {
  float f = 0;
  double d = 0;
  KV_FIELDS(f, d)
};

struct TextBox {
  std::string s;
  KV_FIELDS(s)
};

Everything FilledEverything() {
  Everything record;
  record.flag = true;
  record.count = -42;
  record.big = std::numeric_limits<std::int64_t>::min();
  record.small = 255;
  record.ratio = 3.14159f;
  record.precise = 1.0 / 3.0;
  record.name = "Ünïcode \"quoted\" \\ tab\t line\n 😀";
  record.mode = Mode::Back;
  // Empty where the default is {1, 2}: a reader that skipped empty arrays would leave the default
  // and fail the comparison.
  record.numbers = {};
  record.notes = {true, false, true};
  record.fixed = {-1, 0, 1};
  record.inner = {99, "nested"};
  record.inners = {{1, "a"}, {2, "b"}};
  record.maybe = 0;
  record.maybeInner = Inner{5, "opt"};
  // z stands before a, and the expected text further down keeps that order, so members of a raw
  // value must not be sorted.
  record.raw = platform::json::JsonValue::parse(R"({"z":1,"a":[true,null]})");
  return record;
}

TEST(RecordWriteTest, RoundTripsEveryFieldKindAndNesting) {
  const Everything original = FilledEverything();
  const std::string text = ToJson(original);
  const auto read = FromJson<Everything>(text);
  ASSERT_TRUE(read.has_value()) << text;
  // Compares the float and double members with ==, so 1.0 / 3.0 has to be written with enough
  // digits to restore it exactly.
  EXPECT_EQ(*read, original) << text;
  // And the defaults survive a trip too (empty optionals, null raw value).
  const auto defaults = FromJson<Everything>(ToJson(Everything{}));
  ASSERT_TRUE(defaults.has_value());
  EXPECT_EQ(*defaults, Everything{});
}

TEST(RecordWriteTest, WritesCompactMembersInDeclarationOrder) {
  GameSave save;
  save.difficulty = 2;
  CellSave cell;
  cell.value = 5;
  cell.isPrefilled = true;
  cell.notes[0] = true;
  save.cells = {cell, CellSave{}};
  save.elapsedTime = 12.5f;
  save.mistakes = 1;
  save.score = 340;
  save.comboCount = 3;
  save.isActiveGame = true;
  EXPECT_EQ(ToJson(save),
            R"({"difficulty":2,"cells":[{"value":5,"isPrefilled":true,"isPostFilled":false,)"
            R"("hasHint":false,"hintValue":0,"notes":[true,false,false,false,false,false,false,)"
            R"(false,false]},{"value":0,"isPrefilled":false,"isPostFilled":false,"hasHint":false,)"
            R"("hintValue":0,"notes":[false,false,false,false,false,false,false,false,false]}],)"
            R"("elapsedTime":12.5,"mistakes":1,"score":340,"comboCount":3,"isActiveGame":true})");
}

TEST(RecordWriteTest, WritesEveryKindInItsJsonForm) {
  Everything record = FilledEverything();
  record.name = "n";
  // Widened to double, 0.1f is 0.10000000149011612; the expected 0.1 holds only if the digits are
  // chosen for a float.
  record.ratio = 0.1f;
  record.precise = 0.1;
  record.big = 9007199254740993;  // not representable as a double: must stay an integer
  EXPECT_EQ(ToJson(record),
            R"({"flag":true,"count":-42,"big":9007199254740993,"small":255,"ratio":0.1,)"
            R"("precise":0.1,"name":"n","mode":-3,"numbers":[],"notes":[true,false,true],)"
            R"("fixed":[-1,0,1],"inner":{"value":99,"label":"nested"},)"
            R"("inners":[{"value":1,"label":"a"},{"value":2,"label":"b"}],"maybe":0,)"
            R"("maybeInner":{"value":5,"label":"opt"},"raw":{"z":1,"a":[true,null]}})");
  EXPECT_NE(ToJson(Everything{}).find(R"("maybe":null,"maybeInner":null,"raw":null)"),
            std::string::npos);
}

TEST(RecordWriteTest, PrettyFormIsIndentedAndReadsBack) {
  const Everything original = FilledEverything();
  const std::string pretty = ToJson(original, true);
  EXPECT_NE(pretty.find("{\n    \"flag\": true,\n    \"count\": -42,"), std::string::npos)
      << pretty;
  const auto read = FromJson<Everything>(pretty);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, original);
  // Holds although the name contains a line break, because that one is escaped as a backslash and
  // an n.
  EXPECT_EQ(ToJson(original).find('\n'), std::string::npos);
}

TEST(RecordWriteTest, FloatsUseTheShortestTextThatReadsBackToTheSameFloat) {
  struct Case {
    float value;
    const char* text;
  };
  // Whole values keep a trailing .0 and negative zero keeps its sign. 1e-45 is the short text for
  // the smallest denormal, about 1.4e-45.
  const Case cases[] = {{0.1f, "0.1"},
                        {12.5f, "12.5"},
                        {1.0f, "1.0"},
                        {-0.0f, "-0.0"},
                        {3.4028235e38f, "3.4028235e+38"},
                        {1e-45f, "1e-45"},
                        {16777216.0f, "16777216.0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToJson(FloatBox{c.value}), std::string(R"({"f":)") + c.text + "}") << c.value;
  }
}

TEST(RecordWriteTest, FloatsReadBackBitForBit) {
  // 7.038531e-26 is the one float whose shortest text rounds to a neighbour when read through a
  // double; the writer must notice and keep enough digits.
  std::vector<float> values = {7.038531e-26f,
                               -7.038531e-26f,
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::max(),
                               0.3f,
                               2.0f / 3.0f};
  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::uint32_t> bits;
  while (values.size() < 20000) {
    // Random bit patterns spread the samples over all exponents, denormals included, where random
    // values from a range would crowd near its upper end.
    const float f = std::bit_cast<float>(bits(random));
    // Infinities and NaNs are written as 0.0 and could not come back, so they are dropped; the
    // loop counts kept values and still reaches 20000.
    if (std::isfinite(f)) values.push_back(f);
  }
  for (float value : values) {
    const auto read = FromJson<FloatBox>(ToJson(FloatBox{value}));
    ASSERT_TRUE(read.has_value());
    // Bits are compared because == would accept 0.0 in place of -0.0.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read->f), std::bit_cast<std::uint32_t>(value))
        << ToJson(FloatBox{value});
  }
}

TEST(RecordWriteTest, NonFiniteNumbersAreWrittenAsZero) {
  const float inf = std::numeric_limits<float>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // JSON has no notation for infinity or NaN. One member is a float and the other a double, so
  // both widths are checked; below, negative infinity loses its sign as well.
  EXPECT_EQ(ToJson(NumberPair{inf, nan}), R"({"f":0.0,"d":0.0})");
  EXPECT_EQ(ToJson(NumberPair{-inf, -std::numeric_limits<double>::infinity()}),
            R"({"f":0.0,"d":0.0})");
}

TEST(RecordWriteTest, EscapesTextAndKeepsUtf8) {
  struct Case {
    std::string value;
    std::string written;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"quote \" and \\ backslash", R"("quote \" and \\ backslash")"},
      {"line\nreturn\rtab\t", R"("line\nreturn\rtab\t")"},
      {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
      {"\x1f\b\f", R"("\u001f\b\f")"},
      {"é 😀 /", "\"é 😀 /\""},
      {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
  };
  for (const Case& c : cases) {
    const std::string text = ToJson(TextBox{c.value});
    EXPECT_EQ(text, R"({"s":)" + c.written + "}");
    const auto read = FromJson<TextBox>(text);
    ASSERT_TRUE(read.has_value()) << text;
    // The replacement cannot be undone: that text reads back as U+FFFD, so the input with the bad
    // byte is left out of this comparison.
    if (c.value.find('\xff') == std::string::npos) {
      EXPECT_EQ(read->s, c.value);
    }
  }
}

// More fields than a hand-counted macro would take.
struct Wide {
  int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
  int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19;
  int f20 = 20, f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28;
  int f29 = 29, f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37;
  int f38 = 38, f39 = 39, f40 = 40, f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45, f46 = 46;
  int f47 = 47, f48 = 48;
  KV_FIELDS(f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17,
            f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34,
            f35, f36, f37, f38, f39, f40, f41, f42, f43, f44, f45, f46, f47, f48)
};

TEST(RecordWriteTest, ListsManyFieldsInOrder) {
  const auto value = platform::json::ToJsonValue(Wide{});
  ASSERT_EQ(value.size(), 48u);
  int expected = 1;
  for (const auto& [key, member] : value.items()) {
    EXPECT_EQ(key, fmt::format("f{:02}", expected));
    EXPECT_EQ(member.get<int>(), expected);
    ++expected;
  }
  Wide changed;
  changed.f48 = -48;
  const auto read = FromJson<Wide>(ToJson(changed));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->f48, -48);
  EXPECT_EQ(read->f01, 1);
}

struct NoFields {
  KV_FIELDS()
};

TEST(RecordWriteTest, RecordWithoutFieldsIsAnEmptyObject) {
  EXPECT_EQ(ToJson(NoFields{}), "{}");
  // A member the record does not know is skipped and does not fail the read.
  EXPECT_TRUE(FromJson<NoFields>(R"({"anything":1})").has_value());
}

// Member names that cannot be C++ names are listed by hand.
struct Renamed {
  int klass = 0;
  int coins = 0;
  // The mutable overload hands out members that a visitor can assign, the const one serves a const
  // record. Keep keys and order alike in both, or the two kinds of visit would disagree on the
  // member names.
  template <class V>
  void VisitFields(V& v) {
    v("class", klass);
    v("_Coins", coins);
  }
  template <class V>
  void VisitFields(V& v) const {
    v("class", klass);
    v("_Coins", coins);
  }
};

TEST(RecordWriteTest, HandWrittenFieldListsWork) {
  EXPECT_EQ(ToJson(Renamed{3, 40}), R"({"class":3,"_Coins":40})");
  // The members come in the opposite order from the field list, so they must be matched by name.
  const auto read = FromJson<Renamed>(R"({"_Coins":7,"class":1})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->klass, 1);
  EXPECT_EQ(read->coins, 7);
}

// A field kept as raw JSON text, the way a reply carries an opaque object.
struct RawText {
  std::string json;
  bool operator==(const RawText&) const = default;
};

}  // namespace

template <>
struct platform::json::FieldCodec<RawText> {
  // Lets a JSON null reach Read; the last case below then finds the text null in the field.
  static constexpr bool kReadsNull = true;
  static JsonValue Write(const RawText& value) {
    // Text that does not parse is written as {}, which keeps the surrounding document valid JSON.
    auto parsed = Parse(value.json);
    return parsed ? *parsed : JsonValue::object();
  }
  static bool Read(const JsonValue& in, RawText& out) {
    // Stores the value as Dump renders it, not the incoming characters: [1, 2] comes back as
    // [1,2], while b stays ahead of a.
    out.json = Dump(in);
    return true;
  }
};

namespace {

struct WithRaw {
  int id = 0;
  RawText data;
  KV_FIELDS(id, data)
};

TEST(RecordWriteTest, FieldCodecsExtendTheSerializer) {
  const auto read = FromJson<WithRaw>(R"({"id":4,"data":{"b":[1, 2],"a":"x"}})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->data.json, R"({"b":[1,2],"a":"x"})");
  EXPECT_EQ(ToJson(*read), R"({"id":4,"data":{"b":[1,2],"a":"x"}})");
  EXPECT_EQ(ToJson(WithRaw{1, {"not json"}}), R"({"id":1,"data":{}})");
  // id is missing as well, and the read still succeeds.
  const auto null_data = FromJson<WithRaw>(R"({"data":null})");
  ASSERT_TRUE(null_data.has_value());
  EXPECT_EQ(null_data->data.json, "null");  // the codec asked to see null
}

}  // namespace

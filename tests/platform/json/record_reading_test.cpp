/*
 * Checks how JSON text is read into records, either as a new record through FromJson or over an
 * existing one through FromJsonOverwrite. Absent members keep what the record already holds, while
 * a present member of the wrong kind or range makes the whole read fail. A failed overwrite must
 * leave its record exactly as it was, so several tests compare complete records and not single
 * fields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/json/record.h"
#include "tests/platform/json/sample_records.h"

namespace {

using jsontest::Everything;
using jsontest::Inner;
using jsontest::Mode;
using platform::json::FromJson;
using platform::json::FromJsonOverwrite;

TEST(RecordReadTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto empty = FromJson<Everything>("{}");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, Everything{});

  const auto partial = FromJson<Everything>(
      R"({"count":9,"unknown":{"deep":[1,2,3]},"inner":{"label":"x"},"extra":"y"})");
  ASSERT_TRUE(partial.has_value());
  // Starts from the defaults and changes only what the text names, so the comparison also catches
  // a member that was altered by mistake.
  Everything expected;
  expected.count = 9;
  expected.inner.label = "x";  // inner.value keeps its default 7
  EXPECT_EQ(*partial, expected);
}

TEST(RecordReadTest, OverwriteReplacesOnlyPresentMembers) {
  Everything record;
  record.count = 50;
  record.name = "kept";
  record.inner = {3, "kept inner"};
  record.numbers = {9, 9, 9};
  record.maybe = 4;
  // Nested records merge member by member: inner.value becomes 8 while inner.label stays. The
  // array does not merge, so three nines become a single 1.
  ASSERT_TRUE(FromJsonOverwrite(R"({"name":"new","inner":{"value":8},"numbers":[1]})", record));
  EXPECT_EQ(record.count, 50);
  EXPECT_EQ(record.name, "new");
  EXPECT_EQ(record.inner, (Inner{8, "kept inner"}));
  EXPECT_EQ(record.numbers, (std::vector<int>{1}));  // arrays are replaced, not merged
  EXPECT_EQ(record.maybe, 4);
}

TEST(RecordReadTest, NullKeepsTheDefault) {
  const auto read = FromJson<Everything>(
      R"({"flag":null,"count":null,"name":null,"numbers":null,"fixed":null,"inner":null,)"
      R"("inners":[null,{"value":1}],"notes":[true,null]})");
  ASSERT_TRUE(read.has_value());
  Everything expected;
  // A null inside an array still takes up a place and becomes a default element, so the result has
  // two entries and the positions of later ones do not shift.
  expected.inners = {Inner{}, Inner{1, "inner"}};
  expected.notes = {true, false};
  EXPECT_EQ(*read, expected);

  Everything with_optionals;
  with_optionals.maybe = 3;
  with_optionals.maybeInner = Inner{};
  with_optionals.raw = 5;
  // Null clears an optional but leaves the raw JSON member at 5, so the two kinds of member treat
  // it differently.
  ASSERT_TRUE(FromJsonOverwrite(R"({"maybe":null,"maybeInner":null,"raw":null})", with_optionals));
  EXPECT_FALSE(with_optionals.maybe.has_value());  // null is the empty optional
  EXPECT_FALSE(with_optionals.maybeInner.has_value());
  EXPECT_EQ(with_optionals.raw, 5);
}

TEST(RecordReadTest, UnreadableOrDamagedTextReadsAsNone) {
  // The first group is not valid JSON or is not an object at the top level. The second has valid
  // JSON with one bad member, often just past a limit: -2147483649 is one below the 32-bit
  // minimum, 9223372036854775808 one above the 64-bit maximum, and 1e39 is beyond a float.
  // Strings, booleans and numbers do not stand in for each other, and one bad element fails its
  // whole array.
  const char* const cases[] = {
      "",
      "   ",
      "not json",
      "{",
      R"({"count":1,})",
      R"({"count":1} trailing)",
      "{} {}",
      "[1,2]",
      "[]",
      "42",
      R"("text")",
      "null",
      "true",
      "{\"name\":\"bad \xff utf8\"}",
      R"({"count":1e400})",
      // a present member of the wrong kind
      R"({"count":"5"})",
      R"({"count":2.5})",
      R"({"count":true})",
      R"({"count":[]})",
      R"({"count":3000000000})",
      R"({"count":-2147483649})",
      R"({"big":9223372036854775808})",
      R"({"big":1.5})",
      R"({"small":256})",
      R"({"small":-1})",
      R"({"flag":1})",
      R"({"flag":"true"})",
      R"({"ratio":"0.5"})",
      R"({"ratio":1e39})",
      R"({"precise":false})",
      R"({"name":5})",
      R"({"name":{}})",
      R"({"mode":1.5})",
      R"({"mode":"Fast"})",
      R"({"numbers":{}})",
      R"({"numbers":"1,2"})",
      R"({"numbers":[1,"2"]})",
      R"({"notes":[true,0]})",
      R"({"fixed":[1,2]})",
      R"({"fixed":[1,2,3,4]})",
      R"({"inner":[1]})",
      R"({"inner":"x"})",
      R"({"inner":{"value":"x"}})",
      R"({"inners":[{"value":1},{"label":2}]})",
      R"({"inners":{}})",
      R"({"maybe":"x"})",
      R"({"maybeInner":{"value":0.5}})",
  };
  std::vector<std::string> texts(std::begin(cases), std::end(cases));
  // A reply nested far too deep for anything we exchange.
  texts.push_back(R"({"raw":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
  for (const std::string& text : texts) {
    // The trace is cut to 80 characters because the deeply nested text is over 200000 long.
    SCOPED_TRACE(text.substr(0, 80));
    EXPECT_FALSE(FromJson<Everything>(text).has_value());
    Everything record;
    // Values other than the defaults are set first, so a failed read that reset the record would
    // show up as well as one that wrote part of it.
    record.count = 77;
    record.inner.label = "untouched";
    const Everything before = record;
    EXPECT_FALSE(FromJsonOverwrite(text, record));
    EXPECT_EQ(record, before);
  }
}

// Good members ahead of the damage must not reach the record, so a reader cannot write straight
// into it and stop at the first error.
TEST(RecordReadTest, DamageAfterGoodMembersLeavesTheRecordUntouched) {
  Everything record;
  // count and name come first and are fine; the damage is in the last member.
  EXPECT_FALSE(
      FromJsonOverwrite(R"({"count":5,"name":"changed","raw":1,"numbers":["x"]})", record));
  EXPECT_EQ(record, Everything{});
}

TEST(RecordReadTest, NumbersReadAcrossTheirJsonForms) {
  const auto read = FromJson<Everything>(
      R"({"count":3.0,"big":-9223372036854775808,"small":255,"ratio":2,"precise":-1e-300,)"
      R"("mode":2,"numbers":[1.0,-0.0,2147483647]})");
  ASSERT_TRUE(read.has_value());
  // A number with a zero fraction reads as an integer, so 3.0 gives 3 and -0.0 gives 0, while a
  // whole number such as 2 also reads into a float.
  EXPECT_EQ(read->count, 3);
  EXPECT_EQ(read->big, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(read->small, 255);
  EXPECT_EQ(read->ratio, 2.0f);
  EXPECT_EQ(read->precise, -1e-300);
  EXPECT_EQ(read->mode, Mode::Fast);
  EXPECT_EQ(read->numbers, (std::vector<int>{1, 0, 2147483647}));

  // The largest float's shortest text lies a little above it as a double.
  const auto largest = FromJson<Everything>(R"({"ratio":-3.4028235e38})");
  ASSERT_TRUE(largest.has_value());
  // As a double, 3.4028235e38 is slightly above the largest float, so a plain comparison against
  // that maximum would refuse it. It rounds to the maximum and is accepted, while 3.4028236e38 is
  // past the rounding limit and is refused.
  EXPECT_EQ(largest->ratio, -std::numeric_limits<float>::max());
  EXPECT_FALSE(FromJson<Everything>(R"({"ratio":3.4028236e38})").has_value());

  // An enum reads any number of its underlying type, as the engine stores enums by number.
  const auto unnamed = FromJson<Everything>(R"({"mode":17})");
  ASSERT_TRUE(unnamed.has_value());
  EXPECT_EQ(static_cast<int>(unnamed->mode), 17);
}

TEST(RecordReadTest, ReadsEscapesAndUnicode) {
  const auto read = FromJson<Everything>(R"({"name":"a\"b\\c\/d\n\u00e9\ud83d\ude00\u0001"})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, "a\"b\\c/d\né😀\x01");
  EXPECT_FALSE(FromJson<Everything>(R"({"name":"\ud800"})").has_value());  // lone surrogate
}

}  // namespace

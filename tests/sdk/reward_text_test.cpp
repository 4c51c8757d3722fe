// The timed rewards' texts: the display of a wait and the hand scan of a status reply.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sdk/rewards/rewards_module.h"
#include "tests/support/test_name.h"

namespace {

using PlovanSDK::RewardsModule;

// Hours are the largest unit, so 90061 s, which is 25 h 1 min 1 s, shows as "25h 1m" and not as a
// day. The smaller unit is shown even when it is 0, as in "1m 0s", and a third one is dropped:
// 3661 gives "1h 1m".
TEST(FormatCountdownTest, ShowsTheTwoLargestUnitsWithoutLeadingZeros) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {-5, "Available!"}, {0, "Available!"}, {1, "1s"},          {59, "59s"},
      {60, "1m 0s"},      {61, "1m 1s"},     {3599, "59m 59s"},  {3600, "1h 0m"},
      {3660, "1h 1m"},    {3661, "1h 1m"},   {86399, "23h 59m"}, {90061, "25h 1m"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(RewardsModule::FormatCountdown(seconds), text) << seconds;
  }
}

// One reply, the type asked for and the wait expected. A wait that cannot be read is expected as
// 0, the same as no wait.
struct StatusCase {
  const char* name;
  const char* reply;
  const char* rewardType;
  std::int64_t wait;
};

class StatusScanTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusScanTest, ReadsTheWaitOfTheAskedTypeOnly) {
  const StatusCase& c = GetParam();
  EXPECT_EQ(RewardsModule::ScanWaitSeconds(c.reply, c.rewardType), c.wait) << c.reply;
}

// The scan works on plain text, so these rows fix where it is strict. Digits must follow the colon
// directly: a blank or a sign gives 0, and 12.5 stops at 12. A number one above the int64 limit
// gives 0 instead of being clamped. The search must stay inside the asked type's object, or a
// daily without the field would return weekly's 604800. A reply cut off after its digits still
// yields 33.
const StatusCase kStatusCases[] = {
    {"plain", R"({"ok":true,"rewards":{"daily":{"available":false,"wait_seconds":500}}})", "daily",
     500},
    {"the asked type among others",
     R"({"rewards":{"weekly":{"wait_seconds":9},"daily":{"wait_seconds":12},"spin":{"wait_seconds":3}}})",
     "daily", 12},
    {"field missing in the asked type but present in the next",
     R"({"rewards":{"daily":{"available":true},"weekly":{"wait_seconds":604800}}})", "daily", 0},
    {"a type name that prefixes another",
     R"({"rewards":{"daily_puzzle":{"wait_seconds":77},"daily":{"wait_seconds":5}}})", "daily", 5},
    {"the longer name asked",
     R"({"rewards":{"daily":{"wait_seconds":5},"daily_puzzle":{"wait_seconds":77}}})",
     "daily_puzzle", 77},
    {"a nested object before the field",
     R"({"rewards":{"daily":{"meta":{"n":1},"wait_seconds":40},"weekly":{"wait_seconds":9}}})",
     "daily", 40},
    {"braces inside a text do not close the object",
     R"({"rewards":{"daily":{"note":"}}\"}","wait_seconds":41}}})", "daily", 41},
    {"a blank after the colon", R"({"rewards":{"daily":{"wait_seconds": 500}}})", "daily", 0},
    {"a sign", R"({"rewards":{"daily":{"wait_seconds":-5}}})", "daily", 0},
    {"digits then more", R"({"rewards":{"daily":{"wait_seconds":12.5}}})", "daily", 12},
    {"int64 limit", R"({"rewards":{"daily":{"wait_seconds":9223372036854775807}}})", "daily",
     9223372036854775807},
    {"overflow", R"({"rewards":{"daily":{"wait_seconds":9223372036854775808}}})", "daily", 0},
    {"pretty-printed type", R"({"rewards":{"daily": {"wait_seconds":5}}})", "daily", 0},
    {"type missing", R"({"rewards":{"weekly":{"wait_seconds":5}}})", "daily", 0},
    {"unclosed object reads to the end", R"({"rewards":{"daily":{"wait_seconds":33)", "daily", 33},
    {"field at the very end", R"({"daily":{"wait_seconds":)", "daily", 0},
    {"not JSON", "<html>daily</html>", "daily", 0},
    {"empty", "", "daily", 0},
};

INSTANTIATE_TEST_SUITE_P(Replies, StatusScanTest, ::testing::ValuesIn(kStatusCases),
                         [](const ::testing::TestParamInfo<StatusCase>& info) {
                           // gtest takes letters, digits and underscores in a test name, and many
                           // row names contain blanks, so they go through TestNameOf.
                           return kvtest::TestNameOf(info.param.name);
                         });

}  // namespace

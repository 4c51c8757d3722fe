// The device-id rules, the web device id and the 32-bit hash behind it.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/prefs/player_prefs.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/core/hashing.h"
#include "tests/support/harness.h"

namespace {

namespace rules = PlovanSDK::device_id_rules;
using std::nullopt;
using std::optional;
using std::string;

TEST(HashTest, Fnv1aOfKnownTexts) {
  // With no bytes to mix in, FNV-1a returns its 32-bit starting value. The casts are needed
  // because Hash32 returns a signed number and these constants lie above INT32_MAX.
  EXPECT_EQ(PlovanSDK::Hash32(""), static_cast<std::int32_t>(0x811c9dc5u));
  EXPECT_EQ(PlovanSDK::Hash32("a"), static_cast<std::int32_t>(0xe40c292cu));
  EXPECT_EQ(PlovanSDK::Hash32("foobar"), static_cast<std::int32_t>(0xbf9cf968u));
}

// INT32_MIN has no positive counterpart in 32 signed bits, so the result is unsigned: -2147483648
// becomes 2147483648, which is 80000000 in hex. Hex8 pads short values with zeros to eight digits.
TEST(HashTest, AbsoluteValueNeverOverflows) {
  EXPECT_EQ(PlovanSDK::AbsoluteValue(0), 0u);
  EXPECT_EQ(PlovanSDK::AbsoluteValue(5), 5u);
  EXPECT_EQ(PlovanSDK::AbsoluteValue(-5), 5u);
  EXPECT_EQ(PlovanSDK::AbsoluteValue(INT32_MAX), 2147483647u);
  EXPECT_EQ(PlovanSDK::AbsoluteValue(INT32_MIN), 2147483648u);
  EXPECT_EQ(PlovanSDK::Hex8(PlovanSDK::AbsoluteValue(INT32_MIN)), "80000000");
  EXPECT_EQ(PlovanSDK::Hex8(0xabcu), "00000abc");
}

TEST(WebDeviceIdTest, PrefixAndEightLowerCaseHexDigitsOfTheJoinedFacts) {
  const rules::WebDeviceFacts facts{"Software", "x86_64", 1080, 1920, "LinuxPlayer"};
  const string id = rules::MakeWebDeviceId(facts);
  // The facts are joined in this order with no separator, the two screen sizes in decimal: 1080
  // and 1920 become 10801920 in the middle of the text.
  const std::int32_t hash = PlovanSDK::Hash32("Softwarex86_6410801920LinuxPlayer");
  EXPECT_EQ(id, "webgl_" + PlovanSDK::Hex8(PlovanSDK::AbsoluteValue(hash)));
  // Six characters of prefix and eight hex digits make 14. The loop below starts at index 6 to
  // skip the prefix.
  ASSERT_EQ(id.size(), 14u);
  for (char c : id.substr(6))
    EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << id;
  EXPECT_NE(rules::MakeWebDeviceId({"Software", "x86_64", 1080, 1921, "LinuxPlayer"}), id);

  // A stored id counts from eight characters on: webgl_12 has exactly eight, webgl_1 has seven and
  // is treated as if nothing were stored.
  EXPECT_EQ(rules::StoredWebDeviceId(string("webgl_12")), optional<string>("webgl_12"));
  EXPECT_EQ(rules::StoredWebDeviceId(string("webgl_1")), nullopt);
  EXPECT_EQ(rules::StoredWebDeviceId(nullopt), nullopt);
}

// One row holds the three inputs and the id expected from each rule. Only rule B is given
// storedWeb; nullopt means nothing is stored, which is different from a stored empty text.
struct RuleCase {
  const char* name;
  optional<string> stored;
  optional<string> storedWeb;
  string platformId;
  string a;       // rule A
  string aPrime;  // rule A' (register)
  string b;
  string c;
  string d;
};

TEST(DeviceIdRulesTest, EachRuleForEachKindOfIdentifier) {
  const string web = "webgl_0000beef";
  const string eight = "12345678";
  const string seven = "1234567";
  // Seven two-byte letters. A length test on bytes would see 14 and accept the id; the rules must
  // count characters, see seven and reject it.
  const string sevenChars = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // 14 bytes
  const RuleCase cases[] = {
      {"usable id, nothing stored", nullopt, nullopt, eight, eight, eight, eight, eight, eight},
      {"empty id", nullopt, nullopt, "", web, web, "", "", ""},
      {"id \"0\"", nullopt, nullopt, "0", web, web, "0", "0", "0"},
      {"7 characters", nullopt, nullopt, seven, web, web, seven, seven, seven},
      {"7 characters in 14 bytes", nullopt, nullopt, sevenChars, web, web, sevenChars, sevenChars,
       sevenChars},
      {"stored id wins but for A'", string("stored-1"), nullopt, eight, "stored-1", eight,
       "stored-1", "stored-1", eight},
      {"stored web id for B only", nullopt, string("webgl_aaaa1111"), "0", web, web,
       "webgl_aaaa1111", "0", "0"},
      {"stored empty id counts as stored", string(""), nullopt, eight, "", eight, "", "", eight},
  };
  for (const RuleCase& c : cases) {
    // Counts calls of the web id maker across rule A and A' together, the two rules that take one.
    // Making a web id can write to the store, so a usable platform id must not cause a call.
    int webCalls = 0;
    const auto webId = [&] {
      ++webCalls;
      return web;
    };
    EXPECT_EQ(rules::RuleA(c.stored, c.platformId, webId), c.a) << c.name;
    EXPECT_EQ(rules::Default(c.platformId, webId), c.aPrime) << c.name;
    EXPECT_EQ(rules::RuleB(c.stored, c.storedWeb, c.platformId), c.b) << c.name;
    EXPECT_EQ(rules::RuleC(c.stored, c.platformId), c.c) << c.name;
    EXPECT_EQ(rules::RuleD(c.platformId), c.d) << c.name;
    if (PlovanSDK::IsUsablePlatformDeviceId(c.platformId)) {
      EXPECT_EQ(webCalls, 0) << c.name << ": the web id is made only when needed";
    }
  }
}

TEST(DeviceIdStoreTest, RegisterStoresItsIdAndTheOthersReadIt) {
  kvtest::Harness harness;
  using platform::PlayerPrefs;
  const string platformId = PlovanSDK::device_ids::Unchecked();
  // The rest of the test relies on this: with an unusable platform id, ForRegister would fall back
  // to a web id and the comparisons below would mean nothing.
  ASSERT_TRUE(PlovanSDK::IsUsablePlatformDeviceId(platformId)) << platformId;

  EXPECT_EQ(PlovanSDK::device_ids::ForPlayerActions(), platformId);
  // Reading an id for player actions must not store it; registering does that.
  EXPECT_FALSE(PlayerPrefs::HasKey(PlovanSDK::kDevicePref));

  EXPECT_EQ(PlovanSDK::device_ids::ForRegister(), platformId);
  EXPECT_EQ(PlayerPrefs::GetString(PlovanSDK::kDevicePref), platformId);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "the store is saved before the request";

  // A text unlike the platform id shows which source each function reads: the next three follow
  // the store, the last two do not.
  PlayerPrefs::SetString(PlovanSDK::kDevicePref, "from-an-earlier-run");
  EXPECT_EQ(PlovanSDK::device_ids::ForPlayerActions(), "from-an-earlier-run");
  EXPECT_EQ(PlovanSDK::device_ids::ForPlayerData(), "from-an-earlier-run");
  EXPECT_EQ(PlovanSDK::device_ids::ForSocial(), "from-an-earlier-run");
  EXPECT_EQ(PlovanSDK::device_ids::Unchecked(), platformId);
  EXPECT_EQ(PlovanSDK::device_ids::ForRegister(), platformId) << "A' never looks at the store";
}

TEST(DeviceIdStoreTest, WebDeviceIdIsMadeOnceAndReadBack) {
  kvtest::Harness harness;
  using platform::PlayerPrefs;
  const string first = PlovanSDK::device_ids::GetOrCreateWebDeviceId();
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first.rfind("webgl_", 0), 0u);
  EXPECT_EQ(PlayerPrefs::GetString(PlovanSDK::kWebDevicePref), first);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

  // The kept id is not in the generated form, which shows that a long enough stored text is
  // returned unchanged and not checked for hex digits.
  PlayerPrefs::SetString(PlovanSDK::kWebDevicePref, "webgl_kept-as-is");
  EXPECT_EQ(PlovanSDK::device_ids::GetOrCreateWebDeviceId(), "webgl_kept-as-is");

  // Five characters are below the minimum of eight. The id depends only on the device facts, so
  // making it again gives the first value.
  PlayerPrefs::SetString(PlovanSDK::kWebDevicePref, "short");
  EXPECT_EQ(PlovanSDK::device_ids::GetOrCreateWebDeviceId(), first)
      << "a stored id under 8 characters is made again from the same facts";
}

}  // namespace

/*
 * Pins down the small shared helpers: short number and time texts, colour and hex conversion,
 * digit grouping, chance and shuffling, hit volumes, sprite lookup, connectivity and screen
 * positions. Most tests are tables of inputs and exact expected results, with rows chosen at
 * rounding and range edges. A harness is created where a helper draws random numbers, logs or asks
 * the device, and its seed option makes random results repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/utils/abbrevation_utility.h"
#include "app/utils/item_sprite.h"
#include "app/utils/utility.h"
#include "platform/device/device.h"
#include "tests/support/harness.h"

namespace {

using hub::AbbrevationUtility;
using hub::Utility;

TEST(AbbreviationTest, NumbersShortenToOneRoundedDecimalThatNeverReadsTen) {
  // Ties go to the even digit: 1050 is 1.05 and gives 1K, 1150 gives 1.2K, and 1250 also gives
  // 1.2K. A decimal of zero is left out. The decimal is capped at 9 and never carries, so 1999
  // reads 1.9K and 999999 reads 999.9K. B is the largest unit, so 5000000000000 reads 5000B.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {{0, "0"},
                                                                   {999, "999"},
                                                                   {1000, "1K"},
                                                                   {1050, "1K"},
                                                                   {1150, "1.2K"},
                                                                   {1250, "1.2K"},
                                                                   {1350, "1.4K"},
                                                                   {1500, "1.5K"},
                                                                   {1999, "1.9K"},
                                                                   {9999, "9.9K"},
                                                                   {999999, "999.9K"},
                                                                   {1000000, "1M"},
                                                                   {123456789, "123.5M"},
                                                                   {1000000000, "1B"},
                                                                   {5000000000000, "5000B"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text) << number;
  }
}

TEST(AbbreviationTest, TimeTextsRoundHalfToEven) {
  // The value is rounded before it is split: 0.5 becomes 0 and gives no text, 2.5 becomes 2, and
  // 59.5 becomes 60 and so one minute. Parts that are zero are left out, and there is no hour
  // part, so 3725 reads 62 minutes 5 seconds.
  const std::vector<std::pair<float, std::string>> seconds = {{0, ""},
                                                              {0.5f, ""},
                                                              {1, "1 second"},
                                                              {2.5f, "2 seconds"},
                                                              {59.5f, "1 minute"},
                                                              {61, "1 minute 1 second"},
                                                              {120, "2 minutes"},
                                                              {3725, "62 minutes 5 seconds"}};
  for (const auto& [value, text] : seconds) {
    EXPECT_EQ(AbbrevationUtility::FormatSeconds(value), text) << value;
  }
  // Here the split comes before the rounding. 59.5 is under an hour and rounds to 60m; 119.5 is
  // one hour and 59.5 minutes, which reads 1h 60m.
  const std::vector<std::pair<float, std::string>> minutes = {
      {0, "0m"},   {45, "45m"},    {59.5f, "60m"},    {60, "1h"},
      {120, "2h"}, {125, "2h 5m"}, {119.5f, "1h 60m"}};
  for (const auto& [value, text] : minutes) {
    EXPECT_EQ(AbbrevationUtility::FormatMinutes(value), text) << value;
  }
}

// One row of the table: the text, the expected channels as bytes, and whether parsing it must log
// a warning. Rejected texts expect white, which is 255 in each channel.
struct HexCase {
  const char* text;
  int r, g, b, a;
  bool warns;
};

TEST(ColourTextTest, HexReadsSixOrEightDigitsAndAnythingElseIsWhiteWithAWarning) {
  kvtest::Harness harness;
  // The prefix may be #, 0x or absent. Six digits leave alpha at 255, and eight set it, so the
  // final 80 gives 128. Three or nine digits, spaces and letters past F are refused.
  const std::vector<HexCase> cases = {
      {"#FF000080", 255, 0, 0, 128, false},     {"0x00FF00", 0, 255, 0, 255, false},
      {"3d6df2", 0x3D, 0x6D, 0xF2, 255, false}, {"#3D6DF2FF", 0x3D, 0x6D, 0xF2, 255, false},
      {"#F00", 255, 255, 255, 255, true},       {"zz", 255, 255, 255, 255, true},
      {"", 255, 255, 255, 255, true},           {"#GG0000", 255, 255, 255, 255, true},
      {"#FF0000800", 255, 255, 255, 255, true}, {"#FF 00 00", 255, 255, 255, 255, true}};
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Clearing the log makes the warning count belong to this row alone.
    harness.logs().Clear();
    const platform::Color color = Utility::HexToColor(c.text);
    EXPECT_EQ(color, platform::Color::FromBytes(c.r, c.g, c.b, c.a));
    EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), c.warns ? 1 : 0);
  }
}

TEST(ColourTextTest, ColoursWriteAsEightCapitalHexDigitsAndReadBack) {
  EXPECT_EQ(Utility::ColorToHex(platform::Color::White()), "FFFFFFFF");
  // Half alpha is 127.5 of 255 and is written as 80, which is 128, so it rounds up here.
  EXPECT_EQ(Utility::ColorToHex({1, 0, 0, 0.5f}), "FF000080");
  EXPECT_EQ(Utility::ColorToHex({2, -1, 0, 1}), "FF0000FF") << "channels are clamped";
  const platform::Color theme = platform::Color::FromBytes(0x3D, 0x6D, 0xF2, 0x99);
  // Colours built from whole bytes must survive the trip to text and back without any loss.
  EXPECT_EQ(Utility::HexToColor(Utility::ColorToHex(theme)), theme);
}

TEST(NumberTextTest, ThousandsAreGroupedWithCommas) {
  // The minus sign takes no part in the grouping. The lowest int is written as a subtraction
  // because 2147483648 does not fit an int, and it is worth a row because its positive counterpart
  // does not either.
  const std::vector<std::pair<int, std::string>> cases = {{0, "0"},
                                                          {999, "999"},
                                                          {1000, "1,000"},
                                                          {123456, "123,456"},
                                                          {1234567, "1,234,567"},
                                                          {-4500, "-4,500"},
                                                          {-2147483647 - 1, "-2,147,483,648"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Utility::ChangeThousandsSeparator(value), text) << value;
  }
}

TEST(RandomHelpersTest, CanIGetYesAnswersYesWithTheGivenChance) {
  kvtest::Harness harness;
  int never = 0, always = 0, mostly = 0, rarely = 0;
  const int trials = 4000;
  for (int i = 0; i < trials; ++i) {
    // Each answer adds 0 or 1. Chances of 0 and 100 must hold in every trial, while those between
    // are checked as a share of the trials.
    never += Utility::CanIGetYes(0);
    always += Utility::CanIGetYes(100);
    mostly += Utility::CanIGetYes(90);
    rarely += Utility::CanIGetYes(1);
  }
  EXPECT_EQ(never, 0);
  EXPECT_EQ(always, trials);
  // With 4000 trials the share for 90 varies by about 0.005, so a margin of 0.03 leaves room for
  // chance.
  EXPECT_NEAR(mostly / double(trials), 0.90, 0.03);
  EXPECT_NEAR(rarely / double(trials), 0.01, 0.01);
}

TEST(RandomHelpersTest, RandomBoolGivesBoth) {
  kvtest::Harness harness;
  int yes = 0;
  for (int i = 0; i < 1000; ++i)
    yes += Utility::RandomBool();
  EXPECT_NEAR(yes / 1000.0, 0.5, 0.06);
}

TEST(RandomHelpersTest, ShuffleMovesEveryElementAndEmptiesTheInput) {
  std::vector<int> first_order;
  for (int run = 0; run < 2; ++run) {
    kvtest::HarnessOptions options;
    options.randomSeed = 2024;
    // The harness is made inside the loop so that each run starts its random numbers again from
    // the same seed.
    kvtest::Harness harness(options);
    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> shuffled = Utility::ShuffleList(list);
    EXPECT_TRUE(list.empty());
    // Sorting a copy shows that no number was lost or repeated. The input was already in order, so
    // a difference from the sorted copy also means that something moved.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    if (run == 0) {
      first_order = shuffled;
      EXPECT_NE(shuffled, sorted) << "this seed does move them";
    } else {
      EXPECT_EQ(shuffled, first_order) << "the same seed gives the same order";
    }
  }
  kvtest::Harness harness;
  std::vector<std::string> empty;
  EXPECT_TRUE(Utility::ShuffleList(empty).empty());
}

TEST(ImpactVolumeTest, HitVolumesScaleWithSpeedBetweenTheirLimits) {
  // The rows fit speed over 30, held between 0.04 and 1: 15 gives 0.5 and 100 is cut to 1. The
  // boundary rows fit speed over 45, with a floor of 0.06.
  EXPECT_FLOAT_EQ(Utility::GetBallHitVolume(0), 0.04f);
  EXPECT_FLOAT_EQ(Utility::GetBallHitVolume(15), 0.5f);
  EXPECT_FLOAT_EQ(Utility::GetBallHitVolume(100), 1);
  EXPECT_FLOAT_EQ(Utility::GetBoundaryHitVolume(0), 0.06f);
  EXPECT_FLOAT_EQ(Utility::GetBoundaryHitVolume(22.5f), 0.5f);
  EXPECT_FLOAT_EQ(Utility::GetBoundaryHitVolume(90), 1);
}

TEST(SpriteLookupTest, SpritesAreFoundByNameAndUnknownNamesGiveNone) {
  const std::vector<platform::Sprite> sprites = {platform::Sprite::Icon(platform::IconKind::Star),
                                                 platform::Sprite::Icon(platform::IconKind::Coin)};
  // The list is searched by full key, prefix included, whereas ItemSprite takes the bare icon
  // name. A failed lookup gives an empty sprite that tests as false.
  EXPECT_EQ(Utility::GetItemSprite(sprites, "icon:Coin").key(), "icon:Coin");
  EXPECT_FALSE(Utility::GetItemSprite(sprites, "icon:Lock"));
  EXPECT_FALSE(Utility::GetItemSprite({}, "icon:Coin"));
  EXPECT_EQ(hub::ItemSprite("Coin").key(), "icon:Coin");
  EXPECT_FALSE(hub::ItemSprite("NoSuchIcon"));
}

TEST(ConnectivityTest, TheInternetIsThereWhenANetworkIsReachable) {
  kvtest::Harness harness;
  platform::Device& device = platform::Device::Current();
  // The override decides the answer, so the result does not depend on the network of the machine
  // running the test.
  device.SetReachabilityOverride(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(Utility::CheckInternet());
  device.SetReachabilityOverride(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(Utility::CheckInternet());
  device.SetReachabilityOverride(platform::NetworkReachability::NotReachable);
  EXPECT_FALSE(Utility::CheckInternet());
}

TEST(ScreenToWorldTest, ScreenSpaceCanvasesHaveTheScreenAsTheirWorld) {
  kvtest::Harness harness;
  // With a null first argument the screen position comes back unchanged.
  const platform::Vector2 world = Utility::GetScreenToWorldPosition(nullptr, {320, 480});
  EXPECT_FLOAT_EQ(world.x, 320);
  EXPECT_FLOAT_EQ(world.y, 480);
}

}  // namespace

// The shop's prices, keys and tiers, the bonus cards' clock arithmetic, the preview's pages and
// the menu widgets' motion, without a screen.
#include <gtest/gtest.h>

#include "app/profile/tq_stats_data.h"
#include "carrom/shop/board_look_index.h"
#include "carrom/shop/bonus_times.h"
#include "carrom/shop/shop_rules.h"
#include "carrom/shop/widget_motion.h"
#include "platform/prefs/player_prefs.h"
#include "tests/support/harness.h"

namespace carrom {
namespace {

using platform::PlayerPrefs;
using shop::ItemKind;

// GoogleTest builds a new fixture object for each test, so every test gets its own harness, and
// with it the clock and preferences it works on.
class ShopRulesTest : public ::testing::Test {
 protected:
  kvtest::Harness harness;
};

// Names count from 1 while keys count from 0: striker index 5 is "Striker6" but is stored under
// "ItemStriker_5". Puck prices grow by 1500 per index, so index 2 costs 3000 and index 11 costs
// 16500. A changed key format would lose track of items already bought.
TEST_F(ShopRulesTest, PricesAndLabelsFollowTheIndex) {
  struct Case {
    ItemKind kind;
    int index;
    int price;
    const char* name;
    const char* key;
  };
  for (const Case& c : {Case{ItemKind::Striker, 0, 0, "Striker1", "ItemStriker_0"},
                        Case{ItemKind::Striker, 5, 500, "Striker6", "ItemStriker_5"},
                        Case{ItemKind::Board, 1, 3000, "", "ItemBoard_1"},
                        Case{ItemKind::Puck, 2, 3000, "Set 3", "ItemPuck_2"},
                        Case{ItemKind::Puck, 11, 16500, "Set 12", "ItemPuck_11"}}) {
    EXPECT_EQ(shop::ItemPrice(c.kind, c.index), c.price) << c.key;
    EXPECT_EQ(shop::ItemName(c.kind, c.index), c.name) << c.key;
    EXPECT_EQ(shop::ItemStateKey(c.kind, c.index), c.key);
  }
  EXPECT_EQ(shop::StrikerType(0), "STANDARD");
  EXPECT_EQ(shop::StrikerType(4), "DRAGON");
  EXPECT_EQ(shop::StrikerType(5), "");
  // Tiers are numbered from 1 and the header prints the number as given, unlike items, whose names
  // add 1 to the index.
  EXPECT_EQ(shop::TierHeader(ItemKind::Puck, 2), "PUCK TIER - 2");
  EXPECT_EQ(shop::TierHeader(ItemKind::Board, 1), "BOARD TIER - 1");
}

// Without a stored value, strikers, boards and puck tier 1 are open and puck tier 2 is closed.
// Stored values then decide: 404 closes a board tier and 200 opens a puck tier.
TEST_F(ShopRulesTest, TiersOpenByDefaultExceptPuckTiersAfterTheFirst) {
  EXPECT_TRUE(shop::TierOpen(ItemKind::Striker, 5));
  EXPECT_TRUE(shop::TierOpen(ItemKind::Board, 2));
  EXPECT_TRUE(shop::TierOpen(ItemKind::Puck, 1));
  EXPECT_FALSE(shop::TierOpen(ItemKind::Puck, 2));
  PlayerPrefs::SetInt("STRIKER_TIER_1", 404);
  PlayerPrefs::SetInt("BOARD_TIER_1", 404);
  PlayerPrefs::SetInt("PUCK_TIER_2", 200);
  EXPECT_TRUE(shop::TierOpen(ItemKind::Striker, 1)) << "striker tier 1 is always open";
  EXPECT_FALSE(shop::TierOpen(ItemKind::Board, 1));
  EXPECT_TRUE(shop::TierOpen(ItemKind::Puck, 2));
}

// The steps share one purse, so their order matters. With 500 coins item 6 is refused and nothing
// is spent; item 5 then takes all 500. Owning and equipping are separate, so a second tap on the
// same item is needed to equip it.
TEST_F(ShopRulesTest, ATapBuysWhenCoveredAndEquipsOnceOwned) {
  hub::TQ_StatsData::SetCoins(500);
  EXPECT_EQ(shop::TapItem(ItemKind::Striker, 6), shop::TapResult::TooFewCoins);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 500);
  EXPECT_FALSE(shop::ItemUnlocked(ItemKind::Striker, 6));
  EXPECT_EQ(shop::TapItem(ItemKind::Striker, 5), shop::TapResult::Bought);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 0) << "the exact price leaves nothing";
  EXPECT_EQ(shop::EquippedIndex(ItemKind::Striker), 0) << "bought is not yet equipped";
  EXPECT_EQ(shop::TapItem(ItemKind::Striker, 5), shop::TapResult::Equipped);
  EXPECT_EQ(PlayerPrefs::GetInt("strikerEquipped"), 5);
  // Item 0 is equipped by default without being owned, so its first tap is a purchase too, and it
  // succeeds with an empty purse.
  EXPECT_EQ(shop::TapItem(ItemKind::Striker, 0), shop::TapResult::Bought) << "item 0 costs 0";
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 0);
}

// A moment is stored as the decimal text of a signed 64-bit number. Setting the top bit makes that
// number negative, hence the leading minus. Decoding must give back the same millisecond.
TEST_F(ShopRulesTest, TheTickCodecRoundTripsLocalMomentsAndReadsBadTextAsDamaged) {
  platform::ManualWallClock& clock = harness.wallClock();
  const std::int64_t now = bonus::LocalNowMilliseconds(clock);
  const std::string text = bonus::EncodeLocalText(now);
  EXPECT_EQ(text.front(), '-') << "the local mark is the top bit";
  const bonus::StoredMoment back = bonus::DecodeText(text, clock);
  EXPECT_EQ(back.kind, bonus::StoredMoment::Kind::Moment);
  EXPECT_EQ(back.localMilliseconds, now);
  // 2026-01-01 12:00 local as the stored value a device of the original game writes.
  EXPECT_EQ(bonus::EncodeLocal(1767268800000), static_cast<std::int64_t>(0x88DE'492D'4A2C'E000ULL));
  using Kind = bonus::StoredMoment::Kind;
  struct Case {
    const char* text;
    Kind kind;
  };
  // Text counts as damaged if it is not purely an integer, which rules out a fraction, letters and
  // a leading space. The 20-digit number does not fit in 64 bits. The last one, 2^62 - 1, does fit
  // but is refused all the same, so parsing alone is not enough. "0" is no damage: it means the
  // card was never used.
  for (const Case& c :
       {Case{"0", Kind::Never}, Case{"", Kind::Never}, Case{"12.5", Kind::Damaged},
        Case{"abc", Kind::Damaged}, Case{" 5", Kind::Damaged},
        Case{"99999999999999999999", Kind::Damaged}, Case{"4611686018427387903", Kind::Damaged}}) {
    EXPECT_EQ(bonus::DecodeText(c.text, clock).kind, c.kind) << '"' << c.text << '"';
  }
}

// The text is the window minus the elapsed span. The hourly window is 3 hours: 2:59:00 elapsed
// leaves 00:01:00. Fractions are cut, not rounded, so 0.4 s into the day shows 23:59:59. Past the
// end each part carries its own sign, as 61 s over gives 00:-01:-01.
TEST_F(ShopRulesTest, DisplayTimeShowsWhatIsLeftOfTheWindow) {
  struct Case {
    double span;
    bonus::TIME_TYPE type;
    const char* text;
  };
  for (const Case& c : {Case{2 * 3600 + 59 * 60, bonus::TIME_TYPE::HOURLY, "00:01:00"},
                        Case{0, bonus::TIME_TYPE::HOURLY, "03:00:00"},
                        Case{23 * 3600, bonus::TIME_TYPE::DAILY, "01:00:00"},
                        Case{0.4, bonus::TIME_TYPE::DAILY, "23:59:59"},
                        Case{3 * 3600 + 61, bonus::TIME_TYPE::HOURLY, "00:-01:-01"}}) {
    EXPECT_EQ(bonus::DisplayTime(c.span, c.type), c.text) << c.span;
  }
  // Zero elapsed time is a status of its own. One second short of 10800 is still waiting, and the
  // full window frees the card, measured by magnitude, so -10800 frees it as well.
  EXPECT_EQ(bonus::StatusOf(0, bonus::kHourlyWindowSeconds), bonus::TIMESTAMP_STATUS::ZERO);
  EXPECT_EQ(bonus::StatusOf(10799, bonus::kHourlyWindowSeconds), bonus::TIMESTAMP_STATUS::FALSE);
  EXPECT_EQ(bonus::StatusOf(-10800, bonus::kHourlyWindowSeconds), bonus::TIMESTAMP_STATUS::TRUE)
      << "a clock moved back frees the card too";
  // Pins the sum over all cards, so a changed reward or an added card shows up here.
  int total = 0;
  for (int i = 0; i < bonus::kCardCount; ++i)
    total += bonus::CardCoins(i);
  EXPECT_EQ(total, 18500);
}

// The last part varies fastest: with counts 2, 3 and 2 a look sits at first * 6 + second * 2 +
// third, so {0, 2, 1} is at 5. Pages count from 0 and hold six, so page 1 starts at look 6, which
// is {1, 0, 0}. Twelve looks fill pages 0 and 1, and a slot beyond the list yields no look.
TEST_F(ShopRulesTest, TheLookPagesHoldSixCombinationsBaseOutermost) {
  const auto looks = shop::CombineLooks(2, 3, 2);
  ASSERT_EQ(looks.size(), 12u);
  EXPECT_EQ(looks[1], (shop::BoardIndexer{0, 0, 1}));
  EXPECT_EQ(looks[5], (shop::BoardIndexer{0, 2, 1}));
  EXPECT_EQ(shop::LookOnPage(looks, 1, 0), (shop::BoardIndexer{1, 0, 0}));
  EXPECT_FALSE(shop::LookOnPage(looks, 2, 0));
  EXPECT_EQ(shop::LastPage(looks.size()), 1);
  EXPECT_FALSE(shop::LookOnPage(shop::CombineLooks(1, 2, 2), 0, 4)) << "fewer looks than cards";
}

TEST_F(ShopRulesTest, TheWidgetsMoveByTheirFormulas) {
  EXPECT_FLOAT_EQ(widgets::BlinkAlpha(0), 0.5f);
  EXPECT_FLOAT_EQ(widgets::BlinkAlpha(0.25), 1.0f);
  EXPECT_FLOAT_EQ(widgets::BlinkAlpha(0.5), 0.5f);
  EXPECT_NEAR(widgets::BobScale(3.14159265 / 20), 1.05f, 1e-5);
  EXPECT_NEAR(widgets::BobAngle(3.14159265 / 10), 10.0f, 1e-4);
  // After exactly one smooth time a critically damped approach has covered 1 - 3e^-2, about 0.594
  // of the way, whatever the smooth time is. Two values are tried to show that the result scales
  // with it.
  for (float smoothTime : {0.1f, 0.3f}) {
    float value = 0;
    float velocity = 0;
    float peak = 0;
    // Steps of 1/600 s need smoothTime * 600 frames: 60 for 0.1 and 180 for 0.3. Adding 0.5 before
    // the cast keeps a product just under the whole number from losing a frame.
    const int frames = static_cast<int>(smoothTime * 600 + 0.5f);
    for (int i = 0; i < frames; ++i) {
      value = widgets::SmoothDamp(value, 1, velocity, smoothTime, 1.0f / 600);
    }
    EXPECT_NEAR(value, 0.594f, 0.01f) << smoothTime;
    // A further 100 seconds at 60 frames each let the value settle. Value and velocity carry over
    // from the first loop, because SmoothDamp keeps its motion in the velocity passed by
    // reference.
    for (int i = 0; i < 6000; ++i) {
      value = widgets::SmoothDamp(value, 1, velocity, smoothTime, 1.0f / 60);
      peak = std::max(peak, value);
    }
    EXPECT_LE(peak, 1.0f) << "no overshoot";
    EXPECT_NEAR(value, 1.0f, 1e-4);
  }
}

}  // namespace
}  // namespace carrom

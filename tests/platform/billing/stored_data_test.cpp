// The billing layer's readers of stored data and its price texts: prices, the test store's
// product table and its file of paid orders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/billing/order_file.h"
#include "platform/billing/price_text.h"
#include "platform/billing/product_table.h"
#include "platform/device/system_facts.h"
#include "tests/support/harness.h"

namespace {

using platform::order_file::PaidOrder;

// One unit is 1'000'000 micros, so a hundredth is 10'000 and the rounding point is 5'000: that
// gives 0.01, while 4'999 gives 0. Trailing zeros are dropped, and 999'000 rounds up to a plain 1.
// A negative amount that rounds to nothing loses its sign: -4'999 reads 0, not -0.
TEST(PriceTextTest, AtMostTwoDecimalsWithHalvesRoundedAwayFromZero) {
  const struct {
    std::int64_t micros;
    const char* text;
  } cases[] = {
      {4'990'000, "4.99"},
      {5'000'000, "5"},
      {12'500'000, "12.5"},
      {999'000, "1"},
      {0, "0"},
      {5'000, "0.01"},
      {4'999, "0"},
      {1'234'567'891'000, "1234567.89"},
      {-5'000, "-0.01"},
      {-4'999, "0"},
      {-2'500'000, "-2.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.micros);
    EXPECT_EQ(platform::PriceText(c.micros), c.text);
  }
  // The most negative value has a text too.
  EXPECT_FALSE(platform::PriceText(INT64_MIN).empty());
}

// Reading never rounds. Six decimals are the finest step, so 0.000001 is 1 micro and a seventh
// decimal is refused. The upper bound is inclusive: 1000000000 gives kMaxPriceMicros, and one
// micro more gives no value. A number too long for 64 bits must come back as no value too, not
// wrapped around.
TEST(PriceTextTest, PlainDecimalsReadExactly) {
  const struct {
    const char* text;
    std::optional<std::int64_t> micros;
  } cases[] = {
      {"2.99", 2'990'000},
      {"5", 5'000'000},
      {"0.999", 999'000},
      {"12.5", 12'500'000},
      {"0.000001", 1},
      {"1000000000", platform::kMaxPriceMicros},
      {"1000000000.000001", std::nullopt},
      {"0.0000001", std::nullopt},
      {"", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"-1", std::nullopt},
      {"1e3", std::nullopt},
      {"1,5", std::nullopt},
      {"1.2.3", std::nullopt},
      {" 1", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::ParsePriceMicros(c.text), c.micros);
  }
}

TEST(ProductTableTest, ReadsItsProductsAndRefusesADamagedTable) {
  std::string error;
  const auto table = platform::product_table::Parse(
      R"({"products": [{"id": "kivanta.remove_ads", "title": "Remove Ads", "price": "2.99",
                        "isoCurrencyCode": "USD"},
                       {"id": "free_coins", "title": "Coins", "price": "0"}]})",
      error);
  ASSERT_TRUE(table.has_value()) << error;
  // The price text 2.99 becomes 2'990'000 micros. A price of zero is allowed, and so is a product
  // without a currency code.
  EXPECT_EQ(*table, (std::vector<platform::product_table::Entry>{
                        {"kivanta.remove_ads", "Remove Ads", 2'990'000, "USD"},
                        {"free_coins", "Coins", 0, ""}}));

  // One bad product refuses the whole table. Messages count products from 1, and a price must be a
  // JSON string: the bare number 1.5 is the wrong kind even though it is a valid amount.
  const struct {
    const char* text;
    const char* reason;
  } damaged[] = {
      {"not json", ""},
      {R"({"products": {}})", "wrong kind"},
      {R"({"products": [{"title": "T", "price": "1"}]})", "product 1 has no usable id"},
      {R"({"products": [{"id": "a b", "title": "T", "price": "1"}]})", "no usable id"},
      {R"({"products": [{"id": "a", "price": "1"}]})", "no usable title"},
      {R"({"products": [{"id": "a", "title": "T", "price": "1.234.5"}]})", "plain decimal"},
      {R"({"products": [{"id": "a", "title": "T", "price": 1.5}]})", "wrong kind"},
      {R"({"products": [{"id": "a", "title": "T", "price": "1", "isoCurrencyCode": "usd"}]})",
       "three capital letters"},
      {R"({"products": [{"id": "a", "title": "T", "price": "1"},
                        {"id": "a", "title": "U", "price": "2"}]})",
       "product 2 repeats the id a"},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.text);
    // Cleared for each row, or a message left by the row before could satisfy the checks below.
    error.clear();
    EXPECT_FALSE(platform::product_table::Parse(c.text, error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(OrderFileTest, OrdersReadBackAndADamagedListIsRefused) {
  // The second order has a payment time of 0, which is valid; a missing or negative time is
  // refused further down.
  const std::vector<PaidOrder> orders{{"test-1-1", "kivanta.remove_ads", 1'773'835'200'000},
                                      {"test-1-2", "kivanta.coins_1000", 0}};
  std::string error;
  EXPECT_EQ(platform::order_file::Parse(platform::order_file::Text(orders), error), orders);
  // An empty list is a good result with no orders in it, different from the missing value that a
  // damaged file gives.
  EXPECT_EQ(platform::order_file::Parse(R"({"orders": []})", error), std::vector<PaidOrder>{});

  // As with products, a single unusable or repeated order refuses the whole list, and the reason
  // names its position counted from 1. The last row is one byte over kMaxFileBytes and is refused
  // for its size.
  const struct {
    std::string text;
    const char* reason;
  } damaged[] = {
      {"{", ""},
      {R"({"orders": [{"productId": "p", "paidAtUnixMilliseconds": 1}]})",
       "order 1 has no usable transaction id"},
      {R"({"orders": [{"transactionId": "t", "paidAtUnixMilliseconds": 1}]})",
       "no usable product id"},
      {R"({"orders": [{"transactionId": "t", "productId": "p"}]})", "no payment time"},
      {R"({"orders": [{"transactionId": "t", "productId": "p", "paidAtUnixMilliseconds": -5}]})",
       "no payment time"},
      {R"({"orders": [{"transactionId": "t", "productId": "p", "paidAtUnixMilliseconds": 1},
                      {"transactionId": "t", "productId": "q", "paidAtUnixMilliseconds": 2}]})",
       "order 2 repeats the transaction id t"},
      {std::string(platform::order_file::kMaxFileBytes + 1, ' '), "larger than"},
  };
  for (const auto& c : damaged) {
    // Cut to 80 characters because the last row is longer than kMaxFileBytes.
    SCOPED_TRACE(c.text.substr(0, 80));
    error.clear();
    EXPECT_FALSE(platform::order_file::Parse(c.text, error).has_value());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// The limit is inclusive. With now at day 10 the cutoff is day 7: an order paid exactly then is
// refunded, one paid a millisecond later is kept. Mind the names: split.due holds the orders still
// to be handed out, while the local order called due ends up in split.refunded. Both lists keep
// the order of the input.
TEST(OrderFileTest, OrdersUnconfirmedForThreeDaysAreRefunded) {
  constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
  const std::int64_t now = 10 * kDay;
  const PaidOrder fresh{"a", "p", now - 1};
  const PaidOrder almost{"b", "p", now - 3 * kDay + 1};
  const PaidOrder due{"c", "p", now - 3 * kDay};
  const PaidOrder ancient{"d", "p", 0};
  const PaidOrder future{"e", "p", now + kDay};  // the clock was set back
  const auto split = platform::order_file::SplitByAge({fresh, almost, due, ancient, future}, now);
  EXPECT_EQ(split.due, (std::vector<PaidOrder>{fresh, almost, future}));
  EXPECT_EQ(split.refunded, (std::vector<PaidOrder>{due, ancient}));
  // Subtracting three days from INT64_MIN would overflow. Seen from that clock the order lies in
  // the future, so it stays due, like the one paid a day ahead.
  EXPECT_TRUE(platform::order_file::SplitByAge({ancient}, INT64_MIN).due.size() == 1);
}

TEST(OrderFileTest, AFileThatCannotBeReadIsSetAsideNeverDeleted) {
  kvtest::Harness harness;
  const std::string path = harness.dataDir() + "/" + platform::order_file::kFileName;
  platform::order_file::OrderFile file(path);
  EXPECT_TRUE(file.Read().empty()) << "no file: no orders";
  // A missing file is the normal first run and must not be logged as an error.
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);

  ASSERT_TRUE(platform::system_facts::WriteTextFileReplacing(path, "{\"orders\": [garbage"));
  EXPECT_TRUE(file.Read().empty());
  EXPECT_TRUE(harness.logs().Has("cannot be read")) << harness.logs().Dump();
  // Read itself moves the damaged file away, which frees the path for the next Write.
  EXPECT_FALSE(std::filesystem::exists(path));
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(harness.dataDir())) {
    if (entry.path().filename().string().starts_with(std::string(platform::order_file::kFileName) +
                                                     ".corrupt-")) {
      ++aside;
      // The copy set aside holds the damaged text unchanged, so paid orders in it could still be
      // looked up by hand.
      EXPECT_EQ(platform::system_facts::ReadTextFile(entry.path()), "{\"orders\": [garbage");
    }
  }
  EXPECT_EQ(aside, 1);

  // A fresh list is kept in its place.
  const std::vector<PaidOrder> orders{{"t", "p", 5}};
  ASSERT_TRUE(file.Write(orders));
  EXPECT_EQ(file.Read(), orders);
}

}  // namespace

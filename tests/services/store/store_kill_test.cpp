// A game killed in the middle of a purchase: between the payment and the grant the order comes
// again at the next start and is granted once; right after the confirmation the item is kept
// and nothing comes again. The killed game is a child process (killed_game_main.cpp) with the
// game's services and persistent frame on the real clocks.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/profile/tq_stats_data.h"
#include "platform/billing/order_file.h"
#include "platform/billing/test_store.h"
#include "tests/services/store/store_fixture.h"
#include "tests/support/killed_child.h"

namespace hub::storetest {
namespace {

using platform::StoreRequestKind;

class StoreKillTest : public StoreFrontTest {
 protected:
  // Runs the game in a child process up to the moment and kills it there; its report.
  char KillAt(const char* moment) {
    const kvtest::KilledChild child =
        kvtest::RunUntilReportThenKill(KV_STORE_KILLED_GAME_PATH, {data_.path(), moment});
    EXPECT_TRUE(child.reported) << "the child never reported";
    EXPECT_TRUE(child.killedBySigkill);
    return child.report;
  }

  // The next start of the game on the same folder, on the real wall clock the child paid by.
  void Restart() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    Boot(std::nullopt,
         [this, now](platform::TestStore&) { harness().wallClock().SetUnixMilliseconds(now); },
         {.allServices = true, .dataDir = data_.path()});
  }

  std::vector<platform::order_file::PaidOrder> KeptOrders() {
    return platform::order_file::OrderFile(data_.File(platform::TestStore::kOrdersFile)).Read();
  }

  kvtest::TempDir data_;
};

TEST_F(StoreKillTest, KilledAfterPaymentTheNextStartGrantsTheOrderOnce) {
  ASSERT_EQ(KillAt("paid"), 'p');
  ASSERT_EQ(KeptOrders().size(), 1u);
  EXPECT_EQ(KeptOrders()[0].productId, "kivanta.remove_ads");

  Restart();
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  EXPECT_EQ(harness().logs().Count("Granted 1 REMOVEAD"), 1) << harness().logs().Dump();
  EXPECT_EQ(Store().Count(StoreRequestKind::Confirm), 1);
  EXPECT_TRUE(KeptOrders().empty());
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Purchase Success!", TOAST_COLOR::YELLOW}}));

  Restart();
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  EXPECT_EQ(harness().logs().Count("Granted"), 0);
}

TEST_F(StoreKillTest, KilledRightAfterTheConfirmationTheItemIsKept) {
  ASSERT_EQ(KillAt("confirmed"), 'c');
  EXPECT_TRUE(KeptOrders().empty());

  Restart();
  EXPECT_TRUE(TQ_StatsData::AdRemoved()) << "saved before the confirmation";
  EXPECT_EQ(harness().logs().Count("Granted"), 0);
  EXPECT_EQ(Store().Count(StoreRequestKind::Confirm), 0);
}

}  // namespace
}  // namespace hub::storetest

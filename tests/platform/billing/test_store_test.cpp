/*
 * Runs platform::TestStore through connecting, fetching, paying, confirming and a later run of the
 * game. Make() hands a store to the harness's engine and turns its events into lines of text in
 * heard, so a test checks what was reported and in which order. Answers arrive frames after the
 * request, which is why tests step the harness before they read heard or pending. Paid orders are
 * kept in a file in the harness's data folder; tests read it, or write it before the store exists
 * to play an earlier run. The store's full messages are compared, so rewording one breaks tests
 * here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/billing/test_store.h"
#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/device/system_facts.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/harness.h"

namespace {

using platform::Order;
using platform::OrderState;
using platform::ProductDefinition;
using platform::ProductType;
using platform::PurchaseFailureReason;
using platform::StoreRequestKind;
using platform::TestStore;
using platform::TestStoreConnect;
using platform::TestStorePurchase;
using platform::TestStoreViews;

// 86'400'000 milliseconds, the unit of the wall clock and of an order's payment time.
constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

// One line per report the store front would hear.
std::string Describe(const Order& order) {
  std::string text = platform::EnumName(order.state) + " " + platform::FirstProductId(order);
  // The state is written out because a confirmation that fails arrives through OnPurchaseConfirmed
  // as well. Its line then begins "confirmed Failed": first the event, then the order's state.
  if (order.state == OrderState::Failed) {
    text += " " + platform::EnumName(order.failureReason) + " (" + order.details + ")";
  }
  return text;
}

class TestStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::SetScreen(harness, 1080, 1920);
    // A fixed date; the payment times of the restart test are counted back from this clock.
    harness.wallClock().SetUtc(2026, 3, 18, 12);
  }

  // A store on the harness's data folder (as the next run of the game makes one), listening.
  TestStore& Make() {
    auto owned = std::make_unique<TestStore>(harness.engine(),
                                             platform::TestStoreSettings{harness.dataDir()});
    // Taken before the move below, after which the engine owns the store. The pointer is only
    // borrowed and is good for as long as the harness keeps the service.
    store = owned.get();
    harness.engine().AddService<platform::StoreService>(std::move(owned));
    // The listeners are in place before a test connects, so orders handed out again right after
    // connecting are heard as well.
    store->OnStoreDisconnected.Subscribe(
        [this](const platform::StoreError& e) { heard.push_back("disconnected " + e.message); });
    store->OnProductsFetched.Subscribe([this](const std::vector<platform::Product>& products) {
      // A line reads like "fetched b=12500000 a=4990000USD": the price in micros with the currency
      // code directly behind it, products in the order the store gave them.
      std::string line = "fetched";
      for (const platform::Product& p : products) {
        line += " " + p.definition->id + "=" + std::to_string(p.metadata->localizedPriceMicros) +
                p.metadata->isoCurrencyCode;
      }
      heard.push_back(line);
    });
    store->OnProductsFetchFailed.Subscribe([this](const platform::ProductsFetchFailure& f) {
      heard.push_back("fetch failed " + f.reason);
    });
    store->OnPurchasePending.Subscribe([this](const Order& order) {
      // The order is kept because ConfirmPurchase takes it back later; pending[0] is the first one
      // paid in the test.
      pending.push_back(order);
      heard.push_back("paid " + Describe(order));
    });
    store->OnPurchaseConfirmed.Subscribe(
        [this](const Order& order) { heard.push_back("confirmed " + Describe(order)); });
    store->OnPurchaseFailed.Subscribe(
        [this](const Order& order) { heard.push_back("failed " + Describe(order)); });
    return *store;
  }

  // Connects and waits for the answer; "ok" or the error.
  std::string Connect() {
    // Needs Make() first, as store is null until then. The returned connection is polled: it must
    // still be open right after the call, and after two frames it is either answered or reported
    // as "waiting".
    const platform::StoreConnection connection = store->Connect();
    EXPECT_FALSE(connection.IsDone()) << "answers come a frame later";
    harness.StepFrames(2);
    if (!connection.IsDone()) return "waiting";
    return connection.Error() ? connection.Error()->message : "ok";
  }

  std::string OrdersPath() const { return harness.dataDir() + "/" + TestStore::kOrdersFile; }
  std::string OrdersText() const { return platform::system_facts::ReadTextFile(OrdersPath()); }
  std::string PanelText(const char* part) {
    platform::GameObject* found = platform::GameObject::Find(
        std::string("TestStoreCanvas/") + TestStoreViews::kPanelName + "/Card/" + part);
    // A part that is not there gives a text that no expectation uses, so the test fails on a
    // comparison and not on a null pointer.
    return found != nullptr ? found->GetComponent<platform::Text>()->text() : "<none>";
  }
  void PressBack() { harness.PressBack(); }

  kvtest::Harness harness;
  TestStore* store = nullptr;
  std::vector<std::string> heard;
  std::vector<Order> pending;
};

TEST_F(TestStoreTest, ConnectsFailsOrWaitsAsScripted) {
  Make();
  EXPECT_EQ(Connect(), "ok");
  EXPECT_TRUE(store->connected());

  store->script().connect = TestStoreConnect::Fail;
  store->Disconnect("Lost the line.");
  harness.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"disconnected Lost the line."}));
  EXPECT_FALSE(store->connected());
  EXPECT_EQ(Connect(), "The test store cannot be reached.");
  EXPECT_FALSE(store->connected());

  // With Wait the connection stays open however many frames pass, until FinishConnect answers it.
  // That answer is a success although the script still says Wait.
  store->script().connect = TestStoreConnect::Wait;
  const platform::StoreConnection held = store->Connect();
  harness.StepFrames(5);
  EXPECT_FALSE(held.IsDone());
  store->FinishConnect();
  harness.StepFrames(2);
  EXPECT_TRUE(held.IsDone());
  EXPECT_FALSE(held.Error().has_value());
  EXPECT_TRUE(store->connected());
  // The good, the failed and the held attempt are counted; FinishConnect and Disconnect are not
  // Connect requests.
  EXPECT_EQ(store->Count(StoreRequestKind::Connect), 3);
}

TEST_F(TestStoreTest, FetchesItsTableInTheOrderAskedLeavingOutWhatItDoesNotSell) {
  Make();
  store->products() = {{"a", "A", 4'990'000, "USD"}, {"b", "B", 12'500'000, ""}};
  // Asked before connecting, so even a product that is in the table brings a failure, and the
  // failure comes as an event, not from the call.
  store->FetchProducts({{"a", ProductType::Consumable}});
  harness.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"fetch failed The test store is not connected."}));
  heard.clear();

  ASSERT_EQ(Connect(), "ok");
  // Asked for b, zzz, a and b again, the store answers b then a: the order of the request rather
  // than of the table, the unknown id left out without an error, the repeated one given once.
  store->FetchProducts({{"b", ProductType::NonConsumable},
                        {"zzz", ProductType::Consumable},
                        {"a", ProductType::Consumable},
                        {"b", ProductType::NonConsumable}});
  EXPECT_TRUE(heard.empty()) << "the answer comes a frame later";
  harness.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"fetched b=12500000 a=4990000USD"}));

  heard.clear();
  store->script().fetchFailure = "Billing is down.";
  store->FetchProducts({{"a", ProductType::Consumable}});
  harness.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"fetch failed Billing is down."}));
  // A request is logged with its ids even when the script makes it fail.
  ASSERT_EQ(store->requestLog().back().kind, StoreRequestKind::FetchProducts);
  EXPECT_EQ(store->requestLog().back().detail, "a");
}

TEST_F(TestStoreTest, BuyOnThePanelPaysAndKeepsTheOrderUntilItIsConfirmed) {
  Make();
  // The title and price expected below come from the packaged table, so without it the test could
  // not mean anything.
  ASSERT_TRUE(store->productTableRead()) << "the packaged table";
  ASSERT_EQ(Connect(), "ok");
  store->PurchaseProduct("kivanta.remove_ads");
  harness.Step();
  ASSERT_TRUE(store->panelShown());
  EXPECT_EQ(PanelText("Title"), "Remove Ads");
  EXPECT_EQ(PanelText("Price"), "2.99 USD");

  ASSERT_TRUE(harness.Tap(TestStoreViews::kBuyButton));
  // The panel is closed and the order stored by the time Tap returns, while the event needs
  // further frames.
  EXPECT_FALSE(store->panelShown());
  // On disk before the store front hears of it.
  ASSERT_EQ(store->unconfirmedOrders().size(), 1u);
  // The order has to be in the file before the event goes out; otherwise a game that ended in
  // between would lose a paid purchase.
  EXPECT_NE(OrdersText().find("kivanta.remove_ads"), std::string::npos);
  harness.StepFrames(2);
  ASSERT_EQ(heard, (std::vector<std::string>{"paid Pending kivanta.remove_ads"}));
  EXPECT_EQ(pending[0].transactionId, store->unconfirmedOrders()[0].transactionId);

  store->ConfirmPurchase(pending[0]);
  // Confirming drops the order from memory and from the file at once; only the report waits for
  // the next frames.
  EXPECT_TRUE(store->unconfirmedOrders().empty());
  EXPECT_EQ(OrdersText().find("kivanta.remove_ads"), std::string::npos);
  harness.StepFrames(2);
  EXPECT_EQ(heard.back(), "confirmed Confirmed kivanta.remove_ads");

  // A second confirmation finds no order.
  store->ConfirmPurchase(pending[0]);
  harness.StepFrames(2);
  // The failure comes through OnPurchaseConfirmed with the state Failed, so a listener has to look
  // at the state before it treats the order as done.
  EXPECT_EQ(heard.back(), "confirmed Failed kivanta.remove_ads Unknown (No paid order " +
                              pending[0].transactionId + " awaits confirmation.)");
}

TEST_F(TestStoreTest, CancelAndTheBackKeyFailThePurchase) {
  Make();
  ASSERT_EQ(Connect(), "ok");
  // Both rounds use the same store. The second one gets its panel only if the first cancellation
  // ended the running purchase; otherwise it would fail with ExistingPurchasePending.
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey);
    heard.clear();
    store->PurchaseProduct("kivanta.coins_1000");
    harness.Step();
    ASSERT_TRUE(store->panelShown());
    if (byBackKey) {
      PressBack();
    } else {
      ASSERT_TRUE(harness.Tap(TestStoreViews::kCancelButton));
    }
    harness.StepFrames(2);
    EXPECT_FALSE(store->panelShown());
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "failed Failed kivanta.coins_1000 UserCancelled (The player cancelled "
                         "the purchase.)"}));
  }
  EXPECT_TRUE(store->unconfirmedOrders().empty());
}

TEST_F(TestStoreTest, APurchaseFailsWithoutAConnectionAProductOrWhileAnotherRuns) {
  Make();
  // This fails for want of a connection, although the product is sold. After connecting, the
  // unknown id fails, the next purchase opens the panel and the last one is turned away because
  // that panel is still open. The purchase on the panel adds no line to heard, hence three lines
  // for four calls.
  store->PurchaseProduct("kivanta.remove_ads");
  ASSERT_EQ(Connect(), "ok");
  store->PurchaseProduct("kivanta.unknown");
  store->PurchaseProduct("kivanta.remove_ads");
  store->PurchaseProduct("kivanta.coins_1000");
  harness.StepFrames(2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{
                "failed Failed kivanta.remove_ads PurchasingUnavailable (The test store is not "
                "connected.)",
                "failed Failed kivanta.unknown ProductUnavailable (The test store does not sell "
                "kivanta.unknown.)",
                "failed Failed kivanta.coins_1000 ExistingPurchasePending (Another purchase is in "
                "progress.)"}));
  EXPECT_TRUE(store->panelShown()) << "the first purchase still asks";
}

TEST_F(TestStoreTest, ScriptedAnswersStandInForThePanel) {
  Make();
  ASSERT_EQ(Connect(), "ok");
  // The script is read when PurchaseProduct is called, not when the answer arrives: three settings
  // in a row, with no frame between them, give three different answers in call order. A scripted
  // purchase also does not block the next one as an open panel would.
  store->script().purchase = TestStorePurchase::Fail;
  store->PurchaseProduct("kivanta.coins_1000");
  store->script().purchase = TestStorePurchase::Cancel;
  store->PurchaseProduct("kivanta.coins_1000");
  store->script().purchase = TestStorePurchase::Pay;
  store->PurchaseProduct("kivanta.coins_1000");
  harness.StepFrames(2);
  EXPECT_FALSE(store->panelShown());
  ASSERT_EQ(heard, (std::vector<std::string>{
                       "failed Failed kivanta.coins_1000 PaymentDeclined (The test card was "
                       "declined.)",
                       "failed Failed kivanta.coins_1000 UserCancelled (The player cancelled "
                       "the purchase.)",
                       "paid Pending kivanta.coins_1000"}));

  // A confirmation that fails leaves the order paid, to come again.
  store->script().confirmFailure =
      platform::TestStoreFailure{PurchaseFailureReason::Unknown, "The store is busy."};
  store->ConfirmPurchase(pending[0]);
  harness.StepFrames(2);
  EXPECT_EQ(heard.back(), "confirmed Failed kivanta.coins_1000 Unknown (The store is busy.)");
  // The order would be gone from the list if the store dropped it before knowing that the
  // confirmation succeeded.
  EXPECT_EQ(store->unconfirmedOrders().size(), 1u);
}

TEST_F(TestStoreTest, TheNextRunGetsUnconfirmedOrdersAgainAndOldOnesAreRefunded) {
  const std::int64_t now = harness.wallClock().UnixMilliseconds();
  // One order a day old, one exactly three days old and one a second short of three days. Only the
  // middle one is refunded. The spare second keeps the last one within the limit even if the clock
  // moves a little during the stepped frames.
  const std::vector<platform::order_file::PaidOrder> kept{
      {"run1-1", "kivanta.remove_ads", now - kDay},
      {"run1-2", "kivanta.coins_1000", now - 3 * kDay},
      {"run1-3", "kivanta.coins_6000", now - 3 * kDay + 1000}};
  // Written before the store is made, as if an earlier run had left the file behind.
  ASSERT_TRUE(platform::order_file::OrderFile(OrdersPath()).Write(kept));

  Make();
  ASSERT_EQ(Connect(), "ok");
  harness.StepFrames(2);
  // The remaining orders come back without any purchase call, in the order of the file.
  EXPECT_EQ(heard, (std::vector<std::string>{"paid Pending kivanta.remove_ads",
                                             "paid Pending kivanta.coins_6000"}));
  EXPECT_EQ(pending[0].transactionId, "run1-1");
  EXPECT_TRUE(harness.logs().Has("refunded order run1-2 of kivanta.coins_1000"))
      << harness.logs().Dump();
  // The refund also rewrites the file, so a later run does not meet the order again.
  EXPECT_EQ(OrdersText().find("run1-2"), std::string::npos) << "dropped for good";

  // Confirmed, it does not come again; the other does.
  store->ConfirmPurchase(pending[0]);
  harness.StepFrames(2);
  heard.clear();
  // Reconnecting within the same run is enough to hand out an unconfirmed order again. The
  // listener has already heard of run1-3 once, so code that grants goods must cope with the same
  // transaction arriving twice.
  store->Disconnect("Gone.");
  ASSERT_EQ(Connect(), "ok");
  harness.StepFrames(2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"disconnected Gone.", "paid Pending kivanta.coins_6000"}));
}

TEST_F(TestStoreTest, AnUnreadableOrdersFileIsSetAsideAndAnUnreadableTableSellsNothing) {
  ASSERT_TRUE(platform::system_facts::WriteTextFileReplacing(OrdersPath(), "[1, 2"));
  // A table asset of its own, found first.
  const kvtest::TempDir assets;
  ASSERT_TRUE(platform::system_facts::WriteTextFileReplacing(assets.File("broken_table.json"),
                                                             R"({"products": [{}]})"));
  // The temporary folder is the only root while the store is built, so its table is the one found.
  platform::Resources::SetSearchRoots({assets.path()});
  auto owned = std::make_unique<TestStore>(
      harness.engine(), platform::TestStoreSettings{harness.dataDir(), "broken_table.json"});
  // The table is read in the constructor, so the usual roots can return at once, before a failing
  // check could end the test and leave them changed.
  platform::Resources::ResetSearchRoots();
  store = owned.get();
  harness.engine().AddService<platform::StoreService>(std::move(owned));
  EXPECT_FALSE(store->productTableRead());
  EXPECT_TRUE(
      harness.logs().Has("product table broken_table.json cannot be read (product 1 has "
                         "no usable id)"))
      << harness.logs().Dump();
  // This store is not made by Make(), so only this event is heard, and its line is the bare
  // reason.
  store->OnProductsFetchFailed.Subscribe(
      [this](const platform::ProductsFetchFailure& f) { heard.push_back(f.reason); });

  // Neither damaged file keeps the store from connecting.
  ASSERT_EQ(Connect(), "ok");
  EXPECT_TRUE(harness.logs().Has("paid orders in")) << harness.logs().Dump();
  EXPECT_FALSE(std::filesystem::exists(OrdersPath()));
  bool aside = false;
  for (const auto& entry : std::filesystem::directory_iterator(harness.dataDir())) {
    aside = aside || entry.path().filename().string().find(".corrupt-") != std::string::npos;
  }
  EXPECT_TRUE(aside);
  // Without a table the fetch fails with a reason; an empty product list would look like a store
  // that merely sells none of the ids.
  store->FetchProducts({{"kivanta.remove_ads", ProductType::NonConsumable}});
  harness.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"The test store has no product table."}));
}

}  // namespace

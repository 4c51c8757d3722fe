// The store front over the test store: registration, prices, buying, granting and outcomes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "app/ui_services/loading_views.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "services/store/purchase_manager.h"
#include "tests/services/store/store_fixture.h"

namespace hub::storetest {
namespace {

using platform::ProductDefinition;
using platform::ProductType;
using platform::StoreRequestKind;
using platform::TestStorePurchase;

// The amounts differ on purpose-built entries: a log line "Granted 2 UNDO" or "Granted 3 HINT"
// tells which resource a grant came from.
const ResourceItem kTwoUndo{RESOURCE_TYPE::UNDO, 2, "Undo"};
const ResourceItem kThreeHints{RESOURCE_TYPE::HINT, 3, "Hint"};
const ResourceItem kRemoveAds{RESOURCE_TYPE::REMOVEAD, 1, "RemoveAds"};

// Takes the data by value, so a caller that passes a named ShopData keeps its own copy. The same
// `listed` can then feed two cases, and changes to one shared catalogue do not reach the other.
std::shared_ptr<ShopData> Catalogue(ShopData data) {
  return std::make_shared<ShopData>(std::move(data));
}

// A catalogue with one coin item of the id, granting two undo boosters.
std::shared_ptr<ShopData> OneItem(const std::string& id) {
  ShopData data;
  data.coinItems = {Item(id, kTwoUndo)};
  return Catalogue(data);
}

// Start-up turns the catalogue into product definitions and sends them to the store in one fetch.
// Each case boots a fresh front and compares the definitions in order, the debug lines and the
// number of fetches.
TEST_F(StoreFrontTest, RegistersRealMoneyEntriesInItsOrderAndTheRemoveAdsEntriesWhateverTheirCost) {
  ShopData listed;
  // One of these three bundles is registered: "b.coins" drops out because it costs coins, and the
  // last because its id is empty.
  listed.bundleItems = {Bundle("b.money", {kTwoUndo}), Bundle("b.coins", {}, RESOURCE_TYPE::COIN),
                        Bundle("", {kTwoUndo})};
  // "shared" is listed here and again among the promotional bundles. It is expected twice in the
  // definitions, so registration does not merge duplicate ids.
  listed.coinItems = {Item("c.money", {}), Item("shared", {})};
  listed.skipTokenItems = {Item("s.money", {})};
  listed.promotionalBundles = {Bundle("shared", {})};
  listed.seasonalBundles = {Bundle("se.money", {})};
  // Daily and gem entries carry real ids, yet the expected definitions leave them out: start-up
  // does not register these two lists.
  listed.dailyItems1 = {Item("d.money", {})};
  listed.gemItems = {Item("g.money", {})};
  // The cost types here are COIN and FREE, which would exclude an ordinary entry. Both are still
  // expected, as non-consumables, because the remove-ads entries are registered without a look at
  // their cost.
  listed.removeAds = Item("ra", kRemoveAds, RESOURCE_TYPE::COIN);
  listed.removeAdsBundle = Bundle("rab", {}, RESOURCE_TYPE::FREE);
  // An empty id is the one thing that keeps a remove-ads item out, so the coin item alone is left
  // to register.
  ShopData unnamed_remove_ads;
  unnamed_remove_ads.removeAds = Item("", kRemoveAds);
  unnamed_remove_ads.coinItems = {Item("c.money", {})};

  // The debug lines cover the consumables but not the remove-ads entries, which is why the first
  // case has eight definitions and six "_SKU_id" lines.
  const struct {
    const char* name;
    std::shared_ptr<ShopData> data;
    bool connects;
    std::vector<ProductDefinition> registered;
    std::vector<std::string> debugLines;
  } cases[] = {
      {"every list",
       Catalogue(listed),
       true,
       {{"b.money", ProductType::Consumable},
        {"c.money", ProductType::Consumable},
        {"shared", ProductType::Consumable},
        {"s.money", ProductType::Consumable},
        {"shared", ProductType::Consumable},
        {"se.money", ProductType::Consumable},
        {"ra", ProductType::NonConsumable},
        {"rab", ProductType::NonConsumable}},
       {"_SKU_id: b.money", "_SKU_id: c.money", "_SKU_id: shared", "_SKU_id: s.money",
        "_SKU_id: shared", "_SKU_id: se.money"}},
      {"a remove-ads item without an id",
       Catalogue(unnamed_remove_ads),
       true,
       {{"c.money", ProductType::Consumable}},
       {"_SKU_id: c.money"}},
      {"no catalogue", nullptr, true, {}, {"ShopData is null; aborting FetchProducts."}},
      {"a failed connect",
       Catalogue(listed),
       false,
       {},
       {"IAP Connect failed: The test store cannot be reached."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The connect result has to be scripted in this hook, because start-up has already tried to
    // connect by the time Boot returns.
    Boot(c.data, [&c](platform::TestStore& store) {
      if (!c.connects) store.script().connect = platform::TestStoreConnect::Fail;
    });
    EXPECT_EQ(Front()._defs, c.registered);
    EXPECT_EQ(debugLines, c.debugLines);
    // All definitions travel in a single request. With nothing registered, whether for want of a
    // catalogue or of a connection, no request is made.
    EXPECT_EQ(Store().Count(StoreRequestKind::FetchProducts), c.registered.empty() ? 0 : 1);
    // The controller is set even after a failed connect or without a catalogue, so a non-null
    // controller does not mean that the store is connected or has products.
    EXPECT_EQ(Front().m_StoreController, &Store().Controller());
  }

  // The operations start-up registers through.
  Front()._defs.clear();
  // Items and bundles are different types, so the caller passes one function that reads the id and
  // one that reads the cost type. The coin bundle and the unnamed one are filtered out here, as
  // they are at start-up.
  Front().AddMoneySkus(
      listed.bundleItems, [](const ShopData_Bundles& b) -> const std::string& { return b.sku_Id; },
      [](const ShopData_Bundles& b) { return b.cost.type; }, ProductType::Consumable);
  Front().AddProduct("extra", ProductType::NonConsumable);
  EXPECT_EQ(Front()._defs, (std::vector<ProductDefinition>{{"b.money", ProductType::Consumable},
                                                           {"extra", ProductType::NonConsumable}}));
}

TEST_F(StoreFrontTest, StartUpWaitsForTheConnectionWithoutHoldingTheFrames) {
  Boot(OneItem("p"), [](platform::TestStore& store) {
    // Wait keeps the connection pending until FinishConnect is called, so the test decides when
    // start-up may go on.
    store.script().connect = platform::TestStoreConnect::Wait;
    store.products() = {{"p", "P", 1'000'000, "USD"}};
  });
  // Thirty frames pass while the connection is pending. A start-up that blocked on it would not
  // let them run, and one that ignored it would already have fetched.
  harness().StepFrames(30);
  EXPECT_EQ(Store().Count(StoreRequestKind::FetchProducts), 0);
  Store().FinishConnect();
  harness().StepFrames(3);
  EXPECT_EQ(Store().Count(StoreRequestKind::FetchProducts), 1);
  // Store prices are in millionths of the currency unit, so 1'000'000 becomes "1", without
  // decimals.
  EXPECT_EQ(Front()._dataSet->coinItems[0].sku_Price, "1");
}

TEST_F(StoreFrontTest, WritesTheStoresPricesIntoTheCatalogue) {
  ShopData data;
  // The two items share an id but not a cost type. Both get "4.99", because prices are matched by
  // id and the cost type plays no part.
  data.coinItems = {Item("p499", {}), Item("p499", {}, RESOURCE_TYPE::COIN)};
  data.bundleItems = {Bundle("p500", {})};
  data.promotionalBundles = {Bundle("p125", {})};
  data.seasonalBundles = {Bundle("p0999", {})};
  data.skipTokenItems = {Item("noiso", {})};
  data.dailyItems1 = {Item("p499", {})};
  data.gemItems = {Item("p499", {})};
  // The store has no product "unsold". The old price and currency are filled in to show that a
  // missing product leaves an entry's values as they were, not blank.
  data.removeAds = Item("unsold", kRemoveAds);
  data.removeAds->sku_Price = "old";
  data.removeAds->sku_Iso = "EUR";
  data.removeAdsBundle = Bundle("p500", {}, RESOURCE_TYPE::FREE);
  Boot(Catalogue(data), [](platform::TestStore& store) {
    // Amounts are rounded to two decimals and lose trailing zeros: 4'990'000 gives "4.99",
    // 12'500'000 gives "12.5", and 999'000 is 0.999, which rounds up to "1".
    store.products() = {{"p499", "A", 4'990'000, "USD"},
                        {"p500", "B", 5'000'000, "USD"},
                        {"p125", "C", 12'500'000, "USD"},
                        {"p0999", "D", 999'000, "USD"},
                        {"noiso", "E", 1'500'000, ""}};
  });
  const ShopData& priced = *Front()._dataSet;
  ASSERT_TRUE(Front()._products.has_value());
  EXPECT_EQ(Front()._products->size(), 5u);
  // The price and currency fields are references into the live catalogue, so its lists must not be
  // resized or replaced while the cases are in use.
  const struct {
    const char* entry;
    const std::string& price;
    const std::string& iso;
    const char* wantPrice;
    const char* wantIso;
  } cases[] = {
      {"coin item", priced.coinItems[0].sku_Price, priced.coinItems[0].sku_Iso, "4.99", "USD"},
      {"coin-cost item of a sold id", priced.coinItems[1].sku_Price, priced.coinItems[1].sku_Iso,
       "4.99", "USD"},
      {"bundle", priced.bundleItems[0].sku_Price, priced.bundleItems[0].sku_Iso, "5", "USD"},
      {"promotional", priced.promotionalBundles[0].sku_Price, priced.promotionalBundles[0].sku_Iso,
       "12.5", "USD"},
      {"seasonal", priced.seasonalBundles[0].sku_Price, priced.seasonalBundles[0].sku_Iso, "1",
       "USD"},
      {"no currency code", priced.skipTokenItems[0].sku_Price, priced.skipTokenItems[0].sku_Iso,
       "1.5", ""},
      {"an id the store lacks", priced.removeAds->sku_Price, priced.removeAds->sku_Iso, "old",
       "EUR"},
      {"remove-ads bundle", priced.removeAdsBundle->sku_Price, priced.removeAdsBundle->sku_Iso, "5",
       "USD"},
      {"daily item", priced.dailyItems1[0].sku_Price, priced.dailyItems1[0].sku_Iso, "", ""},
      {"gem item", priced.gemItems[0].sku_Price, priced.gemItems[0].sku_Iso, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(c.price, c.wantPrice);
    EXPECT_EQ(c.iso, c.wantIso);
  }
  // A copy is priced, so the catalogue's own daily item stays blank. Start-up skips daily and gem
  // items, but SetPrice can fill one from the fetched products when it is asked to.
  ShopData_Item daily = priced.dailyItems1[0];
  Front().SetPrice(daily);
  EXPECT_EQ(daily.sku_Price, "4.99") << "priced on request";

  // A failed fetch and a disconnection change nothing but the dropped log.
  Store().script().fetchFailure = "Billing is down.";
  Store().FetchProducts(Front()._defs);
  Store().Disconnect("Gone.");
  harness().StepFrames(2);
  EXPECT_EQ(debugLines.back(), "Store disconnected: Gone.");
  EXPECT_EQ(debugLines[debugLines.size() - 2], "Products fetch failed: Billing is down.");
  EXPECT_EQ(priced.coinItems[0].sku_Price, "4.99");
  // A later purchase still goes to the store, which reports the failure.
  Front().BuySku("p499", Recorder());
  harness().StepFrames(2);
  EXPECT_EQ(Store().requestLog().back().kind, StoreRequestKind::Purchase);
  EXPECT_EQ(outcomes, (std::vector<PurchaseOutcome>{PurchaseOutcome::Cancelled}));
  EXPECT_EQ(debugLines.back(),
            "Purchase failed: PurchasingUnavailable | The test store is not "
            "connected.");
}

TEST_F(StoreFrontTest, ABuyNeedsAControllerAndAnIdAndASecondBuyTakesOverTheCallback) {
  StartEngine();
  // Before start-up has asked for the controller.
  auto* early = platform::CreateGameObject("EarlyStore")->AddComponent<PurchaseManager>();
  early->BuySku("kivanta.remove_ads", Recorder());
  EXPECT_EQ(Toasts(), std::vector<ShownToast>{}) << "no toast manager in this bare scene";
  EXPECT_TRUE(harness().logs().Has(
      "no toast manager is present; \"Something went wrong, please try later!\""));
  // The refusal comes before the purchase state is set. A flag left on here would make the front
  // look busy with no order to end it.
  EXPECT_FALSE(early->_isPurchasing);
  platform::Destroy(&early->gameObject());

  Boot(OneItem("p"), [](platform::TestStore& store) {
    store.products() = {{"p", "P", 1'000'000, "USD"}};
    store.script().purchase = TestStorePurchase::Pay;
  });
  // With the controller gone, even a known id is refused. It is put back before the null item and
  // null bundle are tried, so those two get past the controller check and reach their own "Product
  // Unavailable!" refusal.
  Front().m_StoreController = nullptr;
  Front().BuySku("p", Recorder());
  Front().m_StoreController = &Store().Controller();
  Front().BuyShopItem(nullptr, Recorder());
  Front().BuyShopBundle(nullptr, Recorder());
  harness().StepFrames(2);
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{
                          {"Something went wrong, please try later!", TOAST_COLOR::BLACK},
                          {"Product Unavailable!", TOAST_COLOR::BLACK},
                          {"Product Unavailable!", TOAST_COLOR::BLACK}}));
  // A refused buy tells the player by toast alone: the callback is not called, the overlay stays
  // hidden and no request reaches the store.
  EXPECT_TRUE(outcomes.empty());
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(Store().Count(StoreRequestKind::Purchase), 0);

  // The second buyer's callback replaces the first's, which hears nothing.
  std::vector<PurchaseOutcome> first;
  // No frame runs between this buy and the next, so the first is still in progress when the second
  // arrives. The flag and the overlay are already on when the call returns.
  Front().BuyShopItem(&Front()._dataSet->coinItems[0],
                      [&first](PurchaseOutcome outcome) { first.push_back(outcome); });
  EXPECT_TRUE(Front()._isPurchasing);
  EXPECT_TRUE(LoadingShown());
  Front().BuySku("p", Recorder());
  harness().StepFrames(6);
  EXPECT_TRUE(first.empty());
  // Two orders complete, but there is a single callback slot and it is emptied when used. The
  // second buyer is therefore called once, not twice.
  EXPECT_EQ(outcomes, (std::vector<PurchaseOutcome>{PurchaseOutcome::Purchased}));
  EXPECT_EQ(Store().Count(StoreRequestKind::Confirm), 2) << "both orders were paid";
}

TEST_F(StoreFrontTest, APaidIdGrantsEveryEntryOfItInOrderAndMarksOneTimeBundles) {
  ShopData data;
  // The id "shared" stands in seven places, so one paid order has to grant from several lists.
  // "rab", "other" and "season" are there to show that entries with other ids stay untouched.
  data.removeAds = Item("shared", kRemoveAds);
  data.removeAdsBundle = Bundle("rab", {kRemoveAds, kThreeHints});
  data.bundleItems = {Bundle("shared", {kThreeHints, kTwoUndo}), Bundle("other", {kTwoUndo})};
  data.coinItems = {Item("shared", {RESOURCE_TYPE::COIN, 100, ""})};
  data.skipTokenItems = {Item("shared", {RESOURCE_TYPE::ERASER, 1, ""})};
  data.promotionalBundles = {Bundle("shared", {{RESOURCE_TYPE::COIN, 50, ""}})};
  data.seasonalBundles = {Bundle("season", {kTwoUndo})};
  // These two entries have the paid id as well but add no "Granted 2 UNDO" lines: a grant skips
  // daily and gem items, as registration does.
  data.dailyItems1 = {Item("shared", kTwoUndo)};
  data.gemItems = {Item("shared", kTwoUndo)};
  Boot(Catalogue(data));
  const int coins = TQ_StatsData::Coins();
  harness().logs().Clear();

  Front().GrantByProductId("shared");
  std::vector<std::string> granted;
  for (const auto& line : harness().logs().Lines()) {
    if (line.text.starts_with("Granted ")) granted.push_back(line.text);
  }
  // The order is the remove-ads item, then bundles, coin items, skip tokens and promotional
  // bundles. Within a bundle the resources follow their own order, so hints come before undos.
  EXPECT_EQ(granted,
            (std::vector<std::string>{"Granted 1 REMOVEAD", "Granted 3 HINT", "Granted 2 UNDO",
                                      "Granted 100 COIN", "Granted 1 ERASER", "Granted 50 COIN"}));
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  // Both coin grants count: 100 from the coin item and 50 from the promotional bundle.
  EXPECT_EQ(TQ_StatsData::Coins(), coins + 150);
  EXPECT_TRUE(TQ_StatsData::OneTimeBundle_Get("shared"));
  EXPECT_FALSE(TQ_StatsData::OneTimeBundle_Get("season"));
  // One toast covers the whole call, although six resources were granted.
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Purchase Success!", TOAST_COLOR::YELLOW}}));

  Front().GrantByProductId("season");
  EXPECT_TRUE(TQ_StatsData::OneTimeBundle_Get("season"));
  // Found nowhere, the grant still tells of success.
  Front().GrantByProductId("nowhere");
  EXPECT_EQ(Toasts().size(), 3u);
}

TEST_F(StoreFrontTest, OutcomesThroughEitherReport) {
  using platform::TestStoreFailure;
  const TestStoreFailure declined{platform::PurchaseFailureReason::PaymentDeclined, "No funds."};
  // In the failed confirmation the grant comes before the confirm request, so its success toast is
  // shown first and the failure toast follows. The buyer's callback still hears just one outcome,
  // Cancelled.
  const struct {
    const char* name;
    TestStorePurchase purchase;
    std::optional<TestStoreFailure> confirmFailure;
    PurchaseOutcome outcome;
    std::vector<ShownToast> toasts;
    const char* debugLine;
  } cases[] = {
      {"confirmed",
       TestStorePurchase::Pay,
       std::nullopt,
       PurchaseOutcome::Purchased,
       {{"Purchase Success!", TOAST_COLOR::YELLOW}},
       ""},
      {"failed purchase",
       TestStorePurchase::Fail,
       std::nullopt,
       PurchaseOutcome::Cancelled,
       {{"Purchase Failed!", TOAST_COLOR::BLACK}},
       "Purchase failed: PaymentDeclined | The test card was declined."},
      {"cancelled",
       TestStorePurchase::Cancel,
       std::nullopt,
       PurchaseOutcome::Cancelled,
       {{"Purchase Failed!", TOAST_COLOR::BLACK}},
       "Purchase failed: UserCancelled | The player cancelled the purchase."},
      {"failed confirmation",
       TestStorePurchase::Pay,
       declined,
       PurchaseOutcome::Cancelled,
       {{"Purchase Success!", TOAST_COLOR::YELLOW}, {"Purchase Failed!", TOAST_COLOR::BLACK}},
       "Purchase failed: PaymentDeclined | No funds."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(OneItem("p"), [&c](platform::TestStore& store) {
      store.products() = {{"p", "P", 1'000'000, "USD"}};
      store.script().purchase = c.purchase;
      store.script().confirmFailure = c.confirmFailure;
    });
    // Start-up has already written a "_SKU_id" line for "p". Without this clear, the confirmed
    // case, which expects no line, would find that one.
    debugLines.clear();
    Front().BuySku("p", Recorder());
    harness().StepFrames(6);
    // Comparing the whole vector also catches a callback that is called twice, for instance by
    // both the confirmation and the failure report.
    EXPECT_EQ(outcomes, std::vector<PurchaseOutcome>{c.outcome}) << "once";
    EXPECT_FALSE(Front()._isPurchasing);
    EXPECT_FALSE(Front()._callback);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Toasts(), c.toasts);
    EXPECT_EQ(debugLines.empty() ? "" : debugLines.back(), std::string(c.debugLine));
  }
}

TEST_F(StoreFrontTest, FailedOrdersWhileIdleHideTheOverlayAndTell) {
  Boot(OneItem("p"));
  // No purchase is running that could have raised the overlay, so it is shown by hand to prove
  // that the failed order hides it.
  View_JustLoading::instance->Show("Loading..");
  Front()._callback = Recorder();  // held, but no purchase in progress
  Front().OnPurchaseConfirmed(FailedOrder("p"));
  EXPECT_TRUE(outcomes.empty()) << "the confirmed report calls no one while idle";
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(debugLines.back(), "Purchase failed: PaymentDeclined | Declined.");

  // The failure report calls the held callback whatever runs.
  Front().OnPurchaseFailed(FailedOrder("p"));
  EXPECT_EQ(outcomes, (std::vector<PurchaseOutcome>{PurchaseOutcome::Cancelled}));
  EXPECT_FALSE(Front()._callback);
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Purchase Failed!", TOAST_COLOR::BLACK},
                                               {"Purchase Failed!", TOAST_COLOR::BLACK}}));

  // A confirmed order while idle, and an order of any other state, change nothing.
  platform::Order confirmed = PaidOrder("t", "p");
  confirmed.state = platform::OrderState::Confirmed;
  // The failure report has dropped the earlier callback. A new one is needed to show that neither
  // of the next two orders calls it.
  Front()._callback = Recorder();
  Front().OnPurchaseConfirmed(confirmed);
  Front().OnPurchaseConfirmed(PaidOrder("t", "p"));
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(Front()._callback);

  // SendAction hands the outcome over and drops the callback; the purchase state is its own.
  Front()._isPurchasing = true;
  Front().SendAction(PurchaseOutcome::Purchased);
  EXPECT_EQ(outcomes.back(), PurchaseOutcome::Purchased);
  EXPECT_FALSE(Front()._callback);
  EXPECT_TRUE(Front()._isPurchasing);
  // With no callback held, a further outcome is dropped quietly and the count stays at two.
  Front().SendAction(PurchaseOutcome::Cancelled);
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(StoreFrontTest, APaidOrderTheCatalogueDoesNotSellIsAFailureNeitherGrantedNorConfirmed) {
  Boot(OneItem("p"), [](platform::TestStore& store) {
    // The store sells "stray" but the catalogue holds just "p". The payment therefore succeeds,
    // and the order is turned away when the front looks it up in the catalogue.
    store.products() = {{"p", "P", 1'000'000, "USD"}, {"stray", "Stray", 2'000'000, "USD"}};
    store.script().purchase = TestStorePurchase::Pay;
  });
  const int undo = TQ_StatsData::Booster_Undo();
  Front().BuySku("stray", Recorder());
  harness().StepFrames(4);
  EXPECT_EQ(outcomes, (std::vector<PurchaseOutcome>{PurchaseOutcome::Cancelled}));
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Purchase Failed!", TOAST_COLOR::BLACK}}));
  // Confirming would close the order although the player received nothing, so it must stay
  // unconfirmed.
  EXPECT_EQ(Store().Count(StoreRequestKind::Confirm), 0);
  ASSERT_EQ(Store().unconfirmedOrders().size(), 1u) << "left for the store to refund";
  const std::string order = Store().unconfirmedOrders()[0].transactionId;
  EXPECT_TRUE(harness().logs().Has("the paid order " + order +
                                   " is for stray, which the "
                                   "catalogue does not sell"))
      << harness().logs().Dump();
  EXPECT_FALSE(harness().logs().Has("Granted"));

  // Delivered again, or without a product, while nothing is bought: an error line only.
  outcomes.clear();
  // These orders arrive without a BuySku call. With no purchase in progress there is no buyer to
  // answer, so neither a toast nor an outcome follows.
  Store().SendPaidOrder(PaidOrder("again", "stray"));
  platform::Order empty;
  empty.transactionId = "no-cart";
  Store().SendPaidOrder(empty);
  harness().StepFrames(2);
  EXPECT_TRUE(outcomes.empty());
  // The one toast is left over from the bought "stray" order above.
  EXPECT_EQ(Toasts().size(), 1u);
  EXPECT_TRUE(harness().logs().Has("the paid order no-cart is for no product"));
  EXPECT_EQ(Store().Count(StoreRequestKind::Confirm), 0);
  EXPECT_EQ(TQ_StatsData::Booster_Undo(), undo);
}

TEST_F(StoreFrontTest, WithoutToastsOrOverlayTheGrantAndTheConfirmStillRun) {
  // A bare scene: the store front alone over the store.
  StartEngine();
  platform::TestStore::Find()->products() = {{"p", "P", 1'000'000, "USD"}};
  platform::TestStore::Find()->script().purchase = TestStorePurchase::Pay;
  auto* front = platform::CreateGameObject("Store")->AddComponent<PurchaseManager>();
  // The catalogue is assigned before any frame is stepped, so that it is there when start-up reads
  // it. A null one would end start-up before the products are fetched.
  front->_dataSet = OneItem("p");
  harness().StepFrames(4);
  const int undo = TQ_StatsData::Booster_Undo();
  front->BuySku("p", Recorder());
  harness().StepFrames(6);
  EXPECT_EQ(TQ_StatsData::Booster_Undo(), undo + 2);
  EXPECT_EQ(Store().Count(StoreRequestKind::Confirm), 1);
  EXPECT_EQ(outcomes, (std::vector<PurchaseOutcome>{PurchaseOutcome::Purchased}));
  // A missing toast manager or overlay is logged and passed over. If either stopped the flow, a
  // paid order could go without its grant or its confirmation.
  EXPECT_TRUE(harness().logs().Has("no toast manager is present; \"Purchase Success!\""));
  EXPECT_TRUE(harness().logs().Has("no loading overlay is present"));
}

TEST_F(StoreFrontTest, TheGrantIsSavedBeforeTheOrderIsConfirmed) {
  Boot(OneItem("p"), [](platform::TestStore& store) {
    store.products() = {{"p", "P", 1'000'000, "USD"}};
    store.script().purchase = TestStorePurchase::Pay;
  });
  // Starts as false, so the test also fails if the confirmation is never reported.
  bool savedAtConfirm = false;
  // By the time the confirmation is reported, the grant must be on disk. A confirmed order is not
  // delivered again, so a game killed between an early confirmation and a later save would lose
  // the item.
  Store().OnPurchaseConfirmed.Subscribe([&savedAtConfirm](const platform::Order&) {
    savedAtConfirm = !platform::PlayerPrefs::HasUnsavedChanges();
  });
  Front().BuySku("p", Recorder());
  harness().StepFrames(4);
  ASSERT_EQ(Store().Count(StoreRequestKind::Confirm), 1);
  EXPECT_TRUE(savedAtConfirm);
}

}  // namespace
}  // namespace hub::storetest

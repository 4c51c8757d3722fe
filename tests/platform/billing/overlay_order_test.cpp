// The test store's purchase panel and the test ad network's views share the screen: a banner
// shows under an open panel whichever overlay was made first.

#include <gtest/gtest.h>

#include "platform/ads/test_ad_views.h"
#include "platform/billing/test_store_views.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/harness.h"

namespace {

using platform::TestAdViews;
using platform::TestStoreViews;

TEST(OverlayOrderTest, AnOpenPurchasePanelTakesTheTapsOverABannerMadeBeforeOrAfterIt) {
  for (const bool bannerFirst : {true, false}) {
    SCOPED_TRACE(bannerFirst ? "banner first" : "panel first");
    kvtest::Harness harness;
    uitest::SetScreen(harness, 1080, 1920);
    TestAdViews ads;
    TestStoreViews store;
    int bannerTaps = 0;
    const auto showBanner = [&] {
      ads.SetBanner(1, true, false, [&] { ++bannerTaps; });
      ads.Refit();
    };
    const auto showPanel = [&] {
      store.ShowPanel(
          "Remove ads", "$0.99", [] {}, [] {});
      store.Refit();
    };
    if (bannerFirst) showBanner();
    showPanel();
    if (!bannerFirst) showBanner();
    harness.Step();
    ASSERT_TRUE(ads.bannerShown());
    ASSERT_TRUE(store.panelShown());
    ASSERT_TRUE(harness.Tap(TestAdViews::kBannerName));
    harness.Step();
    EXPECT_EQ(bannerTaps, 0) << "the panel covers the screen";
  }
}

}  // namespace

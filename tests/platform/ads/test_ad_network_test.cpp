/*
 * Exercises the test ad network through a real engine harness: the consent flow and its file on
 * disk, ad loads, full-screen ads, the banner, the back key and the parsing of settings. The
 * fixture puts one network into the harness engine as a service, and its helpers start a request
 * and then step frames, because answers and ad events are delivered on a later frame. Callbacks
 * turn what they hear into strings, so a test compares whole ordered lists and a missing, extra or
 * misplaced event fails. Loading an ad needs consent first and initialization second, and most
 * tests go through those steps in that order. Scripted outcomes are set on the network before the
 * call they are meant to shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/consent_store.h"
#include "platform/ads/test_ad_network.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/device/system_facts.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/harness.h"

namespace {

using platform::AdError;
using platform::AdRequestKind;
using platform::AdUnitKind;
using platform::TestAdConsent;
using platform::TestAdLoad;
using platform::TestAdNetwork;
using platform::TestAdViews;

// An error as a callback reports it: "ok", or its message.
std::string Said(const std::optional<AdError>& error) {
  // An empty optional means success in these callbacks, so it becomes "ok"; a present error gives
  // its message, never its code.
  return error ? error->message : "ok";
}

// Holds the harness, the network under test and two event lists. Each test calls Make first, since
// the other helpers that talk to the network go through the pointer it sets.
class TestAdNetworkTest : public ::testing::Test {
 protected:
  // Sets the size that the banner test later halves to 540 by 960.
  void SetUp() override { uitest::SetScreen(harness, 1080, 1920); }

  // Registers a new network with the engine. With fill false, a load that has no scripted outcome
  // is answered with "No fill".
  TestAdNetwork& Make(TestAdConsent consent, bool fill = true) {
    platform::TestAdNetworkSettings settings{harness.dataDir(), consent, fill};
    auto owned = std::make_unique<TestAdNetwork>(harness.engine(), settings);
    // The pointer is taken before the move because the engine owns the network from then on; this
    // one only borrows it.
    network = owned.get();
    harness.engine().AddService<platform::AdNetwork>(std::move(owned));
    return *network;
  }

  // The same file the network reads and writes, so a test can plant an answer before Make or check
  // what was kept afterwards.
  std::string ConsentPath() const { return harness.dataDir() + "/" + TestAdNetwork::kConsentFile; }

  // Runs the consent flow as the ad layer does; what it reports goes to said.
  void AskForConsent() {
    // The form is requested from inside the update callback, so it follows a successful update.
    // After an update error the flow stops, and said holds that single entry.
    network->UpdateConsentInfo([this](std::optional<AdError> error) {
      said.push_back("update " + Said(error));
      if (error) return;
      network->LoadAndShowConsentFormIfRequired(
          [this](std::optional<AdError> formError) { said.push_back("form " + Said(formError)); });
    });
    // The two requests are chained and each answers on a later frame, so one step would not be
    // enough. If a form is needed, it is on screen when this returns, and its "form" entry appears
    // only after the player has answered.
    harness.StepFrames(3);
  }

  void Initialize() {
    // The reported status is ignored; the step after it is what matters, because a load made
    // before initialization has finished fails.
    network->Initialize([](std::optional<platform::InitializationStatus>) {});
    harness.Step();
  }

  // Returns the loaded ad, or null when the load fails, because the error is dropped. Tests that
  // care about the reason call the network directly.
  std::shared_ptr<platform::InterstitialAd> LoadInterstitial() {
    std::shared_ptr<platform::InterstitialAd> loaded;
    network->LoadInterstitialAd("unit-i", {},
                                [&loaded](std::shared_ptr<platform::InterstitialAd> ad,
                                          std::optional<AdError>) { loaded = std::move(ad); });
    // The answer must arrive within this step: the callback writes to a local variable that is
    // gone once the function returns.
    harness.Step();
    return loaded;
  }

  // The rewarded twin of LoadInterstitial, with the same single step and the same null on failure.
  std::shared_ptr<platform::RewardedAd> LoadRewarded() {
    std::shared_ptr<platform::RewardedAd> loaded;
    network->LoadRewardedAd(
        "unit-r", {}, [&loaded](std::shared_ptr<platform::RewardedAd> ad, std::optional<AdError>) {
          loaded = std::move(ad);
        });
    harness.Step();
    return loaded;
  }

  // The full-screen ad's events, in the order they arrived.
  void Listen(platform::FullScreenAd& ad) {
    // Handlers are added, not replaced, so call this once for each ad and before Show, or the
    // opening events are missed.
    ad.OnFullScreenContentOpened += [this] { events.push_back("opened"); };
    ad.OnImpressionRecorded += [this] { events.push_back("impression"); };
    ad.OnPaid += [this](const platform::AdValue& value) {
      events.push_back("paid " + std::to_string(value.value) + " " + value.currencyCode);
    };
    ad.OnClicked += [this] { events.push_back("clicked"); };
    ad.OnFullScreenContentClosed += [this] { events.push_back("closed"); };
    ad.OnFullScreenContentFailed +=
        [this](const AdError& error) { events.push_back("failed " + error.message); };
  }

  void PressBack() { harness.PressBack(); }

  kvtest::Harness harness;
  // Not owned, and null until Make has run.
  TestAdNetwork* network = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> said;
};

TEST_F(TestAdNetworkTest, TheFormAsksOnceAndItsAnswerIsKeptForTheNextStart) {
  Make(TestAdConsent::Stored);
  EXPECT_FALSE(network->CanRequestAds());
  // Asked before any UpdateConsentInfo, so the network does not yet know that a form is needed and
  // shows none.
  network->LoadAndShowConsentFormIfRequired([](std::optional<AdError>) {});
  harness.Step();
  EXPECT_FALSE(network->consentFormShown()) << "the form is needed only once the info is known";

  AskForConsent();
  ASSERT_TRUE(network->consentFormShown());
  EXPECT_FALSE(harness.engine().covered()) << "a dialog, not a cover";
  EXPECT_EQ(said, (std::vector<std::string>{"update ok"}));
  ASSERT_TRUE(harness.Tap(TestAdViews::kConsentButton));
  // The form leaves the screen with the tap itself, while its callback is heard a step later.
  EXPECT_FALSE(network->consentFormShown());
  harness.Step();
  EXPECT_EQ(said, (std::vector<std::string>{"update ok", "form ok"}));
  EXPECT_TRUE(network->CanRequestAds());
  // Read gives an optional bool: true for consent, false for refusal, empty when no answer is
  // kept.
  EXPECT_EQ(platform::consent_store::Read(ConsentPath()), true);

  // The next start knows the answer and asks nothing.
  TestAdNetwork next(harness.engine(), {harness.dataDir(), TestAdConsent::Stored, true});
  // A second network on the same data directory takes the answer from the file when constructed,
  // with no update or form call.
  EXPECT_TRUE(next.CanRequestAds());
  // Unless it is told to ask again.
  TestAdNetwork asking(harness.engine(), {harness.dataDir(), TestAdConsent::Ask, true});
  EXPECT_FALSE(asking.CanRequestAds());
  // Constructing with Ask removed the kept answer from disk, so it is not merely ignored for this
  // run.
  EXPECT_FALSE(platform::consent_store::Read(ConsentPath()).has_value());
}

TEST_F(TestAdNetworkTest, AfterARefusalNoAdCanBeRequestedAndTheNextStartDoesNotAsk) {
  Make(TestAdConsent::Stored);
  AskForConsent();
  ASSERT_TRUE(harness.Tap(TestAdViews::kRefuseButton));
  harness.Step();
  EXPECT_FALSE(network->CanRequestAds());
  // Initialization goes ahead despite the refusal, so the load below fails for lack of consent and
  // not because the network is uninitialized.
  Initialize();
  std::optional<AdError> failure;
  network->LoadRewardedAd(
      "unit-r", {},
      [&failure](std::shared_ptr<platform::RewardedAd> ad, std::optional<AdError> error) {
        EXPECT_EQ(ad, nullptr);
        failure = error;
      });
  harness.Step();
  EXPECT_EQ(Said(failure), "Ads may not be requested without the player's consent.");
  // An empty optional does not equal false, so this proves that the refusal was written, not that
  // the file is absent.
  EXPECT_EQ(platform::consent_store::Read(ConsentPath()), false);

  TestAdNetwork next(harness.engine(), {harness.dataDir(), TestAdConsent::Stored, true});
  EXPECT_FALSE(next.CanRequestAds());
}

TEST_F(TestAdNetworkTest, TheConsentFlowReportsEachScriptedAnswer) {
  // The first four fields after the name are the input; the last three are the expected result
  // once the flow has run.
  struct Case {
    const char* name;
    TestAdConsent consent;
    bool required;
    std::optional<AdError> updateError;
    std::optional<AdError> formError;
    std::vector<std::string> said;
    bool formShown;
    bool canRequest;
  };
  // A flow that reports "ok" twice does not imply permission: the refused setting ends with
  // "update ok", "form ok" and canRequest false. Given and Refused settle the matter without a
  // form even though one is required.
  const std::vector<Case> cases = {
      {"not required", TestAdConsent::Stored, false, {}, {}, {"update ok", "form ok"}, false, true},
      {"update error",
       TestAdConsent::Stored,
       true,
       AdError{2, "offline"},
       {},
       {"update offline"},
       false,
       false},
      {"form error",
       TestAdConsent::Stored,
       true,
       {},
       AdError{1, "no form"},
       {"update ok", "form no form"},
       false,
       false},
      {"given setting", TestAdConsent::Given, true, {}, {}, {"update ok", "form ok"}, false, true},
      {"refused setting",
       TestAdConsent::Refused,
       true,
       {},
       {},
       {"update ok", "form ok"},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine and data directory, so neither a kept answer nor a registered
    // service carries over to the next.
    kvtest::Harness own;
    // AddService hands back the service under its interface type, and the cast regains the test
    // class, which has the script.
    TestAdNetwork* made = &static_cast<TestAdNetwork&>(
        own.engine().AddService<platform::AdNetwork>(std::make_unique<TestAdNetwork>(
            own.engine(), platform::TestAdNetworkSettings{own.dataDir(), c.consent, true})));
    // The script has to be filled in before the flow starts, since the callbacks below report what
    // it says.
    made->script().consentRequired = c.required;
    made->script().consentUpdateError = c.updateError;
    made->script().consentFormError = c.formError;
    std::vector<std::string> said;
    made->UpdateConsentInfo([made, &said](std::optional<AdError> error) {
      said.push_back("update " + Said(error));
      if (error) return;
      made->LoadAndShowConsentFormIfRequired(
          [&said](std::optional<AdError> formError) { said.push_back("form " + Said(formError)); });
    });
    own.StepFrames(3);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(made->consentFormShown(), c.formShown);
    EXPECT_EQ(made->CanRequestAds(), c.canRequest);
  }
}

TEST_F(TestAdNetworkTest, AnUnreadableKeptAnswerIsNoAnswer) {
  // Planted before Make, because the network reads the file while it is being constructed. The
  // text is JSON cut off after the key. The log capture also has to exist by then to catch the
  // message.
  ASSERT_TRUE(platform::system_facts::WriteTextFileReplacing(ConsentPath(), "{\"answer\":"));
  kvtest::LogCapture logs;
  Make(TestAdConsent::Stored);
  EXPECT_FALSE(network->CanRequestAds());
  EXPECT_TRUE(logs.Has("cannot be read; the form asks again")) << logs.Dump();
  AskForConsent();
  EXPECT_TRUE(network->consentFormShown());
}

TEST_F(TestAdNetworkTest, TheFormTakesEveryTapWhileItShows) {
  Make(TestAdConsent::Stored);
  platform::GameObject* canvas = platform::MakeCanvas("Game");
  int taps = 0;
  platform::MakeButton(canvas, "Behind", "Behind", [&taps] { ++taps; });
  AskForConsent();
  // Tap returns true although the button hears nothing, so its result does not prove that the
  // click arrived; the counter does.
  ASSERT_TRUE(harness.Tap("Behind"));
  EXPECT_EQ(taps, 0);
  ASSERT_TRUE(harness.Tap(TestAdViews::kConsentButton));
  ASSERT_TRUE(harness.Tap("Behind"));
  EXPECT_EQ(taps, 1);
}

TEST_F(TestAdNetworkTest, LoadsAnswerAFrameLaterAsScriptedAndFailBeforeInitialisation) {
  Make(TestAdConsent::Given, /*fill=*/false);
  std::vector<std::string> answers;
  // Turns each answer into one string: the ad's response info, the error's message, or "nothing"
  // when the callback gets neither an ad nor an error.
  auto load = [this, &answers] {
    network->LoadInterstitialAd(
        "unit-i", {},
        [&answers](std::shared_ptr<platform::InterstitialAd> ad, std::optional<AdError> error) {
          answers.push_back(ad != nullptr ? "ad " + ad->ResponseInfo().ToString()
                            : error       ? error->message
                                          : "nothing");
        });
  };
  load();
  EXPECT_TRUE(answers.empty());
  harness.Step();
  Initialize();
  // Scripted outcomes are used up in order, one per load. Four loads follow for three entries, so
  // the fourth falls back to the fill setting, which is false here, and answers "No fill".
  network->unit(AdUnitKind::Interstitial).loads = {
      TestAdLoad::Filled(), TestAdLoad::Failed({0, "Internal error"}), TestAdLoad::Nothing()};
  for (int i = 0; i < 4; ++i)
    load();
  harness.Step();
  network->LoadInterstitialAd(
      "", {}, [&answers](std::shared_ptr<platform::InterstitialAd>, std::optional<AdError> error) {
        answers.push_back(Said(error));
      });
  harness.Step();
  // Answers come in request order, even for the four loads made within one frame. The first ad is
  // numbered 1 although a failed request came before it.
  EXPECT_EQ(answers,
            (std::vector<std::string>{"The ad network is not initialized.",
                                      "ad test-interstitial-1 (TestAdNetwork)", "Internal error",
                                      "nothing", "No fill", "Invalid ad unit id."}));
  // Failed requests count too: one before initialization, four in the loop and one with an empty
  // unit id make 6.
  EXPECT_EQ(network->Count(AdRequestKind::LoadInterstitial), 6);
  EXPECT_EQ(network->requestLog().front().kind, AdRequestKind::LoadInterstitial);
  EXPECT_EQ(network->requestLog().front().detail, "unit-i");
}

TEST_F(TestAdNetworkTest, AnInterstitialCoversTheWindowUntilItsCloseButton) {
  Make(TestAdConsent::Given);
  Initialize();
  network->script().paid = {1234, "EUR"};
  std::shared_ptr<platform::InterstitialAd> ad = LoadInterstitial();
  ASSERT_NE(ad, nullptr);
  Listen(*ad);
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show();
  EXPECT_EQ(network->fullScreenShown(), AdUnitKind::Interstitial);
  // The ad is spent as soon as Show is called, before any frame has run.
  EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
  harness.Step();
  EXPECT_TRUE(harness.engine().covered());
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1234 EUR"}));
  // A tap on the body of the ad counts as a click and leaves it open; the close button ends it.
  ASSERT_TRUE(harness.Tap(TestAdViews::kInterstitialName));
  ASSERT_TRUE(harness.Tap(TestAdViews::kCloseButton));
  // The shown state clears at the tap, but the cover and the "closed" event are checked only after
  // another step.
  EXPECT_FALSE(network->fullScreenShown().has_value());
  harness.Step();
  EXPECT_FALSE(harness.engine().covered());
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1234 EUR", "clicked",
                                              "closed"}));
  // Shown already: a second show fails to open.
  ad->Show();
  harness.Step();
  EXPECT_EQ(events.back(), "failed The ad has been shown already.");
}

TEST_F(TestAdNetworkTest, ScriptedFailuresToOpenAndToDestroy) {
  Make(TestAdConsent::Given);
  Initialize();
  network->script().interstitial.failToOpen = AdError{5, "Ad failed to present"};
  std::shared_ptr<platform::InterstitialAd> ad = LoadInterstitial();
  Listen(*ad);
  ad->Show();
  harness.Step();
  EXPECT_FALSE(harness.engine().covered());
  // A failed opening gives this single event, with no "opened" before it and no "closed" after it.
  EXPECT_EQ(events, (std::vector<std::string>{"failed Ad failed to present"}));

  network->script().interstitial.canShow = false;
  EXPECT_FALSE(LoadInterstitial()->CanShowAd());

  network->script().interstitial.failToOpen.reset();
  network->script().interstitial.canShow = true;
  std::shared_ptr<platform::InterstitialAd> shown = LoadInterstitial();
  shown->Show();
  harness.Step();
  // Set after the ad was loaded and shown, yet it takes effect, so the script is consulted when
  // Destroy is called.
  network->script().interstitial.destroyThrows = true;
  EXPECT_THROW(shown->Destroy(), std::runtime_error);
  network->script().interstitial.destroyThrows = false;
  shown->Destroy();
  harness.Step();
  EXPECT_FALSE(harness.engine().covered()) << "a destroyed ad leaves the screen";
  // The throwing call is logged as well as the one that succeeds, hence 2.
  EXPECT_EQ(network->Count(AdRequestKind::DestroyInterstitial), 2);
}

TEST_F(TestAdNetworkTest, TheVideoEarnsItsRewardAfterFiveSecondsOfRealTimeInTheScriptedOrder) {
  struct Case {
    const char* name;
    bool rewardAfterClose;
    bool skip;
    std::vector<std::string> after;
  };
  // The lists cover only what happens once the video is ending. A skipped video earns nothing.
  const std::vector<Case> cases = {
      {"watched", false, false, {"earned", "closed"}},
      {"reward after close", true, false, {"closed", "earned"}},
      {"skipped", false, true, {"closed"}},
  };
  Make(TestAdConsent::Given);
  Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network->script().rewardAfterClose = c.rewardAfterClose;
    std::shared_ptr<platform::RewardedAd> ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    events.clear();
    Listen(*ad);
    ad->Show([this](const platform::AdReward& reward) {
      EXPECT_EQ(reward.amount, 1);
      EXPECT_EQ(reward.type, "Reward");
      events.push_back("earned");
    });
    harness.Step();
    // Drops the opening events, so that the comparison below sees only the end of the ad.
    events.clear();
    if (c.skip) {
      harness.StepSeconds(2);
      ASSERT_TRUE(harness.Tap(TestAdViews::kSkipButton));
    } else {
      // Just short of the five seconds: no event yet and no close button. Another 0.6 brings the
      // total to about 5.1, when the close button has taken the place of the skip button.
      harness.StepSeconds(4.5);
      EXPECT_TRUE(events.empty());
      EXPECT_EQ(platform::GameObject::Find(TestAdViews::kCloseButton), nullptr);
      harness.StepSeconds(0.6);
      ASSERT_NE(platform::GameObject::Find(TestAdViews::kCloseButton), nullptr);
      EXPECT_EQ(platform::GameObject::Find(TestAdViews::kSkipButton), nullptr);
      ASSERT_TRUE(harness.Tap(TestAdViews::kCloseButton));
    }
    harness.Step();
    EXPECT_EQ(events, c.after);
    EXPECT_FALSE(harness.engine().covered());
  }
}

TEST_F(TestAdNetworkTest, ABannerStripsTheBottomAtTheScreensScaleOnceItHasAnAd) {
  Make(TestAdConsent::Given);
  Initialize();
  // Half the reference: the strip is half as tall in pixels.
  harness.engine().screen().widthPixels = 540;
  harness.engine().screen().heightPixels = 960;
  const platform::AdSize size = network->AnchoredAdaptiveBannerSize(540);
  // The size is in pixels of the current screen: the full width of 540 and a height of 90.
  EXPECT_EQ(size.width, 540);
  EXPECT_EQ(size.height, 90);
  std::shared_ptr<platform::BannerView> banner =
      network->CreateBannerView("unit-b", size, platform::AdPosition::Bottom);
  std::vector<std::string> heard;
  banner->OnLoaded += [&heard] { heard.push_back("loaded"); };
  banner->OnImpressionRecorded += [&heard] { heard.push_back("impression"); };
  banner->OnPaid += [&heard](const platform::AdValue&) { heard.push_back("paid"); };
  banner->OnClicked += [&heard] { heard.push_back("clicked"); };
  banner->LoadAd({});
  // LoadAd shows nothing at once; the strip appears with the answer on the next step.
  EXPECT_FALSE(network->bannerShown());
  harness.Step();
  ASSERT_TRUE(network->bannerShown());
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "impression", "paid"}));
  // Layout is run here so that the rectangle read next is up to date.
  platform::UiSystem::Get().LayoutNow();
  const platform::Rect strip = platform::RectTransformUtility::ScreenRect(
      platform::GameObject::Find(TestAdViews::kBannerName)->transformAs<platform::RectTransform>());
  // Zero is the bottom edge, since the banner was created with the Bottom position. Half a pixel
  // of tolerance allows for rounding.
  EXPECT_NEAR(strip.y, 0, 0.5);
  EXPECT_NEAR(strip.height, 90, 0.5);
  EXPECT_NEAR(strip.width, 540, 0.5);
  ASSERT_TRUE(harness.Tap(TestAdViews::kBannerName));
  harness.Step();
  EXPECT_EQ(heard.back(), "clicked");

  // Hide and Show act at once and keep the loaded ad, so no new LoadAd or step is needed.
  banner->Hide();
  EXPECT_FALSE(network->bannerShown());
  banner->Show();
  EXPECT_TRUE(network->bannerShown());
  banner->Destroy();
  harness.Step();
  EXPECT_FALSE(network->bannerShown());

  network->SetFill(false);
  std::shared_ptr<platform::BannerView> empty =
      network->CreateBannerView("unit-b", size, platform::AdPosition::Bottom);
  std::string failure;
  empty->OnLoadFailed += [&failure](const AdError& error) { failure = error.message; };
  empty->LoadAd({});
  harness.Step();
  EXPECT_EQ(failure, "No fill");
  EXPECT_FALSE(network->bannerShown());
}

TEST_F(TestAdNetworkTest, TheBackKeyClosesTheAdSkipsTheVideoAndDoesNothingOnTheConsentForm) {
  Make(TestAdConsent::Stored);
  // Something of the game's with a back action, under everything the network shows.
  platform::GameObject* canvas = platform::MakeCanvas("Game");
  int backs = 0;
  // Counts the back presses that reach the game; it must stay at 0 for as long as the network has
  // something on screen.
  platform::AddBackButton(*platform::MakeButton(canvas, "GameBack", "Back", [&backs] { ++backs; }));
  AskForConsent();
  ASSERT_TRUE(network->consentFormShown());
  PressBack();
  EXPECT_TRUE(network->consentFormShown());
  EXPECT_EQ(backs, 0);
  ASSERT_TRUE(harness.Tap(TestAdViews::kConsentButton));
  harness.Step();

  Initialize();
  std::shared_ptr<platform::InterstitialAd> interstitial = LoadInterstitial();
  Listen(*interstitial);
  interstitial->Show();
  harness.Step();
  PressBack();
  EXPECT_FALSE(network->fullScreenShown().has_value());
  harness.Step();
  EXPECT_EQ(events.back(), "closed");

  // One time well before the end of the video and one just after it, so the same key press is
  // tried as a skip and as a close.
  for (const double watched : {1.0, TestAdNetwork::kVideoSeconds + 0.1}) {
    SCOPED_TRACE(watched);
    std::shared_ptr<platform::RewardedAd> video = LoadRewarded();
    events.clear();
    Listen(*video);
    video->Show([this](const platform::AdReward&) { events.push_back("earned"); });
    harness.StepSeconds(watched);
    PressBack();
    harness.Step();
    EXPECT_FALSE(network->fullScreenShown().has_value());
    EXPECT_EQ(events.back(), "closed");
    // Watching for 1.0 expects no reward and kVideoSeconds + 0.1 expects one. The 5 is written out
    // here, so it has to change along with kVideoSeconds.
    EXPECT_EQ(std::count(events.begin(), events.end(), "earned"), watched > 5 ? 1 : 0);
  }
  EXPECT_EQ(backs, 0);
  PressBack();
  EXPECT_EQ(backs, 1) << "with nothing of the network's shown, the game has the key again";
}

TEST(TestAdSettingsTest, EnvironmentValuesReadAsSettings) {
  EXPECT_EQ(platform::ParseAdConsentSetting("ask"), TestAdConsent::Ask);
  EXPECT_EQ(platform::ParseAdConsentSetting("given"), TestAdConsent::Given);
  EXPECT_EQ(platform::ParseAdConsentSetting("refused"), TestAdConsent::Refused);
  // Matching is case-sensitive, and an unknown word gives no value instead of a default.
  EXPECT_FALSE(platform::ParseAdConsentSetting("Given").has_value());
  EXPECT_EQ(platform::ParseAdFillSetting("no"), false);
  EXPECT_EQ(platform::ParseAdFillSetting("yes"), true);
  EXPECT_FALSE(platform::ParseAdFillSetting("").has_value());
}

TEST(ConsentStoreTest, OnlyAKnownAnswerReadsAsOne) {
  // A round trip through Text and Parse, so these two checks hold whatever the wording of the
  // stored file.
  EXPECT_EQ(platform::consent_store::Parse(platform::consent_store::Text(true)), true);
  EXPECT_EQ(platform::consent_store::Parse(platform::consent_store::Text(false)), false);
  // Near misses must read as no answer: a bare word, an object without the key, an unknown word, a
  // number in place of a word, other JSON types and an object that is never closed. Reading one of
  // them as consent would allow ads the player never agreed to.
  for (const char* text : {"", "given", "{}", "{\"answer\":\"yes\"}", "{\"answer\":1}", "[]",
                           "{\"answer\":\"given\"", "null"}) {
    EXPECT_FALSE(platform::consent_store::Parse(text).has_value()) << text;
  }
}

}  // namespace

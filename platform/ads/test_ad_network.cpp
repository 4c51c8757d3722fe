/*
 * Implements AdNetwork by drawing its own ads through views_ and taking its answers from script_
 * and settings_. Requests are recorded at once, while callbacks and ad events are queued with Post
 * and delivered in the engine's Network phase. A load succeeds only after Initialize has answered
 * and consent allows it, which NextLoad checks. Ads and view callbacks reach the network through a
 * shared Link that the destructor clears, so they can outlive it. presenting_ holds the single
 * full-screen ad on screen.
 */
#include "platform/ads/test_ad_network.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/ads/consent_store.h"
#include "platform/core/guard.h"

namespace platform {
namespace {

constexpr const char* kAdapterName = "TestAdNetwork";

const char* UnitName(AdUnitKind kind) {
  switch (kind) {
    case AdUnitKind::Banner:
      return "banner";
    case AdUnitKind::Interstitial:
      return "interstitial";
    case AdUnitKind::Rewarded:
      return "rewarded";
  }
  return "ad";
}

// Runs fn on the ad when it still exists and has not been destroyed.
template <typename Ad, typename Fn>
std::function<void()> OnLiveAd(const std::weak_ptr<Ad>& weak, Fn fn) {
  // The check runs at delivery, not when the event is queued, so an event still waiting when the
  // ad is destroyed is dropped. The weak pointer keeps a queued event from prolonging the ad's
  // life.
  return [weak, fn] {
    if (std::shared_ptr<Ad> ad = weak.lock(); ad != nullptr && !ad->destroyed()) fn(*ad);
  };
}

}  // namespace

std::optional<TestAdConsent> ParseAdConsentSetting(std::string_view text) {
  if (text == "ask") return TestAdConsent::Ask;
  if (text == "given") return TestAdConsent::Given;
  if (text == "refused") return TestAdConsent::Refused;
  return std::nullopt;
}

std::optional<bool> ParseAdFillSetting(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

// The ads hold this, not the network: an ad kept after its engine ends finds no network.
struct TestAdNetwork::Link {
  // Null once the network is gone, so users check this as well as the lock on the link.
  TestAdNetwork* network;
};

// The full-screen ad now on screen. Its strong pointer keeps the ad alive through the show even if
// the caller lets go of it.
struct TestAdNetwork::Presenting {
  AdUnitKind kind;
  std::shared_ptr<FullScreenAd> ad;
  std::function<void(const AdReward&)> onEarned;
  // Engine real time at the opening, from which TickVideo works out how much of the video is left.
  double startedAt = 0;
  bool finished = false;  // the video has played to its end
};

// The shared part of interstitial and rewarded ads. An ad opens at most once: shown_ is set on
// opening and never cleared. Open calls shared_from_this, so an ad must be owned by a shared_ptr,
// as LoadFullScreen makes it.
template <typename Base>
class TestAdNetwork::FullScreen : public Base,
                                  public std::enable_shared_from_this<FullScreen<Base>> {
 public:
  FullScreen(std::weak_ptr<Link> link, AdUnitKind kind, std::string unitId, std::string responseId)
      : link_(std::move(link)),
        kind_(kind),
        unit_id_(std::move(unitId)),
        response_id_(std::move(responseId)) {}

  bool destroyed() const { return destroyed_; }

  bool CanShowAd() const override {
    const TestAdNetwork* network = Network();
    // The script can deny an ad that is otherwise ready. Another ad on screen is not considered
    // here; Open checks for that.
    return network != nullptr && !destroyed_ && !shown_ && network->unit(kind_).canShow;
  }

  void Destroy() override {
    TestAdNetwork* network = Network();
    if (network != nullptr) {
      // Recorded before the scripted throw, so the log also counts attempts that fail.
      network->Record(kind_ == AdUnitKind::Interstitial ? AdRequestKind::DestroyInterstitial
                                                        : AdRequestKind::DestroyRewarded,
                      unit_id_);
      if (network->unit(kind_).destroyThrows) {
        throw std::runtime_error("the test ad network failed to destroy the ad");
      }
      network->Dismiss(this);
    }
    // Also set when the network is gone, so an ad that outlives its engine can still be marked as
    // destroyed.
    destroyed_ = true;
  }

  AdResponseInfo ResponseInfo() const override { return {response_id_, kAdapterName}; }

 protected:
  void Open(std::function<void(const AdReward&)> onEarned) {
    TestAdNetwork* network = Network();
    if (network == nullptr) return;
    network->Record(kind_ == AdUnitKind::Interstitial ? AdRequestKind::ShowInterstitial
                                                      : AdRequestKind::ShowRewarded,
                    unit_id_);
    // The first reason that applies wins, and the scripted failure is looked at last. A refusal
    // leaves shown_ false, so an ad turned away because another was showing can be opened later.
    std::optional<AdError> failure;
    if (destroyed_) {
      failure = AdError{0, "The ad has been destroyed."};
    } else if (shown_) {
      failure = AdError{0, "The ad has been shown already."};
    } else if (network->presenting_ != nullptr) {
      failure = AdError{0, "Another ad is showing."};
    } else {
      failure = network->unit(kind_).failToOpen;
    }
    if (failure) {
      network->Post(OnLiveAd(this->weak_from_this(), [error = *failure](FullScreen& ad) {
        ad.OnFullScreenContentFailed.Invoke(error);
      }));
      return;
    }
    shown_ = true;
    network->Present(kind_, this->shared_from_this(), std::move(onEarned));
  }

 private:
  TestAdNetwork* Network() const {
    const std::shared_ptr<Link> link = link_.lock();
    return link != nullptr ? link->network : nullptr;
  }

  std::weak_ptr<Link> link_;
  AdUnitKind kind_;
  std::string unit_id_;
  std::string response_id_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class TestAdNetwork::Interstitial final : public FullScreen<InterstitialAd> {
 public:
  using FullScreen::FullScreen;
  // An interstitial earns nothing. Its empty callback is never reached, because TickVideo marks
  // only rewarded ads as finished.
  void Show() override { Open({}); }
};

class TestAdNetwork::Rewarded final : public FullScreen<RewardedAd> {
 public:
  using FullScreen::FullScreen;
  void Show(std::function<void(const AdReward&)> onEarned) override { Open(std::move(onEarned)); }
};

// A banner starts visible but not loaded, so its first successful load draws it without a call to
// Show. A Hide before that load is remembered in visible_ and applied when the ad arrives.
class TestAdNetwork::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(std::weak_ptr<Link> link, int id, std::string unitId, AdPosition position)
      : link_(std::move(link)), id_(id), unit_id_(std::move(unitId)), position_(position) {}

  bool destroyed() const { return destroyed_; }

  void LoadAd(const AdRequest&) override {
    TestAdNetwork* network = Network();
    if (network == nullptr || destroyed_) return;
    network->Record(AdRequestKind::LoadBanner, unit_id_);
    // The answer is taken now and only its delivery waits, so scripted answers go to loads in the
    // order of the calls.
    const TestAdLoad answer = network->NextLoad(AdUnitKind::Banner, unit_id_);
    const std::weak_ptr<Banner> weak = weak_from_this();
    switch (answer.kind) {
      case TestAdLoad::Kind::Ad:
        // Loaded, impression and paid are queued as three events in this order. Each checks the
        // banner anew, so a handler that destroys it in OnLoaded also stops the other two.
        network->Post(OnLiveAd(weak, [](Banner& banner) {
          TestAdNetwork* live = banner.Network();
          if (live == nullptr) return;
          banner.response_id_ = live->NextResponseId(AdUnitKind::Banner);
          banner.loaded_ = true;
          banner.Refresh();
          banner.OnLoaded.Invoke();
        }));
        network->Post(OnLiveAd(weak, [](Banner& banner) { banner.OnImpressionRecorded.Invoke(); }));
        network->Post(OnLiveAd(
            weak, [paid = network->script_.paid](Banner& banner) { banner.OnPaid.Invoke(paid); }));
        break;
      case TestAdLoad::Kind::Error:
        network->Post(OnLiveAd(
            weak, [error = answer.error](Banner& banner) { banner.OnLoadFailed.Invoke(error); }));
        break;
      // The load stays unanswered: neither OnLoaded nor OnLoadFailed fires.
      case TestAdLoad::Kind::None:
        break;
    }
  }

  void Show() override { SetVisible(true, AdRequestKind::ShowBanner); }
  void Hide() override { SetVisible(false, AdRequestKind::HideBanner); }

  void Destroy() override {
    TestAdNetwork* network = Network();
    if (network != nullptr) {
      network->Record(AdRequestKind::DestroyBanner, unit_id_);
      if (network->script_.banner.destroyThrows) {
        throw std::runtime_error("the test ad network failed to destroy the banner view");
      }
      network->views_.RemoveBanner(id_);
    }
    destroyed_ = true;
  }

  AdResponseInfo ResponseInfo() const override { return {response_id_, kAdapterName}; }

 private:
  TestAdNetwork* Network() const {
    const std::shared_ptr<Link> link = link_.lock();
    return link != nullptr ? link->network : nullptr;
  }

  void SetVisible(bool visible, AdRequestKind kind) {
    TestAdNetwork* network = Network();
    if (network == nullptr || destroyed_) return;
    network->Record(kind, unit_id_);
    // Stored even while nothing is loaded; Refresh draws nothing until then and later uses this
    // value.
    visible_ = visible;
    Refresh();
  }

  void Refresh() {
    TestAdNetwork* network = Network();
    if (network == nullptr || !loaded_) return;
    const std::weak_ptr<Banner> weak = weak_from_this();
    // The view is keyed by id_ and gets the full state each time. Its tap callback holds weak
    // pointers only, so it keeps neither the banner nor the link alive, and the click is queued
    // like the other events.
    network->views_.SetBanner(id_, visible_, position_ == AdPosition::Top, [link = link_, weak] {
      const std::shared_ptr<Link> live = link.lock();
      if (live == nullptr || live->network == nullptr) return;
      live->network->Post(OnLiveAd(weak, [](Banner& banner) { banner.OnClicked.Invoke(); }));
    });
  }

  std::weak_ptr<Link> link_;
  int id_;
  std::string unit_id_;
  AdPosition position_;
  std::string response_id_;
  bool loaded_ = false;
  bool visible_ = true;
  bool destroyed_ = false;
};

TestAdNetwork::TestAdNetwork(Engine& engine, TestAdNetworkSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      link_(std::make_shared<Link>(Link{this})),
      events_(engine, "test ad network event") {
  script_.initialization =
      InitializationStatus{{{kAdapterName, {AdapterState::Ready, "Draws its own ads"}}}};
  // Without a data folder the path stays empty, and the consent store then keeps nothing.
  if (!settings_.dataDir.empty()) consent_path_ = settings_.dataDir + "/" + kConsentFile;
  // Stored takes up the answer of an earlier run, and Ask deletes it so that there is none. Given
  // and Refused set the answer in memory and leave the file as it is.
  switch (settings_.consent) {
    case TestAdConsent::Stored:
      answer_ = consent_store::Read(consent_path_);
      break;
    case TestAdConsent::Ask:
      consent_store::Forget(consent_path_);
      break;
    case TestAdConsent::Given:
      answer_ = true;
      break;
    case TestAdConsent::Refused:
      answer_ = false;
      break;
  }
}

TestAdNetwork::~TestAdNetwork() {
  // Ads and callbacks hold the link weakly and test this pointer, so a late call ends quietly
  // instead of reaching a destroyed network.
  link_->network = nullptr;
}

TestAdNetwork* TestAdNetwork::Find() {
  // Also null when the engine's ad network is a different driver.
  return dynamic_cast<TestAdNetwork*>(AdNetwork::Find());
}

TestAdUnitScript& TestAdNetwork::unit(AdUnitKind kind) {
  // Reuses the const lookup; the cast only takes off the const that as_const added.
  return const_cast<TestAdUnitScript&>(std::as_const(*this).unit(kind));
}

const TestAdUnitScript& TestAdNetwork::unit(AdUnitKind kind) const {
  switch (kind) {
    case AdUnitKind::Banner:
      return script_.banner;
    case AdUnitKind::Interstitial:
      return script_.interstitial;
    case AdUnitKind::Rewarded:
      break;
  }
  return script_.rewarded;
}

int TestAdNetwork::Count(AdRequestKind kind) const {
  return static_cast<int>(
      std::count_if(request_log_.begin(), request_log_.end(),
                    [kind](const AdRequestRecord& r) { return r.kind == kind; }));
}

std::optional<AdUnitKind> TestAdNetwork::fullScreenShown() const {
  if (presenting_ == nullptr) return std::nullopt;
  return presenting_->kind;
}

void TestAdNetwork::Record(AdRequestKind kind, std::string detail) {
  request_log_.push_back({kind, std::move(detail)});
}

void TestAdNetwork::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Network) return;
  // Delivery comes last so that a reward queued by TickVideo can go out in the same frame.
  views_.Refit();
  TickVideo();
  events_.Deliver();
}

// Consent.

bool TestAdNetwork::CanRequestAds() const {
  // A given answer counts at once, even before UpdateConsentInfo. With no answer and a script that
  // requires no consent, this is false until the update has been delivered and true afterwards. A
  // refusal gives false, since the update turns it into Obtained, not NotRequired.
  return answer_ == true || consent_status_ == ConsentStatus::NotRequired;
}

void TestAdNetwork::UpdateConsentInfo(ErrorCallback done) {
  Record(AdRequestKind::UpdateConsentInfo);
  // The status is known once the answer arrives.
  Post([link = std::weak_ptr<Link>(link_), done = std::move(done),
        error = script_.consentUpdateError] {
    const std::shared_ptr<Link> live = link.lock();
    if (live == nullptr || live->network == nullptr) return;
    TestAdNetwork& network = *live->network;
    if (!error) {
      // An answer already held, given or refused, outranks the script and means there is nothing
      // left to ask. After an update error the earlier status stays.
      network.consent_status_ = network.answer_.has_value()       ? ConsentStatus::Obtained
                                : network.script_.consentRequired ? ConsentStatus::Required
                                                                  : ConsentStatus::NotRequired;
    }
    if (done) done(error);
  });
}

void TestAdNetwork::LoadAndShowConsentFormIfRequired(ErrorCallback dismissed) {
  Record(AdRequestKind::LoadAndShowConsentForm);
  std::optional<AdError> error;
  // With any other status, including the one before the first update, no form appears and the
  // callback reports no error.
  if (consent_status_ == ConsentStatus::Required) {
    error = script_.consentFormError;
    // A second request must not reach the assignment below, or it would replace the callback of
    // the caller whose form is still open.
    if (!error && views_.consentFormShown()) error = AdError{0, "The consent form is showing."};
    if (!error) {
      // Kept until the player answers; AnswerConsent then queues it.
      form_dismissed_ = std::move(dismissed);
      views_.ShowConsentForm([link = std::weak_ptr<Link>(link_)](bool given) {
        const std::shared_ptr<Link> live = link.lock();
        if (live != nullptr && live->network != nullptr) live->network->AnswerConsent(given);
      });
      return;
    }
  }
  Post([dismissed = std::move(dismissed), error] {
    if (dismissed) dismissed(error);
  });
}

// A refusal is an answer too: the status becomes Obtained, so the form is no longer required,
// while CanRequestAds turns false. The answer holds in memory for this run even if writing the
// file fails.
void TestAdNetwork::AnswerConsent(bool given) {
  answer_ = given;
  consent_status_ = ConsentStatus::Obtained;
  consent_store::Write(consent_path_, given);
  views_.HideConsentForm();
  Post([dismissed = std::move(form_dismissed_)] {
    if (dismissed) dismissed(std::nullopt);
  });
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  form_dismissed_ = nullptr;
}

// Start-up.

void TestAdNetwork::SetiOSAppPauseOnBackground(bool pause) {
  // A full-screen ad pauses the app on every platform here (the engine's cover).
  Record(AdRequestKind::SetiOSAppPause, pause ? "true" : "false");
}

void TestAdNetwork::Initialize(std::function<void(std::optional<InitializationStatus>)> done) {
  Record(AdRequestKind::Initialize);
  Post(
      [link = std::weak_ptr<Link>(link_), done = std::move(done), status = script_.initialization] {
        const std::shared_ptr<Link> live = link.lock();
        if (live == nullptr || live->network == nullptr) return;
        // Only a scripted status marks the network as initialized. Without one the callback gets
        // none, and loads go on failing in NextLoad.
        if (status) live->network->initialized_ = true;
        if (done) done(status);
      });
}

void TestAdNetwork::SetAppVolume(float volume) {
  Record(AdRequestKind::SetAppVolume, std::to_string(volume));
  // The log keeps the value asked for and volume_ the limited one: 1.5 is recorded as 1.500000 and
  // held as 1.0.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

// Loads.

TestAdLoad TestAdNetwork::NextLoad(AdUnitKind kind, const std::string& unitId) {
  // These three checks come before the script is consulted, so a load they turn away does not use
  // up a scripted answer.
  if (!initialized_) return TestAdLoad::Failed({0, "The ad network is not initialized."});
  if (!CanRequestAds()) {
    return TestAdLoad::Failed({0, "Ads may not be requested without the player's consent."});
  }
  if (unitId.empty()) return TestAdLoad::Failed({1, "Invalid ad unit id."});
  std::deque<TestAdLoad>& scripted = unit(kind).loads;
  // Scripted answers are used up one per load, first in first out. With an error and then an ad in
  // the queue, the first load fails, the second is filled, and later ones follow settings_.fill.
  if (!scripted.empty()) {
    TestAdLoad next = std::move(scripted.front());
    scripted.pop_front();
    return next;
  }
  return settings_.fill ? TestAdLoad::Filled() : TestAdLoad::Failed({3, "No fill"});
}

std::string TestAdNetwork::NextResponseId(AdUnitKind kind) {
  // One counter serves all kinds, so a banner numbered 4 is followed by a rewarded ad numbered 5.
  return std::string("test-") + UnitName(kind) + "-" + std::to_string(next_response_++);
}

AdSize TestAdNetwork::AnchoredAdaptiveBannerSize(int widthPixels) const {
  return {widthPixels,
          static_cast<int>(std::lround(TestAdViews::kBannerHeight * views_.ScaleFactor()))};
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBannerView(const std::string& unitId,
                                                            AdSize /*size*/, AdPosition position) {
  // Its banners are anchored adaptive ones: full width, as tall as AnchoredAdaptiveBannerSize.
  Record(AdRequestKind::CreateBannerView, unitId);
  // Each banner takes a new id, which keeps its strip in views_ apart from those of other banners.
  return std::make_shared<Banner>(link_, next_banner_++, unitId, position);
}

// Made is the concrete class to build and Ad the interface that the caller's callback takes. The
// answer is fixed when the load is requested, but the ad and its response id are made only at
// delivery, so a failed load uses no number.
template <typename Made, typename Ad>
void TestAdNetwork::LoadFullScreen(AdUnitKind kind, const std::string& unitId,
                                   LoadCompletion<Ad> done) {
  Record(kind == AdUnitKind::Interstitial ? AdRequestKind::LoadInterstitial
                                          : AdRequestKind::LoadRewarded,
         unitId);
  const TestAdLoad answer = NextLoad(kind, unitId);
  Post([this, link = std::weak_ptr<Link>(link_), kind, unitId, answer, done = std::move(done)] {
    // The captured this may be used only after this check: the network owns link_, so an expired
    // link means the network is gone.
    if (link.expired() || !done) return;
    if (answer.kind == TestAdLoad::Kind::Ad) {
      done(std::make_shared<Made>(link_, kind, unitId, NextResponseId(kind)), std::nullopt);
    } else {
      // A scripted None does call back here, with neither an ad nor an error, so callers must
      // handle both missing.
      done(nullptr,
           answer.kind == TestAdLoad::Kind::Error ? std::optional(answer.error) : std::nullopt);
    }
  });
}

void TestAdNetwork::LoadInterstitialAd(const std::string& unitId, const AdRequest& /*request*/,
                                       LoadCompletion<InterstitialAd> done) {
  LoadFullScreen<Interstitial>(AdUnitKind::Interstitial, unitId, std::move(done));
}

void TestAdNetwork::LoadRewardedAd(const std::string& unitId, const AdRequest& /*request*/,
                                   LoadCompletion<RewardedAd> done) {
  LoadFullScreen<Rewarded>(AdUnitKind::Rewarded, unitId, std::move(done));
}

// Full-screen shows.

void TestAdNetwork::Present(AdUnitKind kind, std::shared_ptr<FullScreenAd> ad,
                            std::function<void(const AdReward&)> onEarned) {
  // Filled before the view appears, because the tap callbacks and TickVideo work on presenting_.
  presenting_ = std::make_unique<Presenting>(
      Presenting{kind, ad, std::move(onEarned), engine_.realtimeSinceStartup()});
  const std::weak_ptr<Link> link = link_;
  const std::weak_ptr<FullScreenAd> weak = ad;
  // Close and skip share this path. Whether a reward follows depends on the finished flag, not on
  // which of the two was tapped.
  auto close = [link] {
    const std::shared_ptr<Link> live = link.lock();
    if (live != nullptr && live->network != nullptr) live->network->ClosePresented();
  };
  TestAdViews::FullScreenTaps taps;
  taps.onClose = close;
  taps.onSkip = close;
  taps.onClick = [link, weak] {
    const std::shared_ptr<Link> live = link.lock();
    if (live == nullptr || live->network == nullptr) return;
    // A click is only reported; the ad stays on screen.
    live->network->Post([weak] {
      if (std::shared_ptr<FullScreenAd> shown = weak.lock()) shown->OnClicked.Invoke();
    });
  };
  if (kind == AdUnitKind::Rewarded) {
    views_.ShowVideo(kVideoSeconds, std::move(taps));
  } else {
    views_.ShowInterstitial(std::move(taps));
  }
  // Whoever takes the ad down must lift this cover again, as both ClosePresented and Dismiss do.
  engine_.SetCovered(true);
  const AdValue paid = script_.paid;
  // Unlike the banner's events, these hold the ad strongly, so they still arrive if the caller has
  // let go of it. They are queued as opened, impression, paid.
  Post([ad] { ad->OnFullScreenContentOpened.Invoke(); });
  Post([ad] { ad->OnImpressionRecorded.Invoke(); });
  Post([ad, paid] { ad->OnPaid.Invoke(paid); });
}

void TestAdNetwork::TickVideo() {
  if (presenting_ == nullptr || presenting_->kind != AdUnitKind::Rewarded ||
      presenting_->finished) {
    return;
  }
  // Measured in real time from the opening: opened at 12.0 and now at 15.5, 3.5 seconds have
  // played and kVideoSeconds minus 3.5 remain.
  const double remaining =
      kVideoSeconds - (engine_.realtimeSinceStartup() - presenting_->startedAt);
  views_.SetVideoRemaining(remaining);
  if (remaining > 0) return;
  // Set once and tested at the top, so the reward is queued a single time although the ad stays up
  // until it is closed.
  presenting_->finished = true;
  // In this mode ClosePresented queues the reward instead.
  if (script_.rewardAfterClose) return;
  Post([earned = presenting_->onEarned, reward = script_.reward] {
    if (earned) earned(reward);
  });
}

void TestAdNetwork::ClosePresented() {
  if (presenting_ == nullptr) return;
  // Moved out first, so presenting_ is already empty while the view and the engine are updated,
  // and a second close finds nothing to do. The local keeps the ad and its callback until the end.
  const std::unique_ptr<Presenting> closed = std::move(presenting_);
  views_.HideFullScreen();
  engine_.SetCovered(false);
  Post([ad = closed->ad] { ad->OnFullScreenContentClosed.Invoke(); });
  // Queued after the closed event, so the reward arrives second. A video skipped before its end
  // has finished still false and earns nothing.
  if (closed->finished && script_.rewardAfterClose) {
    Post([earned = closed->onEarned, reward = script_.reward] {
      if (earned) earned(reward);
    });
  }
}

void TestAdNetwork::Dismiss(const FullScreenAd* ad) {
  // A destroyed ad leaves the screen without a word.
  if (presenting_ == nullptr || presenting_->ad.get() != ad) return;
  // Neither the closed event nor a pending late reward is queued on this path, but the view and
  // the cover still have to go, or the app would stay covered.
  presenting_.reset();
  views_.HideFullScreen();
  engine_.SetCovered(false);
}

}  // namespace platform

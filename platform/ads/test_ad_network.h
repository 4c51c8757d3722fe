#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/ads/test_ad_views.h"
#include "platform/core/next_frame_queue.h"

namespace platform {

// How the test network treats the player's consent this run.
enum class TestAdConsent {
  Stored,   // the answer kept in the data folder; none kept: the form asks
  Ask,      // forget the kept answer: the form asks again
  Given,    // answered yes for this run, no form
  Refused,  // answered no for this run, no form
};

struct TestAdNetworkSettings {
  std::string dataDir;  // where the consent answer is kept; empty: kept for this run only
  TestAdConsent consent = TestAdConsent::Stored;
  bool fill = true;  // false: every load fails with "No fill"
};

// The values of KIVANTA_ADS_CONSENT ("ask", "given", "refused") and KIVANTA_ADS_FILL ("yes",
// "no"); none for anything else.
std::optional<TestAdConsent> ParseAdConsentSetting(std::string_view text);
std::optional<bool> ParseAdFillSetting(std::string_view text);

enum class AdUnitKind { Banner, Interstitial, Rewarded };

// How one load of a unit answers.
struct TestAdLoad {
  enum class Kind { Ad, Error, None };
  Kind kind = Kind::Ad;
  AdError error;

  static TestAdLoad Filled() { return {}; }
  static TestAdLoad Failed(AdError error) { return {Kind::Error, std::move(error)}; }
  // Neither an ad nor an error (a banner then never answers).
  static TestAdLoad Nothing() { return {Kind::None, {}}; }
};

struct TestAdUnitScript {
  std::deque<TestAdLoad> loads;  // the next loads' answers, in order; then the fill setting
  bool canShow = true;
  bool destroyThrows = false;
  std::optional<AdError> failToOpen;
};

// Every answer a test can choose. The defaults are a network that works.
struct TestAdScript {
  bool consentRequired = true;  // the form is needed while no answer is known
  std::optional<AdError> consentUpdateError;
  std::optional<AdError> consentFormError;
  std::optional<InitializationStatus> initialization;  // none: initialisation fails
  TestAdUnitScript banner;
  TestAdUnitScript interstitial;
  TestAdUnitScript rewarded;
  bool rewardAfterClose = false;  // the earned reward comes after the closed event
  AdValue paid{3500, "USD"};      // reported by each show
  AdReward reward{1, "Reward"};
};

enum class AdRequestKind {
  SetiOSAppPause,
  UpdateConsentInfo,
  LoadAndShowConsentForm,
  Initialize,
  SetAppVolume,
  CreateBannerView,
  LoadBanner,
  ShowBanner,
  HideBanner,
  DestroyBanner,
  LoadInterstitial,
  ShowInterstitial,
  DestroyInterstitial,
  LoadRewarded,
  ShowRewarded,
  DestroyRewarded,
};

struct AdRequestRecord {
  AdRequestKind kind;
  std::string detail;  // the unit id, or the value set
};

// The ad network of the desktop and of the tests. It fetches nothing: its consent form, banner,
// interstitial and video are drawn by code above every scene and the fade. Each show reports
// opened, impression and paid, a tap on an ad clicked, and every answer and event arrives on the
// main thread a frame after its cause. While its interstitial or video shows, the engine is
// covered (paused). The consent answer is kept in the data folder; after a refusal no ad can
// be requested. Tests script every answer (script()) and read what was asked of it
// (requestLog()).
class TestAdNetwork final : public AdNetwork {
 public:
  static constexpr double kVideoSeconds = 5;
  static constexpr const char* kConsentFile = "ad-consent.json";

  TestAdNetwork(Engine& engine, TestAdNetworkSettings settings);
  ~TestAdNetwork() override;
  TestAdNetwork(const TestAdNetwork&) = delete;
  TestAdNetwork& operator=(const TestAdNetwork&) = delete;

  // The current engine's network when it is the test network.
  static TestAdNetwork* Find();

  TestAdScript& script() { return script_; }
  TestAdUnitScript& unit(AdUnitKind kind);
  const TestAdUnitScript& unit(AdUnitKind kind) const;
  void SetFill(bool fill) { settings_.fill = fill; }

  const std::vector<AdRequestRecord>& requestLog() const { return request_log_; }
  int Count(AdRequestKind kind) const;
  // true: consent given, false: refused, none: not answered.
  std::optional<bool> consentAnswer() const { return answer_; }
  bool initialized() const { return initialized_; }
  bool consentFormShown() const { return views_.consentFormShown(); }
  bool bannerShown() const { return views_.bannerShown(); }
  // The full-screen ad on screen, if any.
  std::optional<AdUnitKind> fullScreenShown() const;
  float appVolume() const { return volume_; }

  // AdNetwork.
  bool CanRequestAds() const override;
  void UpdateConsentInfo(ErrorCallback done) override;
  void LoadAndShowConsentFormIfRequired(ErrorCallback dismissed) override;
  void SetiOSAppPauseOnBackground(bool pause) override;
  void Initialize(std::function<void(std::optional<InitializationStatus>)> done) override;
  void SetAppVolume(float volume) override;
  AdSize AnchoredAdaptiveBannerSize(int widthPixels) const override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                               AdPosition position) override;
  void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                          LoadCompletion<InterstitialAd> done) override;
  void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                      LoadCompletion<RewardedAd> done) override;

  void OnPhase(FramePhase phase) override;

 private:
  class Banner;
  class Interstitial;
  class Rewarded;
  template <typename Base>
  class FullScreen;
  struct Link;
  struct Presenting;
  enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

  void Record(AdRequestKind kind, std::string detail = {});
  // Runs fn in the next frame's network step.
  void Post(std::function<void()> fn) { events_.Post(std::move(fn)); }
  TestAdLoad NextLoad(AdUnitKind kind, const std::string& unitId);
  template <typename Made, typename Ad>
  void LoadFullScreen(AdUnitKind kind, const std::string& unitId, LoadCompletion<Ad> done);
  std::string NextResponseId(AdUnitKind kind);
  void AnswerConsent(bool given);
  // Full-screen shows.
  void Present(AdUnitKind kind, std::shared_ptr<FullScreenAd> ad,
               std::function<void(const AdReward&)> onEarned);
  void ClosePresented();
  void Dismiss(const FullScreenAd* ad);
  void TickVideo();

  Engine& engine_;
  TestAdNetworkSettings settings_;
  TestAdScript script_;
  std::shared_ptr<Link> link_;
  TestAdViews views_;
  std::vector<AdRequestRecord> request_log_;
  NextFrameQueue events_;
  std::string consent_path_;
  std::optional<bool> answer_;
  ConsentStatus consent_status_ = ConsentStatus::Unknown;
  ErrorCallback form_dismissed_;
  bool initialized_ = false;
  float volume_ = 1;
  int next_response_ = 1;
  int next_banner_ = 1;
  std::unique_ptr<Presenting> presenting_;
};

}  // namespace platform

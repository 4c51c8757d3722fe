#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/event.h"

// A mobile ad network with a user-consent module, as the ad layer asks of it: consent,
// initialisation, the app volume, a bottom banner, interstitial and rewarded ads and their
// events. Drivers stand behind it (the test network draws its own ads); the layer never sees
// which. Every callback and event arrives on the main thread, within the engine's frame.
namespace platform {

struct AdError {
  int code = 0;
  std::string message;
  const std::string& ToString() const { return message; }
};

// What one showing of an ad earned, in micros of the currency.
struct AdValue {
  std::int64_t value = 0;
  std::string currencyCode;
};

struct AdReward {
  double amount = 0;
  std::string type;
};

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
  AdapterState state = AdapterState::NotReady;
  std::string description;
};

// The network's answer to its initialisation: the state of each of its adapters, by name.
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;
};

// In screen pixels.
struct AdSize {
  int width = 0;
  int height = 0;
};

enum class AdPosition { Top, Bottom };

// A new ad request with the default targeting.
struct AdRequest {};

// Which source served an ad, for the logs.
struct AdResponseInfo {
  std::string responseId;
  std::string adapter;
  std::string ToString() const;
};

// A banner view: a strip on the screen that shows the ads loaded into it.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // May throw; the view is gone either way.
  virtual void Destroy() = 0;
  virtual AdResponseInfo ResponseInfo() const = 0;

  Event<> OnLoaded;
  Event<AdError> OnLoadFailed;
  Event<AdValue> OnPaid;
  Event<> OnImpressionRecorded;
  Event<> OnClicked;
  Event<> OnFullScreenContentOpened;
  Event<> OnFullScreenContentClosed;
};

// An interstitial or rewarded ad that has loaded: shown once, over the whole window.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShowAd() const = 0;
  // May throw; the ad is gone either way.
  virtual void Destroy() = 0;
  virtual AdResponseInfo ResponseInfo() const = 0;

  Event<AdValue> OnPaid;
  Event<> OnImpressionRecorded;
  Event<> OnClicked;
  Event<> OnFullScreenContentOpened;
  Event<> OnFullScreenContentClosed;
  Event<AdError> OnFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // onEarned runs when the player has earned the reward.
  virtual void Show(std::function<void(const AdReward&)> onEarned) = 0;
};

class AdNetwork : public EngineService {
 public:
  // A load's completion: the ad, or an error; both can be missing.
  template <typename Ad>
  using LoadCompletion = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;
  using ErrorCallback = std::function<void(std::optional<AdError>)>;

  // The current engine's network, or null.
  static AdNetwork* Find();

  // Consent: whether ads may be requested now; update the consent information (default request
  // parameters); load and show the consent form when it is required (dismissed reports the
  // form's error or none; without a form it reports at once).
  virtual bool CanRequestAds() const = 0;
  virtual void UpdateConsentInfo(ErrorCallback done) = 0;
  virtual void LoadAndShowConsentFormIfRequired(ErrorCallback dismissed) = 0;

  // On iOS: pause the app while a full-screen ad covers it.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> done) = 0;
  virtual void SetAppVolume(float volume) = 0;

  // The anchored adaptive banner size for the current orientation at the given width.
  virtual AdSize AnchoredAdaptiveBannerSize(int widthPixels) const = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                  LoadCompletion<InterstitialAd> done) = 0;
  virtual void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                              LoadCompletion<RewardedAd> done) = 0;
};

}  // namespace platform

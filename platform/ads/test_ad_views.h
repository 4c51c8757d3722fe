#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/service_overlay.h"

namespace platform {

class Image;
class Text;

// What the test ad network draws, on its overlay above the whole game: the consent form, its
// banner strips along the bottom, the full-window interstitial and the rewarded video. The
// views only draw and report taps; the network decides what they mean. The back key does what
// the ad's close button (or Skip) does; while the consent form shows it does nothing.
class TestAdViews {
 public:
  // The height the banner strip takes, in canvas units of the 1080 x 1920 portrait reference
  // (the screens' own scale): what the hub's screens keep free for a banner.
  static constexpr float kBannerHeight = 180;

  // Names of the parts a player taps.
  static constexpr const char* kConsentButton = "Consent";
  static constexpr const char* kRefuseButton = "Do not consent";
  static constexpr const char* kCloseButton = "AdClose";
  static constexpr const char* kSkipButton = "AdSkip";
  static constexpr const char* kBannerName = "AdBanner";
  static constexpr const char* kInterstitialName = "AdInterstitial";
  static constexpr const char* kVideoName = "AdVideo";

  TestAdViews();

  // Keeps the overlay fitted to the screen; once a frame.
  void Refit() { overlay_.Refit(); }
  float ScaleFactor() const { return overlay_.ScaleFactor(); }

  void ShowConsentForm(std::function<void(bool given)> onAnswer);
  void HideConsentForm();
  bool consentFormShown() const;

  // One strip per banner view along the bottom (or the top), shown while it holds an ad and
  // is not hidden.
  void SetBanner(int id, bool shown, bool atTop, std::function<void()> onClick);
  void RemoveBanner(int id);
  bool bannerShown() const;

  struct FullScreenTaps {
    std::function<void()> onClose;
    std::function<void()> onSkip;
    std::function<void()> onClick;
  };
  void ShowInterstitial(FullScreenTaps taps);
  void ShowVideo(double seconds, FullScreenTaps taps);
  // The video's countdown; at zero the reward is earned and the close button replaces Skip.
  void SetVideoRemaining(double seconds);
  void HideFullScreen();

 private:
  GameObject* MakeFullScreen(const char* name, FullScreenTaps& taps);

  ServiceOverlay overlay_;
  Handle<GameObject> consent_form_;
  std::uint64_t consent_blocker_ = 0;
  std::map<int, Handle<GameObject>> banners_;
  Handle<GameObject> full_screen_;
  Handle<Text> countdown_;
  Handle<Image> progress_;
  Handle<GameObject> skip_;
  Handle<GameObject> close_;
  double video_seconds_ = 0;
};

}  // namespace platform

/*
 * Builds the ad objects in code and wires them together under the managers object. The ids, the
 * manager with its three units and the facade share one "AdsLayer" object, while the overlay gets
 * a canvas of its own. Nothing is loaded here: the flow begins when the facade's Start runs, and
 * by then the ids and unit references must be in place.
 */
#include "services/ads/ads_layer_setup.h"

#include <string>

#include "app/profile/tq_global.h"
#include "app/ui_services/loading_views.h"
#include "app/ui_services/ui_services_views.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/ads_banner.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"

namespace hub {
namespace {

using namespace platform::Theme;

// Above the loading overlays, under the navigator's fade; the ad itself covers it all.
constexpr int kAdsBreakSortingOrder = 23000;

// The units of the test ad network, which serves any unit id.
Ads_Id TestNetworkIds(const std::string& platform) {
  const std::string prefix = "kivanta-test-" + platform + "-";
  // The values fill Ads_Id by position, so their order must match its fields: app, banner,
  // interstitial, rewarded. For "ios" the second one ends in "-ios-banner".
  return {prefix + "app", prefix + "banner", prefix + "interstitial", prefix + "rewarded"};
}

// Builds the overlay hidden and hands back its component. The panel sits under the "View" child,
// so it can be switched on and off while the canvas and the component on it stay active.
View_AdsBreak* BuildAdsBreak(platform::GameObject* managers) {
  platform::GameObject* canvas =
      MakeServiceCanvas(managers, "View_AdsBreak", kAdsBreakSortingOrder);
  auto* overlay = canvas->AddComponent<View_AdsBreak>();
  platform::GameObject* view = platform::MakeRect(canvas, "View");
  AddTapSurface(view, kText.WithAlpha(0.85f), overlay);

  platform::Image* card =
      platform::MakePanel(view, "Card", kSurface, platform::Sprite::RoundedRect(kRadiusLarge));
  // The card takes no raycasts, so a tap on it falls through to the tap surface behind.
  card->SetRaycastTarget(false);
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, {640, 440});
  platform::GameObject* spinner = MakeSpinner(&card->gameObject(), 120);
  platform::Place(spinner, {0.5f, 0.66f}, {120, 120});
  platform::Text* text =
      platform::MakeText(&card->gameObject(), "Text", "Ad Break", kHeadline, kText);
  text->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&text->gameObject(), {0.5f, 0.36f}, {600, 90});

  // The coin reward an ad can carry: +5 under the label.
  platform::GameObject* reward = platform::MakeRect(&card->gameObject(), "Reward");
  platform::Place(reward, {0.5f, 0.14f}, {260, 64});
  platform::Image* coin = platform::MakeIcon(reward, "Coin", platform::IconKind::Coin, kAccent, 56);
  platform::Place(&coin->gameObject(), {0, 0.5f}, {56, 56}, {20, 0});
  // The amount is written once, when the overlay is built, from COINS_AD_BREAK; the label does not
  // follow a later change.
  platform::Text* amount =
      platform::MakeText(reward, "Amount", "+" + std::to_string(TQ_Global::COINS_AD_BREAK), kTitle,
                         kText, platform::TextAnchor::MiddleLeft);
  amount->SetFontStyle(platform::FontStyle::Bold);
  // The inset of 96 keeps the amount clear of the coin, whose offset of 20 and width of 56 add up
  // to 76.
  platform::Stretch(&amount->gameObject(), 96, 0, 0, 0);

  overlay->_view = view;
  overlay->_text = text;
  overlay->_rewardUI = reward;
  overlay->sfx_coinching = platform::AudioClip::Load("Sounds/sfx_coinsCollected");
  // The reward row has its own switch, separate from the view, so the overlay can appear with or
  // without it.
  reward->SetActive(false);
  view->SetActive(false);
  return overlay;
}

}  // namespace

void AddAdLayer(platform::GameObject* managers) {
  // A duplicate managers object has already removed itself.
  if (managers == nullptr || !managers->IsAlive()) return;
  platform::GameObject* layer = platform::CreateGameObject("AdsLayer", managers);
  auto* data = layer->AddComponent<Ads_Data>();
  data->_appName = "Kivanta";
  data->_android = TestNetworkIds("android");
  data->_iOS = TestNetworkIds("ios");
  auto* manager = layer->AddComponent<TQ_AdsManager>();
  // The manager reaches its units only through these three references and skips a unit whose
  // reference is empty.
  manager->_banner = layer->AddComponent<Ads_Banner>();
  manager->_interstitial = layer->AddComponent<Ads_Interstitial>();
  manager->_rewarded = layer->AddComponent<Ads_Rewarded>();
  // Added last, after the ids and units are set: its Start copies the ids into use and starts the
  // manager.
  layer->AddComponent<Ads_Wrapper>();

  View_AdsBreak* overlay = BuildAdsBreak(managers);
  // The loading manager is optional. Interstitials find the overlay through
  // View_AdsBreak::instance, not through this reference.
  if (auto* loading = managers->GetComponent<View_LoadingManager>())
    loading->view_AdsBreak = overlay;
}

}  // namespace hub

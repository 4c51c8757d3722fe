/*
 * Builds the splash screen from code: a background, a title, a loading view, a login view and an
 * age question. The logo component on the canvas drives the screen and is handed pointers to the
 * parts it switches; the age question has its own component, which is handed to logo last. Clicks
 * go straight to methods of those two components. Only the background hangs on the canvas itself,
 * while the rest goes into the safe frame.
 */
#include "app/frame/safe_frame.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/splash_logo.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

// Builds the panel and its component together and returns the component, so that the caller can
// store it. Each control is made, placed, bound to a method and then recorded in the component's
// field.
AdsSettingsManager* BuildAgeGate(GameObject* canvas) {
  platform::Image* view = platform::MakePanel(canvas, "AgeConsentView", Theme::kScrim);
  auto* gate = view->gameObject().AddComponent<AdsSettingsManager>();
  // The component refers to the object it sits on, the whole panel with its scrim and not just the
  // card, so switching that object off takes everything in the gate with it.
  gate->ageConsentView = &view->gameObject();
  platform::Image* card = platform::MakePanel(&view->gameObject(), "Bg", Theme::kSurface,
                                              platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  menu_build::Centre(&card->gameObject(), {0.5f, 0.5f}, {900, 1000});
  GameObject* body = &card->gameObject();
  platform::Text* title = platform::MakeText(body, "Title", "How old are you?", Theme::kHeadline);
  title->SetFontStyle(platform::FontStyle::Bold);
  menu_build::Centre(&title->gameObject(), {0.5f, 0.88f}, {800, 110});
  // The label's "20" is a literal that must match the slider's starting value below: the change
  // handler is subscribed after the slider is made, so the starting value never reaches it.
  platform::Text* age = platform::MakeText(body, "TxtAge", "20", Theme::kDisplay, Theme::kPrimary);
  menu_build::Centre(&age->gameObject(), {0.5f, 0.68f}, {400, 160});
  gate->txtAge = age;
  platform::Slider* slider = platform::MakeSlider(body, "SliderAge", 1, 60, 20);
  menu_build::Centre(&slider->gameObject(), {0.5f, 0.52f}, {720, 90});
  gate->sliderAge = slider;
  platform::Handle<AdsSettingsManager> handle(gate);
  // The handler keeps handles instead of raw pointers and checks both at each change, so a late
  // event after either object is gone does nothing. The float it receives is ignored, because
  // SliderValueChange takes the slider itself.
  slider->onValueChanged.Subscribe(
      [handle, slider = platform::Handle<platform::Slider>(slider)](float) {
        AdsSettingsManager* live = handle.Get();
        platform::Slider* control = slider.Get();
        if (live != nullptr && control != nullptr) live->SliderValueChange(*control);
      });
  platform::Button* terms =
      platform::MakeButton(body, "BtnTerm", "Terms of use", {}, platform::ButtonStyle::Flat);
  menu_build::Centre(&terms->gameObject(), {0.28f, 0.34f}, {380, 100});
  platform::BindClick(terms, gate, &AdsSettingsManager::TermsOfUseAction);
  gate->btnTerm = &terms->gameObject();
  platform::Button* privacy =
      platform::MakeButton(body, "BtnPolicy", "Privacy policy", {}, platform::ButtonStyle::Flat);
  menu_build::Centre(&privacy->gameObject(), {0.72f, 0.34f}, {380, 100});
  platform::BindClick(privacy, gate, &AdsSettingsManager::PrivacyPolicyAction);
  gate->btnPolicy = &privacy->gameObject();
  platform::Button* accept = platform::MakeButton(body, "BtnAcceptPlay", "Accept and play");
  menu_build::Centre(&accept->gameObject(), {0.5f, 0.14f}, {600, 140});
  platform::BindClick(accept, gate, &AdsSettingsManager::AcceptPlayAction);
  gate->btnAcceptPlay = &accept->gameObject();
  return gate;
}

}  // namespace

// AddComponent returns logo with its view fields still unset; they are filled one by one as the
// parts are made, so a new part needs both its construction and its assignment here.
void BuildSplashCarromScene() {
  GameObject* canvas = platform::MakeCanvas("CarromSplashCanvas");
  platform::MakePanel(canvas, "Background", Color::White(), menu_build::Felt());
  auto* splash = canvas->AddComponent<logo>();
  // The backdrop fills the screen; the words and buttons keep above the banner.
  GameObject* frame = hub::MakeSafeFrame(canvas, menu_build::kFrameSize);
  platform::Text* title = platform::MakeText(frame, "Title", "Carrom", 120, Color::White());
  title->SetFontStyle(platform::FontStyle::Bold);
  menu_build::Centre(&title->gameObject(), {0.5f, 0.7f}, {900, 160});
  GameObject* loading = platform::MakeRect(frame, "LoadingView");
  platform::Text* loadingText =
      platform::MakeText(loading, "LoadingText", "Loading...", Theme::kTitle, Color::White());
  menu_build::Centre(&loadingText->gameObject(), {0.5f, 0.45f}, {800, 80});
  splash->loadingView = loading;
  // Starts empty, so no text shows until one is set. It hangs on the frame and not in either view,
  // so hiding the loading or login view leaves it in place.
  platform::Text* message =
      platform::MakeText(frame, "MessageText", "", Theme::kBody, Color::White().WithAlpha(0.8f));
  menu_build::Centre(&message->gameObject(), {0.5f, 0.55f}, {900, 80});
  splash->messageText = message;
  // A bare holder for both buttons, so that one SetActive call shows or hides them together.
  GameObject* login = platform::MakeRect(frame, "LoginView");
  platform::Button* guest = platform::MakeButton(login, "GuestButton", "Play as guest");
  menu_build::Centre(&guest->gameObject(), {0.5f, 0.4f}, {640, 140});
  platform::BindClick(guest, splash, &logo::guestButtonAction);
  platform::Button* facebook = platform::MakeButton(login, "FbButton", "Login with Facebook", {},
                                                    platform::ButtonStyle::Secondary);
  menu_build::Centre(&facebook->gameObject(), {0.5f, 0.31f}, {640, 140});
  platform::BindClick(facebook, splash, &logo::fbButtonAction);
  // The loading view is left active and the login view is switched off, so the screen opens with
  // just one of them showing.
  login->SetActive(false);
  splash->loginView = login;
  // Made last, so it comes after the title and both views among the frame's children and can lie
  // over them.
  splash->adsSettingsManager = BuildAgeGate(frame);
}

}  // namespace carrom

/*
 * Builds the test network's banners, consent form and full-screen ads as UI objects on one overlay
 * canvas, and reports taps through callbacks the caller passes in. Sibling order on that canvas
 * sets the layers: banners at the back, a full-screen ad above them, the consent form in front.
 * What is on screen is tracked by handles that are tested before use, and building a form or
 * full-screen ad first removes the previous one. Nothing here keeps time or closes itself: the
 * caller advances a video through SetVideoRemaining and takes views down with the Hide and Remove
 * methods.
 */
#include "platform/ads/test_ad_views.h"

#include <cmath>
#include <string>

#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

using namespace Theme;

constexpr Color kAdDark = Color::FromBytes(0x14, 0x1A, 0x2E);
constexpr Color kAdDeep = Color::FromBytes(0x24, 0x2F, 0x57);
constexpr float kCloseSize = 112;
constexpr float kEdge = 48;

// A surface that takes every tap on it (nothing behind it gets one).
Button* MakeTapSurface(GameObject* parent, const std::string& name, Color color, Sprite sprite,
                       std::function<void()> onTap) {
  Image* surface = MakePanel(parent, name, color, sprite);
  auto* button = surface->gameObject().AddComponent<Button>();
  // These surfaces cover a whole ad or the scrim, so a press must not change their look as it
  // would a normal button's.
  button->SetTransition(Selectable::Transition::None);
  // With an empty callback the surface still absorbs taps but reports nothing; the consent scrim
  // relies on this.
  if (onTap) button->onClick.Subscribe(std::move(onTap));
  return button;
}

Text* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float size,
                Color color, Vector2 anchor, Vector2 box, Vector2 position = {},
                bool bold = false) {
  Text* label = MakeText(parent, name, text, size, color);
  if (bold) label->SetFontStyle(FontStyle::Bold);
  Place(&label->gameObject(), anchor, box, position);
  return label;
}

// The small "Test Ad" mark every ad of the test network carries.
void MakeAdBadge(GameObject* parent, Vector2 anchor, Vector2 position) {
  Image* badge = MakePanel(parent, "AdBadge", kAccent, Sprite::RoundedRect(kRadiusSmall));
  // Lets a tap on the badge fall through to the surface behind it, so it counts as a tap on the
  // ad.
  badge->SetRaycastTarget(false);
  Place(&badge->gameObject(), anchor, {190, 64}, position);
  Text* text = MakeText(&badge->gameObject(), "Label", "Test Ad", kCaption, kText);
  text->SetFontStyle(FontStyle::Bold);
}

// A button-like pill inside an ad; the ad's own surface takes its tap.
void MakeCallToAction(GameObject* parent, const std::string& label, Vector2 anchor, Vector2 size,
                      Vector2 position = {}) {
  // Half the height as radius makes the ends round: a 128 high pill gets a radius of 64.
  Image* pill = MakePanel(parent, "CallToAction", kAccent, Sprite::RoundedRect(size.y / 2));
  pill->SetRaycastTarget(false);
  Place(&pill->gameObject(), anchor, size, position);
  Text* text = MakeText(&pill->gameObject(), "Label", label, kBody, kText);
  text->SetFontStyle(FontStyle::Bold);
}

// Also registered as a back button, so the back key can close the ad like a tap does.
GameObject* MakeCloseButton(GameObject* parent, std::function<void()> onClose) {
  Button* close = MakeIconButton(parent, TestAdViews::kCloseButton, IconKind::Close,
                                 std::move(onClose), kCloseSize);
  Place(&close->gameObject(), {1, 1}, {kCloseSize, kCloseSize}, {-kEdge, -kEdge});
  AddBackButton(*close);
  return &close->gameObject();
}

}  // namespace

TestAdViews::TestAdViews() : overlay_("TestAdNetworkCanvas") {}

// Common base of both full-screen ads. It moves just onClick out of taps, which is why taps is a
// reference: the caller still moves onClose and onSkip out afterwards. HideFullScreen clears the
// part handles, so callers must set close_, skip_, progress_ and countdown_ after this call, not
// before.
GameObject* TestAdViews::MakeFullScreen(const char* name, FullScreenTaps& taps) {
  HideFullScreen();
  Button* surface = MakeTapSurface(&overlay_.Canvas(), name, Color::White(),
                                   Sprite::Gradient(kAdDeep, kAdDark), std::move(taps.onClick));
  GameObject* root = &surface->gameObject();
  // Over the banners, under a consent form.
  if (GameObject* form = consent_form_.Get()) {
    form->transform().SetAsLastSibling();
  }
  full_screen_ = root;
  // The extra 24 is half the height difference between the close button (112) and the badge (64),
  // which centres the two on one line.
  MakeAdBadge(root, {0, 1}, {kEdge, -kEdge - 24});
  return root;
}

// Neither answer button takes the form down; it stays up until HideConsentForm is called, normally
// in response to onAnswer.
void TestAdViews::ShowConsentForm(std::function<void(bool)> onAnswer) {
  HideConsentForm();
  Button* scrim = MakeTapSurface(&overlay_.Canvas(), "AdConsentForm", kScrim, Sprite{},
                                 std::function<void()>{});
  GameObject* form = &scrim->gameObject();
  consent_form_ = form;
  // The form has no back action; like taps, the back key reaches nothing behind it.
  consent_blocker_ = BackActions::Get().AddBlocker(
      [shown = Handle<GameObject>(form)] { return shown && shown->activeInHierarchy(); });

  Image* card = MakePanel(form, "Card", kSurface, Sprite::RoundedRect(kRadiusLarge));
  Place(&card->gameObject(), {0.5f, 0.5f}, {920, 960});
  GameObject* body = &card->gameObject();
  Image* badge = MakePanel(body, "Badge", kPrimary.WithAlpha(0.12f), Sprite::Circle());
  badge->SetType(Image::Type::Simple);
  Place(&badge->gameObject(), {0.5f, 1}, {150, 150}, {0, -64});
  MakeIcon(&badge->gameObject(), "Icon", IconKind::Lock, kPrimary, 80);
  MakeLabel(body, "Title", "Your privacy", kTitle, kText, {0.5f, 1}, {820, 80}, {0, -250}, true);
  Text* text = MakeText(body, "Message",
                        "Kivanta shows ads to stay free. With your consent, the ad network may "
                        "use data from this device to choose the ads you see. Without it, no "
                        "ads are requested.",
                        kBody, kTextMuted);
  Place(&text->gameObject(), {0.5f, 1}, {800, 250}, {0, -350});

  // Both buttons need the callback, so each lambda keeps its own copy; the argument is true for
  // consent and false for refusal.
  std::function<void(bool)> answer = std::move(onAnswer);
  Button* consent = MakeButton(body, kConsentButton, "Consent", [answer] { answer(true); });
  Place(&consent->gameObject(), {0.5f, 0}, {760, kButtonHeight}, {0, 200});
  Button* refuse = MakeButton(
      body, kRefuseButton, "Do not consent", [answer] { answer(false); }, ButtonStyle::Secondary);
  Place(&refuse->gameObject(), {0.5f, 0}, {760, kButtonHeight}, {0, 52});
}

void TestAdViews::HideConsentForm() {
  if (GameObject* form = consent_form_.Get()) Destroy(form);
  consent_form_.Reset();
  // Find can return null, in which case there is no list to remove the blocker from. An id of 0
  // means no blocker, and it is cleared either way so a repeated call removes nothing twice.
  if (BackActions* actions = BackActions::Find(); actions != nullptr && consent_blocker_ != 0) {
    actions->RemoveBlocker(consent_blocker_);
  }
  consent_blocker_ = 0;
}

bool TestAdViews::consentFormShown() const {
  return consent_form_.IsAlive();
}

// The first call for an id builds the strip, even when shown is false. Later calls just switch its
// visibility and ignore atTop and onClick, so moving a banner takes a RemoveBanner first.
void TestAdViews::SetBanner(int id, bool shown, bool atTop, std::function<void()> onClick) {
  // An unknown id inserts an empty handle here, which then counts as not alive and leads to the
  // build below.
  Handle<GameObject>& slot = banners_[id];
  if (!slot.IsAlive()) {
    Button* strip = MakeTapSurface(&overlay_.Canvas(), kBannerName, Color::White(),
                                   Sprite::Gradient(kSurface, kSurfaceAlt), std::move(onClick));
    GameObject* root = &strip->gameObject();
    if (atTop) {
      DockTop(root, kBannerHeight);
    } else {
      DockBottom(root, kBannerHeight);
    }
    // Banners go under whatever else the network shows.
    root->transform().SetAsFirstSibling();
    Image* line = MakePanel(root, "TopLine", kLines);
    line->SetRaycastTarget(false);
    DockTop(&line->gameObject(), 3);
    MakeAdBadge(root, {0, 0.5f}, {36, 0});
    Text* title =
        MakeText(root, "Title", "Kivanta test banner", kBody, kText, TextAnchor::MiddleLeft);
    title->SetFontStyle(FontStyle::Bold);
    // The badge ends at 36 + 190 = 226 and the pill takes 36 + 220 = 256 from the right, so insets
    // of 256 and 300 keep the text clear of both.
    Stretch(&title->gameObject(), 256, 86, 300, 22);
    Text* note = MakeText(root, "Note", "Drawn by the test ad network", kCaption, kTextMuted,
                          TextAnchor::MiddleLeft);
    Stretch(&note->gameObject(), 256, 26, 300, 92);
    MakeCallToAction(root, "Open", {1, 0.5f}, {220, 96}, {-36, 0});
    slot = root;
  }
  slot->SetActive(shown);
}

// Erasing the entry as well lets a later SetBanner with the same id build a fresh strip. An
// unknown id is ignored.
void TestAdViews::RemoveBanner(int id) {
  const auto found = banners_.find(id);
  if (found == banners_.end()) return;
  if (GameObject* strip = found->second.Get()) Destroy(strip);
  banners_.erase(found);
}

bool TestAdViews::bannerShown() const {
  for (const auto& [id, strip] : banners_) {
    // Looks at the strip's own active flag, so a banner covered by a full-screen ad still counts
    // as shown.
    if (strip && strip->activeSelf()) return true;
  }
  return false;
}

// Can be closed from the start; onSkip is not used.
void TestAdViews::ShowInterstitial(FullScreenTaps taps) {
  GameObject* root = MakeFullScreen(kInterstitialName, taps);
  Image* halo = MakePanel(root, "Halo", kPrimary.WithAlpha(0.35f), Sprite::Circle());
  halo->SetType(Image::Type::Simple);
  halo->SetRaycastTarget(false);
  Place(&halo->gameObject(), {0.5f, 0.66f}, {520, 520});
  Image* star = MakeIcon(root, "Art", IconKind::Star, kAccent, 300);
  star->SetRaycastTarget(false);
  Place(&star->gameObject(), {0.5f, 0.66f}, {280, 280});
  MakeLabel(root, "Title", "Kivanta Test Ad", kDisplay, kTextOnPrimary, {0.5f, 0.42f}, {1000, 140},
            {}, true);
  MakeLabel(root, "Note", "A full-screen ad drawn by the test ad network", kBody,
            kTextOnPrimary.WithAlpha(0.75f), {0.5f, 0.36f}, {1000, 60});
  MakeCallToAction(root, "Learn more", {0.5f, 0.24f}, {480, 128});
  close_ = MakeCloseButton(root, std::move(taps.onClose));
}

void TestAdViews::ShowVideo(double seconds, FullScreenTaps taps) {
  GameObject* root = MakeFullScreen(kVideoName, taps);
  // Must be set before the SetVideoRemaining call at the end, which divides by it.
  video_seconds_ = seconds;
  Image* screen =
      MakePanel(root, "Picture", Color::White(), Sprite::Gradient(kPrimary, kPrimaryDark));
  screen->SetRaycastTarget(false);
  Place(&screen->gameObject(), {0.5f, 0.58f}, {960, 540});
  Image* play = MakeIcon(&screen->gameObject(), "Play", IconKind::Play, kTextOnPrimary, 200);
  play->SetRaycastTarget(false);
  MakeLabel(root, "Title", "Test video", kHeadline, kTextOnPrimary, {0.5f, 0.36f}, {1000, 100}, {},
            true);
  Image* track =
      MakePanel(root, "Track", kTextOnPrimary.WithAlpha(0.2f), Sprite::RoundedRect(kRadiusSmall));
  track->SetRaycastTarget(false);
  Place(&track->gameObject(), {0.5f, 0.28f}, {860, 24});
  Image* fill = MakePanel(&track->gameObject(), "Fill", kAccent, Sprite::RoundedRect(kRadiusSmall));
  fill->SetRaycastTarget(false);
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillOrigin(Image::OriginHorizontal::Left);
  fill->SetFillAmount(0);
  progress_ = fill;
  countdown_ = MakeLabel(root, "Countdown", "", kTitle, kTextOnPrimary, {0.5f, 0.22f}, {1000, 80});
  Button* skip =
      MakeButton(root, kSkipButton, "Skip", std::move(taps.onSkip), ButtonStyle::Secondary);
  Place(&skip->gameObject(), {1, 1}, {220, 96}, {-kEdge, -kEdge});
  AddBackButton(*skip);
  skip_ = &skip->gameObject();
  GameObject* close = MakeCloseButton(root, std::move(taps.onClose));
  // Close takes the corner that Skip holds while the video runs, so just one of them is active at
  // a time.
  close->SetActive(false);
  close_ = close;
  SetVideoRemaining(seconds);
}

// Meant for a running video. An interstitial also fills close_, so a call with time remaining
// would hide its close button. With no full-screen ad up it changes nothing.
void TestAdViews::SetVideoRemaining(double seconds) {
  const bool finished = seconds <= 0;
  if (Text* label = countdown_.Get()) {
    // Rounds up, so 4.2 seconds reads "Reward in 5 s" and 0.3 reads "Reward in 1 s"; a count of 0
    // never appears because the text has changed by then.
    label->SetText(finished ? std::string("Reward earned")
                            : "Reward in " + std::to_string(static_cast<int>(std::ceil(seconds))) +
                                  " s");
  }
  if (Image* fill = progress_.Get(); fill != nullptr && video_seconds_ > 0) {
    // With a 5 second video and 2 left the bar is at 1 - 2/5 = 0.6. A remainder below zero is
    // clamped, so the bar stops at 1.
    fill->SetFillAmount(static_cast<float>(1 - std::max(0.0, seconds) / video_seconds_));
  }
  if (GameObject* skip = skip_.Get()) skip->SetActive(!finished);
  if (GameObject* close = close_.Get()) close->SetActive(finished);
}

// Resets the part handles along with the root, so a later SetVideoRemaining cannot reach parts of
// the old ad. Banners and the consent form stay as they are.
void TestAdViews::HideFullScreen() {
  if (GameObject* shown = full_screen_.Get()) Destroy(shown);
  full_screen_.Reset();
  countdown_.Reset();
  progress_.Reset();
  skip_.Reset();
  close_.Reset();
}

}  // namespace platform

/*
 * Creates the objects that a run shares: the audio controller, the loading overlay and the
 * backdrop. The overlay and the backdrop each put a manager component on their own canvas, build
 * the widgets under it and store references to them in the manager's fields. The two canvases are
 * layered by their sorting orders, so the order of the calls in BuildRunObjects does not decide
 * which one covers the other.
 */
#include "app/ui_services/ui_services_views.h"
#include "ludo/scenes/shell_views.h"
#include "ludo/shell/loading_manager.h"
#include "ludo/shell/ludo_audio_controller.h"
#include "ludo/shell/theme_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo::shell_views {
namespace {

using platform::Color;
using platform::GameObject;
using namespace platform::Theme;

// The theme colours of the backdrop, the first one the run's.
const std::vector<Color> kThemeColours{
    Color::FromBytes(0x2A, 0x4F, 0xBF),  // blue
    Color::FromBytes(0x5B, 0x3F, 0xB8),  // violet
    Color::FromBytes(0x12, 0x7C, 0x7A),  // teal
    Color::FromBytes(0x2B, 0x7A, 0x3E),  // green
    Color::FromBytes(0xB2, 0x3A, 0x48),  // crimson
};

// The gradient is nearly grey, so one sprite serves whichever theme colour tints it. As the tint
// multiplies the sprite, the first colour (42, 79, 191) falls to about (25, 48, 124) at the dark
// end, since 0x9A / 0xFF is about 0.60 and 0xA6 / 0xFF about 0.65.
void BuildBackdrop() {
  GameObject* canvas = platform::MakeCanvas("LudoBackdrop", kBackdropSortingOrder);
  // The gradient darkens the theme colour towards the bottom.
  platform::Image* backdrop = platform::MakePanel(
      canvas, "Backdrop", kThemeColours.front(),
      platform::Sprite::Gradient(Color::White(), Color::FromBytes(0x9A, 0x9A, 0xA6)));
  backdrop->SetRaycastTarget(false);
  auto* theme = canvas->AddComponent<ThemeManager>();
  theme->canvas = canvas;
  theme->backdrop = backdrop;
  theme->bgColors = kThemeColours;
}

// A toast's card: its text on a rounded dark panel.
platform::Text* ToastCard(GameObject* panel, const std::string& name) {
  platform::Image* card =
      platform::MakePanel(panel, name + "Card", kText, platform::Sprite::RoundedRect(kRadius));
  card->SetRaycastTarget(false);
  // Centred in the 900 x 170 toast, the card leaves 10 free at each side and 20 above and below;
  // the text inside it gets 820 x 110.
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, {880, 130});
  platform::Text* text =
      platform::MakeText(&card->gameObject(), name + "Text", "", kBody, kTextOnPrimary);
  platform::Stretch(&text->gameObject(), 30, 10, 30, 10);
  return text;
}

void BuildLoadingOverlay() {
  GameObject* canvas = platform::MakeCanvas("LudoLoading", kLoadingSortingOrder);
  auto* overlay = canvas->AddComponent<LoadingManager>();
  overlay->canvasBg = canvas;

  platform::Image* full = platform::MakePanel(canvas, "fullLoading", Color::White(),
                                              platform::Sprite::Gradient(kPrimary, kPrimaryDark));
  platform::Text* title =
      platform::MakeText(&full->gameObject(), "Title", "Ludo", 150, kTextOnPrimary);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&title->gameObject(), {0.5f, 0.6f}, {900, 220});
  overlay->fullLoading = &full->gameObject();
  platform::Image* dim = platform::MakePanel(canvas, "dimLoading", kScrim);
  overlay->dimLoading = &dim->gameObject();
  // Made after the full and the dim layer so that it shows over either of them.
  GameObject* spinner = hub::MakeSpinner(canvas, 150);
  spinner->SetName("loading");
  platform::Place(spinner, {0.5f, 0.42f}, {150, 150});
  overlay->loading = spinner;

  // The toast hangs from the top edge; hidden, it sits just above it.
  GameObject* toast = platform::MakeRect(canvas, "toast");
  // Anchor and pivot are both the middle of the top edge, so y = 0 would put the toast flush with
  // the top of the screen and a positive y lifts it out of view.
  platform::RectOf(toast).SetFixed({0.5f, 1}, {900, 170}, {0, LoadingManager::kToastHiddenY},
                                   {0.5f, 1});
  overlay->toast = &platform::RectOf(toast);
  overlay->textToast = ToastCard(toast, "Toast");

  // The blocking toast darkens the whole screen and takes every tap while it shows.
  platform::Image* blocking = platform::MakePanel(canvas, "blockingToast", kText.WithAlpha(0));
  // This panel is hidden by its position and is never switched off here. It keeps taking taps
  // wherever it lies, so being transparent is not enough: it must start away from the screen.
  platform::RectOf(&blocking->gameObject())
      .SetAnchoredPosition({0, LoadingManager::kBlockingToastHiddenY});
  overlay->blockingToast = &platform::RectOf(&blocking->gameObject());
  overlay->textBlockingToast = ToastCard(&blocking->gameObject(), "BlockingToast");

  full->gameObject().SetActive(false);
  dim->gameObject().SetActive(false);
  spinner->SetActive(false);
}

}  // namespace

void BuildRunObjects() {
  platform::CreateGameObject("Ludo_AudioController")->AddComponent<Ludo_AudioController>();
  BuildLoadingOverlay();
  BuildBackdrop();
}

}  // namespace ludo::shell_views

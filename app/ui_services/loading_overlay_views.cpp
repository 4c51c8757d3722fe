/*
 * Builds the two loading overlays and their shared spinner from code, then wires the parts into
 * the view components. Each overlay has a canvas that carries the component and a child "View"
 * that holds everything visible. Showing and hiding concerns the child, so the component's own
 * object stays active while nothing is shown. Both overlays start hidden.
 */
#include "app/ui_services/loading_views.h"
#include "app/ui_services/ui_services_views.h"
#include "app/widgets/rotate_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hub {
using namespace platform::Theme;

// A still track ring with a partial arc over it. The ring argument scales with the size: 132 gives
// 13.2 and 180 gives 18. The holder is returned centred in its parent, and both callers place it
// again.
platform::GameObject* MakeSpinner(platform::GameObject* parent, float size) {
  platform::GameObject* holder = platform::MakeRect(parent, "Spinner");
  platform::Place(holder, {0.5f, 0.5f}, {size, size});
  platform::Image* track =
      platform::MakePanel(holder, "Track", kLines, platform::Sprite::Ring(size * 0.1f));
  track->SetType(platform::Image::Type::Simple);
  track->SetRaycastTarget(false);
  platform::Image* arc =
      platform::MakePanel(holder, "Arc", kPrimary, platform::Sprite::Ring(size * 0.1f));
  arc->SetRaycastTarget(false);
  arc->SetType(platform::Image::Type::Filled);
  arc->SetFillMethod(platform::Image::FillMethod::Radial360);
  arc->SetFillOrigin(platform::Image::Origin360::Top);
  // 0.3 of a full circle is an arc of 108 degrees, measured from the top.
  arc->SetFillAmount(0.3f);
  // The rotation sits on the arc alone, so the track and the holder don't turn.
  auto* spin = arc->gameObject().AddComponent<RotateObject>();
  spin->isRight = true;
  spin->time = 1.1f;
  return holder;
}

void BuildLoadingOverlays(platform::GameObject* managers) {
  // The small overlay: a card with a spinner over the dimmed screen.
  platform::GameObject* just =
      MakeServiceCanvas(managers, "View_JustLoading", kJustLoadingSortingOrder);
  auto* just_loading = just->AddComponent<View_JustLoading>();
  platform::GameObject* just_view = platform::MakeRect(just, "View");
  AddTapSurface(just_view, kScrim, just_loading);
  platform::Image* card =
      platform::MakePanel(just_view, "Card", kSurface, platform::Sprite::RoundedRect(kRadiusLarge));
  // The card lets taps through to the surface behind it, so a tap on the card hides the overlay
  // too.
  card->SetRaycastTarget(false);
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, {560, 380});
  platform::GameObject* spinner = MakeSpinner(&card->gameObject(), 132);
  // Moved up from the centre to leave the card's lower part to the text.
  platform::Place(spinner, {0.5f, 0.62f}, {132, 132});
  platform::Text* just_text =
      platform::MakeText(&card->gameObject(), "Text", "Loading...", kBody, kText);
  just_text->SetFontStyle(platform::FontStyle::Bold);
  platform::DockBottom(&just_text->gameObject(), 90, 44);
  just_loading->_view = just_view;
  just_loading->_text = just_text;
  // Deactivated last, once the component holds its view and text; Show needs both references to
  // bring the overlay up later.
  just_view->SetActive(false);

  // The screen overlay: the whole screen while something big loads.
  platform::GameObject* screen =
      MakeServiceCanvas(managers, "View_ScreenLoading", kScreenLoadingSortingOrder);
  auto* screen_loading = screen->AddComponent<View_ScreenLoading>();
  platform::GameObject* screen_view = platform::MakeRect(screen, "View");
  // Filled with the background colour instead of the scrim, so the scene behind is covered rather
  // than dimmed. A tap anywhere on it still reaches the component.
  AddTapSurface(screen_view, kBackground, screen_loading);
  platform::GameObject* big_spinner = MakeSpinner(screen_view, 180);
  platform::Place(big_spinner, {0.5f, 0.54f}, {180, 180});
  platform::Text* screen_text =
      platform::MakeText(screen_view, "Text", "Loading...", kTitle, kTextMuted);
  platform::Place(&screen_text->gameObject(), {0.5f, 0.44f}, {960, 100});
  screen_loading->_view = screen_view;
  screen_loading->_text = screen_text;
  screen_view->SetActive(false);

  // Sits on the managers object itself, next to the two canvases; its view_AdsBreak handle is left
  // empty here.
  auto* loading_manager = managers->AddComponent<View_LoadingManager>();
  loading_manager->view_JustLoading = just_loading;
  loading_manager->view_ScreenLoading = screen_loading;
}

}  // namespace hub

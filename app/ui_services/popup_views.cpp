/*
 * Builds the object trees of two popups, each on its own canvas under the managers object, and
 * leaves them hidden. Both builders go the same way: canvas, root with a canvas group, scrim,
 * visible parts, then the popup component, which is handed the parts it works with, and last the
 * click and back key bindings. The component sits on the canvas while only the root below it is
 * switched off, so hiding a popup does not deactivate the component that has to show it again.
 */
#include <string>

#include "app/ui_services/popup_message.h"
#include "app/ui_services/popup_reward.h"
#include "app/ui_services/ui_services_views.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/text.h"

namespace hub {
namespace {

using namespace platform::Theme;

constexpr float kPanelWidth = 880;

// Finds the caption below the button, so that the builder can hand it to the popup without knowing
// how the button is put together.
platform::Text* LabelOf(platform::Button* button) {
  return button->gameObject().GetComponentInChildren<platform::Text>(true);
}

// A full-screen element that dims what is behind it and takes every tap meant for it.
void AddScrim(platform::GameObject* parent) {
  platform::MakePanel(parent, "Scrim", kScrim);
}

// The text starts empty and gets only its style here; its place in the card follows from the order
// of the calls, since the column stacks its children in turn.
platform::Text* AddLine(platform::GameObject* parent, const std::string& name, float size,
                        platform::Color color, bool bold) {
  platform::Text* text = platform::MakeText(parent, name, "", size, color);
  text->SetLineSpacing(1.15f);
  if (bold) text->SetFontStyle(platform::FontStyle::Bold);
  return text;
}

}  // namespace

void BuildPopupMessage(platform::GameObject* managers) {
  platform::GameObject* canvas = MakeServiceCanvas(managers, "Popup_Message", kPopupSortingOrder);
  platform::GameObject* root = platform::MakeRect(canvas, "Root");
  auto* group = root->AddComponent<platform::CanvasGroup>();
  // The scrim goes in before the card because later siblings lie over earlier ones; the other way
  // round it would dim the card and take its taps.
  AddScrim(root);

  platform::Image* card =
      platform::MakePanel(root, "Panel", kSurface, platform::Sprite::RoundedRect(kRadiusLarge));
  platform::GameObject* panel = &card->gameObject();
  // The height of 600 is only a starting value: the fitter below replaces it with the height the
  // column asks for. The width stays fixed, as only the vertical fit is set.
  platform::Place(panel, {0.5f, 0.5f}, {kPanelWidth, 600});
  auto* column = platform::AddColumn(panel, 28, {64, 64, 84, 56});
  column->SetChildAlignment(platform::TextAnchor::UpperCenter);
  column->SetChildForceExpandHeight(false);
  auto* fitter = panel->AddComponent<platform::ContentSizeFitter>();
  fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);

  platform::Text* title = AddLine(panel, "Title", kTitle, kText, true);
  platform::Text* subtitle = AddLine(panel, "Subtitle", kBody, kPrimary, true);
  platform::Text* message = AddLine(panel, "Message", kBody, kTextMuted, false);
  // An empty child that widens one gap of the column: with the spacing of 28 on both sides of it,
  // message and buttons end up 28 + 12 + 28 = 68 apart.
  platform::GameObject* gap = platform::MakeRect(panel, "Gap");
  platform::SetPreferredSize(gap, -1, 12);

  // One slot of fixed height for both button sets, so the card is equally tall with either. The
  // sets overlap here, and the popup gets both objects so that it can show one and hide the other.
  platform::GameObject* buttons = platform::MakeRect(panel, "Buttons");
  platform::SetPreferredSize(buttons, -1, kButtonHeight);
  platform::Button* single = platform::MakeButton(buttons, "SingleButton", "OK");
  platform::Stretch(&single->gameObject());
  platform::GameObject* dual = platform::MakeRect(buttons, "DualButtons");
  auto* row = platform::AddRow(dual, 24);
  row->SetChildForceExpandHeight(true);
  platform::Button* cancel =
      platform::MakeButton(dual, "CancelButton", "Cancel", {}, platform::ButtonStyle::Secondary);
  platform::Button* confirm = platform::MakeButton(dual, "ConfirmButton", "OK");

  platform::Button* close =
      platform::MakeIconButton(panel, "CloseButton", platform::IconKind::Close, {}, 88);
  // Without this the column would treat the cross as one more row and override the corner
  // placement that follows.
  close->gameObject().AddComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
  platform::Place(&close->gameObject(), {1, 1}, {88, 88}, {-22, -22});
  // The round background is the panel's own colour; only a quiet cross shows.
  auto* close_background = close->gameObject().GetComponent<platform::Image>();
  // The search returns the button's own image along with those of its children, so the background
  // has to be skipped by comparing pointers.
  for (platform::Image* part : close->gameObject().GetComponentsInChildren<platform::Image>(true)) {
    if (part != close_background) part->SetColor(kTextMuted);
  }

  auto* popup = canvas->AddComponent<Popup_Message>();
  popup->root = root;
  popup->canvasGroup = group;
  popup->panel = panel;
  popup->titleText = title;
  popup->subtitleText = subtitle;
  popup->messageText = message;
  popup->singleButtonObj = &single->gameObject();
  popup->singleButtonText = LabelOf(single);
  popup->dualButtonObj = dual;
  popup->confirmText = LabelOf(confirm);
  popup->cancelText = LabelOf(cancel);
  // The single button and the confirm button share a handler, so a one-button message is answered
  // as a confirmation.
  BindClick(single, popup, &Popup_Message::ClickConfirm);
  BindClick(confirm, popup, &Popup_Message::ClickConfirm);
  BindClick(cancel, popup, &Popup_Message::ClickCancel);
  BindClick(close, popup, &Popup_Message::ClickClose);
  // The back key does what the cross does, so it ends in ClickClose and not in ClickCancel.
  platform::AddBackButton(*close);
  root->SetActive(false);
}

void BuildPopupReward(platform::GameObject* managers) {
  platform::GameObject* canvas = MakeServiceCanvas(managers, "Popup_Reward", kRewardSortingOrder);
  platform::GameObject* root = platform::MakeRect(canvas, "Root");
  auto* group = root->AddComponent<platform::CanvasGroup>();
  AddScrim(root);

  platform::GameObject* holder = platform::MakeRect(root, "Holder");
  // A box of fixed size whose parts are anchored to fractions of it; unlike the message card, it
  // does not grow with its content.
  platform::Place(holder, {0.5f, 0.5f}, {680, 760});
  platform::MakePanel(holder, "Card", kSurface, platform::Sprite::RoundedRect(kRadiusLarge));
  platform::Text* heading = platform::MakeText(holder, "Heading", "Reward", kTitle, kText);
  heading->SetFontStyle(platform::FontStyle::Bold);
  platform::DockTop(&heading->gameObject(), 90, 56);
  platform::Image* glow =
      platform::MakePanel(holder, "Glow", kAccent.WithAlpha(0.18f), platform::Sprite::Circle());
  glow->SetType(platform::Image::Type::Simple);
  // Pure decoration, so it must not catch taps.
  glow->SetRaycastTarget(false);
  // Glow and icon share one anchor, about 471 up in the 760 high box, so they stay concentric; 260
  // against 220 leaves a rim of 20 around the icon. Move both together.
  platform::Place(&glow->gameObject(), {0.5f, 0.62f}, {260, 260});
  platform::Image* icon =
      platform::MakeIcon(holder, "Icon", platform::IconKind::Coin, kAccent, 220);
  platform::Place(&icon->gameObject(), {0.5f, 0.62f}, {220, 220});
  platform::Text* amount = platform::MakeText(holder, "Amount", "", kHeadline, kText);
  amount->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&amount->gameObject(), {0.5f, 0.33f}, {600, 100});
  platform::Button* collect = platform::MakeButton(holder, "CollectButton", "Collect");
  platform::Place(&collect->gameObject(), {0.5f, 0}, {520, kButtonHeight}, {0, 56});

  auto* reward = canvas->AddComponent<Popup_Reward>();
  reward->root = root;
  reward->canvasGroup = group;
  reward->icon = icon;
  reward->amountText = amount;
  reward->holder = holder;
  BindClick(collect, reward, &Popup_Reward::Collect);
  // Collect is the only button built here, so the back key is tied to it and collects just as a
  // tap does.
  platform::AddBackButton(*collect);
  root->SetActive(false);
}

}  // namespace hub

// The sign-in popup's layout: a card over a scrim, its parts in one column that closes up
// around the parts a step hides.

#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player_data/player_data_definition.h"
#include "services/login/tq_popup_login.h"

namespace hub {
namespace {

using platform::Theme::kButtonHeight;

constexpr float kCardWidth = 920;
constexpr float kFieldHeight = 120;

// The synced keys the SDK host works with, or the game's asset when no host runs.
std::shared_ptr<PlovanSDK::PlayerDataDefinition> SyncedKeys() {
  // The host's definition comes first, so the popup syncs, merges and resets the very object the
  // host works with. A host that has none falls through to the asset.
  if (PlovanSDK::PlovanSDKManager* host = PlovanSDK::PlovanSDKManager::Instance()) {
    if (host->playerDataDefinition != nullptr) return host->playerDataDefinition;
  }
  return PlovanSDK::PlayerDataDefinition::LoadAsset();
}

platform::InputField* MakeField(platform::GameObject* sheet, const std::string& name,
                                const std::string& placeholder) {
  platform::InputField* field = platform::MakeInputField(sheet, name, placeholder);
  platform::SetPreferredSize(&field->gameObject(), -1, kFieldHeight);
  return field;
}

}  // namespace

// Builds the parts first and attaches the component last. The result is still inactive: Show
// activates it, and OnEnable then picks the view, so the texts and visible parts set here are only
// a starting point.
TQ_Popup_Login* BuildLoginPopup(platform::GameObject* parent) {
  platform::GameObject* root = platform::MakeRect(parent, "LoginPopup");
  // The scrim takes every tap outside the card, so the screen below stays put.
  platform::MakePanel(root, "Scrim", platform::Theme::kScrim);
  platform::Image* card =
      platform::MakePanel(root, "LoginCard", platform::Theme::kSurface,
                          platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  platform::GameObject* sheet = &card->gameObject();
  // The 920 width stays, but the 900 height is only a start: the fitter below takes the column's
  // preferred height, so the card shrinks when a step hides its fields.
  platform::Place(sheet, {0.5f, 0.5f}, {kCardWidth, 900});
  auto* column = platform::AddColumn(sheet, 28, {64, 64, 72, 64});
  column->SetChildAlignment(platform::TextAnchor::UpperCenter);
  // Spare height is not shared out among the rows, so each keeps its own height.
  column->SetChildForceExpandHeight(false);
  sheet->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
      platform::ContentSizeFitter::FitMode::PreferredSize);

  platform::Text* title = platform::MakeText(sheet, "Title", "Account", platform::Theme::kTitle);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Text* note =
      platform::MakeText(sheet, "Subtitle", "Back up your progress with your e-mail address.",
                         platform::Theme::kBody, platform::Theme::kTextMuted);
  note->SetLineSpacing(1.15f);

  platform::InputField* email = MakeField(sheet, "EmailInput", "you@example.com");
  platform::InputField* code = MakeField(sheet, "CodeInput", "Code from the e-mail");
  platform::Toggle* remember = platform::MakeToggle(sheet, "RememberToggle", "Remember my e-mail");
  platform::SetPreferredSize(&remember->gameObject(), -1, 88);

  platform::Button* login = platform::MakeButton(sheet, "LoginButton", TQ_Popup_Login::kLoginLabel);
  platform::SetPreferredSize(&login->gameObject(), -1, kButtonHeight);

  // The band has a column of its own, so its height follows the status text, which may run from
  // one line to several. SetStatus switches the whole band off for an empty text, and its row
  // closes up.
  platform::Image* band =
      platform::MakePanel(sheet, "StatusBand", TQ_Popup_Login::kStatusBandColor,
                          platform::Sprite::RoundedRect(platform::Theme::kRadius));
  platform::AddColumn(&band->gameObject(), 0, {32, 32, 28, 28});
  platform::Text* status = platform::MakeText(&band->gameObject(), "Status", "",
                                              platform::Theme::kBody, TQ_Popup_Login::kNormalColor);
  status->SetLineSpacing(1.2f);

  // Shares the column with the login button, but the popup's views show just one of the two:
  // ShowSignedInState this one, ResetToEmailStep the other. Like the other buttons it gets no
  // click handler here, since Awake binds them.
  platform::Button* logout =
      platform::MakeButton(sheet, "LogoutButton", "Sign out", {}, platform::ButtonStyle::Secondary);
  platform::SetPreferredSize(&logout->gameObject(), -1, kButtonHeight);

  platform::Button* close = platform::MakeButton(
      sheet, "LoginCloseButton", TQ_Popup_Login::kCloseLabel, {}, platform::ButtonStyle::Flat);
  // Left out of the column, so the button takes no row and keeps the corner position given below.
  close->gameObject().AddComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
  // The cross is a small glyph: it reads at a larger size than the body text.
  if (auto* label = close->GetComponentInChildren<platform::Text>()) {
    label->SetFontSize(platform::Theme::kTitle);
  }
  // Anchored to the card's top right corner and moved 16 inwards on both axes. The same 200 by 96
  // button later carries the longer "Done" label once the player is signed in.
  platform::RectOf(&close->gameObject()).SetFixed({1, 1}, {200, 96}, {-16, -16}, {1, 1});
  platform::AddBackButton(*close);

  // The component wakes when the popup first shows, with its parts set.
  root->SetActive(false);
  auto* popup = root->AddComponent<TQ_Popup_Login>();
  // Awake reads these handles to bind the clicks and the submit keys, so they must be filled
  // before the first Show. A part set later would stay unbound.
  popup->inputEmail = email;
  popup->inputOTP = code;
  popup->btnLogin = login;
  popup->btnClose = close;
  popup->btnLogout = logout;
  popup->toggleRemember = remember;
  popup->txtStatus = status;
  popup->statusBand = &band->gameObject();
  popup->playerDataDefinition = SyncedKeys();
  return popup;
}

}  // namespace hub

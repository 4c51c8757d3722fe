#include "services/login/tq_popup_login.h"

#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace hub {
namespace {

const platform::Color kErrorColor{1, 0.35f, 0.35f, 1};

}  // namespace

void TQ_Popup_Login::Awake() {
  platform::BindClick(btnLogin.Get(), this, &TQ_Popup_Login::OnLoginTapped);
  platform::BindClick(btnClose.Get(), this, &TQ_Popup_Login::Hide);
}

void TQ_Popup_Login::OnEnable() {
  SetStatus("", false);
}

void TQ_Popup_Login::Show() {
  gameObject().SetActive(true);
}

void TQ_Popup_Login::Hide() {
  gameObject().SetActive(false);
}

void TQ_Popup_Login::OnLoginTapped() {
  SetStatus(kUnavailableText, true);
}

void TQ_Popup_Login::SetStatus(const std::string& message, bool error) {
  platform::Text* status = txtStatus.Get();
  if (status == nullptr) return;
  status->SetText(message);
  status->SetColor(error ? kErrorColor : platform::Theme::kTextMuted);
}

TQ_Popup_Login* BuildLoginPopup(platform::GameObject* parent) {
  using platform::Theme::kPadding;
  platform::GameObject* root = platform::MakeRect(parent, "LoginPopup");
  // The scrim takes every tap outside the card, so the screen below stays put.
  platform::MakePanel(root, "Scrim", platform::Theme::kScrim);
  platform::Image* card =
      platform::MakePanel(root, "LoginCard", platform::Theme::kSurface,
                          platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, {920, 760});
  platform::GameObject* sheet = &card->gameObject();

  platform::Text* title = platform::MakeText(sheet, "Title", "Sign in", platform::Theme::kTitle);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::RectOf(&title->gameObject()).SetFixed({0.5f, 1}, {760, 90}, {0, -60}, {0.5f, 1});
  platform::Text* note =
      platform::MakeText(sheet, "Subtitle", "Back up your progress with your e-mail address.",
                         platform::Theme::kBody, platform::Theme::kTextMuted);
  platform::RectOf(&note->gameObject()).SetFixed({0.5f, 1}, {800, 110}, {0, -160}, {0.5f, 1});

  platform::InputField* email = platform::MakeInputField(
      sheet, "EmailInput", "you@example.com", platform::InputField::ContentType::EmailAddress);
  platform::RectOf(&email->gameObject()).SetFixed({0.5f, 1}, {800, 120}, {0, -300}, {0.5f, 1});

  platform::Button* login = platform::MakeButton(sheet, "LoginButton", "Login");
  platform::RectOf(&login->gameObject()).SetFixed({0.5f, 1}, {800, 128}, {0, -460}, {0.5f, 1});

  platform::Text* status = platform::MakeText(sheet, "Status", "", platform::Theme::kCaption,
                                              platform::Theme::kTextMuted);
  platform::RectOf(&status->gameObject()).SetFixed({0.5f, 0}, {800, 90}, {0, kPadding}, {0.5f, 0});

  platform::Button* close =
      platform::MakeIconButton(sheet, "LoginCloseButton", platform::IconKind::Close, {}, 96);
  platform::RectOf(&close->gameObject()).SetFixed({1, 1}, {96, 96}, {-24, -24}, {1, 1});
  if (auto* image = close->GetComponent<platform::Image>()) {
    image->SetColor(platform::Theme::kSurfaceAlt);
  }
  platform::AddBackButton(*close);

  // The component wakes when the popup first shows, with its parts set.
  root->SetActive(false);
  auto* popup = root->AddComponent<TQ_Popup_Login>();
  popup->inputEmail = email;
  popup->btnLogin = login;
  popup->btnClose = close;
  popup->txtStatus = status;
  return popup;
}

}  // namespace hub

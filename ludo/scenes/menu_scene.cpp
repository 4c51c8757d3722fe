/*
 * Assembles the Ludo main menu in code, from the decoration and title at the back to the panels on
 * top. One LD_Home component is created before any widget because the back key and most buttons
 * are bound to its methods. The menu and settings panels come last, and LD_Home receives both so
 * that it can reach them. The theme button is the exception: it talks to the ThemeManager
 * directly.
 */
#include <array>
#include <string>

#include "app/frame/safe_frame.h"
#include "app/scenes/back_key.h"
#include "ludo/scenes/ludo_art.h"
#include "ludo/scenes/ludo_scenes.h"
#include "ludo/scenes/shell_views.h"
#include "ludo/shell/ld_home.h"
#include "ludo/shell/ludo_game_menu.h"
#include "ludo/shell/ludo_rotator.h"
#include "ludo/shell/ludo_settings.h"
#include "ludo/shell/theme_manager.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo {
namespace {

using platform::GameObject;
using namespace platform::Theme;

// The decoration behind the title: a ring of rays turning slowly.
void BuildDecoration(GameObject* frame) {
  platform::Image* rays = platform::MakePanel(
      frame, "Decoration", platform::Color::White().WithAlpha(0.14f), art::Sunburst());
  // Purely decorative, so it lets taps through to whatever shares its large area.
  rays->SetRaycastTarget(false);
  platform::Place(&rays->gameObject(), {0.5f, 0.66f}, {980, 980});
  auto* rotator = rays->gameObject().AddComponent<Ludo_Rotator>();
  rotator->speed = 12;
  rotator->ForwardZ = true;
}

void BuildTitle(GameObject* frame) {
  platform::Text* title = platform::MakeText(frame, "Title", "Ludo", 170, kTextOnPrimary);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&title->gameObject(), {0.5f, 0.7f}, {900, 240});
  platform::Text* line = platform::MakeText(frame, "Subtitle", "Roll, race and capture", kTitle,
                                            kTextOnPrimary.WithAlpha(0.8f));
  platform::Place(&line->gameObject(), {0.5f, 0.7f}, {900, 90}, {0, -150});
  // The four colours' pegs in a row under the title.
  constexpr std::array<Ludo_PEG_COLOR, 4> kColours{Ludo_PEG_COLOR::RED, Ludo_PEG_COLOR::GREEN,
                                                   Ludo_PEG_COLOR::YELLOW, Ludo_PEG_COLOR::BLUE};
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    platform::Image* rim = platform::MakePanel(
        frame, "Peg" + std::to_string(i + 1), platform::Color::White(), platform::Sprite::Circle());
    rim->SetRaycastTarget(false);
    // Offsets run -210, -70, 70 and 210, so the row is centred on the frame. With discs of 104 the
    // gaps are 36 wide.
    platform::Place(&rim->gameObject(), {0.5f, 0.54f}, {104, 104},
                    {(static_cast<float>(i) - 1.5f) * 140, 0});
    platform::Image* peg = platform::MakePanel(
        &rim->gameObject(), "Face", art::ColourOf(kColours[i]), platform::Sprite::Circle());
    peg->SetRaycastTarget(false);
    // The face is inset by 12 on each side, 80 across within the 104 of the disc, and the white
    // left around it reads as the peg's rim.
    platform::Stretch(&peg->gameObject(), 12, 12, 12, 12);
  }
}

platform::Button* MenuButton(GameObject* frame, const std::string& name, const std::string& label,
                             float y) {
  platform::Button* button =
      platform::MakeButton(frame, name, label, {}, platform::ButtonStyle::Secondary);
  // Buttons share one anchor and differ in y. At a height of 150, the step from 0 to -190 leaves
  // 40 units between them.
  platform::Place(&button->gameObject(), {0.5f, 0.36f}, {600, 150}, {0, y});
  return button;
}

}  // namespace

void BuildMainMenuLudoScene() {
  shell_views::BuildRunObjects();
  GameObject* control = platform::CreateGameObject("LD_Home");
  auto* home = control->AddComponent<LD_Home>();
  // The back key leaves for the hub itself, never back through the history.
  hub::AddSceneBackAction(platform::WeakCall(home, &LD_Home::Click_Back));

  // Clear: the run's backdrop shows behind the menu.
  GameObject* canvas = platform::MakeCanvas("LudoMenuCanvas");
  GameObject* frame =
      hub::MakeSafeFrame(canvas, {shell_views::kFrameWidth, shell_views::kFrameHeight});
  BuildDecoration(frame);
  BuildTitle(frame);

  platform::Button* back = platform::MakeIconButton(frame, "BackButton", platform::IconKind::Back);
  platform::Place(&back->gameObject(), {0, 1}, {128, 128}, {40, -60});
  platform::BindClick(back, home, &LD_Home::Click_Back);
  platform::Button* settingsButton =
      platform::MakeIconButton(frame, "SettingsButton", platform::IconKind::Settings);
  platform::Place(&settingsButton->gameObject(), {1, 1}, {128, 128}, {-40, -60});
  platform::Button* theme =
      platform::MakeIconButton(frame, "ThemeButton", platform::IconKind::Star);
  // Settings ends 40 from the right edge and is 128 wide, so an offset of -200 puts this button 32
  // units to its left.
  platform::Place(&theme->gameObject(), {1, 1}, {128, 128}, {-200, -60});
  // Without a child named \"Icon\" the button simply keeps its star. The white colour matters as
  // much as the sprite: any other tint would change the swatch's four colours.
  if (platform::Transform* icon = theme->transform().Find("Icon")) {
    auto* image = icon->gameObject().GetComponent<platform::Image>();
    image->SetSprite(art::ThemeSwatch());
    image->SetColor(platform::Color::White());
  }
  theme->onClick.Subscribe([] {
    // The manager is looked up at each tap and not captured, so the button holds no pointer that
    // could outlive it; with no manager the tap does nothing.
    if (ThemeManager* backdrop = ThemeManager::Instance()) backdrop->ChangeTheme();
  });

  platform::BindClick(MenuButton(frame, "LocalButton", "Local Game", 0), home,
                      &LD_Home::Click_Local);
  platform::BindClick(MenuButton(frame, "ComputerButton", "Vs Computer", -190), home,
                      &LD_Home::Click_Cpu);

  // Both panels are built after the buttons, as later children of the same frame, so that they
  // cover the menu when they open.
  home->_GameMenu = shell_views::BuildGameMenu(frame);
  Ludo_Settings* settings = shell_views::BuildSettingsPanel(frame);
  home->_Settings = settings;
  // Wired here, away from the button's creation, because the panel has to exist first. One tap
  // runs two handlers, and openSettings is subscribed ahead of Show; keep that order.
  settingsButton->onClick.Subscribe(platform::WeakCall(settings, &Ludo_Settings::openSettings));
  settingsButton->onClick.Subscribe(platform::WeakCall(settings, &Ludo_Settings::Show));
}

}  // namespace ludo

#include "app/scenes/back_key.h"
#include "ludo/scenes/ludo_art.h"
#include "ludo/scenes/ludo_scenes.h"
#include "ludo/shell/ld_home.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo {

void BuildMainMenuLudoScene() {
  platform::GameObject* control = platform::CreateGameObject("LD_Home");
  auto* home = control->AddComponent<LD_Home>();
  // The back key leaves for the hub itself, never back through the history.
  hub::AddSceneBackAction(platform::WeakCall(home, &LD_Home::Click_Back));

  platform::GameObject* canvas = platform::MakeCanvas("LudoMenuCanvas");
  platform::MakePanel(canvas, "Background", platform::Color::White(),
                      platform::Sprite::Gradient(art::ColourOf(Ludo_PEG_COLOR::BLUE),
                                                 platform::Theme::kPrimaryDark));
  platform::Button* back = platform::MakeIconButton(canvas, "BackButton", platform::IconKind::Back);
  platform::Place(&back->gameObject(), {0, 1}, {128, 128}, {40, -60});
  platform::BindClick(back, home, &LD_Home::Click_Back);

  platform::Text* title =
      platform::MakeText(canvas, "Title", "Ludo", 150, platform::Theme::kTextOnPrimary);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&title->gameObject(), {0.5f, 0.62f}, {900, 220});
  // The four colours' pegs in a row under the title.
  constexpr std::array<Ludo_PEG_COLOR, 4> kColours{Ludo_PEG_COLOR::RED, Ludo_PEG_COLOR::GREEN,
                                                   Ludo_PEG_COLOR::YELLOW, Ludo_PEG_COLOR::BLUE};
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    platform::Image* rim =
        platform::MakePanel(canvas, "Peg" + std::to_string(i + 1), platform::Color::White(),
                            platform::Sprite::Circle());
    rim->SetRaycastTarget(false);
    platform::Place(&rim->gameObject(), {0.5f, 0.52f}, {104, 104},
                    {(static_cast<float>(i) - 1.5f) * 140, 0});
    platform::Image* peg = platform::MakePanel(
        &rim->gameObject(), "Face", art::ColourOf(kColours[i]), platform::Sprite::Circle());
    peg->SetRaycastTarget(false);
    platform::Stretch(&peg->gameObject(), 12, 12, 12, 12);
  }

  platform::Button* play = platform::MakeButton(canvas, "FourPlayersButton", "4 Players", {},
                                                platform::ButtonStyle::Secondary);
  platform::Place(&play->gameObject(), {0.5f, 0.36f}, {560, 140});
  platform::BindClick(play, home, &LD_Home::Click_FourPlayers);
  platform::Button* cpu = platform::MakeButton(canvas, "VsComputerButton", "Vs Computer", {},
                                               platform::ButtonStyle::Secondary);
  platform::Place(&cpu->gameObject(), {0.5f, 0.36f}, {560, 140}, {0, -180});
  platform::BindClick(cpu, home, &LD_Home::Click_Cpu);
}

}  // namespace ludo

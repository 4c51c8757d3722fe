#include "app/scenes/back_key.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/menu_standin/data_manager.h"
#include "carrom/menu_standin/menu_stand_in.h"
#include "carrom/menu_standin/scene_markers.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {

void BuildMainMenuCarromScene() {
  EnsureDataManager();
  platform::GameObject* systems = platform::CreateGameObject("CarromMenu");
  systems->AddComponent<AppController>();
  systems->AddComponent<ActiveSceneSetter>()->thisScene = SCENE_ON::HOME;
  auto* menu = systems->AddComponent<CarromMenuStandIn>();
  hub::AddSceneBackAction(platform::WeakCall(menu, &CarromMenuStandIn::Click_Hub));

  namespace Theme = platform::Theme;
  platform::GameObject* canvas = platform::MakeCanvas("CarromMenuSceneCanvas");
  platform::MakePanel(canvas, "Background", platform::Color::White(),
                      platform::Sprite::Gradient(platform::Color::FromBytes(46, 64, 87),
                                                 platform::Color::FromBytes(22, 30, 44)));
  platform::Image* board = platform::MakePanel(canvas, "BoardPicture", platform::Color::White());
  board->SetSprite(looks::BoardPicture(looks::BoardSet1().front()));
  board->SetRaycastTarget(false);
  platform::Place(&board->gameObject(), {0.5f, 0.79f}, {440, 440});
  platform::Text* title =
      platform::MakeText(canvas, "Title", "Carrom", 120, platform::Color::White());
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&title->gameObject(), {0.5f, 0.56f}, {900, 160});
  platform::Text* tagline =
      platform::MakeText(canvas, "Tagline", "Flick, pocket, cover the queen", Theme::kTitle,
                         platform::Color::White().WithAlpha(0.75f));
  platform::Place(&tagline->gameObject(), {0.5f, 0.505f}, {900, 80});

  struct Entry {
    const char* name;
    const char* label;
    void (CarromMenuStandIn::*handler)();
    platform::ButtonStyle style;
  };
  const Entry entries[] = {
      {"ComputerButton", "Computer", &CarromMenuStandIn::Click_Computer,
       platform::ButtonStyle::Primary},
      {"TwoPlayersButton", "Two players", &CarromMenuStandIn::Click_TwoPlayers,
       platform::ButtonStyle::Primary},
      {"BlackWhiteButton", "Two players: black and white",
       &CarromMenuStandIn::Click_TwoPlayersBlackWhite, platform::ButtonStyle::Primary},
      {"PracticeButton", "Practice", &CarromMenuStandIn::Click_Practice,
       platform::ButtonStyle::Primary},
      {"BasicLevelButton", "Basic level", &CarromMenuStandIn::Click_BasicLevel,
       platform::ButtonStyle::Primary},
      {"AdvancedLevelButton", "Advanced level", &CarromMenuStandIn::Click_AdvancedLevel,
       platform::ButtonStyle::Primary},
      {"HubButton", "Hub", &CarromMenuStandIn::Click_Hub, platform::ButtonStyle::Secondary},
  };
  float y = 0.44f;
  for (const Entry& entry : entries) {
    platform::Button* button =
        platform::MakeButton(canvas, entry.name, entry.label, {}, entry.style);
    platform::Place(&button->gameObject(), {0.5f, y}, {760, 104});
    platform::BindClick(button, menu, entry.handler);
    y -= 0.062f;
  }
}

}  // namespace carrom

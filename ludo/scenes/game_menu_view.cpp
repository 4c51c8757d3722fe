/*
 * Builds the New Game card in code: a back button, a row of player counts, a row of colours and
 * the play button. Each control calls a method of the one Ludo_GameMenu on the panel, and the menu
 * in turn gets pointers to the widgets, ticks and rings it has to update. The finished panel is
 * returned switched off.
 */
#include <array>
#include <string>

#include "ludo/scenes/ludo_art.h"
#include "ludo/scenes/shell_views.h"
#include "ludo/shell/ludo_game_menu.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo::shell_views {
namespace {

using platform::GameObject;
using namespace platform::Theme;

constexpr float kCardWidth = 920;
constexpr float kCardHeight = 940;

// A picker's caption and its row of options, from the card's top.
GameObject* PickerRow(GameObject* card, const std::string& name, const std::string& caption,
                      float top, float height, float spacing) {
  platform::Text* label = platform::MakeText(card, name + "Caption", caption, kBody, kTextMuted,
                                             platform::TextAnchor::MiddleLeft);
  // The 120 taken off the card's width is a margin of 60 on each side, leaving 800 for the caption
  // and for the row.
  platform::RectOf(&label->gameObject())
      .SetFixed({0, 1}, {kCardWidth - 120, 60}, {60, -top}, {0, 1});
  GameObject* row = platform::MakeRect(card, name);
  // The row starts 80 below the caption's top, so a caption 60 high leaves a gap of 20. The
  // players row thus runs from 250 to 380 and the colours' caption can start at 420.
  platform::RectOf(row).SetFixed({0.5f, 1}, {kCardWidth - 120, height}, {0, -top - 80}, {0.5f, 1});
  // The options must fit in 800: three of 240 with gaps of 30 take 780, and four of 170 with gaps
  // of 40 take exactly 800. A fifth colour or a wider gap needs new sizes.
  platform::AddRow(row, spacing)->SetChildAlignment(platform::TextAnchor::MiddleCenter);
  return row;
}

struct ColourChoice {
  const char* name;
  Ludo_PEG_COLOR color;
  int action;  // colorSelectAction's number for it
};

}  // namespace

Ludo_GameMenu* BuildGameMenu(GameObject* frame) {
  GameObject* panel = platform::MakeRect(frame, "GameMenu");
  auto* menu = panel->AddComponent<Ludo_GameMenu>();
  GameObject* card = MakePanelCard(panel, "New Game", kCardWidth, kCardHeight);

  platform::Button* back =
      platform::MakeIconButton(card, "GameMenuBackButton", platform::IconKind::Back, {}, 100);
  platform::Place(&back->gameObject(), {0, 1}, {100, 100}, {30, -30});
  back->onClick.Subscribe(platform::WeakCall(menu, &Ludo_GameMenu::HideMenu));
  platform::AddBackButton(*back);
  menu->backBtn = back;

  GameObject* players = PickerRow(card, "selectPlayer", "Players", 170, 130, 30);
  for (int count = 2; count <= 4; ++count) {
    // MakeOption hands the option's tick back through this pointer, and the menu keeps it under
    // the matching count below.
    GameObject* tick = nullptr;
    platform::Button* option =
        MakeOption(players, "Players" + std::to_string(count), std::to_string(count), &tick);
    platform::SetPreferredSize(&option->gameObject(), 240, 130);
    // The count is captured by value because the tap comes long after the loop variable is gone.
    option->onClick.Subscribe(
        Tap<Ludo_GameMenu>(menu, [count](Ludo_GameMenu& m) { m.playerSelectAction(count); }));
    (count == 2 ? menu->tick2P : count == 3 ? menu->tick3P : menu->tick4P) = tick;
  }
  menu->selectPlayer = players;

  GameObject* colours = PickerRow(card, "selectColor", "Your colour", 420, 170, 40);
  // The action numbers do not follow the order of the row, so each choice carries its own;
  // deriving them from the position would swap green and blue.
  constexpr std::array<ColourChoice, 4> kChoices{{{"Red", Ludo_PEG_COLOR::RED, 1},
                                                  {"Green", Ludo_PEG_COLOR::GREEN, 4},
                                                  {"Yellow", Ludo_PEG_COLOR::YELLOW, 3},
                                                  {"Blue", Ludo_PEG_COLOR::BLUE, 2}}};
  for (const ColourChoice& choice : kChoices) {
    GameObject* object = platform::MakeRect(colours, std::string("Color") + choice.name);
    platform::SetPreferredSize(object, 170, 170);
    // The button's own image is the ring of the chosen colour.
    auto* ring = object->AddComponent<platform::Image>();
    ring->SetSprite(platform::Sprite::Ring(9));
    ring->SetColor(kText);
    platform::Image* peg =
        platform::MakePanel(object, "Peg", art::ColourOf(choice.color), platform::Sprite::Circle());
    platform::Place(&peg->gameObject(), {0.5f, 0.5f}, {132, 132});
    platform::Image* check = platform::MakeIcon(&peg->gameObject(), "Check",
                                                platform::IconKind::Check, kTextOnPrimary, 76);
    auto* button = object->AddComponent<platform::Button>();
    button->SetTargetGraphic(peg);
    // A copy for the closure, which outlives the local kChoices that the loop's reference points
    // into.
    const int action = choice.action;
    button->onClick.Subscribe(
        Tap<Ludo_GameMenu>(menu, [action](Ludo_GameMenu& m) { m.colorSelectAction(action); }));
    switch (choice.color) {
      case Ludo_PEG_COLOR::RED:
        // Despite their names, the colour Btn fields take the ring image and not the Button
        // component.
        menu->colorRedBtn = ring;
        menu->checkRed = &check->gameObject();
        break;
      case Ludo_PEG_COLOR::GREEN:
        menu->colorGreenBtn = ring;
        menu->checkGreen = &check->gameObject();
        break;
      case Ludo_PEG_COLOR::YELLOW:
        menu->colorYellowBtn = ring;
        menu->checkYellow = &check->gameObject();
        break;
      case Ludo_PEG_COLOR::BLUE:
        menu->colorBlueBtn = ring;
        menu->checkBlue = &check->gameObject();
        break;
    }
  }
  menu->selectColor = colours;

  platform::Button* play = platform::MakeButton(card, "PlayButton", "Play");
  platform::RectOf(&play->gameObject()).SetFixed({0.5f, 0}, {560, 140}, {0, 70}, {0.5f, 0});
  play->onClick.Subscribe(platform::WeakCall(menu, &Ludo_GameMenu::Click_Play));
  menu->playBtn = play;

  // Switched off last, once every field of the menu is filled.
  panel->SetActive(false);
  return menu;
}

}  // namespace ludo::shell_views

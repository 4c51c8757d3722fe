/*
 * Builds the objects of the board-look feature: the menu's preview panel, the layered look on the
 * match board, and the two match buttons that lead to them. The panel gets its sprite lists and
 * six cards here, and BoardsManager later fills the cards page by page. A tap on a card reaches
 * BoardsManager, which copies the card's pictures onto the object made by BuildBoardRenderer.
 * Panel and board share no pointer, only that object's name.
 */
#include "carrom/shop/boards_build.h"

#include <string>

#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/shop/boards_manager.h"
#include "carrom/shop/preview_art.h"
#include "platform/core/game_object.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;
using menu_build::Centre;

// The picture layers in drawing order.
platform::Image* Layer(GameObject* parent, const std::string& name,
                       const platform::Sprite& sprite) {
  // Layers stack in the order they are made, so callers must create base, design, mandala and
  // holes in that order, or a lower picture would cover an upper one.
  platform::Image* image = platform::MakePanel(parent, name, Color::White());
  image->SetSprite(sprite);
  // The pictures lie over the card's button; as raycast targets they could take the tap meant for
  // it.
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  return image;
}

BoardMaker* PreviewCard(GameObject* view, BoardsManager& panel, int m) {
  platform::Button* button = platform::MakeButton(view, "BoardMaker" + std::to_string(m + 1), "",
                                                  {}, platform::ButtonStyle::Flat);
  // Three columns and two rows: m = 4 gives column 4 % 3 = 1, so x = 0.2 + 0.3 = 0.5, and the
  // lower row at 0.4.
  Centre(&button->gameObject(), {0.2f + 0.3f * static_cast<float>(m % 3), m < 3 ? 0.64f : 0.4f},
         {300, 300});
  auto* card = button->gameObject().AddComponent<BoardMaker>();
  // Base, design and mandala start with an empty sprite, since they change with the page; the
  // holes are the same for each look and are set once here.
  card->boardBase = Layer(&button->gameObject(), "Base", {});
  card->boardDesign = Layer(&button->gameObject(), "Design", {});
  card->boardMandela = Layer(&button->gameObject(), "Mandala", {});
  card->boardHole = Layer(&button->gameObject(), "Hole", preview_art::Holes());
  // The handler captures the card's place on the page, not a look number, so it stays right when
  // the page turns. The handle makes a tap after the panel is gone do nothing.
  button->onClick.Subscribe([self = platform::Handle<BoardsManager>(&panel), m] {
    if (BoardsManager* live = self.Get()) live->boardSelectionAction(m);
  });
  return card;
}

}  // namespace

void BuildBoardsManagerView(GameObject* root, DataManager& menu) {
  GameObject* view = menu_build::View(root, "BoardsManagerView");
  auto* panel = view->AddComponent<BoardsManager>();
  menu.boardsManager = panel;
  panel->boardBase = preview_art::Bases();
  panel->designs = preview_art::Designs();
  panel->mandelas = preview_art::Mandalas();
  panel->holes = {preview_art::Holes()};
  menu_build::Heading(view, "BoardsHeading", "BOARD LOOKS", 0.82f);
  menu_build::Label(view, "BoardsHint", "Tap a look to lay it on the board", {0.5f, 0.76f},
                    {900, 60}, Theme::kBody, Color::White());
  // The order of this loop is a rule: card m must land at position m of boardsMakerList, because
  // its tap passes m as the index into that list. The six equals kLooksPerPage; with fewer cards
  // than that, some looks would never be shown.
  for (int m = 0; m < 6; ++m)
    panel->boardsMakerList.emplace_back(PreviewCard(view, *panel, m));
  menu_build::Action(view, "BoardsPrev", "Previous", {0.27f, 0.24f}, {380, 130},
                     platform::WeakCall(panel, &BoardsManager::prevIndex),
                     platform::ButtonStyle::Secondary);
  menu_build::Action(view, "BoardsNext", "Next", {0.73f, 0.24f}, {380, 130},
                     platform::WeakCall(panel, &BoardsManager::nextAction),
                     platform::ButtonStyle::Secondary);
  // Closing goes to the menu and not to the panel, since DataManager is what shows and hides this
  // view. The same button is then registered for the back action.
  platform::Button* close =
      menu_build::Action(view, "BoardsClose", "Close", {0.5f, 0.13f}, {380, 130},
                         platform::WeakCall(&menu, &DataManager::hideBoardManager));
  platform::AddBackButton(*close);
}

GameObject* BuildBoardRenderer(float size) {
  // BoardsManager::boardSelectionAction finds this object by the name "BoardRenderer", so renaming
  // it here alone would make taps on the cards do nothing.
  GameObject* object = platform::MakeWorldCanvas("BoardRenderer", nullptr, {size, size});
  // The small lift keeps the layers off the plane of the board picture beneath, where two surfaces
  // at one height could flicker.
  object->transform().SetLocalPosition({0, 0.002f, 0});
  auto* board = object->AddComponent<BoardRender>();
  // The board starts with the first base, design and mandala. Calling front() on an empty list is
  // undefined, so each of the three must have at least one sprite.
  board->boardBase = Layer(object, "boardBase", preview_art::Bases().front());
  board->boardDesign = Layer(object, "boardDesign", preview_art::Designs().front());
  board->boardMandela = Layer(object, "boardMandela", preview_art::Mandalas().front());
  board->boardHoles = Layer(object, "boardHoles", preview_art::Holes());
  object->SetActive(false);
  return object;
}

void BuildBoardLookButtons(GameObject* infoCard, GameManager& referee) {
  platform::Button* looks = platform::MakeButton(
      infoCard, "ShowBoardsManager", "Board looks",
      [] {
        // The menu is looked up at the tap and not when the button is built, so the button does
        // nothing while no DataManager is there. The toggle below instead holds a weak call to the
        // referee it was given.
        if (DataManager* menu = DataManager::instance.Get()) menu->showBoardsManager();
      },
      platform::ButtonStyle::Secondary);
  platform::Place(&looks->gameObject(), {0.27f, 0}, {350, 90}, {0, 175});
  // With the pivot on the bottom edge, the offset of 175 is measured to the button's underside, so
  // changing its height would leave that edge in place.
  platform::RectOf(&looks->gameObject()).SetPivot({0.5f, 0});
  platform::Button* toggle =
      platform::MakeButton(infoCard, "ToggleBoardRenderer", "Show look",
                           platform::WeakCall(&referee, &GameManager::toggleBoardRenderer),
                           platform::ButtonStyle::Secondary);
  platform::Place(&toggle->gameObject(), {0.73f, 0}, {350, 90}, {0, 175});
  platform::RectOf(&toggle->gameObject()).SetPivot({0.5f, 0});
}

}  // namespace carrom

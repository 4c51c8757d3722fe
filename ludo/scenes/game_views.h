#pragma once

#include <array>
#include <vector>

#include "ludo/board/board_tiles.h"
#include "platform/core/game_object.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace ludo {
class Ludo_DiceHolder;
class Ludo_GameController;
class Ludo_Peg_Container;
class Ludo_Peg_Controller;
}  // namespace ludo

// The builders of the game scene's parts, under the board root (board units) or the canvas.
namespace ludo::game_views {

struct BoardParts {
  platform::GameObject* boardVisual = nullptr;
  platform::GameObject* tilesContrainer = nullptr;
  std::array<Ludo_Peg_Container*, 4> containers{};  // seats 1 to 4: red, green, yellow, blue
  std::array<Ludo_Peg_Controller*, 16> pegs{};      // red 1-4, green 1-4, yellow 1-4, blue 1-4
};
// The board art, the 76 tiles under "tilesContrainer" in tile order, and the sixteen pegs in
// their houses, each under its colour's container.
BoardParts BuildBoard(platform::GameObject* boardRoot, const TileGrid& grid);

struct SeatParts {
  Ludo_GameController* controller = nullptr;
  // Each seat's panel ("canvasP1" .. "canvasP4") and its plate image, seats 1 to 4.
  std::array<platform::GameObject*, 4> panels{};
  std::array<platform::Image*, 4> panelImages{};
  std::array<Ludo_DiceHolder*, 4> holders{};         // seats 1 to 4
  std::array<platform::Button*, 4> activeButtons{};  // seats 1 to 4
  platform::Button* sharedDice = nullptr;
  platform::Image* sharedFace = nullptr;
  platform::GameObject* sharedAnimator = nullptr;
  // Each seat's profile over its button (seats 1 to 4): frame, avatar, name, countdown ring.
  std::array<platform::GameObject*, 4> profileHolders{};
  std::array<platform::Image*, 4> profileAvatars{};
  std::array<platform::Text*, 4> profileNames{};
  std::array<platform::Image*, 4> profileRings{};
};
// The control layer: at each seat's corner its panel with its dice, its button and its
// profile, and the shared dice; every dice and seat button rolls through the controller.
SeatParts BuildSeats(platform::GameObject* boardRoot, const std::vector<platform::Sprite>& faces);

// The six manual dice buttons, 1 to 6, under a hidden parent.
std::vector<platform::Button*> BuildManualDice(platform::GameObject* canvas);

// An image that only shows: taps go through it.
platform::Image* Decor(platform::GameObject* parent, const std::string& name, platform::Color color,
                       platform::Sprite sprite, platform::Vector2 size,
                       platform::Vector2 position = {});

}  // namespace ludo::game_views

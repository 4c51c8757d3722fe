#include <string>

#include "ludo/board/ludo_peg_container.h"
#include "ludo/board/ludo_peg_controller.h"
#include "ludo/board/peg_rules.h"
#include "ludo/scenes/board_layout.h"
#include "ludo/scenes/game_views.h"
#include "ludo/scenes/ludo_art.h"
#include "platform/tween/tween.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ludo::game_views {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;

constexpr const std::array<Ludo_PEG_COLOR, 4>& kColoursBySeat = kColourOrder;
constexpr std::array<const char*, 4> kColourNames{"red", "green", "yellow", "blue"};
constexpr std::array<int, 4> kStartTiles{14, 27, 40, 1};

// A layer of the board: every layer shares the board root's frame, so a tile's and a peg's
// anchored positions are both board places.
GameObject* Layer(GameObject* parent, const std::string& name) {
  GameObject* layer = platform::MakeRect(parent, name);
  platform::Place(layer, {0.5f, 0.5f}, {layout::kBoardSize, layout::kBoardSize});
  return layer;
}

// The colour whose start tile or home column a tile is, if any.
const Ludo_PEG_COLOR* ColourOfTile(int tile) {
  for (std::size_t i = 0; i < kColoursBySeat.size(); ++i) {
    if (tile == kStartTiles[i]) return &kColoursBySeat[i];
    const int firstHome = 53 + static_cast<int>(i) * 6;
    if (tile >= firstHome && tile < firstHome + 6) return &kColoursBySeat[i];
  }
  return nullptr;
}

bool IsLastHomeTile(int tile) {
  return tile > Ludo_Constants::kRingTiles && (tile - Ludo_Constants::kRingTiles) % 6 == 0;
}

void BuildHouse(GameObject* visual, std::size_t seat) {
  const Ludo_PEG_COLOR color = kColoursBySeat[seat];
  const Vector2 centre = layout::HouseCentre(color);
  const std::string name = kColourNames[seat];
  Decor(visual, name + "House", Color::White(),
        art::RoundedSquare("ludo:house" + name, art::ColourOf(color), 0.07f), {5.9f, 5.9f}, centre);
  Decor(visual, name + "Yard", Color::White(),
        art::RoundedSquare("ludo:yard", platform::Theme::kSurface, 0.08f), {4.3f, 4.3f}, centre);
  for (int i = 0; i < 4; ++i) {
    Decor(visual, name + "Spot" + std::to_string(i + 1), art::Lighter(art::ColourOf(color)),
          Sprite::Circle(), {1.35f, 1.35f}, layout::HouseSpot(color, i));
  }
}

// The board art as the BLUE seat sees it (blue's house at the bottom left): frame, houses, the
// centre, every tile and the safe stars. The colour skin turns it as a whole; the grid is the
// same a quarter turn round, so the tiles' places below never move.
GameObject* BuildBoardVisual(GameObject* boardRoot, const TileGrid& grid) {
  GameObject* visual = Layer(boardRoot, "BoardVisual");
  Decor(visual, "Shadow", Color::White(),
        art::RoundedSquare("ludo:shadow", Color::FromBytes(0x1F, 0x2A, 0x44, 0x22), 0.03f),
        {15.6f, 15.6f}, {0.08f, -0.12f});
  Decor(visual, "Frame", Color::White(),
        art::RoundedSquare("ludo:frame", platform::Theme::kLines, 0.026f), {15.4f, 15.4f});
  for (std::size_t seat = 0; seat < kColoursBySeat.size(); ++seat) {
    BuildHouse(visual, seat);
    const Ludo_PEG_COLOR color = kColoursBySeat[seat];
    Decor(visual, std::string(kColourNames[seat]) + "Centre", art::ColourOf(color),
          art::CentreTriangle(color), {3, 3});
  }
  for (int tile = 1; tile <= Ludo_Constants::kTileCount; ++tile) {
    // The last home tiles lie on the centre's triangles, which show them.
    if (IsLastHomeTile(tile)) continue;
    const Ludo_PEG_COLOR* colour = ColourOfTile(tile);
    const Vector2 place = CellCentre(grid.CellOf(tile));
    const Vector2 size{layout::kTileSize, layout::kTileSize};
    if (colour != nullptr) {
      Decor(visual, "Tile" + std::to_string(tile), Color::White(),
            art::ArtSet(*colour)[art::kTileEntry], size, place);
    } else {
      Decor(visual, "Tile" + std::to_string(tile), Color::White(),
            art::RoundedSquare("ludo:tile", platform::Theme::kSurface, 0.11f), size, place);
    }
  }
  for (int tile : Ludo_Constants::safeSpots) {
    const bool start = ColourOfTile(tile) != nullptr;
    Decor(visual, "Safe" + std::to_string(tile),
          start ? Color::White().WithAlpha(0.9f) : platform::Theme::kTextMuted.WithAlpha(0.55f),
          Sprite::Icon(platform::IconKind::Star), {0.7f, 0.7f}, CellCentre(grid.CellOf(tile)));
  }
  return visual;
}

// The tiles' places, as empty elements: childless, so that the depth-first list of the
// container is the tile order.
GameObject* BuildTiles(GameObject* boardRoot, const TileGrid& grid) {
  GameObject* tiles = Layer(boardRoot, "tilesContrainer");
  for (int tile = 1; tile <= Ludo_Constants::kTileCount; ++tile) {
    GameObject* place = platform::MakeRect(tiles, "Tile" + std::to_string(tile));
    platform::Place(place, {0.5f, 0.5f}, {layout::kTileSize, layout::kTileSize},
                    CellCentre(grid.CellOf(tile)));
  }
  return tiles;
}

Ludo_Peg_Controller* BuildPeg(GameObject* container, Ludo_PEG_COLOR color, int pegIndex,
                              const std::string& name) {
  using layout::kPegSize;
  GameObject* peg = platform::CreateGameObject(name, container, true);
  platform::Place(peg, {0.5f, 0.5f}, {kPegSize, kPegSize}, layout::HouseSpot(color, pegIndex));
  peg->transform().SetLocalScale({layout::kPegScale, layout::kPegScale, layout::kPegScale});
  // Its art (a white rim keeps it apart from a tile of its own colour); the colour skin gives it
  // the art of the colour it shows.
  auto* art = peg->AddComponent<platform::Image>();
  art->SetSprite(art::ArtSet(color)[art::kPegEntry]);
  art->SetRaycastTarget(false);
  platform::Image* marker = Decor(peg, "ActivePeg", platform::Theme::kAccent, Sprite::Ring(0.2f),
                                  {kPegSize * 1.45f, kPegSize * 1.45f});
  platform::DOScale(marker->transform(), 1.15f, 0.45f)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo);

  GameObject* canvas = platform::MakeRect(peg, "Canvas");
  canvas->AddComponent<platform::Canvas>();
  GameObject* target = platform::MakeRect(canvas, "PegClicked");
  platform::Place(target, {0.5f, 0.5f}, {layout::kPegTapSize, layout::kPegTapSize});
  target->AddComponent<platform::Image>()->SetColor(Color::Clear());
  auto* button = target->AddComponent<platform::Button>();
  button->SetTransition(platform::Selectable::Transition::None);

  auto* controller = peg->AddComponent<Ludo_Peg_Controller>();
  controller->pegColor = color;
  controller->pegIndex = pegIndex;
  controller->pegSprite = art->sprite();
  controller->baseSprite = art::BaseArt(color);
  platform::BindClick(button, controller, &Ludo_Peg_Controller::onPegClicked);
  return controller;
}

}  // namespace

platform::Image* Decor(GameObject* parent, const std::string& name, Color color, Sprite sprite,
                       Vector2 size, Vector2 position) {
  platform::Image* image = platform::MakePanel(parent, name, color, std::move(sprite));
  image->SetRaycastTarget(false);
  platform::Place(&image->gameObject(), {0.5f, 0.5f}, size, position);
  return image;
}

BoardParts BuildBoard(GameObject* boardRoot, const TileGrid& grid) {
  BoardParts parts;
  parts.boardVisual = BuildBoardVisual(boardRoot, grid);
  parts.tilesContrainer = BuildTiles(boardRoot, grid);
  GameObject* pegs = Layer(boardRoot, "Pegs");
  for (std::size_t c = 0; c < kColoursBySeat.size(); ++c) {
    const std::string colourName = kColourNames[c];
    GameObject* holder = Layer(pegs, colourName + "_pegContainer");
    auto* container = holder->AddComponent<Ludo_Peg_Container>();
    container->pegColor = kColoursBySeat[c];
    container->pegAssignedColor = kColoursBySeat[c];
    for (int i = 0; i < 4; ++i) {
      Ludo_Peg_Controller* peg =
          BuildPeg(holder, kColoursBySeat[c], i, colourName + std::to_string(i + 1));
      container->peg_ControllerList.emplace_back(peg);
      parts.pegs[c * 4 + static_cast<std::size_t>(i)] = peg;
    }
    parts.containers[c] = container;
  }
  return parts;
}

}  // namespace ludo::game_views

/*
 * Maps the player's chosen colour onto the four seats and paints the result. setPlayerColor reads
 * the choice from Ludo_LocalStorage, turns the board art, gives each seat the sprites of its
 * ShownColour through setColorForPlayer, and last records the colours in the peg containers. The
 * choice must be stored and the peg lists filled before that call, since the art goes to the pegs
 * listed at that moment. setPlayerSeating works apart from this and depends on the sitting option
 * alone.
 */
#include "ludo/screen/ludo_color_manager.h"

#include <array>

#include "ludo/engine/ludo_local_storage.h"
#include "ludo/engine/seat_rules.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace ludo {
namespace {

void SetScale(const platform::Handle<platform::GameObject>& panel, float y) {
  if (platform::GameObject* live = panel.Get()) live->transform().SetLocalScale({1, y, 1});
}

}  // namespace

// Blue needs no turn: with it chosen, ShownColour gives seats 1 to 4 red, green, yellow and blue,
// the logic's own order.
float Ludo_ColorManager::BoardYaw(Ludo_PEG_COLOR chosen) {
  switch (chosen) {
    case Ludo_PEG_COLOR::RED:
      return -90;
    case Ludo_PEG_COLOR::GREEN:
      return 180;
    case Ludo_PEG_COLOR::YELLOW:
      return 90;
    case Ludo_PEG_COLOR::BLUE:
      break;
  }
  return 0;
}

// A seat without an index gets the chosen colour itself. With green chosen (place 1), seat 1 gets
// (1 + 0 + 1) % 4 = 2, yellow; seat 2 gets blue; seat 3 wraps to 0, red; seat 4 gets 5 % 4 = 1,
// green again.
Ludo_PEG_COLOR Ludo_ColorManager::ShownColour(Ludo_PEG_COLOR chosen, Ludo_TURN seat) {
  const int index = SeatIndex(seat);
  if (index < 0) return chosen;
  // Seat 4 shows the chosen colour; seats 1, 2, 3 the next ones round the colour order.
  return kColourOrder[(ColourOrderIndex(chosen) + static_cast<std::size_t>(index) + 1) %
                      kColourOrder.size()];
}

// The table must keep the order of kColourOrder, as must the one in baseOf. The result refers to
// the member list itself, not to a copy.
const std::vector<platform::Sprite>& Ludo_ColorManager::artSetOf(Ludo_PEG_COLOR color) const {
  const std::vector<platform::Sprite>* sets[] = {&spriteList1, &spriteList2, &spriteList3,
                                                 &spriteList4};
  return *sets[ColourOrderIndex(color)];
}

const platform::Sprite& Ludo_ColorManager::baseOf(Ludo_PEG_COLOR color) const {
  const platform::Sprite* bases[] = {&base1, &base2, &base3, &base4};
  return *bases[ColourOrderIndex(color)];
}

void Ludo_ColorManager::setPlayerColor() {
  const Ludo_PEG_COLOR chosen = Ludo_LocalStorage::getInstance().playerColor;
  rotateBoardVisual(BoardYaw(chosen));
  const platform::Handle<platform::Image>* panels[] = {&activePeg1, &activePeg2, &activePeg3,
                                                       &activePeg4};
  const platform::Handle<Ludo_Peg_Container>* containers[] = {&pegs1, &pegs2, &pegs3, &pegs4};
  static const platform::Sprite kNone;
  for (std::size_t i = 0; i < kSeats.size(); ++i) {
    const std::vector<platform::Sprite>& set = artSetOf(ShownColour(chosen, kSeats[i]));
    // An index outside the set gives the empty sprite: with two entries and selectIndex 2, the
    // pegs get kNone instead of a read past the end.
    const auto entry = [&set](int index) -> const platform::Sprite& {
      return index >= 0 && index < static_cast<int>(set.size())
                 ? set[static_cast<std::size_t>(index)]
                 : kNone;
    };
    setColorForPlayer(entry(selectIndex), panels[i]->Get(), containers[i]->Get(), entry(0),
                      baseOf(ShownColour(chosen, kSeats[i])));
  }
  setPegAssigedColor();
}

void Ludo_ColorManager::setPegAssigedColor() {
  const Ludo_PEG_COLOR chosen = Ludo_LocalStorage::getInstance().playerColor;
  const platform::Handle<Ludo_Peg_Container>* containers[] = {&pegs1, &pegs2, &pegs3, &pegs4};
  for (std::size_t i = 0; i < kSeats.size(); ++i) {
    if (Ludo_Peg_Container* live = containers[i]->Get()) {
      live->pegAssignedColor = ShownColour(chosen, kSeats[i]);
    }
  }
}

void Ludo_ColorManager::rotateBoardVisual(float yaw) {
  platform::GameObject* board = boardVisual.Get();
  if (board == nullptr) return;
  // The angles are read first so that x and y survive; red's yaw of -90 ends as z = 90.
  platform::Vector3 angles = board->transform().localEulerAngles();
  // Seen from above a yaw turns clockwise; the screen's angles turn anticlockwise.
  angles.z = -yaw;
  board->transform().SetLocalEulerAngles(angles);
}

void Ludo_ColorManager::setColorForPlayer(const platform::Sprite& pegSprite,
                                          platform::Image* activePeg, Ludo_Peg_Container* container,
                                          const platform::Sprite& activeSprite,
                                          const platform::Sprite& baseSprite) {
  if (container != nullptr) {
    for (const auto& handle : container->peg_ControllerList) {
      Ludo_Peg_Controller* peg = handle.Get();
      if (peg == nullptr) continue;
      if (auto* image = peg->gameObject().GetComponent<platform::Image>()) {
        image->SetSprite(pegSprite);
      }
      // The peg records both sprites even when its object has no image to paint.
      peg->pegSprite = pegSprite;
      peg->baseSprite = baseSprite;
    }
  }
  if (activePeg != nullptr) activePeg->SetSprite(activeSprite);
}

void Ludo_ColorManager::setPlayerSeating() {
  const bool facing =
      Ludo_LocalStorage::getInstance().sittingSides == Ludo_SITTING_TYPE::OPPOSITE_SIDE;
  // Both cases write a scale, so changing back from facing seats sets these panels upright again.
  SetScale(canvasP1, facing ? -1.0f : 1.0f);
  SetScale(canvasP2, facing ? -1.0f : 1.0f);
  SetScale(canvasP3, 1);
  SetScale(canvasP4, 1);
}

}  // namespace ludo

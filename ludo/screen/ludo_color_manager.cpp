#include "ludo/screen/ludo_color_manager.h"

#include "platform/core/transform.h"

namespace ludo {

void Ludo_ColorManager::setPlayerColor() {
  rotateBoardVisual(0);
  setPegAssigedColor();
}

void Ludo_ColorManager::setPegAssigedColor() {
  for (const auto& container : {pegs1, pegs2, pegs3, pegs4}) {
    if (Ludo_Peg_Container* live = container.Get()) live->pegAssignedColor = live->pegColor;
  }
}

void Ludo_ColorManager::rotateBoardVisual(float yaw) {
  platform::GameObject* board = boardVisual.Get();
  if (board == nullptr) return;
  platform::Vector3 angles = board->transform().localEulerAngles();
  // Seen from above a yaw turns clockwise; the screen's angles turn anticlockwise.
  angles.z = -yaw;
  board->transform().SetLocalEulerAngles(angles);
}

void Ludo_ColorManager::setPlayerSeating() {}

}  // namespace ludo

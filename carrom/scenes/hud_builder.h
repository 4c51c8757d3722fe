#pragma once

#include <functional>
#include <string>

#include "carrom/scenes/scene_parts.h"
#include "platform/core/math.h"
#include "platform/ui/build.h"

namespace carrom {

class GameManager;
class ToastController;

// The match screen over the board: the players' cards (avatars, clock rings, tallies, queen
// icons, lives, turn markers), both sliders, the buttons (pause, info, music, and undo on the
// two-player and practice screens), the banners, the toast and the popups (seating, leave,
// pause, info), all calling the referee.
scene_parts::Hud BuildHud(GameManager& referee, bool withUndo);
// The parts other carrom scenes share with the match's HUD: a player's baseline slider (1 at the
// bottom, 2 at the top) and the toast with its confetti.
scene_parts::SliderParts BuildBaselineSlider(platform::GameObject* canvas, int player);
ToastController* BuildToast(platform::GameObject* panel, platform::GameObject* canvas);
// A popup in the match's style: a hidden scrim holding its card "Bg" (returned in card) with the
// title; and a wide button on such a card, y up from its bottom.
platform::GameObject* BuildPopup(platform::GameObject* canvas, const std::string& name,
                                 const std::string& title, platform::Vector2 size,
                                 platform::GameObject** card);
platform::Button* BuildPopupButton(platform::GameObject* card, const std::string& name,
                                   const std::string& label, float y, std::function<void()> onClick,
                                   platform::ButtonStyle style = platform::ButtonStyle::Primary);

}  // namespace carrom

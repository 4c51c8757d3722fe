#pragma once

#include "platform/core/game_object.h"

namespace ludo {
class Ludo_AddRemovePlayer;
class Ludo_CheersManager;
class Ludo_GameOver;
}  // namespace ludo

// The builders of the match screen's overlays: the cheer banners on their own canvas, and the
// seat panel and the game-over panel (hidden) over the portrait frame.
namespace ludo::match_views {

// Over the board and under the panels.
inline constexpr int kCheersSortingOrder = 10;
inline constexpr int kPanelsSortingOrder = 20;

// A root canvas without a scaler (its units are screen pixels) with the three banners, wired
// to the manager.
void BuildCheers(Ludo_CheersManager& cheers);
Ludo_AddRemovePlayer* BuildSeatPanel(platform::GameObject* frame);
Ludo_GameOver* BuildGameOverPanel(platform::GameObject* frame);

}  // namespace ludo::match_views

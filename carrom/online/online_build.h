#pragma once

#include "platform/core/game_object.h"

namespace carrom {

class DataManager;

// The parts of the carrom menu that play online, drawn by code and called once when the
// persistent menu is made (see menu_build.h for the rest of the menu).
namespace online_build {

// The connectivity monitor with its disconnected and connecting views and the monitor's toast,
// built over the menu's screens and popups; its status icon goes on iconRoot.
void BuildConnectivity(platform::GameObject* root, platform::GameObject* iconRoot,
                       DataManager& menu);

// The regular and elite room lists ("RoomsView", "EliteRoomsView"), the simulated players'
// pictures (usersList), and the search and result panel ("FindingOpponentView").
void BuildRooms(platform::GameObject* root, DataManager& menu);

// The room match's chat panel (hidden; the match shows it): the emoji and phrase buttons and
// boxes, the bubbles of both players, and the twelve emoji.
void BuildChat(platform::GameObject* root, DataManager& menu);

// The online popup's content on its card: the two styles and the two room lists.
void BuildOnlinePopup(platform::GameObject* card, DataManager& menu);

}  // namespace online_build
}  // namespace carrom

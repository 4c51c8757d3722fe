#pragma once

namespace platform {
class GameObject;
}

namespace hub {

// Builds every UI service with its visuals under the persistent managers object, so every
// scene has them: the toast manager, the message and reward popups, the two loading overlays,
// the Sudoku sound player with its sound table, the hub music and the app information.
void AddUiServices(platform::GameObject* managers);

}  // namespace hub

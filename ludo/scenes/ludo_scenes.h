#pragma once

namespace ludo {

// Builders of the Ludo scenes, into the scene being loaded.
void BuildMainMenuLudoScene();
void BuildGameLudoScene();

// Registers both Ludo scenes under their scene-table names, over the hub's placeholders. The
// hub cannot name the game, so the program and the tests that link it hand this function to
// the hub as its game installer (hub::SetGameInstaller).
void InstallLudo();

}  // namespace ludo

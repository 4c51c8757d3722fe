#include <string>
#include <vector>

#include "app/launch/app_main.h"
#include "carrom/scenes/carrom_scenes.h"
#include "ludo/scenes/ludo_scenes.h"

// The games' scenes: the hub cannot include the games, so their installers are handed to it.
void InstallGames() {
  carrom::InstallCarrom();
  ludo::InstallLudo();
}

int main(int argc, char** argv) {
  hub::SetGameInstaller(InstallGames);
  return hub::RunKivanta(std::vector<std::string>(argv + 1, argv + argc));
}

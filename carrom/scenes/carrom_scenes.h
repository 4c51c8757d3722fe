#pragma once

namespace carrom {

// The carrom scenes' builders, and the installer that registers them under the scene table's
// names (main.cpp and the test programs hand it to the hub).
void BuildMainMenuCarromScene();
void BuildGameCarromScene();
void InstallCarrom();

}  // namespace carrom

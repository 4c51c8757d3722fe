#pragma once

namespace carrom {

// The carrom scenes' builders, and the installer that registers them under the scene table's
// names and sets the profile's coin-text hook (main.cpp and the test programs hand it to the
// hub).
void BuildMainMenuCarromScene();
void BuildGameCarromScene();
void BuildSplashCarromScene();
void BuildTutorialCarromScene();
void InstallCarrom();

}  // namespace carrom

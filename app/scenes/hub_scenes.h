#pragma once

#include <string>

namespace hub {

// Registers the builder of every scene of the scene table. Scenes whose games are not built
// yet show their name on a plain background, so navigation runs end to end.
void RegisterHubScenes();

// The splash: the persistent frame, the title and a loading mark, and start-up.
void BuildSplashScene();
// A scene that is only its name; its back key returns to the hub.
void BuildPlaceholderScene(const std::string& name);

}  // namespace hub

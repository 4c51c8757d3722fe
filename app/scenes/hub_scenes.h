#pragma once

#include <string>

namespace hub {

// Registers the builder of every scene of the scene table. Scenes whose games are not built
// yet show their name on a plain background, so navigation runs end to end.
void RegisterHubScenes();

// The splash: the persistent frame, the title and a loading mark, and start-up; with the
// standalone backend clients too when the launch asked for them.
void BuildSplashScene();
// The launch setting (--standalone-clients) that places the standalone backend clients on the
// splash. Off by default: the SDK serves the same endpoints, and a second app-launch event would
// count every launch twice at the backend.
void SetStandaloneClientsOnSplash(bool placed);
bool StandaloneClientsOnSplash();
// A scene that is only its name; its back key returns to the hub.
void BuildPlaceholderScene(const std::string& name);

}  // namespace hub

#pragma once

namespace hub {

// Registers the builders of the hub scene and of the Settings and ExpertInfo tab scenes under
// their scene-table names, in place of any builder registered before.
void RegisterHubMenuScenes();

// Build the scenes into the scene being loaded.
void BuildHubMenuScene();
void BuildSettingsTabScene();
void BuildExpertInfoTabScene();

}  // namespace hub

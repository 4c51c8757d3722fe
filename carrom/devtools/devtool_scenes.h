#pragma once

namespace carrom {

// The developer scenes, opened only with `kivanta --scene NAME`: "LevelEditor_Carrom",
// "LevelGenerator_Carrom" and "PhysicsTuning_Carrom". Their back key opens the carrom menu.
void BuildLevelEditorScene();
void BuildLevelGeneratorScene();
void BuildPhysicsTuningScene();

}  // namespace carrom

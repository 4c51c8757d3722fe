#pragma once

namespace carrom {

class DataManager;

// A carrom scene other than the menu's own: the persistent menu's screens and bars are hidden
// and its music stops, as a match start leaves them, so nothing of the menu covers the scene.
void PutMenuAside(DataManager& menu);
// The same for the menu when it exists; the tutorial and the developer scenes never make it.
void PutMenuAsideIfAny();

}  // namespace carrom

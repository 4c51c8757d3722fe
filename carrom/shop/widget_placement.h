#pragma once

namespace carrom {
class DataManager;

// Puts the menu's small widgets on the objects they move: the bottom bar's tab backgrounds, the
// reward button, the map cards' numbers and the about view. Built after everything else.
void PlaceMenuWidgets(DataManager& menu);

}  // namespace carrom

#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace platform {
class Image;
}

namespace hub {

class YV_BoosterBar;
class YV_GameOvers;
class YV_MainGrid;
class YV_PauseMenu;
class YV_SlotPicker;
class YV_SubBar;
class YV_TopBar;

// The parts of the game screen, each built under the 1080 x 1920 portrait frame at its place
// (y counted down from the frame's top edge) with its components wired.
namespace game_views {

inline constexpr float kFrameWidth = 1080;
inline constexpr float kFrameHeight = 1920;

// A fixed-size element whose upper-left corner sits x right and y down from the parent's.
void PlaceFromTop(platform::GameObject* element, float x, float y, float width, float height);

// Back button, score and combo, and the pause button (returned for the sub bar).
YV_TopBar* BuildTopBar(platform::GameObject* frame, platform::GameObject*& pauseButton);
// Difficulty, mistakes and time.
YV_SubBar* BuildSubBar(platform::GameObject* frame);
// The board with its 81 cells and the progress bar above it.
YV_MainGrid* BuildBoard(platform::GameObject* frame);
// Undo, eraser, notes and hint, with the notes-mode mark and the hint indicator.
YV_BoosterBar* BuildBoosterBar(platform::GameObject* frame, platform::Image*& notesCheck,
                               platform::Image*& hintsCheck);
YV_SlotPicker* BuildDigitRow(platform::GameObject* frame);
// The win and loss panels (hidden), filled into panels.
void BuildEndPanels(platform::GameObject* frame, YV_GameOvers& panels);
// The pause overlay (hidden).
YV_PauseMenu* BuildPauseMenu(platform::GameObject* frame);

}  // namespace game_views
}  // namespace hub

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace hub {

enum class CLIP_NAME {
  Click = 0,
  Tap = 1,
  Whoosh = 2,
  Hint = 3,
  Eraser = 4,
  GridTap = 5,
  RowComplete = 6,
  BlockComplete = 7,
  GameComplete = 8,
  GameLost = 9,
  GameStart = 10,
  Undo = 11,
  Notes = 12,
  Invalid = 13,
  Valid = 14,
  ColumnComplete = 15,
};

// One sound of the Sudoku sound table.
struct AudioClipData {
  CLIP_NAME clipName = CLIP_NAME::Click;
  platform::AudioClipHandle clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

// The table as the designer lists it; an empty entry (nullptr) stands for a slot left blank.
using SoundTable = std::vector<std::shared_ptr<const AudioClipData>>;

// The Sudoku sound table.
inline constexpr std::string_view kSudokuSoundTable = "sounds/sudoku_sound_table.json";

// Reads a sound table asset: {"audioClips": [{"clipName": "Click", "clip": "Sounds/...",
// "volume": 1, "pitch": 1, "loop": false}, ...]}. An entry that names no CLIP_NAME is logged
// and left blank; a clip that can't be loaded stays empty (the clip loader logs it). A missing
// or unreadable asset gives an empty table and a warning.
SoundTable LoadSoundTable(std::string_view path = kSudokuSoundTable);

}  // namespace hub

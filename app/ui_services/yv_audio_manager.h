#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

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
  ColumnComplete = 15
};

// The Sudoku sound player.
//
// Stand-in: it plays each sound's packaged clip once at full volume; there is no authored
// sound table (volumes, pitches) and no music yet.
class YV_AudioManager : public InstanceOF<YV_AudioManager> {
 public:
  // The packaged clip of each sound.
  static std::string ClipPath(CLIP_NAME name) {
    switch (name) {
      case CLIP_NAME::Click:
        return "Sounds/sudoku_click";
      case CLIP_NAME::Tap:
        return "Sounds/sudoku_tap";
      case CLIP_NAME::Whoosh:
        return "Sounds/sudoku_whoosh";
      case CLIP_NAME::Hint:
        return "Sounds/sudoku_hint";
      case CLIP_NAME::Eraser:
        return "Sounds/sudoku_eraser";
      case CLIP_NAME::GridTap:
        return "Sounds/sudoku_grid_tap";
      case CLIP_NAME::RowComplete:
        return "Sounds/sudoku_row_complete";
      case CLIP_NAME::BlockComplete:
        return "Sounds/sudoku_block_complete";
      case CLIP_NAME::GameComplete:
        return "Sounds/sudoku_game_complete";
      case CLIP_NAME::GameLost:
        return "Sounds/sudoku_game_lost";
      case CLIP_NAME::GameStart:
        return "Sounds/sudoku_game_start";
      case CLIP_NAME::Undo:
        return "Sounds/sudoku_undo";
      case CLIP_NAME::Notes:
        return "Sounds/sudoku_notes";
      case CLIP_NAME::Invalid:
        return "Sounds/sudoku_invalid";
      case CLIP_NAME::Valid:
        return "Sounds/sudoku_valid";
      case CLIP_NAME::ColumnComplete:
        return "Sounds/sudoku_column_complete";
    }
    return {};
  }

  void Play(CLIP_NAME name) {
    const platform::AudioClipHandle clip = platform::AudioClip::Load(ClipPath(name));
    if (!clip) {
      platform::Log::Warning("[AudioManager] Clip not found: " + platform::EnumName(name));
      return;
    }
    gameObject().GetOrAddComponent<platform::AudioSource>().PlayOneShot(clip);
  }
};

}  // namespace hub

#pragma once

#include <vector>

#include "carrom/common/carrom_enums.h"

// What the level maps read of a campaign (basic or advanced): its progress and stars, and the
// targets of the layouts of its level list, from the campaigns of carrom/levels; and the level
// being played.
namespace carrom::campaign {

// The coins a layout asks to pocket.
struct LayoutTargets {
  int black = 0;
  int white = 0;
};

// Progress stored outside 0..kMaxProgress reads as the nearest bound.
inline constexpr int kMaxProgress = 1'000'000;

// Levels cleared ("levelOn" basic, "SklevelOn" advanced).
int Progress(LEVEL_FROM campaign);
// The number of the open level: progress + 1.
int getCurrentLevelOnUI(LEVEL_FROM campaign);
// The stars stored under index ("stars_" / "skstars_" + index), 0 when none.
int getStarsForLevel(LEVEL_FROM campaign, int index);
// Reads the campaign's list the first time it is asked in a run.
void ReadListOnce(LEVEL_FROM campaign);
// Layouts read (the non-empty lines of the list).
int Count(LEVEL_FROM campaign);
// Line-feed pieces of the list, empty ones too (1 with no list); only the progress bar reads it.
int TotalLevels(LEVEL_FROM campaign);
// The targets of layout `level`; none for a level without a layout.
LayoutTargets Targets(LEVEL_FROM campaign, int level);

// The carrom level being played; each write adds 1 to "_LevelWon" and keeps it within the
// campaign's playable levels.
int LevelPlaying();
void SetLevelPlaying(LEVEL_FROM campaign, int level);

}  // namespace carrom::campaign

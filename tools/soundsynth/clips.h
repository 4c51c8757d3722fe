#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/soundsynth/synth.h"

namespace soundsynth {

// One clip the games load as "Sounds/<name>".
struct ClipRecipe {
  std::string name;
  bool loop = false;   // a seamless loop: no fades at its ends
  double peakDb = -6;  // level of its loudest sample
  std::function<Samples(Random&)> make;
};

// Every clip, in a fixed order.
const std::vector<ClipRecipe>& AllClips();
// The clip's samples, levelled, and for a one-shot faded in and out at its very ends.
Samples Render(const ClipRecipe& recipe);

void AddSudokuClips(std::vector<ClipRecipe>& clips);
void AddCarromBoardClips(std::vector<ClipRecipe>& clips);
void AddCarromMenuClips(std::vector<ClipRecipe>& clips);
void AddLudoClips(std::vector<ClipRecipe>& clips);
void AddMusicClips(std::vector<ClipRecipe>& clips);

}  // namespace soundsynth

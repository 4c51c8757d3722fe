/*
 * Gathers the recipes into one list, built on first use, and renders a recipe by running its
 * maker, then shaping and levelling the result.
 */
#include "tools/soundsynth/clips.h"

#include <algorithm>

namespace soundsynth {

const std::vector<ClipRecipe>& AllClips() {
  static const std::vector<ClipRecipe> clips = [] {
    std::vector<ClipRecipe> all;
    AddSudokuClips(all);
    AddCarromBoardClips(all);
    AddCarromMenuClips(all);
    AddLudoClips(all);
    AddMusicClips(all);
    return all;
  }();
  return clips;
}

Samples Render(const ClipRecipe& recipe) {
  Random random = Random::ForName(recipe.name);
  Samples samples = recipe.make(random);
  if (!recipe.loop) {
    FadeEdges(samples, 0.002);
    // The taper is a fifth of the clip, at most 60 ms: 0.1 s gets 20 ms.
    TaperEnd(samples, std::min(0.06, Seconds(samples.size()) * 0.2));
  }
  // Levelling comes last because the fades can lower the peak.
  NormalisePeak(samples, recipe.peakDb);
  return samples;
}

}  // namespace soundsynth

// The music beds: calm loops for the hub, the carrom menu and matches, and Ludo.
#include "tools/soundsynth/clips.h"
#include "tools/soundsynth/music.h"

namespace soundsynth {
namespace {

// Chords as semitones above the key's root.
const std::vector<int> kI = {0, 4, 7, 11};  // major seventh
// The plain forms leave out the seventh, for a simpler three-note chord.
const std::vector<int> kIPlain = {0, 4, 7};
const std::vector<int> kii = {2, 5, 9};
const std::vector<int> kiii = {4, 7, 11};
const std::vector<int> kIV = {5, 9, 12, 16};  // major seventh
const std::vector<int> kIVPlain = {5, 9, 12};
// Tones past 11 continue into the next octave instead of folding back, so each chord is listed
// from low to high. On root 48 this gives 55, 59 and 62: G, B and D.
const std::vector<int> kV = {7, 11, 14};
const std::vector<int> kvi = {9, 12, 16, 19};  // minor seventh
const std::vector<int> kviPlain = {9, 12, 16};
const std::vector<int> kbVI = {8, 12, 15};
const std::vector<int> kbVII = {10, 14, 17};
// The third is 3 semitones up instead of 4, which makes the chord minor.
const std::vector<int> kMinor = {0, 3, 7};

// Shares its name with the clip renderer and is told apart by its first parameter. It only
// produces the loop; the clip renderer levels the result afterwards.
Samples Render(const MusicLoop& loop, Random& random) {
  return RenderLoop(loop, random);
}

}  // namespace

// Each entry fills in a loop description when it is rendered, not when the list is built. Fields
// an entry leaves alone keep their defaults: only the two bell beds set the lead gain, and only
// two marimba beds set the shaker. The lead pattern and the turn pattern have eight entries in
// each bed, so keep that length when editing one.
void AddMusicClips(std::vector<ClipRecipe>& clips) {
  clips.push_back({"hub_music", true, -8, [](Random& random) {
                     MusicLoop loop;
                     loop.rootMidi = 48;  // C
                     // Ends on the fifth-degree chord, which pulls back to the first when the loop
                     // repeats. The other major-key beds close the same way.
                     loop.chords = {kI, kvi, kIV, kV, kI, kiii, kIV, kV};
                     loop.bpm = 76;
                     loop.lead = Lead::Bell;
                     loop.pattern = {0, 2, 1, 3, -1, 2, 1, -1};
                     loop.turnPattern = {3, 2, 1, 0, 1, -1, 2, -1};
                     loop.leadGain = 0.35;
                     return Render(loop, random);
                   }});
  clips.push_back({"music_background", true, -8, [](Random& random) {
                     MusicLoop loop;
                     loop.rootMidi = 41;  // F
                     loop.chords = {kIPlain, kviPlain, kIVPlain, kV, kIPlain, kii, kIVPlain, kV};
                     loop.bpm = 92;
                     loop.lead = Lead::Marimba;
                     loop.pattern = {0, 1, 2, 1, 3, 1, 2, 1};
                     loop.turnPattern = {0, 1, 2, 3, 4, 3, 2, -1};
                     return Render(loop, random);
                   }});
  clips.push_back({"niceLoopBg1", true, -8, [](Random& random) {
                     MusicLoop loop;
                     loop.rootMidi = 43;  // G
                     // Four chords instead of eight, so the harmony comes round sooner than in the
                     // beds above.
                     loop.chords = {kIPlain, kviPlain, kIVPlain, kV};
                     loop.bpm = 84;
                     loop.lead = Lead::Pluck;
                     loop.pattern = {0, -1, 2, 1, -1, 2, 3, -1};
                     loop.turnPattern = {3, -1, 2, -1, 1, -1, 0, -1};
                     return Render(loop, random);
                   }});
  clips.push_back({"niceLoopBg2", true, -8, [](Random& random) {
                     MusicLoop loop;
                     loop.rootMidi = 38;  // D
                     loop.chords = {kI, kvi, kIV, kV};
                     loop.bpm = 96;
                     loop.lead = Lead::Marimba;
                     loop.pattern = {0, 2, 4, 2, 1, 2, 3, 2};
                     loop.turnPattern = {4, 3, 2, 1, 0, 1, 2, -1};
                     loop.shakerGain = 0.05;
                     return Render(loop, random);
                   }});
  clips.push_back({"niceLoopBg3", true, -8, [](Random& random) {
                     MusicLoop loop;
                     loop.rootMidi = 45;  // A minor, through its relative major's chords
                     // On root 45 these are A minor, F major and G major. The last chord is held
                     // twice, and the repeat then steps up to A minor.
                     loop.chords = {kMinor, kbVI, kbVII, kMinor, kMinor, kbVI, kbVII, kbVII};
                     loop.bpm = 80;
                     loop.lead = Lead::Bell;
                     loop.pattern = {0, -1, 1, 2, -1, 1, -1, 2};
                     loop.turnPattern = {2, 1, 0, -1, 1, -1, 0, -1};
                     loop.leadGain = 0.35;
                     return Render(loop, random);
                   }});
  clips.push_back({"ludo_music", true, -8, [](Random& random) {
                     MusicLoop loop;
                     loop.rootMidi = 46;  // B flat
                     // The second-degree chord replaces the fourth near the end, so the two halves
                     // differ: on root 46 it is C minor.
                     loop.chords = {kIPlain, kviPlain, kIVPlain, kV, kIPlain, kviPlain, kii, kV};
                     // The fastest of the beds, at about 0.54 s a beat against 0.79 s for the hub.
                     loop.bpm = 112;
                     loop.lead = Lead::Marimba;
                     loop.pattern = {0, 2, 1, 2, 3, 2, 1, 2};
                     loop.turnPattern = {0, 1, 2, 3, 4, 5, 4, -1};
                     loop.shakerGain = 0.07;
                     return Render(loop, random);
                   }});
}

}  // namespace soundsynth

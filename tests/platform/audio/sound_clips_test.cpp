// The synthesised clips: what the build wrote, what the documentation promises, and whether
// each clip is fit for a game (short, quiet enough, no clicks).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "tools/soundsynth/clips.h"

namespace {

using soundsynth::AllClips;
using soundsynth::ClipRecipe;
using soundsynth::Samples;

// A file that cannot be opened gives an empty vector, which callers notice by its size. Opening at
// the end makes tellg() the file size; seekg(0) must then go back before the read.
std::vector<unsigned char> ReadBytes(const std::string& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(stream.tellg()));
  stream.seekg(0);
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Reads a little-endian number of at most 4 bytes; at + size must lie within bytes, as nothing
// checks it. The bytes 44 AC 00 00 (hex) give 68 + 172 * 256 = 44100.
std::uint32_t Le(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i)
    value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// Takes a four-character chunk tag; at + 4 must not pass the end of bytes.
std::string Text(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// Decibels relative to a full scale of 1.0, so 0.5 is about -6. The floor keeps zero out of log10:
// silence gives -240 instead of minus infinity.
double Db(double level) {
  return 20 * std::log10(std::max(level, 1e-12));
}

// The divisor is at least 1, so an empty clip gives 0 and not 0 / 0.
double Rms(const Samples& samples) {
  double sum = 0;
  for (const float sample : samples)
    sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1)));
}

// Sign changes per second: a rough measure of how high a sound is.
double CrossingsPerSecond(const Samples& samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Zero counts as positive, so touching zero from above is no crossing. A steady tone crosses
    // twice a cycle: 440 Hz gives about 880 per second.
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  }
  return crossings / soundsynth::Seconds(samples.size());
}

std::string GeneratedFile(const std::string& name) {
  return std::string(KV_GENERATED_ASSETS) + "/Sounds/" + name + ".wav";
}

// The samples of a generated clip (the first test checks that the files are what the recipes
// make, so the rest read the files instead of rendering every clip again).
Samples Generated(const std::string& name) {
  const auto bytes = ReadBytes(GeneratedFile(name));
  // After a 44-byte header each sample takes two bytes, so 2044 bytes hold 1000 samples. The size
  // check also keeps the unsigned subtraction from wrapping on a missing or cut-off file, which
  // gives no samples.
  Samples samples(bytes.size() < 44 ? 0 : (bytes.size() - 44) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The low byte comes first, and the cast restores the sign: FF FF becomes -1, not 65535.
    const auto value = static_cast<std::int16_t>(bytes[44 + 2 * i] | (bytes[45 + 2 * i] << 8));
    samples[i] = value / 32767.0f;
  }
  return samples;
}

TEST(SoundClipsTest, TheBuildWroteEveryClipAsMonoPcmWav) {
  for (const ClipRecipe& recipe : AllClips()) {
    const std::string file = GeneratedFile(recipe.name);
    const auto bytes = ReadBytes(file);
    // This must be fatal: the reads below use fixed offsets inside the first 44 bytes and would
    // run past a shorter file.
    ASSERT_GE(bytes.size(), 44u) << file;
    EXPECT_EQ(Text(bytes, 0), "RIFF") << file;
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << file;
    EXPECT_EQ(Text(bytes, 8), "WAVE") << file;
    EXPECT_EQ(Text(bytes, 12), "fmt ") << file;
    EXPECT_EQ(Le(bytes, 16, 4), 16u) << file;
    EXPECT_EQ(Le(bytes, 20, 2), 1u) << file;  // PCM
    EXPECT_EQ(Le(bytes, 22, 2), 1u) << file;  // mono
    EXPECT_EQ(Le(bytes, 24, 4), 44100u) << file;
    // Bytes per second: 44100 samples * 1 channel * 2 bytes. The next two fields are the bytes per
    // sample frame and the bits per sample.
    EXPECT_EQ(Le(bytes, 28, 4), 88200u) << file;
    EXPECT_EQ(Le(bytes, 32, 2), 2u) << file;
    EXPECT_EQ(Le(bytes, 34, 2), 16u) << file;
    EXPECT_EQ(Text(bytes, 36), "data") << file;
    EXPECT_EQ(Le(bytes, 40, 4), bytes.size() - 44) << file;

    // The file holds what the recipe renders now: a stale build would differ.
    const Samples rendered = soundsynth::Render(recipe);
    // The lengths must agree before the loop, which indexes both by the rendered size.
    ASSERT_EQ((bytes.size() - 44) / 2, rendered.size()) << file;
    // Only every 97th sample is compared, about 455 for each second of sound.
    for (std::size_t i = 0; i < rendered.size(); i += 97) {
      const auto stored = static_cast<std::int16_t>(Le(bytes, 44 + 2 * i, 2));
      // The tolerance is about two 16-bit steps of 1 / 32767, which leaves room for rounding when
      // the file was written.
      ASSERT_NEAR(stored / 32767.0, rendered[i], 1.0 / 16000) << file << " sample " << i;
    }
  }
}

TEST(SoundClipsTest, EveryClipLoadsByItsResourcePath) {
  // The search roots are static state that another test may have changed, so they are reset before
  // the lookups.
  platform::Resources::ResetSearchRoots();
  for (const ClipRecipe& recipe : AllClips()) {
    const auto clip = platform::AudioClip::Load("Sounds/" + recipe.name);
    ASSERT_NE(clip, nullptr) << recipe.name;
    EXPECT_EQ(clip->name(), recipe.name);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_GT(clip->length(), 0.02f) << recipe.name;
  }
}

TEST(SoundClipsTest, ClipsAreShortQuietAndFreeOfClicks) {
  std::set<std::string> names;
  for (const ClipRecipe& recipe : AllClips()) {
    SCOPED_TRACE(recipe.name);
    EXPECT_TRUE(std::regex_match(recipe.name, std::regex("[A-Za-z0-9_]+")));
    // insert reports false for a name already in the set, so a repeated recipe name fails here.
    EXPECT_TRUE(names.insert(recipe.name).second) << "twice";
    const Samples samples = Generated(recipe.name);
    ASSERT_FALSE(samples.empty());
    const double peak = Db(soundsynth::Peak(samples));
    // The peak must lie between about 0.2 (-14 dB) and 0.507 (-5.9 dB) of full scale; a peak of
    // one half, -6.02 dB, just passes.
    EXPECT_LE(peak, -5.9);
    EXPECT_GE(peak, -14.0);
    // An RMS of -40 dB is 0.01 of full scale. The peak alone would let through a clip with one
    // spike and silence around it.
    EXPECT_GT(Db(Rms(samples)), -40.0) << "nearly silent";
    const double seconds = soundsynth::Seconds(samples.size());
    if (!recipe.loop) {
      EXPECT_LE(seconds, 1.6);
      // Starts and ends at rest, so neither end clicks.
      EXPECT_LT(std::abs(samples.front()), 0.002f);
      EXPECT_LT(std::abs(samples.back()), 0.002f);
      continue;
    }
    EXPECT_GE(seconds, 1.0);
    // The step from the last sample back to the first is an ordinary step of the sound: at
    // least one step in a hundred inside the loop is as large.
    const float seam = std::abs(samples.front() - samples.back());
    // Counts inner steps at least as large as the jump across the seam. A loop of one second,
    // 44100 samples, needs 441 of them.
    std::size_t larger = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      if (std::abs(samples[i] - samples[i - 1]) >= seam) ++larger;
    }
    EXPECT_GE(larger, samples.size() / 100) << "the loop clicks at its seam";
  }
  EXPECT_GE(names.size(), 100u);
}

TEST(SoundClipsTest, ClipsHaveTheCharacterOfWhatTheyAreFor) {
  struct Case {
    std::string name;
    double mostSeconds;
    // With two crossings a cycle, a band of 100 to 900 corresponds to steady tones of about 50 to
    // 450 Hz.
    double lowestCrossings;  // per second
    double highestCrossings;
  };
  const std::vector<Case> cases = {
      {"sudoku_tap", 0.06, 1000, 20000},  // a short, light click
      {"sudoku_invalid", 0.5, 100, 900},  // a low buzz
      {"sfx_goal", 0.6, 50, 700},         // a hollow low thud
      {"sfx_puck_hits_edge_10", 0.3, 300, 2500},
      {"sfx_puck_hits_puck_10", 0.2, 1500, 9000},  // higher than the frame knock
      {"diceroll", 0.8, 1500, 12000},
      {"sudoku_game_complete", 1.6, 500, 6000},
  };
  for (const Case& test : cases) {
    const Samples samples = Generated(test.name);
    EXPECT_LE(soundsynth::Seconds(samples.size()), test.mostSeconds) << test.name;
    const double crossings = CrossingsPerSecond(samples);
    EXPECT_GE(crossings, test.lowestCrossings) << test.name;
    EXPECT_LE(crossings, test.highestCrossings) << test.name;
  }

  // The win rises: its loudest moment comes from its later, higher notes.
  const Samples win = Generated("sudoku_game_complete");
  const std::size_t half = win.size() / 2;
  // Compares the stretch from one eighth to one half of the clip with its first sixteenth. In a
  // clip of 1.6 s that is 0.2 to 0.8 s against the first 0.1 s.
  EXPECT_GT(CrossingsPerSecond(Samples(win.begin() + static_cast<std::ptrdiff_t>(half / 4),
                                       win.begin() + static_cast<std::ptrdiff_t>(half))),
            CrossingsPerSecond(
                Samples(win.begin(), win.begin() + static_cast<std::ptrdiff_t>(half / 8))));
}

// Names found in the document are struck off as recipes claim them, so a recipe without an entry
// fails in the loop and an entry without a recipe is left over at the end.
TEST(SoundClipsTest, TheClipListDocumentsEveryClipAndNoOther) {
  const auto document = platform::Resources::LoadText("sounds.md");
  ASSERT_TRUE(document.has_value());
  std::set<std::string> documented;
  std::set<std::string> families;  // "`Sounds/name_N`" stands for name_1, name_2, ...
  const std::regex name("`Sounds/([A-Za-z0-9_]+)`");
  for (auto it = std::sregex_iterator(document->begin(), document->end(), name);
       it != std::sregex_iterator(); ++it) {
    const std::string found = (*it)[1];
    // Only the N is cut and the underscore stays, so "sfx_striker_shoot_N" is kept as
    // "sfx_striker_shoot_", the same form as prefix below.
    if (found.size() > 2 && found.ends_with("_N")) {
      families.insert(found.substr(0, found.size() - 1));
    } else {
      documented.insert(found);
    }
  }
  std::map<std::string, int> family_members;
  for (const ClipRecipe& recipe : AllClips()) {
    // Without an underscore rfind gives npos, and npos + 1 wraps to 0: the prefix is empty and
    // numbered is false. For "sfx_goal" the tail "goal" is not digits, so it is not numbered
    // either.
    const std::size_t underscore = recipe.name.rfind('_');
    const std::string prefix = recipe.name.substr(0, underscore + 1);
    const bool numbered =
        underscore != std::string::npos && underscore + 1 < recipe.name.size() &&
        std::all_of(recipe.name.begin() + static_cast<std::ptrdiff_t>(underscore + 1),
                    recipe.name.end(), ::isdigit);
    // A numbered clip whose family is not in the document falls through and must be listed under
    // its full name.
    if (numbered && families.contains(prefix)) {
      ++family_members[prefix];
      continue;
    }
    EXPECT_TRUE(documented.erase(recipe.name) == 1) << recipe.name << " is not documented";
  }
  // The message is evaluated only when the check fails, so begin() is not dereferenced on an empty
  // set.
  EXPECT_TRUE(documented.empty()) << "documented but not made: " << *documented.begin();
  for (const std::string& family : families) {
    // operator[] yields 0 for a family that no recipe matched, which fails here.
    EXPECT_GT(family_members[family], 0) << family << "N has no clip";
  }
  EXPECT_EQ(family_members["sfx_puck_hits_edge_"], 20);
  EXPECT_EQ(family_members["sfx_striker_shoot_"], 4);
}

}  // namespace

/*
 * Checks sound playback through AudioSource without a sound device. Most tests run an AudioSystem
 * on the silent driver and watch the list of played clips, the number of active voices and
 * isPlaying(). Time passes by stepping the harness, in amounts that land shortly before or after
 * the moment a clip should end. Volume and pitch are checked with a driver that records what it is
 * given, and the choice of driver with environment variables.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "tests/platform/audio/audio_test_support.h"

namespace {

using platform::AudioClip;
using platform::AudioClipHandle;
using platform::AudioSource;
using platform::AudioSystem;
using platform::GameObject;

// The fixture base is built before this constructor's body runs, so the tone files and the search
// root are in place when the clips load. beep lasts 0.5 s, loop 1 s and Sounds/short 0.25 s; the
// steps in the tests are chosen around these lengths.
class AudioSourceTest : public ::testing::Test, public kvtest::AudioFixtureBase {
 protected:
  AudioSourceTest() {
    // The engine owns the system and audio merely points to it. An explicit Silent outweighs
    // KIVANTA_AUDIO_DRIVER, as AudioDriverChoiceTest shows, so the environment cannot send these
    // tests to a real device.
    audio = &harness.engine().AddService(std::make_unique<AudioSystem>(
        harness.engine(), platform::AudioOptions{platform::AudioDriverChoice::Silent}));
    beep = AudioClip::Load("Sounds/beep");
    loop = AudioClip::Load("Sounds/loop");
    speaker = platform::CreateGameObject("Speaker");
    source = speaker->AddComponent<AudioSource>();
  }

  // The clip is set before Play, since a change of clip stops what is playing.
  void StartLoop(AudioSource* on) {
    on->SetClip(loop);
    on->SetLoop(true);
    on->Play();
  }

  AudioSystem* audio = nullptr;
  AudioClipHandle beep;
  AudioClipHandle loop;
  GameObject* speaker = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipsLoadOncePerNameAndMissingOnesWarn) {
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_EQ(beep->path(), "Sounds/beep");
  // 0.5 s at 44100 samples a second makes 22050.
  EXPECT_EQ(beep->samples(), 22050);
  EXPECT_EQ(beep->frequency(), 44100);
  EXPECT_NEAR(beep->length(), 0.5f, 1e-4f);
  // A repeated name gives back the same handle, so sources that load one path share one clip.
  EXPECT_EQ(AudioClip::Load("Sounds/beep"), beep);

  // This file exists but does not decode, which has a log message of its own, apart from the one
  // for a missing file. Both loads return null.
  std::ofstream(root.File("Sounds/broken.wav")) << "not a sound";
  harness.logs().Clear();
  EXPECT_EQ(AudioClip::Load("Sounds/nope"), nullptr);
  EXPECT_TRUE(harness.logs().Has("Audio clip not found: Sounds/nope"));
  EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
  EXPECT_TRUE(harness.logs().Has("Audio clip unreadable: Sounds/broken"));
  EXPECT_EQ(AudioClip::Load("../Sounds/beep"), nullptr);
}

TEST_F(AudioSourceTest, OneShotsAreRecordedAndLastTheirClipsLength) {
  // Moves the clock off its start, so the recorded time checked below is not merely a default of
  // zero.
  harness.StepSeconds(1);
  source->SetVolume(0.8f);
  source->PlayOneShot(beep, 0.5f);
  source->PlayOneShot(AudioClip::Load("Sounds/short"));

  ASSERT_EQ(audio->PlayedClips().size(), 2u);
  const platform::PlayedClip& first = audio->PlayedClips()[0];
  EXPECT_EQ(first.name, "beep");
  EXPECT_EQ(first.path, "Sounds/beep");
  // The source's 0.8 times the shot's 0.5. The second shot gives no scale of its own and plays at
  // the full 0.8.
  EXPECT_FLOAT_EQ(first.volume, 0.4f);
  EXPECT_TRUE(first.oneShot);
  EXPECT_FALSE(first.loop);
  EXPECT_NEAR(first.time, harness.engine().realtimeSinceStartup(), 1e-9);
  EXPECT_FLOAT_EQ(audio->PlayedClips()[1].volume, 0.8f);
  EXPECT_EQ(audio->ActiveVoiceCount(), 2);

  // At 0.3 s the 0.25 s clip is over and beep goes on; at 0.55 s beep has passed its 0.5 s too.
  harness.StepSeconds(0.3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio->ActiveVoiceCount(), 1);  // the short one has ended
  harness.StepSeconds(0.25);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio->ActiveVoiceCount(), 0);

  audio->ClearPlayed();
  // A null clip, which is what Load returns for a missing sound, is ignored and leaves no record.
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(audio->PlayedClips().empty());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndPlayRestarts) {
  StartLoop(source);
  ASSERT_EQ(audio->PlayedClips().size(), 1u);
  EXPECT_TRUE(audio->PlayedClips()[0].loop);
  EXPECT_FALSE(audio->PlayedClips()[0].oneShot);
  // Five times the clip's length, so only looping can keep it playing.
  harness.StepSeconds(5);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio->ActiveVoiceCount(), 0);

  // Play on a playing clip starts it over: one voice, and it runs its full length again.
  source->SetLoop(false);
  source->SetClip(beep);
  source->Play();
  // The restart comes at 0.4 s. At 0.8 s the first run would be long over, but the second has 0.1
  // s left; at 0.95 s it has ended as well.
  harness.StepSeconds(0.4);
  source->Play();
  EXPECT_EQ(audio->ActiveVoiceCount(), 1);
  harness.StepSeconds(0.4);
  EXPECT_TRUE(source->isPlaying());
  harness.StepSeconds(0.15);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlayingOne) {
  StartLoop(source);
  source->SetClip(loop);  // the same clip: nothing changes
  EXPECT_TRUE(source->isPlaying());
  // A different clip ends the old sound but does not start by itself; that takes another Play.
  source->SetClip(beep);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio->ActiveVoiceCount(), 0);
}

// Both sounds run 0.2 s, are held for 3 s, then reach 0.45 s and at last 0.55 s of their 0.5 s.
// Had the pause missed either one, it would have run out during the hold and the count of two
// would fail.
TEST_F(AudioSourceTest, PauseHoldsTheClipAndItsOneShots) {
  source->SetClip(beep);
  source->Play();
  source->PlayOneShot(beep);
  harness.StepSeconds(0.2);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  harness.StepSeconds(3);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio->ActiveVoiceCount(), 2);
  harness.StepSeconds(0.25);
  EXPECT_TRUE(source->isPlaying());
  harness.StepSeconds(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, GlobalPausesHoldEverySound) {
  // Both kinds of pause must act alike, so they share one timeline: 0.2 s played, 2 s held, then
  // 0.35 s to pass the end of the clip.
  const std::vector<std::pair<std::string, std::function<void(bool)>>> pauses = {
      {"application", [this](bool on) { harness.engine().SetPaused(on); }},
      {"listener", [this](bool on) { audio->SetPause(on); }},
  };
  for (const auto& [label, pause] : pauses) {
    source->SetClip(beep);
    source->Play();
    harness.StepSeconds(0.2);
    pause(true);
    harness.StepSeconds(2);
    pause(false);
    EXPECT_TRUE(source->isPlaying()) << label;
    harness.StepSeconds(0.35);
    EXPECT_FALSE(source->isPlaying()) << label;
  }
  // A sound started during a pause waits for its end, and a source paused by itself stays
  // paused when the global pause lifts.
  audio->SetPause(true);
  // source still holds beep from the loop. The first second passes under the global pause and the
  // next under the source's own, so none of the clip's 0.5 s is used up before UnPause.
  source->Play();
  harness.StepSeconds(1);
  source->Pause();
  audio->SetPause(false);
  harness.StepSeconds(1);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundsStopWhenTheSourceGoesAway) {
  // Every ending must silence both voices of a source, the looping clip as well as the one-shot.
  const std::vector<std::pair<std::string, std::function<void(GameObject*, AudioSource*)>>>
      endings = {
          {"component disabled", [](GameObject*, AudioSource* on) { on->SetEnabled(false); }},
          {"object deactivated",
           [](GameObject* object, AudioSource*) { object->SetActive(false); }},
          {"object destroyed", [](GameObject* object, AudioSource*) { platform::Destroy(object); }},
          {"component destroyed", [](GameObject*, AudioSource* on) { platform::Destroy(on); }},
      };
  for (const auto& [label, end] : endings) {
    GameObject* object = platform::CreateGameObject("Player " + label);
    auto* player = object->AddComponent<AudioSource>();
    StartLoop(player);
    player->PlayOneShot(beep);
    EXPECT_EQ(audio->ActiveVoiceCount(), 2) << label;
    end(object, player);
    // The count is taken after one step, so an ending has until then to act. object and player are
    // not used past this point, because some endings destroy them.
    harness.Step();
    EXPECT_EQ(audio->ActiveVoiceCount(), 0) << label;
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabled) {
  GameObject* object = platform::CreateGameObject("Jukebox");
  // Deactivated before the component is added, so the clip can be set before the source first
  // becomes enabled. On an active object that moment would come with no clip to play.
  object->SetActive(false);
  auto* player = object->AddComponent<AudioSource>();
  player->SetClip(beep);
  EXPECT_TRUE(player->playOnAwake());
  object->SetActive(true);
  ASSERT_EQ(audio->PlayedClips().size(), 1u);
  EXPECT_TRUE(player->isPlaying());

  // Disabling ends the sound that is playing, and with the flag off enabling starts no other, so
  // the list stays at one entry.
  player->SetPlayOnAwake(false);
  player->SetEnabled(false);
  player->SetEnabled(true);
  EXPECT_EQ(audio->PlayedClips().size(), 1u);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothing) {
  source->SetClip(beep);
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(beep);
  // Refused calls are not recorded: PlayedClips lists accepted sounds, not calls made.
  EXPECT_TRUE(audio->PlayedClips().empty());
  EXPECT_TRUE(harness.logs().Has("is disabled or inactive; it plays nothing"));
}

// At pitch 2 the 0.5 s clip takes 0.25 s, so it still plays at 0.2 s and is over at 0.3 s.
TEST_F(AudioSourceTest, PitchChangesHowLongASoundLasts) {
  source->SetPitch(2);
  source->SetClip(beep);
  source->Play();
  harness.StepSeconds(0.2);
  EXPECT_TRUE(source->isPlaying());
  harness.StepSeconds(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAnAudioSystemNothingPlays) {
  // Unlike the fixture's harness, this one gets no AudioSystem. Playing and stopping must then do
  // nothing rather than fail.
  kvtest::Harness bare;
  GameObject* object = platform::CreateGameObject("Mute");
  auto* player = object->AddComponent<AudioSource>();
  player->SetClip(beep);
  player->Play();
  player->PlayOneShot(beep);
  EXPECT_FALSE(player->isPlaying());
  player->Stop();
}

// Records what reaches the driver, to see volume, mute and pitch arrive.
class RecordingDriver final : public platform::AudioDriver {
 public:
  // The values last given to the driver for one voice.
  struct Voice {
    float volume = 0;
    float pitch = 0;
    bool paused = false;
  };
  // Keeps a pointer to the test's own map, so the test can read the voices after the driver has
  // moved into the AudioSystem.
  explicit RecordingDriver(std::unordered_map<platform::VoiceId, Voice>* voices)
      : voices_(voices) {}
  platform::AudioDriverKind kind() const override { return platform::AudioDriverKind::Silent; }
  // The clip and the loop flag are ignored: a voice stays active until Stop erases it, so no sound
  // runs out by itself here.
  bool Start(platform::VoiceId voice, const AudioClip&, float volume, float pitch, bool) override {
    (*voices_)[voice] = {volume, pitch, false};
    return true;
  }
  void Stop(platform::VoiceId voice) override { voices_->erase(voice); }
  // The check here and in SetVolume matters because operator[] would insert an unknown voice,
  // which IsActive would then report as playing.
  void SetPaused(platform::VoiceId voice, bool paused) override {
    if (voices_->contains(voice)) (*voices_)[voice].paused = paused;
  }
  void SetVolume(platform::VoiceId voice, float volume) override {
    if (voices_->contains(voice)) (*voices_)[voice].volume = volume;
  }
  bool IsActive(platform::VoiceId voice) override { return voices_->contains(voice); }

 private:
  std::unordered_map<platform::VoiceId, Voice>* voices_;
};

TEST(AudioVolumeTest, VolumeMuteAndMasterReachThePlayingSounds) {
  kvtest::AudioFixtureBase fixture;
  std::unordered_map<platform::VoiceId, RecordingDriver::Voice> voices;
  auto& audio = fixture.harness.engine().AddService(std::make_unique<AudioSystem>(
      fixture.harness.engine(), std::make_unique<RecordingDriver>(&voices)));
  auto* player = platform::CreateGameObject("Mixer desk")->AddComponent<AudioSource>();
  player->SetClip(AudioClip::Load("Sounds/loop"));
  player->SetLoop(true);
  player->SetPitch(10);  // beyond what resampling does sensibly
  player->Play();
  // The driver records pitch in Start alone, so this change shows up in the one-shot that follows,
  // while the clip keeps the pitch it started with: 10, capped to 3.
  player->SetPitch(1);
  player->PlayOneShot(AudioClip::Load("Sounds/beep"), 0.5f);
  // The lines below dereference two map entries, so a wrong count has to end the test here. The
  // map has no order, hence the search for the smaller id.
  ASSERT_EQ(voices.size(), 2u);
  // Voices are numbered in the order they start.
  const platform::VoiceId clip_voice =
      std::min(voices.begin()->first, std::next(voices.begin())->first);
  const platform::VoiceId shot_voice = clip_voice + 1;
  EXPECT_FLOAT_EQ(voices[clip_voice].pitch, 3.0f);
  EXPECT_FLOAT_EQ(voices[shot_voice].pitch, 1.0f);

  struct Step {
    std::string what;
    std::function<void()> change;
    // Volumes the driver must hold right after the change, with no harness step in between.
    float clip;
    float shot;
  };
  // The expected volume is source volume times master volume, times 0.5 for the shot, and zero
  // while muted. Each step builds on the state left by the one before: 3 is capped to 1, the
  // master's 0.5 set under mute comes out at unmute as 0.5 and 0.25, and a master of -1 counts as
  // 0.
  const std::vector<Step> steps = {
      {"volume", [&] { player->SetVolume(0.5f); }, 0.5f, 0.25f},
      {"above one", [&] { player->SetVolume(3); }, 1.0f, 0.5f},
      {"mute", [&] { player->SetMute(true); }, 0.0f, 0.0f},
      {"master while muted", [&] { audio.SetMasterVolume(0.5f); }, 0.0f, 0.0f},
      {"unmute", [&] { player->SetMute(false); }, 0.5f, 0.25f},
      {"master below zero", [&] { audio.SetMasterVolume(-1); }, 0.0f, 0.0f},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_FLOAT_EQ(voices[clip_voice].volume, step.clip) << step.what;
    EXPECT_FLOAT_EQ(voices[shot_voice].volume, step.shot) << step.what;
  }
}

// Silent as an option outweighs the setting "mixer". The name "whatever" draws a warning, while a
// known name does not.
TEST(AudioDriverChoiceTest, SettingsPickTheDriver) {
  struct Case {
    const char* sdlDriver;  // SDL_AUDIODRIVER, nullptr for unset
    const char* setting;    // KIVANTA_AUDIO_DRIVER
    platform::AudioDriverChoice choice;
    bool warns;
  };
  // Every case ends silent without asking for a real device.
  const std::vector<Case> cases = {
      {"dummy", nullptr, platform::AudioDriverChoice::Automatic, false},
      {nullptr, "silent", platform::AudioDriverChoice::Automatic, false},
      {"dummy", "whatever", platform::AudioDriverChoice::Automatic, true},
      {nullptr, "mixer", platform::AudioDriverChoice::Silent, false},
  };
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, because the pointer from getenv may go stale when the loop changes the
  // variable. Afterwards saved is only tested for null.
  const std::string saved_value = saved != nullptr ? saved : "";
  for (const Case& test : cases) {
    if (test.sdlDriver != nullptr) {
      setenv("SDL_AUDIODRIVER", test.sdlDriver, 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
    if (test.setting != nullptr) {
      setenv("KIVANTA_AUDIO_DRIVER", test.setting, 1);
    } else {
      unsetenv("KIVANTA_AUDIO_DRIVER");
    }
    // Built after the variables are set, and anew for each case, so the log holds no warning from
    // an earlier one.
    kvtest::Harness harness;
    AudioSystem audio(harness.engine(), platform::AudioOptions{test.choice});
    // GoogleTest prints a null setting as "(null)", so it can be streamed as it is.
    EXPECT_EQ(audio.driverKind(), platform::AudioDriverKind::Silent) << test.setting;
    EXPECT_EQ(harness.logs().Has("unknown KIVANTA_AUDIO_DRIVER"), test.warns) << test.setting;
  }
  unsetenv("KIVANTA_AUDIO_DRIVER");
  // A variable that was unset must be unset again, not left as an empty string.
  if (saved != nullptr) {
    setenv("SDL_AUDIODRIVER", saved_value.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace

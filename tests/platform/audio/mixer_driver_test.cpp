/*
 * Plays clips through AudioSource components and through the driver directly, on SDL's mixer when
 * it opens. The fixture gives each test its own engine, clip folder and AudioSystem, all ready
 * before the test body runs. Whether the mixer opened is known only at run time, so tests ask
 * OnMixer() first: one accepts the silent path, the others skip.
 */
#include "platform/audio/mixer_driver.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "tests/platform/audio/audio_test_support.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::AudioSystem;

// On SDL's dummy device the mixer opens and plays into nothing (or the system goes on silent);
// either way nothing may crash or leak, and no test makes a sound on a real device.
class MixerTest : public ::testing::Test, public kvtest::AudioFixtureBase {
 protected:
  // SDL reads the variable when it opens audio, so it must be set before the AudioSystem is built.
  // The base class has already made the harness by then, so there is an engine to add the service
  // to.
  MixerTest() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = &harness.engine().AddService(std::make_unique<AudioSystem>(
        harness.engine(), platform::AudioOptions{platform::AudioDriverChoice::Mixer, 4}));
  }
  bool OnMixer() const { return audio->driverKind() == platform::AudioDriverKind::Mixer; }
  // The cast is unchecked, so call this only once OnMixer() has returned true.
  platform::MixerDriver& Mixer() { return static_cast<platform::MixerDriver&>(audio->driver()); }

  AudioSystem* audio = nullptr;
};

TEST_F(MixerTest, PlaysLoopsAndOneShotsOrGoesOnSilent) {
  if (!OnMixer()) {
    EXPECT_TRUE(harness.logs().Has("could not open the sound device"));
  }
  auto* object = platform::CreateGameObject("Speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(AudioClip::Load("Sounds/loop"));
  source->SetLoop(true);
  source->Play();
  source->SetPitch(1.5f);  // a resampled copy of the clip
  source->PlayOneShot(AudioClip::Load("Sounds/beep"), 0.5f);
  source->SetVolume(0.3f);
  EXPECT_TRUE(source->isPlaying());
  // Play and PlayOneShot add one entry each; the pitch and volume changes add none.
  EXPECT_EQ(audio->PlayedClips().size(), 2u);

  harness.engine().SetPaused(true);
  harness.StepFrames(3);
  harness.engine().SetPaused(false);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  harness.StepFrames(3);
  EXPECT_TRUE(source->isPlaying());  // the loop plays on

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  // Destruction finishes at the end of the frame, so the voices are counted only after a step.
  platform::Destroy(object);
  harness.Step();
  EXPECT_EQ(audio->ActiveVoiceCount(), 0);

  // Sounds still playing when the engine ends are closed with it.
  platform::CreateGameObject("Last")->AddComponent<AudioSource>()->PlayOneShot(
      AudioClip::Load("Sounds/loop"));
}

TEST_F(MixerTest, AddsChannelsWhenAllAreBusy) {
  if (!OnMixer()) {
    GTEST_SKIP() << "no sound device";
  }
  EXPECT_EQ(Mixer().mixingChannels(), 4);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 10; ++i) {
    auto* source = platform::CreateGameObject("Loop")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("Sounds/loop"));
    source->SetLoop(true);
    source->Play();
    sources.push_back(source);
  }
  EXPECT_EQ(audio->ActiveVoiceCount(), 10);
  // Looping voices do not end by themselves, so none of the 4 starting channels comes free and the
  // driver has to grow.
  EXPECT_GE(Mixer().mixingChannels(), 10);
}

TEST_F(MixerTest, AnEndedVoiceNeverStopsTheNextSoundOnItsChannel) {
  if (!OnMixer()) {
    GTEST_SKIP() << "no sound device";
  }
  const auto clip = AudioClip::Load("Sounds/loop");
  platform::MixerDriver& driver = Mixer();
  ASSERT_TRUE(driver.Start(1001, *clip, 1, 1, true));
  Mix_HaltChannel(-1);  // as if the sound had reached its end
  EXPECT_FALSE(driver.IsActive(1001));
  ASSERT_TRUE(driver.Start(1002, *clip, 1, 1, true));  // takes the freed channel
  // These calls name the ended voice 1001 while 1002 holds its old channel. A driver that still
  // acted on the remembered channel would halt or pause 1002; IsActive and Mix_Paused(-1), which
  // counts paused channels, would show it.
  driver.Stop(1001);
  driver.SetPaused(1001, true);
  driver.SetVolume(1001, 0);
  EXPECT_TRUE(driver.IsActive(1002));
  EXPECT_EQ(Mix_Paused(-1), 0);
  driver.Stop(1002);
  EXPECT_FALSE(driver.IsActive(1002));
}

TEST_F(MixerTest, ASecondMixerGoesOnSilent) {
  if (!OnMixer()) {
    GTEST_SKIP() << "no sound device";
  }
  kvtest::Harness other;
  // The fixture's system still holds the mixer open here, so this one has to fall back.
  AudioSystem second(other.engine(), platform::AudioOptions{platform::AudioDriverChoice::Mixer});
  EXPECT_EQ(second.driverKind(), platform::AudioDriverKind::Silent);
  EXPECT_TRUE(other.logs().Has("the mixer is already open"));
}

}  // namespace

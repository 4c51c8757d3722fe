/*
 * Tests the sound player, its table of clips and the background music against a recorded list of
 * played clips. Most tests build a player with a small table of their own, so volumes, pitches and
 * missing names are known exactly; others build the full services to check the shipped table and
 * the settings. Both fixtures hold back the services at construction, because a test must first
 * choose its table or set the music flag. Failures are expected to show up as logged warnings with
 * nothing played.
 */
#include <memory>
#include <set>

#include "app/audio/kv_game_music.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/yv_audio_manager.h"
#include "platform/core/enum_name.h"
#include "tests/app/ui_services/ui_services_fixture.h"

namespace {

using hub::AudioClipData;
using hub::CLIP_NAME;
using hub::KV_GameMusic;
using hub::YV_AudioManager;

// Builds one table row. The defaults are normal pitch and no loop, so a test names only what it
// checks.
std::shared_ptr<const AudioClipData> Entry(CLIP_NAME name, const char* clip, float volume,
                                           float pitch = 1, bool loop = false) {
  auto entry = std::make_shared<AudioClipData>();
  entry->clipName = name;
  entry->clip = platform::AudioClip::Load(clip);
  entry->volume = volume;
  entry->pitch = pitch;
  entry->loop = loop;
  return entry;
}

class SoundTest : public uiservices_test::UiServicesTest {
 protected:
  // Passing false leaves the services unbuilt, so the player a test makes is not competing with
  // theirs; a test that wants them calls BuildServices itself.
  SoundTest() : UiServicesTest(false) {}

  // A sound player with its own table, made as the designer places one.
  YV_AudioManager* MakePlayer(hub::SoundTable table) {
    platform::GameObject* object = platform::CreateGameObject("Player");
    // The object stays inactive until its sources and table are in place, so the player's start-up
    // code finds them filled. Activating it earlier would let that code run on an empty table.
    object->SetActive(false);
    auto* player = object->AddComponent<YV_AudioManager>();
    player->sfxSource =
        platform::CreateGameObject("Sfx", object)->AddComponent<platform::AudioSource>();
    player->musicSource =
        platform::CreateGameObject("Music", object)->AddComponent<platform::AudioSource>();
    player->audioClips = std::move(table);
    object->SetActive(true);
    return player;
  }
};

TEST_F(SoundTest, TheSudokuSoundTableHasOneLoadedEntryPerClipName) {
  const hub::SoundTable table = hub::LoadSoundTable();
  ASSERT_EQ(table.size(), 16u);
  // The set drops repeats, so 16 rows giving 16 names means that no name occurs twice.
  std::set<CLIP_NAME> names;
  for (const auto& entry : table) {
    // These null checks are assertions because the following lines dereference the pointer.
    ASSERT_NE(entry, nullptr);
    SCOPED_TRACE(platform::EnumName(entry->clipName));
    names.insert(entry->clipName);
    ASSERT_NE(entry->clip, nullptr);
    EXPECT_GT(entry->volume, 0);
    EXPECT_LE(entry->volume, 1);
    EXPECT_FLOAT_EQ(entry->pitch, 1);
    EXPECT_FALSE(entry->loop);
  }
  EXPECT_EQ(names.size(), 16u);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 0);
}

TEST_F(SoundTest, AMissingOrBrokenTableIsAWarningAndAnEmptyTable) {
  // A missing file gives an empty table, and the warning must name the path that was asked for.
  EXPECT_TRUE(hub::LoadSoundTable("sounds/no_such_table.json").empty());
  EXPECT_TRUE(harness.logs().Has("[AudioManager] Sound table sounds/no_such_table.json"));
}

TEST_F(SoundTest, PlayPlaysTheEntryOnceAtItsVolumeAndPitch) {
  YV_AudioManager* player =
      MakePlayer({Entry(CLIP_NAME::Hint, "Sounds/sudoku_hint", 0.6f, 1.25f),
                  Entry(CLIP_NAME::Valid, "Sounds/sudoku_valid", 0.9f, 0.8f)});
  player->Play(CLIP_NAME::Hint);
  // Pitch belongs to the source and not to the single play, so it is read before the next Play
  // overwrites it. Volume is kept with each recorded play and can be checked afterwards.
  EXPECT_FLOAT_EQ(player->sfxSource->pitch(), 1.25f);
  player->Play(CLIP_NAME::Valid);
  EXPECT_FLOAT_EQ(player->sfxSource->pitch(), 0.8f);
  player->Play(CLIP_NAME::Hint);  // overlapping one-shots are fine
  const auto& played = audio().PlayedClips();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].name, "sudoku_hint");
  EXPECT_TRUE(played[0].oneShot);
  EXPECT_FLOAT_EQ(played[0].volume, 0.6f);
  EXPECT_EQ(played[1].name, "sudoku_valid");
  EXPECT_FLOAT_EQ(played[1].volume, 0.9f);
  EXPECT_EQ(PlaysOf("sudoku_hint"), 2);
}

TEST_F(SoundTest, ADuplicateKeepsTheFirstEntryWithOneWarningAndBlanksAreSkipped) {
  // Blank rows stand both first and between the duplicates, so skipping one must not end the
  // reading of the table.
  YV_AudioManager* player = MakePlayer({nullptr, Entry(CLIP_NAME::Undo, "Sounds/sudoku_undo", 0.5f),
                                        nullptr, Entry(CLIP_NAME::Undo, "Sounds/sudoku_click", 1)});
  EXPECT_EQ(harness.logs().CountExact("[AudioManager] Duplicate clip entry for: Undo"), 1);
  player->Play(CLIP_NAME::Undo);
  ASSERT_EQ(audio().PlayedClips().size(), 1u);
  // The two rows differ in clip and volume, which shows that the first one won: undo at 0.5 and
  // not click at 1.
  EXPECT_EQ(audio().PlayedClips()[0].name, "sudoku_undo");
  EXPECT_FLOAT_EQ(audio().PlayedClips()[0].volume, 0.5f);
}

TEST_F(SoundTest, ANameWithoutAnEntryIsAWarningAndPlaysNothing) {
  YV_AudioManager* player = MakePlayer({Entry(CLIP_NAME::Click, "Sounds/sudoku_click", 1)});
  player->Play(CLIP_NAME::Tap);
  EXPECT_EQ(harness.logs().CountExact("[AudioManager] Clip not found: Tap"), 1);
  EXPECT_TRUE(audio().PlayedClips().empty());
}

TEST_F(SoundTest, WithTheSoundsSettingOffNoSudokuSoundPlays) {
  BuildServices();
  YV_AudioManager* player = YV_AudioManager::instance.Get();
  ASSERT_NE(player, nullptr);
  hub::PrefBool::SetBool("sounds", false);
  // Walks the values 0 to 15 by cast, so it relies on the names being numbered without gaps. A new
  // clip name means changing this bound, the one below and the expected counts of 16.
  for (int name = 0; name < 16; ++name)
    player->Play(static_cast<CLIP_NAME>(name));
  EXPECT_TRUE(audio().PlayedClips().empty());
  // A muted sound is not a missing one, so nothing may be logged.
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 0);
  hub::PrefBool::SetBool("sounds", true);
  for (int name = 0; name < 16; ++name)
    player->Play(static_cast<CLIP_NAME>(name));
  // The same calls now all play, so the silence above came from the setting.
  EXPECT_EQ(audio().PlayedClips().size(), 16u);
}

TEST_F(SoundTest, MusicTakesItsEntrysSettingsAndStops) {
  YV_AudioManager* player =
      MakePlayer({Entry(CLIP_NAME::GameStart, "Sounds/sudoku_game_start", 0.4f, 1.1f, true)});
  // Asked for first, while the source is idle, so any playback would have to come from this name.
  player->PlayMusic(CLIP_NAME::Whoosh);  // no entry: nothing
  EXPECT_FALSE(player->musicSource->isPlaying());
  player->PlayMusic(CLIP_NAME::GameStart);
  platform::AudioSource& music = *player->musicSource;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip()->name(), "sudoku_game_start");
  EXPECT_FLOAT_EQ(music.volume(), 0.4f);
  EXPECT_FLOAT_EQ(music.pitch(), 1.1f);
  EXPECT_TRUE(music.loop());
  player->StopMusic();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(SoundTest, VolumesAreClampedToZeroToOne) {
  YV_AudioManager* player = MakePlayer({});
  // Pairs of the volume asked for and the volume kept: 0.3 passes through, 1.7 becomes 1 and -0.5
  // becomes 0.
  const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {1.7f, 1}, {-0.5f, 0}};
  for (const auto& [asked, kept] : cases) {
    player->SetSFXVolume(asked);
    player->SetMusicVolume(asked);
    EXPECT_FLOAT_EQ(player->sfxSource->volume(), kept);
    EXPECT_FLOAT_EQ(player->musicSource->volume(), kept);
  }
}

TEST_F(SoundTest, ABarePlayerMadeByInstanceWarnsAndPlaysNothing) {
  // Instance() makes a player when there is none, and that one has neither sources nor a table.
  // Each call below must log its own warning and not reach for a missing source.
  YV_AudioManager* bare = YV_AudioManager::Instance();
  ASSERT_NE(bare, nullptr);
  bare->Play(CLIP_NAME::Click);
  bare->StopMusic();
  bare->SetSFXVolume(0.5f);
  EXPECT_TRUE(harness.logs().Has("[AudioManager] Clip not found: Click"));
  EXPECT_TRUE(harness.logs().Has("[AudioManager] No music player"));
  EXPECT_TRUE(harness.logs().Has("[AudioManager] No effects player"));
  EXPECT_TRUE(audio().PlayedClips().empty());

  // The music must be switched on first, or CheckPlay would have no reason to look for its source.
  hub::TQ_StatsData::SetMUSIC(true);
  KV_GameMusic::Instance()->CheckPlay();
  EXPECT_TRUE(harness.logs().Has("KV_GameMusic has no audio source"));
  EXPECT_TRUE(audio().PlayedClips().empty());
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
}

class GameMusicTest : public uiservices_test::UiServicesTest {
 protected:
  // The services are built inside each test, since the music reads its setting as it starts.
  GameMusicTest() : UiServicesTest(false) {}
  KV_GameMusic& music() { return *KV_GameMusic::instance.Get(); }
};

TEST_F(GameMusicTest, WithMusicOffTheLoopNeverStarts) {
  hub::TQ_StatsData::SetMUSIC(false);
  BuildServices();
  // Asking again directly must not start it either.
  music().CheckPlay();
  EXPECT_FALSE(music()._bgSource->isPlaying());
  EXPECT_TRUE(audio().PlayedClips().empty());
}

TEST_F(GameMusicTest, TheLoopStartsWithTheMusicOnAndFollowsTheSetting) {
  hub::TQ_StatsData::SetMUSIC(true);
  BuildServices();  // the music object starts with the flag on
  platform::AudioSource& source = *music()._bgSource;
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip()->name(), "hub_music");
  EXPECT_TRUE(source.loop());
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
  // An assertion, because back() on an empty list is undefined.
  ASSERT_EQ(PlaysOf("hub_music"), 1);
  EXPECT_TRUE(audio().PlayedClips().back().loop);

  hub::TQ_StatsData::SetMUSIC(false);  // the setter checks again
  EXPECT_FALSE(source.isPlaying());
  hub::TQ_StatsData::SetMUSIC(true);
  EXPECT_TRUE(source.isPlaying());
  // One play from start-up and one from switching back on; switching off added none.
  EXPECT_EQ(PlaysOf("hub_music"), 2);
}

}  // namespace

/*
 * Matches the looping track to the profile's music flag, read afresh on every CheckPlay; Start
 * makes the first call.
 */
#include "app/audio/kv_game_music.h"

#include "app/profile/tq_stats_data.h"
#include "platform/core/log.h"

namespace hub {

void KV_GameMusic::CheckPlay() {
  platform::AudioSource* player = _bgSource.Get();
  if (player == nullptr) {
    platform::Log::Warning("KV_GameMusic has no audio source to play on");
    return;
  }
  platform::AudioSource& source = *player;
  if (TQ_StatsData::MUSIC()) {
    // Clip, loop and volume are written before each Play, so they hold whatever the source had
    // before.
    source.SetClip(_bgMusic);
    source.SetLoop(true);
    source.SetVolume(kVolume);
    source.Play();
  } else if (source.isPlaying()) {
    source.Stop();
  }
}

}  // namespace hub

#include "app/audio/kv_game_music.h"

#include "app/profile/tq_stats_data.h"

namespace hub {

void KV_GameMusic::CheckPlay() {
  platform::AudioSource& source = *_bgSource;
  if (TQ_StatsData::MUSIC()) {
    source.SetClip(_bgMusic);
    source.SetLoop(true);
    source.SetVolume(kVolume);
    source.Play();
  } else if (source.isPlaying()) {
    source.Stop();
  }
}

}  // namespace hub

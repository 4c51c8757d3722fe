#include "app/audio/kv_game_music.h"

namespace hub {

// The clip and the looping source come with the audio layer; until then there is nothing to
// start or stop.
void KV_GameMusic::CheckPlay() {}

}  // namespace hub

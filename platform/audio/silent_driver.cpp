/*
 * Works out a voice's state from the clock only when asked: its play time is what it had before
 * the last resume plus the time since.
 */
#include "platform/audio/silent_driver.h"

namespace platform {

bool SilentDriver::Start(VoiceId voice, const AudioClip& clip, float /*volume*/, float pitch,
                         bool loop) {
  Voice state;
  // A clip of 3 seconds at a pitch of 1.5 lasts 2. The pitch must be above zero.
  state.duration = clip.length() / static_cast<double>(pitch);
  state.loop = loop;
  state.resumedAt = now_();
  voices_[voice] = state;
  return true;
}

double SilentDriver::Played(const Voice& voice) const {
  return voice.paused ? voice.playedBefore : voice.playedBefore + (now_() - voice.resumedAt);
}

void SilentDriver::SetPaused(VoiceId voice, bool paused) {
  const auto found = voices_.find(voice);
  if (found == voices_.end() || found->second.paused == paused) return;
  Voice& state = found->second;
  if (paused) {
    // Played must run while paused is still false, or the current stretch would be lost.
    state.playedBefore = Played(state);
  } else {
    state.resumedAt = now_();
  }
  state.paused = paused;
}

bool SilentDriver::IsActive(VoiceId voice) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return false;
  return found->second.loop || Played(found->second) < found->second.duration;
}

}  // namespace platform

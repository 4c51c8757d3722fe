#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace ludo {

// The turn clock: every turn has 15 seconds of game time (so the game speed scales it too).
// It warns while the last quarter runs, skips the turn when the time is out, and fills the
// countdown ring of the seat in turn. It stands still while the game starts, while it is
// paused (a move runs, the time ran out, the game is over) and in CHALLENGE games.
class Ludo_PlayerManager : public platform::Component {
 public:
  static constexpr float TIME_FOR_TURN = 15;
  // The warning plays while less than this share of the turn is left.
  static constexpr float kWarningShare = 0.25f;

  // The seats' frames, avatars and names: scene art the clock never touches.
  platform::Handle<platform::GameObject> profileHolder1, profileHolder2, profileHolder3,
      profileHolder4;
  platform::Handle<platform::Image> profileAvatar1, profileAvatar2, profileAvatar3, profileAvatar4;
  platform::Handle<platform::Text> p1Name, p2Name, p3Name, p4Name;
  // The seats' countdown rings (filled images), seats 1 to 4.
  platform::Handle<platform::Image> profileProgress1, profileProgress2, profileProgress3,
      profileProgress4;

  bool isTimerPaused = false;
  float timeLeft = TIME_FOR_TURN;  // game seconds left in the turn
  platform::AudioClipHandle sfx_TimeRunningOut, sfx_TurnChange;
  // The warning's source: while it plays, the warning is not started again. The turn-change
  // chime plays on a source of its own, so that it never holds the warning back.
  platform::Handle<platform::AudioSource> audioSource;
  platform::Handle<platform::AudioSource> chimeSource;

  // Loads the two clips and adds the sound sources.
  void Start() override;
  // The clock's step, in the frame's game time.
  void Update() override;

  // A new turn: 15 seconds, the turn-change chime, the clock running. The warning that plays
  // goes on to its end.
  void resetClock();
  void pauseClock();
  void unpauseClock();
  // A one-shot, only while sound effects are on.
  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);

 private:
  void timeOut();
  void warn();
  // The ring of the seat in turn shows the time left, the others nothing.
  void fillRings();
};

}  // namespace ludo

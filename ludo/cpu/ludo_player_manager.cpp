/*
 * Counts the turn's time down frame by frame and acts when it runs low or out. Update drives this:
 * it returns early while the clock must stand still, otherwise takes the frame's time off
 * timeLeft, then times out or warns, and redraws the rings last. The public clock calls steer it
 * only through isTimerPaused and timeLeft.
 */
#include "ludo/cpu/ludo_player_manager.h"

#include <array>

#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/engine/seat_rules.h"
#include "ludo/screen/ludo_cheers_manager.h"
#include "ludo/shell/ludo_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace ludo {

void Ludo_PlayerManager::Start() {
  sfx_TimeRunningOut = platform::AudioClip::Load("Sounds/sfx_TimeRunningOut");
  sfx_TurnChange = platform::AudioClip::Load("Sounds/sfx_TurnChange");
  audioSource = AddSoundSource(gameObject());
  chimeSource = AddSoundSource(gameObject());
}

void Ludo_PlayerManager::Update() {
  const Ludo_GameManager* engine = Ludo_GameManager::instance.Get();
  // No engine (a board that could not be loaded) is a game that never starts.
  if (engine == nullptr || engine->isGameStarting) return;
  if (Ludo_LocalStorage::getInstance().game_Mode == Ludo_GAME_MODE::CHALLENGE) return;
  if (isTimerPaused) return;
  timeLeft -= platform::Time::deltaTime();
  // With 15 seconds a turn and a share of 0.25, the warning is asked for in each frame that leaves
  // less than 3.75 seconds but more than 0.
  if (timeLeft <= 0) {
    timeOut();
  } else if (timeLeft < TIME_FOR_TURN * kWarningShare) {
    warn();
  }
  fillRings();
}

void Ludo_PlayerManager::timeOut() {
  // Pausing keeps the next frame from timing out again, and it comes first so that a clock
  // restarted during the hand-over stays running.
  pauseClock();
  if (Ludo_CheersManager* cheers = Ludo_CheersManager::instance.Get()) {
    cheers->showCheer("Time's up! Turn Skipped", hub::CHEER_TYPE::COMBO);
  }
  // The turn passes as any other hand-over does: a roll or a wait still pending belongs to the
  // turn that ended and does nothing.
  Ludo_GameManager& engine = Ludo_GameManager::instance.Checked();
  engine.isSameTurn = false;
  engine.lockPegs();
  engine.enableDice();
}

void Ludo_PlayerManager::warn() {
  platform::AudioSource* source = audioSource.Get();
  // This runs in each frame of the last quarter, so a clip still playing is left alone; once it
  // ends, a later frame starts it again.
  if (source == nullptr || sfx_TimeRunningOut == nullptr || source->isPlaying()) return;
  if (!SoundEffectsOn()) return;
  source->SetClip(sfx_TimeRunningOut);
  source->Play();
}

void Ludo_PlayerManager::fillRings() {
  const int inTurn = SeatIndex(Ludo_LocalStorage::getInstance().currentPlayerTurn);
  const std::array<platform::Image*, 4> rings{profileProgress1.Get(), profileProgress2.Get(),
                                              profileProgress3.Get(), profileProgress4.Get()};
  for (int seat = 0; seat < 4; ++seat) {
    platform::Image* ring = rings[static_cast<std::size_t>(seat)];
    // With 7.5 of 15 seconds left the ring is half full.
    if (ring != nullptr) ring->SetFillAmount(seat == inTurn ? timeLeft / TIME_FOR_TURN : 0);
  }
}

void Ludo_PlayerManager::resetClock() {
  timeLeft = TIME_FOR_TURN;
  playOneShotAudio(sfx_TurnChange, 1.0f);
  isTimerPaused = false;
}

void Ludo_PlayerManager::pauseClock() {
  isTimerPaused = true;
}

void Ludo_PlayerManager::unpauseClock() {
  // The time left is kept, so the turn goes on from where it stopped, unlike after resetClock.
  isTimerPaused = false;
}

void Ludo_PlayerManager::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  PlayOneShotAudio(chimeSource.Get(), clip, volume);
}

}  // namespace ludo

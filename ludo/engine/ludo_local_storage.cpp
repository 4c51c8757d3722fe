/*
 * Keeps the run's Ludo choices and turn state in one in-memory object, and passes only the sound
 * settings through to PlayerPrefs.
 */
#include "ludo/engine/ludo_local_storage.h"

#include "platform/prefs/player_prefs.h"

namespace ludo {
namespace {

Ludo_LocalStorage& Store() {
  static Ludo_LocalStorage store;
  return store;
}

const char* SoundKey(Ludo_SOUND_TYPE type) {
  switch (type) {
    case Ludo_SOUND_TYPE::SFX:
      return Ludo_Constants::SFX_KEY;
    case Ludo_SOUND_TYPE::MUSIC:
      return Ludo_Constants::MUSIC_KEY;
  }
  return nullptr;
}

}  // namespace

Ludo_LocalStorage& Ludo_LocalStorage::getInstance() {
  return Store();
}

void Ludo_LocalStorage::ResetForTests() {
  // Assigns over the same object, so references taken earlier stay valid.
  Store() = Ludo_LocalStorage();
}

bool& Ludo_LocalStorage::activeFlag(Ludo_TURN seat) {
  bool* flags[] = {&isP1_Active, &isP2_Active, &isP3_Active, &isP4_Active};
  return seatFlag(flags, seat);
}

bool& Ludo_LocalStorage::cpuFlag(Ludo_TURN seat) {
  bool* flags[] = {&isP1_Cpu, &isP2_Cpu, &isP3_Cpu, &isP4_Cpu};
  return seatFlag(flags, seat);
}

bool& Ludo_LocalStorage::seatFlag(bool* const (&flags)[4], Ludo_TURN seat) {
  // A seat value of 3 gives index 2, the P3 flag.
  const int index = static_cast<int>(seat) - 1;
  if (index < 0 || index >= 4) {
    // Cleared on each such call, so a value written through this reference is not read back by the
    // next caller.
    no_seat_ = false;
    return no_seat_;
  }
  return *flags[index];
}

std::string Ludo_LocalStorage::getSoundStatus(Ludo_SOUND_TYPE type) const {
  const char* key = SoundKey(type);
  // A type without a key reads as on, and setSoundStatus ignores it.
  if (key == nullptr) return Ludo_Constants::ON_KEY;
  return platform::PlayerPrefs::GetString(key, Ludo_Constants::ON_KEY);
}

void Ludo_LocalStorage::setSoundStatus(Ludo_SOUND_TYPE type, std::string_view status) {
  if (const char* key = SoundKey(type)) platform::PlayerPrefs::SetString(key, status);
}

}  // namespace ludo

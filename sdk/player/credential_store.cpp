/*
 * Forwards credential reads, writes and deletes to the engine's protected storage, which Store()
 * looks up anew on each call; when there is no engine or no such service, reads give nullopt,
 * writes give false and deletes do nothing.
 */
#include "sdk/player/credential_store.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/secure/secure_store.h"

namespace PlovanSDK::credentials {

namespace {
platform::SecureStore* Store() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  platform::SecureStore* store =
      engine != nullptr ? engine->FindService<platform::SecureStore>() : nullptr;
  // Static, so the warning is logged once per run however often the lookup finds nothing.
  static bool warned = false;
  if (store == nullptr && !warned) {
    warned = true;
    platform::Log::Warning("[Player] No protected storage: the session lasts for this run only.");
  }
  return store;
}
}  // namespace

std::optional<std::string> Get(std::string_view key) {
  platform::SecureStore* store = Store();
  return store != nullptr ? store->Get(key) : std::nullopt;
}

bool Set(std::string_view key, std::string_view value) {
  platform::SecureStore* store = Store();
  return store != nullptr && store->Set(key, value);
}

bool CanStore(std::string_view value) {
  return value.find('\0') == std::string_view::npos;
}

void Delete(std::string_view key) {
  if (platform::SecureStore* store = Store()) store->Delete(key);
}

void MoveOutOfPreferences(std::string_view key) {
  if (!platform::PlayerPrefs::HasKey(key)) return;
  const std::string value = platform::PlayerPrefs::GetString(key);
  // The copy goes in before the old one is deleted; a stop between the two leaves both, and the
  // next call repeats the move.
  if (!Set(key, value)) return;
  platform::PlayerPrefs::DeleteKey(key);
  platform::PlayerPrefs::Save();
}

}  // namespace PlovanSDK::credentials

// Fuzz target: the link the game is opened with. The URL reader (absolute-URL test and raw
// query) and the invite module's capture of a "c" code, whatever the bytes: no crash or throw, a
// kept code only from an absolute URL's query, taken from it as written, and a log line that
// holds no control character of the code.
//
// Input: the link text. Each input starts from empty preferences; files go to a temporary
// folder only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/net/url.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/pref_store.h"
#include "sdk/invite/invite_module.h"
#include "tests/fuzz/support/fuzz_run.h"

using kvfuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvfuzz::FuzzRun run;
  const std::string_view link(reinterpret_cast<const char*>(data), size);

  const bool absolute = platform::IsAbsoluteURL(link);
  const std::string query = platform::RawQuery(link);
  Require(absolute || query.empty());
  Require(query.empty() || link.find(query) != std::string_view::npos);
  (void)platform::EndpointForLog(std::string(link));

  std::string logged;
  bool lineSeen = false;
  {
    platform::LogSubscription watch([&](const platform::LogMessage& line) {
      if (line.text.rfind("[Invite] Deep link code saved: ", 0) == 0) {
        lineSeen = true;
        logged = line.text;
      }
    });
    PlovanSDK::InviteModule::HandleDeepLink(link);
  }
  const bool kept = platform::PlayerPrefs::HasKey(PlovanSDK::InviteModule::PENDING_PREF);
  Require(kept == lineSeen);
  if (!kept) return 0;
  Require(absolute);
  const std::string code = platform::PlayerPrefs::GetString(PlovanSDK::InviteModule::PENDING_PREF);
  Require(code.find('&') == std::string::npos && code.find('=') == std::string::npos);
  Require(query.find("c=" + code) != std::string::npos);
  Require(!run.prefs().HasUnsavedChanges());
  for (const char c : logged) {
    const auto byte = static_cast<unsigned char>(c);
    Require(byte >= 0x20 && byte != 0x7F);
  }
  return 0;
}

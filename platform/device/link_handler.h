#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::link_handler {

// The scheme of the link in lower case ("https"), or empty when the text does not start with a
// valid scheme followed by ':'.
std::string SchemeOf(std::string_view url);

// What follows "whatsapp" in the one messaging-app link that may open: its send-text screen.
inline constexpr std::string_view kWhatsAppSendTail = "://send?";

// Links the desktop may open, without control characters: http, https and mailto, and the
// messaging app's send-text link ("whatsapp://send?text=...").
bool IsAllowed(std::string_view url);

// Starts `program url` without a shell, the link as a single argument, stdin from /dev/null.
// The child's id, or none with the reason in *error.
std::optional<pid_t> Start(const std::string& program, const std::string& url, std::string* error);

// True when the child has ended (and is reaped) or is not ours; never waits.
bool Reap(pid_t child);

}  // namespace platform::link_handler

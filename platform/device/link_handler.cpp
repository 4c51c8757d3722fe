/*
 * Judges links by their scheme and runs a desktop program on a link as a child process. Start does
 * not check the link itself, so IsAllowed has to be asked first. An id that Start returns should
 * be passed to Reap until that gives true.
 */
#include "platform/device/link_handler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace platform::link_handler {

std::string SchemeOf(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    // The first character must be a letter; digits and "+-." count only after it, so "1a:" has no
    // scheme.
    const bool valid =
        std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!valid) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

bool IsAllowed(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  if (scheme == "whatsapp") {
    // The messaging app opens only to its send-text screen, which waits for the player.
    if (url.substr(scheme.size()).rfind(kWhatsAppSendTail, 0) != 0) return false;
  } else if (scheme != "http" && scheme != "https" && scheme != "mailto") {
    return false;
  }
  for (char c : url) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and look like control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::optional<pid_t> Start(const std::string& program, const std::string& url, std::string* error) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    if (error != nullptr) *error = "posix_spawn_file_actions_init failed";
    return std::nullopt;
  }
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The argument array needs writable, zero-terminated text, so both strings are copied into
  // buffers that live until the spawn call has returned.
  std::vector<char> program_arg(program.begin(), program.end());
  program_arg.push_back('\0');
  std::vector<char> url_arg(url.begin(), url.end());
  url_arg.push_back('\0');
  char* argv[] = {program_arg.data(), url_arg.data(), nullptr};
  pid_t child = 0;
  const int result = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    // posix_spawnp returns its error number as the result, so errno is not consulted here.
    if (error != nullptr) *error = std::strerror(result);
    return std::nullopt;
  }
  return child;
}

bool Reap(pid_t child) {
  int status = 0;
  const pid_t result = waitpid(child, &status, WNOHANG);
  // Zero means the child is still running, and an interrupted call tells nothing, so the caller
  // should ask again later.
  if (result == 0 || (result < 0 && errno == EINTR)) return false;
  return true;  // ended, or not a child of ours any more (ECHILD): nothing left to wait for
}

}  // namespace platform::link_handler

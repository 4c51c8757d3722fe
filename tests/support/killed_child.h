#pragma once

#include <string>
#include <vector>

namespace kvtest {

// How a child process killed at its report ended.
struct KilledChild {
  bool reported = false;  // it wrote its report byte in time
  char report = 0;
  bool killedBySigkill = false;
};

// Runs the program as a fresh child process with the arguments and, last, the number of a file
// descriptor it writes one report byte to at the moment a test wants it killed. Waits up to
// timeoutMs for that byte, kills the child there with SIGKILL (as a crash or the system would)
// and reaps it.
KilledChild RunUntilReportThenKill(const std::string& program, std::vector<std::string> arguments,
                                   int timeoutMs = 60000);

}  // namespace kvtest

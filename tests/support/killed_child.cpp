/*
 * Starts a program in a child process, waits until it reports one byte through a pipe or the time
 * runs out, then kills it with SIGKILL and collects its exit status.
 */
#include "tests/support/killed_child.h"

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvtest {

KilledChild RunUntilReportThenKill(const std::string& program, std::vector<std::string> arguments,
                                   int timeoutMs) {
  KilledChild result;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return result;
  arguments.insert(arguments.begin(), program);
  arguments.push_back(std::to_string(pipeFds[1]));
  // These pointers lead into the strings of arguments, so the vector must not grow once they are
  // taken.
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // A fresh program: nothing of this process's threads and locks comes along.
    ::close(pipeFds[0]);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  if (child < 0) {
    ::close(pipeFds[0]);
    return result;
  }
  pollfd wait{pipeFds[0], POLLIN, 0};
  // A child that exits without reporting also wakes poll, but read then returns 0 and reported
  // stays false.
  result.reported = ::poll(&wait, 1, timeoutMs) == 1 && ::read(pipeFds[0], &result.report, 1) == 1;
  ::kill(child, SIGKILL);
  int status = 0;
  const bool reaped = ::waitpid(child, &status, 0) == child;
  ::close(pipeFds[0]);
  result.killedBySigkill = reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return result;
}

}  // namespace kvtest

// The process's file-size limit, as `prlimit --fsize` sets it for the program: a write beyond it
// fails at the disk as on a full one, where the program's own buffering would otherwise hide the
// failure until the file is closed. The limit's signal (SIGXFSZ, which ends a process by default)
// is left as the process has it: the program ignores it from its start, and so does the tests'
// main() (platform::IgnoreFileSizeSignal).
//
//   { FileSizeLimit limit(64); ...writes... }        in this process, for the scope
//   RunUnderFileSizeLimit(64, [] { ...; return ok; })  in a child process, which ends with it
//
// The limit holds for every file the process writes, the test's own output too where it goes to
// a file: check results after the scope, not in it.
#pragma once

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    ::rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

 private:
  ::rlimit saved_{};
};

// Runs `body` in a child process (a copy of this one, windows and all) whose file-size limit is
// `bytes`, and tells how the child ended: "exited 0" when body returned true, "exited 1" when it
// returned false, "killed by signal N (name)" when something ended it. The child leaves without
// running this process's exit work; body reports only by what it returns.
inline QString RunUnderFileSizeLimit(rlim_t bytes, const std::function<bool()> &body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return QStringLiteral("no child process: %1").arg(std::strerror(errno));
  if (child == 0) {
    ::rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool ok = body();
    std::fflush(nullptr);
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return QStringLiteral("lost the child process");
  if (WIFEXITED(status)) return QStringLiteral("exited %1").arg(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return QStringLiteral("killed by signal %1 (%2)")
        .arg(WTERMSIG(status))
        .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
  return QStringLiteral("ended with status %1").arg(status);
}

}  // namespace wtest

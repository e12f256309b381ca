// Work that needs a limit, a kill or another user runs in a fresh child process of the test
// program, started for it: the child runs one test of the same program (named DISABLED_… so that
// only a child runs it), in this process's working folder, with the process's file-size limit set
// or as the unprivileged user "nobody" (real, effective and saved ids, so that access() and Qt's
// writability checks see the student too). The child sets these up in main(), before anything
// else is built; the test reports by passing or failing, and its output comes back on failure.
//
//   TEST(PlacesChild, DISABLED_SaveUnderALimit) { ...builds, types, saves, EXPECTs... }
//   EXPECT_EQ(RunTestInChild("PlacesChild.DISABLED_SaveUnderALimit", UnderFileSizeLimit(64)),
//             "exited 0");
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace wtest {

struct ChildRun {
  std::optional<rlim_t> fileSizeLimit;  // bytes; none: the parent's limit
  bool asNobody = false;                // the child drops to nobody:nogroup (takes root)
  QString argument;                     // what the child's test reads with ChildArgument()
};
inline ChildRun UnderFileSizeLimit(rlim_t bytes, const QString &argument = {}) {
  ChildRun how;
  how.fileSizeLimit = bytes;
  how.argument = argument;
  return how;
}
inline ChildRun AsNobody() {
  ChildRun how;
  how.asNobody = true;
  return how;
}

inline constexpr const char *kChildVariable = "ZEN_TEST_CHILD";
inline constexpr const char *kChildLimitVariable = "ZEN_TEST_CHILD_FSIZE";
inline constexpr const char *kChildUserVariable = "ZEN_TEST_CHILD_NOBODY";
inline constexpr const char *kChildArgumentVariable = "ZEN_TEST_CHILD_ARGUMENT";
inline constexpr int kChildSetUpFailed = 3;

// True in a child started by RunTestInChild.
inline bool InChild() { return std::getenv(kChildVariable) != nullptr; }

// The argument the parent gave the child's test (empty in the parent).
inline QString ChildArgument() {
  return QString::fromLocal8Bit(std::getenv(kChildArgumentVariable));
}

// Called by the tests' main() first: in a child, sets the limit and drops to nobody as asked; a
// change that cannot be made ends the child at once with kChildSetUpFailed.
inline void SetUpChild() {
  if (!InChild()) return;
  if (const char *limit = std::getenv(kChildLimitVariable)) {
    ::rlimit l{};
    ::getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = static_cast<rlim_t>(std::strtoull(limit, nullptr, 10));
    if (::setrlimit(RLIMIT_FSIZE, &l) != 0) std::_Exit(kChildSetUpFailed);
  }
  if (std::getenv(kChildUserVariable)) {
    constexpr uid_t kNobodyUser = 65534;
    constexpr gid_t kNobodyGroup = 65534;
    if (::setgroups(1, &kNobodyGroup) != 0 || ::setgid(kNobodyGroup) != 0 ||
        ::setuid(kNobodyUser) != 0 || ::setuid(0) == 0)
      std::_Exit(kChildSetUpFailed);
  }
}

// Runs the test `name` of this program in a fresh child, in this process's working folder, and
// tells how it ended: "exited 0" (it passed), "exited N" with the child's output (it failed, or
// ran no test), "killed by signal N (name)", "could not be set up" or "did not end".
inline QString RunTestInChild(const QString &name, const ChildRun &how = {}) {
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e) env.emplace_back(*e);
  env.emplace_back(std::string(kChildVariable) + "=1");
  if (how.fileSizeLimit)
    env.emplace_back(std::string(kChildLimitVariable) + "=" + std::to_string(*how.fileSizeLimit));
  if (how.asNobody) env.emplace_back(std::string(kChildUserVariable) + "=1");
  if (!how.argument.isEmpty())
    env.emplace_back(std::string(kChildArgumentVariable) + "=" + how.argument.toStdString());
  const std::string program = QCoreApplication::applicationFilePath().toStdString();
  const std::string filter = "--gtest_filter=" + name.toStdString();
  std::vector<char *> argv{const_cast<char *>(program.c_str()), const_cast<char *>(filter.c_str()),
                           const_cast<char *>("--gtest_also_run_disabled_tests"), nullptr};
  std::vector<char *> envp;
  for (auto &e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // The child's output comes through a pipe, which no file-size limit cuts.
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return QStringLiteral("no pipe for the child's output");
  ::posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  std::fflush(nullptr);
  pid_t pid = 0;
  const int started =
      ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (started != 0) {
    ::close(pipeEnds[0]);
    return QStringLiteral("did not start: %1").arg(std::strerror(started));
  }

  // Reads until the child has closed its output, for two minutes at most, then ends it.
  QByteArray output;
  bool timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    ::pollfd ready{pipeEnds[0], POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      timedOut = polled == 0;
      break;
    }
    char chunk[4096];
    const ssize_t got = ::read(pipeEnds[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    output.append(chunk, static_cast<qsizetype>(got));
  }
  ::close(pipeEnds[0]);
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return QStringLiteral("lost the child process");
  if (timedOut) return QStringLiteral("did not end");
  if (WIFSIGNALED(status))
    return QStringLiteral("killed by signal %1 (%2)")
        .arg(WTERMSIG(status))
        .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
  if (!WIFEXITED(status)) return QStringLiteral("ended with status %1").arg(status);
  if (WEXITSTATUS(status) == kChildSetUpFailed) return QStringLiteral("could not be set up");
  if (WEXITSTATUS(status) != 0 || !output.contains("[  PASSED  ] 1 test"))
    return QStringLiteral("exited %1:\n%2")
        .arg(WEXITSTATUS(status))
        .arg(QString::fromLocal8Bit(output));
  return QStringLiteral("exited 0");
}

}  // namespace wtest

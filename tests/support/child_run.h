// Work that needs a limit or a kill, or that must be done as a student, runs in a fresh child
// process of the test program, started for it: the child runs one test of the same program (named
// InChild_…, a name every other run leaves out), in this process's working folder, with the
// process's file-size limit set, or as the student for good. The child sets the limit and becomes
// the student in main(), before anything else is built; the test reports by passing or failing, and
// its output comes back on failure.
//
//   TEST(PlacesChild, InChild_SaveUnderALimit) { ...builds, types, saves, EXPECTs... }
//   EXPECT_EQ(RunTestInChild("PlacesChild.InChild_SaveUnderALimit", UnderFileSizeLimit(64)),
//             "exited 0");
//   EXPECT_EQ(RunTestInChild("TextFile.InChild_SaveAsTheStudent", AsTheStudent()), "exited 0");
//
// A child's test that must go on once a full disk has room again lifts its limit itself
// (LiftFileSizeLimitInChild), the limit being its own process's alone.
//
// RunAsStudent: the whole test runs in a fresh process of this test program that has become the
// student for good (real, effective and saved user nobody, by setuid), so that every check of a
// permission, the kernel's, access() and Qt's, answers as it does for a student.
//
//   TEST_F(MyWindow, AReadOnlyFile) {
//     if (wtest::RunAsStudent()) return;  // run by root: the test ran in the child, reported here
//     ...the test, as the student...
//   }
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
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
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace wtest {

// The unprivileged user and group of the system ("nobody", "nogroup").
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

struct ChildRun {
  std::optional<rlim_t> fileSizeLimit;  // bytes; none: the parent's limit
  bool student = false;                 // the child becomes the student for good (root only)
  QString argument;                     // what the child's test reads with ChildArgument()
};
inline ChildRun UnderFileSizeLimit(rlim_t bytes, const QString &argument = {}) {
  ChildRun how;
  how.fileSizeLimit = bytes;
  how.argument = argument;
  return how;
}
inline ChildRun AsTheStudent(const QString &argument = {}) {
  ChildRun how;
  how.student = true;
  how.argument = argument;
  return how;
}

inline constexpr const char *kChildVariable = "ZEN_TEST_CHILD";
inline constexpr const char *kChildLimitVariable = "ZEN_TEST_CHILD_FSIZE";
inline constexpr const char *kChildStudentVariable = "ZEN_TEST_CHILD_STUDENT";
inline constexpr const char *kChildArgumentVariable = "ZEN_TEST_CHILD_ARGUMENT";
inline constexpr int kChildSetUpFailed = 3;

// Run by root: this process becomes the student for good, its real, effective and saved user
// nobody and its group and only supplementary group nogroup, and true; false where the change was
// not made, or root could be taken back.
inline bool BecomeTheStudent() {
  const gid_t group = kNoGroup;
  const bool became =
      ::setgroups(1, &group) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0;
  // Root for good no more: not even the saved user can take it back.
  return became && ::getuid() == kNobody && ::geteuid() == kNobody && ::getgid() == kNoGroup &&
         ::getegid() == kNoGroup && ::setuid(0) != 0;
}

// True in a child started by RunTestInChild.
inline bool InChild() { return std::getenv(kChildVariable) != nullptr; }

// The tests that only a child runs, by name.
inline constexpr const char kChildOnlyTests[] = "*.InChild_*";

// Called by the tests' main() once GoogleTest has read its flags: outside a child, the run's
// filter leaves out the tests that only a child runs (they are not listed either), whatever else
// it selects.
inline void LeaveOutChildOnlyTests() {
  if (InChild()) return;
  std::string filter = GTEST_FLAG_GET(filter);
  filter += filter.find('-') == std::string::npos ? "-" : ":";
  filter += kChildOnlyTests;
  GTEST_FLAG_SET(filter, filter);
}

// True in the child GoogleTest starts for a death test in the "threadsafe" style, which runs the
// test program again from main(); read from main()'s arguments, before GoogleTest takes its own.
inline bool InDeathTestChild(int argc, char **argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) return true;
  return false;
}

// The argument the parent gave the child's test (empty in the parent).
inline QString ChildArgument() {
  return QString::fromLocal8Bit(std::getenv(kChildArgumentVariable));
}

// Called by the tests' main() first: in a child, sets the limit asked for, then becomes the
// student where asked; a limit that cannot be set, or a student the child cannot become, ends the
// child at once with kChildSetUpFailed.
inline void SetUpChild() {
  if (!InChild()) return;
  if (const char *limit = std::getenv(kChildLimitVariable)) {
    ::rlimit l{};
    ::getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = static_cast<rlim_t>(std::strtoull(limit, nullptr, 10));
    if (::setrlimit(RLIMIT_FSIZE, &l) != 0) std::_Exit(kChildSetUpFailed);
  }
  if (std::getenv(kChildStudentVariable) && !BecomeTheStudent()) std::_Exit(kChildSetUpFailed);
}

// In a child run under a file-size limit: the limit is lifted to the most this process may have
// (its hard limit, the parent's), as a full disk is given room again, for the rest of the child's
// test; true when it was. Nowhere else: a test's own process keeps its limit.
inline bool LiftFileSizeLimitInChild() {
  if (!InChild() || !std::getenv(kChildLimitVariable)) return false;
  ::rlimit l{};
  if (::getrlimit(RLIMIT_FSIZE, &l) != 0) return false;
  l.rlim_cur = l.rlim_max;
  return ::setrlimit(RLIMIT_FSIZE, &l) == 0;
}

// How a fresh child of the test program ended.
struct ChildEnd {
  QString how;  // "exited N", "killed by signal N (name)", "did not start: …", "did not end"
  int exitCode = -1;  // when it exited
  QByteArray output;  // what it wrote, standard output and error together
  bool passedOneTest() const { return exitCode == 0 && output.contains("[  PASSED  ] 1 test"); }
};

// Starts this test program again with `arguments` and the environment variables `extra` set
// ("NAME=value", in place of this process's value of NAME), and waits for it to end, `timeoutMs`
// at most (then ends it). The child's output comes through a pipe, which no file-size limit cuts.
inline ChildEnd RunFreshChild(const QStringList &arguments, const std::vector<std::string> &extra,
                              int timeoutMs = 120000) {
  ChildEnd end;
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('=') + 1);
    const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string &x) {
      return x.compare(0, name.size(), name) == 0;
    });
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  std::vector<std::string> args{QCoreApplication::applicationFilePath().toStdString()};
  for (const QString &a : arguments) args.push_back(a.toStdString());
  std::vector<char *> argv;
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char *> envp;
  for (auto &e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    end.how = QStringLiteral("did not start: no pipe for its output");
    return end;
  }
  ::posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  std::fflush(nullptr);
  pid_t pid = 0;
  const int started = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (started != 0) {
    ::close(pipeEnds[0]);
    end.how = QStringLiteral("did not start: %1").arg(std::strerror(started));
    return end;
  }

  // Reads until the child has closed its output, then takes its end.
  bool timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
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
    end.output.append(chunk, static_cast<qsizetype>(got));
  }
  ::close(pipeEnds[0]);
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) {
      end.how = QStringLiteral("lost the child process");
      return end;
    }
  if (timedOut) {
    end.how = QStringLiteral("did not end");
  } else if (WIFSIGNALED(status)) {
    end.how = QStringLiteral("killed by signal %1 (%2)")
                  .arg(WTERMSIG(status))
                  .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
  } else if (WIFEXITED(status)) {
    end.exitCode = WEXITSTATUS(status);
    end.how = QStringLiteral("exited %1").arg(end.exitCode);
  } else {
    end.how = QStringLiteral("ended with status %1").arg(status);
  }
  return end;
}

// Runs the test `name` of this program in a fresh child, in this process's working folder (which
// the student must be let into, where the child is to be one), and tells how it ended: "exited 0"
// (it passed), "exited N" with the child's output (it failed, or ran no test), "killed by signal N
// (name)", "could not be set up" or "did not end". A child that is the student has a temporary
// folder of its own, the student's, with its runtime folder in it; this process removes it.
inline QString RunTestInChild(const QString &name, const ChildRun &how = {}) {
  std::vector<std::string> env{std::string(kChildVariable) + "=1"};
  if (how.fileSizeLimit)
    env.emplace_back(std::string(kChildLimitVariable) + "=" + std::to_string(*how.fileSizeLimit));
  std::optional<QTemporaryDir> studentsFolder;
  if (how.student) {
    env.emplace_back(std::string(kChildStudentVariable) + "=1");
    studentsFolder.emplace();
    const QByteArray path = QFile::encodeName(studentsFolder->path());
    if (!studentsFolder->isValid() || ::chown(path.constData(), kNobody, kNoGroup) != 0)
      return QStringLiteral("could not be set up: no temporary folder for the student");
    env.emplace_back("TMPDIR=" + path.toStdString());
    env.emplace_back("XDG_RUNTIME_DIR=");  // Qt's runtime folder in TMPDIR, the student's own
  }
  if (!how.argument.isEmpty())
    env.emplace_back(std::string(kChildArgumentVariable) + "=" + how.argument.toStdString());
  const ChildEnd end = RunFreshChild({QStringLiteral("--gtest_filter=") + name}, env);
  if (end.exitCode == kChildSetUpFailed) return QStringLiteral("could not be set up");
  if (end.exitCode >= 0 && !end.passedOneTest())
    return end.how + QStringLiteral(":\n") + QString::fromLocal8Bit(end.output);
  return end.how;
}

// The variable that tells the child of RunAsStudent what it is.
inline constexpr const char kStudentChild[] = "ZEN_TEST_AS_STUDENT";

// Run by root: starts this test program again on the present test alone, in a child that becomes
// the student (below), waits for it (a child still running after `timeoutMs` is ended and fails
// the test), reports its failures with its output as this test's, and returns true. In that child:
// gives the test's working folder (the current one) to the student, becomes the student for good
// and returns false, so that the test's body runs there as the student; a failure to become one
// fails the test. Run by an ordinary user: returns false at once, the user being a student
// already.
inline bool RunAsStudent(int timeoutMs = 120000) {
  if (qEnvironmentVariableIsSet(kStudentChild)) {
    const bool forGood = ::chown(".", kNobody, kNoGroup) == 0 && BecomeTheStudent();
    EXPECT_TRUE(forGood) << "the child could not become the student";
    return !forGood;  // a failed change ends the body here
  }
  if (::geteuid() != 0) return false;

  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QStringLiteral("%1.%2").arg(QLatin1String(test->test_suite_name()),
                                                   QLatin1String(test->name()));
  // The child's temporary folders lie where the student may reach them; this process removes them.
  QTemporaryDir folders;
  if (!folders.isValid() || ::chmod(QFile::encodeName(folders.path()).constData(), 0755) != 0) {
    ADD_FAILURE() << "no temporary folder for the child";
    return true;
  }
  const ChildEnd end = RunFreshChild(
      {QStringLiteral("--gtest_filter=") + name, QStringLiteral("--gtest_color=no")},
      {std::string(kStudentChild) + "=1", "TMPDIR=" + folders.path().toStdString()}, timeoutMs);
  // The child ran exactly this test, and passed it.
  EXPECT_TRUE(end.passedOneTest())
      << "as the student, " << name.toStdString() << " " << end.how.toStdString() << ":\n"
      << end.output.toStdString();
  return true;
}

}  // namespace wtest

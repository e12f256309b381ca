// Working as a student, not as root, in two ways.
//
// AsUser: for its scope, this process reaches files as another user would: its effective user
// and group become `uid` and `gid`, and `gid` its only supplementary group, so that the kernel's
// permissions bind its opens as they bind a student; root comes back at the scope's end (root
// stays the saved and real user, so access() and Qt's writability checks still answer for root).
// It takes root to start; ok() tells whether the change was made.
//
//   { AsUser student(kNobody, kNoGroup); ASSERT_TRUE(student.ok()); ...reads and writes... }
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

#include "support/child_run.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace wtest {

// The unprivileged user and group of the system ("nobody", "nogroup").
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

class AsUser {
 public:
  AsUser(uid_t uid, gid_t gid) : uid_(::geteuid()), gid_(::getegid()) {
    const int n = ::getgroups(0, nullptr);
    groups_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (n > 0 && ::getgroups(n, groups_.data()) != n) groups_.clear();
    ok_ = ::setgroups(1, &gid) == 0 && ::setegid(gid) == 0 && ::seteuid(uid) == 0;
  }
  ~AsUser() {
    // Root first, which may set the group and the list back.
    (void)::seteuid(uid_);
    (void)::setegid(gid_);
    (void)::setgroups(groups_.size(), groups_.data());
  }
  AsUser(const AsUser &) = delete;
  AsUser &operator=(const AsUser &) = delete;

  bool ok() const { return ok_; }

 private:
  uid_t uid_;
  gid_t gid_;
  std::vector<gid_t> groups_;
  bool ok_ = false;
};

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
    const gid_t group = kNoGroup;
    const bool became = ::chown(".", kNobody, kNoGroup) == 0 && ::setgroups(1, &group) == 0 &&
                        ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0;
    // Root for good no more: not even the saved user can take it back.
    const bool forGood = became && ::getuid() == kNobody && ::geteuid() == kNobody &&
                         ::getgid() == kNoGroup && ::setuid(0) != 0;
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

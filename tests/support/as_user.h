// For its scope, this process reaches files as another user would: its effective user and group
// become `uid` and `gid`, and `gid` its only supplementary group, so that file permissions bind
// it as they bind a student; root comes back at the scope's end (root stays the saved user). It
// takes root to start; ok() tells whether the change was made.
//
//   { AsUser student(kNobody, kNoGroup); ASSERT_TRUE(student.ok()); ...reads and writes... }
#pragma once

#include <grp.h>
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

}  // namespace wtest

// The process's file-size limit, as `prlimit --fsize` sets it for the program: a write beyond it
// fails at the disk as on a full one, where the program's own buffering would otherwise hide the
// failure until the file is closed. The limit's signal (SIGXFSZ, which ends a process by default)
// is left as the process has it: the program ignores it from its start, and so does the tests'
// main() (platform::IgnoreFileSizeSignal).
//
//   { FileSizeLimit limit(64); ...writes... }   in this process, for the scope
//
// (Work that must not outlive the limit's scope, or that a kill ends, runs in a fresh child
// process started for it: support/child_run.h.)
//
// The limit holds for every file the process writes, the test's own output too where it goes to
// a file: check results after the scope, not in it.
#pragma once

#include <sys/resource.h>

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

}  // namespace wtest

// While one of these lives, no file of this process can grow past `bytes`: a write beyond fails
// at the disk as on a full one (with the reason "File too large"), where the program's own
// buffering would otherwise hide it until the file is closed.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace wtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the failed write returns an error instead
    ::rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

 private:
  ::rlimit saved_{};
  void (*handler_)(int) = SIG_DFL;
};

}  // namespace wtest

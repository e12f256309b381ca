/*
 * On Unix, ignores SIGXFSZ so that a write past the file-size limit fails instead of ending the
 * process.
 */
#include "platform/system/process.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace platform {

void IgnoreFileSizeSignal() {
#ifdef Q_OS_UNIX
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
#endif
}

}  // namespace platform

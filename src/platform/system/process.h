// What the program sets for its whole process, once, at its start (main() runs it first; the
// window tests' main() runs it too).
#pragma once

namespace platform {

// A write past the process's file-size limit (`prlimit --fsize`, `ulimit -f`) fails with its
// reason ("File too large"), as a write to a full disk does, in every file the program writes
// (the two data files, a printed PDF file): the limit's signal, SIGXFSZ, which by default ends
// the process with everything typed in its windows, is ignored for the whole run.
void IgnoreFileSizeSignal();

}  // namespace platform

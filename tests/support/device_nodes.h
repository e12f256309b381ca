// Things other than a regular file standing where the program keeps a file: a pipe, a character
// device node, a symbolic link to either.
#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace wtest {

// A character device node at `path` with the numbers of /dev/null, so that nothing written to it
// lands anywhere; false with the reason where it cannot be made (it takes the privilege to make
// device nodes).
inline bool MakeCharDevice(const QString &path, QString *why) {
  if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return true;
  *why = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

// What stands at `path`, its links followed: "regular file", "character device", "pipe",
// "folder", "other" or "missing".
inline QString KindAt(const QString &path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("missing");
  if (S_ISREG(st.st_mode)) return QStringLiteral("regular file");
  if (S_ISCHR(st.st_mode)) return QStringLiteral("character device");
  if (S_ISFIFO(st.st_mode)) return QStringLiteral("pipe");
  if (S_ISDIR(st.st_mode)) return QStringLiteral("folder");
  return QStringLiteral("other");
}

// True when `path` itself is a symbolic link.
inline bool IsLink(const QString &path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace wtest

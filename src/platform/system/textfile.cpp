#include "platform/system/textfile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#endif

namespace platform {
namespace {

void SetError(QString *error, const QString &text) {
  if (error) *error = text;
}

QString NotRegular() { return QStringLiteral("it is not a regular file"); }

QString TooLarge(qint64 maxBytes) {
  return QStringLiteral("it is larger than %1 KB, far more than such a file holds")
      .arg(maxBytes / 1024);
}

QString SystemReason(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

#ifdef Q_OS_UNIX
// What a symbolic link holds: the name it leads to, as written in it.
QByteArray LinkTarget(const QByteArray &link) {
  QByteArray target(4096, '\0');
  const ssize_t n = ::readlink(link.constData(), target.data(), static_cast<size_t>(target.size()));
  target.resize(n > 0 ? n : 0);
  return target;
}

// Why a name that leads to no file is no name to read or to create: a symbolic link whose target
// does not exist (a file made through it would appear wherever the link points, unseen). A chain
// of links is followed to its first name that does not exist, which is named: the link's own
// target when that is missing, else the links the chain passes through on the way. Empty when
// the name is no such link.
QString DanglingLink(const QByteArray &path) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
  QStringList names;  // the names the chain leads to, as each link holds them
  QByteArray link = path;
  // As many links as the system follows in one name (its ELOOP limit).
  constexpr int kMostLinks = 40;
  for (bool missing = false; !missing;) {
    if (names.size() == kMostLinks) return {};
    const QByteArray target = LinkTarget(link);
    if (target.isEmpty()) return {};
    names << QFile::decodeName(target);
    // A relative target is read from the link's own folder.
    const qsizetype slash = link.lastIndexOf('/');
    const QByteArray next =
        target.startsWith('/') || slash < 0 ? target : link.left(slash + 1) + target;
    if (::lstat(next.constData(), &st) != 0) {
      if (errno != ENOENT) return {};
      missing = true;
    } else if (!S_ISLNK(st.st_mode)) {
      return {};
    }
    link = next;
  }
  if (names.size() == 1)
    return QStringLiteral("it is a link to \"%1\", which does not exist").arg(names.first());
  const QString last = names.takeLast(), first = names.takeFirst();
  const QString through =
      names.isEmpty() ? QString()
                      : QStringLiteral(" through \"%1\"").arg(names.join(QStringLiteral("\", \"")));
  return QStringLiteral("it is a link to \"%1\", which leads%2 to \"%3\", which does not exist")
      .arg(first, through, last);
}

// Why a save cannot write its new file where it must: the folder that is to hold the file (the
// folder of the file at the end of the name's links, or of the free name) may not be written by
// this user. The new file is written beside the old one there and then takes its place, so a
// file the user may write in a folder the user may not cannot be saved: the folder is the cause.
// Empty when the folder may be written, or when it cannot be found (the write then says why).
QString FolderNotWritable(const QByteArray &path, bool replacing) {
  QByteArray file = path;
  if (replacing) {
    char *real = ::realpath(path.constData(), nullptr);
    if (!real) return {};
    file = real;
    std::free(real);
  }
  const qsizetype slash = file.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : file.left(slash > 0 ? slash : 1);
  char *real = ::realpath(folder.constData(), nullptr);
  if (!real) return {};
  const QByteArray shown = real;
  std::free(real);
  if (::access(shown.constData(), W_OK | X_OK) == 0) return {};
  const QString reason = SystemReason(errno);
  return QStringLiteral(
             "the folder \"%1\", where a save writes the new file, cannot be written "
             "in (%2)")
      .arg(QFile::decodeName(shown), reason);
}
#endif

// What makes a file's bytes no text of the kind these files hold (single-byte or UTF-8 lines),
// or nothing. Such a file read by bytes would give lines of stray characters with its places in
// none of them.
QString NotText(const QByteArray &bytes) {
  const auto starts = [&bytes](const char *mark, qsizetype length) {
    return bytes.startsWith(QByteArrayView(mark, length));
  };
  if (starts("\xFF\xFE\0\0", 4) || starts("\0\0\xFE\xFF", 4))
    return QStringLiteral("it is stored as UTF-32 text, not as lines of single-byte text");
  if (starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2))
    return QStringLiteral("it is stored as UTF-16 text, not as lines of single-byte text");
  if (bytes.contains('\0')) return QStringLiteral("it holds NUL bytes, which no text file holds");
  return {};
}

// Opens the file for reading only when it is a regular file, without waiting on a pipe or a
// device that stands in its place.
bool OpenRegular(QFile &file, QString *error) {
#ifdef Q_OS_UNIX
  const QByteArray path = QFile::encodeName(file.fileName());
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int number = errno;
    const QString dangling = number == ENOENT ? DanglingLink(path) : QString();
    SetError(error, dangling.isEmpty() ? SystemReason(number) : dangling);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    SetError(error, NotRegular());
    return false;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    SetError(error, file.errorString());
    return false;
  }
  return true;
#else
  if (QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isFile()) {
    SetError(error, NotRegular());
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    SetError(error, file.errorString());
    return false;
  }
  return true;
#endif
}

// The version of a file that holds `bytes`.
FileVersion VersionOf(const QByteArray &bytes) {
  return {true, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

// One line's bytes as characters: UTF-8 where they are valid UTF-8, else one byte a character.
QString DecodeLine(const QByteArray &bytes) {
  for (const char b : bytes)
    if (static_cast<unsigned char>(b) >= 0x80) {
      // Valid UTF-8 exactly when it encodes back to the same bytes (an invalid or cut sequence
      // decodes to a replacement character, which does not).
      const QString text = QString::fromUtf8(bytes);
      return text.toUtf8() == bytes ? text : QString::fromLatin1(bytes);
    }
  return QString::fromLatin1(bytes);
}

}  // namespace

bool ReadTextLines(const QString &fileName, QStringList &lines, QString *error, qint64 maxBytes,
                   FileVersion *version) {
  lines.clear();
  QFile file(fileName);
  if (!OpenRegular(file, error)) return false;
  if (file.size() > maxBytes) {
    SetError(error, TooLarge(maxBytes));
    return false;
  }
  // Read one byte past the bound, in case the file grew since its size was taken.
  QByteArray bytes = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    SetError(error, file.errorString());
    return false;
  }
  if (bytes.size() > maxBytes) {
    SetError(error, TooLarge(maxBytes));
    return false;
  }
  file.close();
  if (const QString reason = NotText(bytes); !reason.isEmpty()) {
    SetError(error, reason);
    return false;
  }
  if (version) *version = VersionOf(bytes);
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);

  // CR and LF bytes never stand inside a UTF-8 sequence: the lines are cut on bytes.
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes.at(i);
    if (c != '\r' && c != '\n') continue;
    lines << DecodeLine(bytes.mid(start, i - start));
    if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines << DecodeLine(bytes.mid(start));
  return true;
}

namespace {

// True when `bytes` begin as ReadTextLines takes the head of a file to be a byte-order mark:
// UTF-8's, which it drops, or UTF-16's or UTF-32's, which it refuses the file for.
bool BeginsWithAMark(const QByteArray &bytes) {
  return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFE\xFF") ||
         bytes.startsWith("\xFF\xFE");
}

// The file's bytes: every line followed by CR LF, in ISO 8859-1, or the whole file in UTF-8 when
// a line holds a character beyond it, so that no character is ever lost. A first line whose
// single bytes would begin as a mark ("þÿ", "ÿþ" or "ï»¿") would not be read back as it stands:
// the file is then written in UTF-8 after the UTF-8 mark, which the reading drops, and every line
// reads back as it was written.
QByteArray EncodeLines(const QStringList &lines) {
  bool singleByte = true;
  for (const QString &line : lines)
    for (const QChar c : line)
      if (c.unicode() > 0xFF) singleByte = false;
  const auto encode = [&lines](bool latin1) {
    QByteArray bytes;
    for (const QString &line : lines) {
      bytes += latin1 ? line.toLatin1() : line.toUtf8();
      bytes += "\r\n";
    }
    return bytes;
  };
  const QByteArray bytes = encode(singleByte);
  if (!BeginsWithAMark(bytes)) return bytes;
  return QByteArray("\xEF\xBB\xBF") + encode(false);
}

// No file is written that the program would refuse to read back for its size.
bool FitsTheBound(const QByteArray &bytes, qint64 maxBytes, QString *error) {
  if (bytes.size() <= maxBytes) return true;
  SetError(error, QStringLiteral("it would be larger than %1 KB, more than the program reads "
                                 "back from such a file")
                      .arg(maxBytes / 1024));
  return false;
}

// What the write replaces: an old regular file (its owner, group and mode kept), or nothing.
struct WriteTarget {
  bool replacing = false;
#ifdef Q_OS_UNIX
  struct stat old {};
#endif
};

// Only a regular file is replaced (the name's links followed), or a name that is not there yet:
// a device, a pipe or a folder in its place is left alone, as is a file the user may not write,
// a link leading nowhere and a folder the new file cannot be written in.
bool CheckTarget(const QString &fileName, WriteTarget &target, QString *error) {
#ifdef Q_OS_UNIX
  const QByteArray path = QFile::encodeName(fileName);
  if (::stat(path.constData(), &target.old) == 0) {
    if (!S_ISREG(target.old.st_mode)) {
      SetError(error, NotRegular());
      return false;
    }
    // A file the user may not write is not replaced, though the folder would let a new file take
    // its place: its permissions are its owner's word (QSaveFile refuses it too, less plainly).
    if (::access(path.constData(), W_OK) != 0) {
      SetError(error, SystemReason(errno));
      return false;
    }
    target.replacing = true;
  } else if (errno != ENOENT) {
    SetError(error, SystemReason(errno));
    return false;
  } else if (const QString dangling = DanglingLink(path); !dangling.isEmpty()) {
    // Nothing is created through a link that leads nowhere.
    SetError(error, dangling);
    return false;
  }
  if (const QString folder = FolderNotWritable(path, target.replacing); !folder.isEmpty()) {
    SetError(error, folder);
    return false;
  }
#else
  if (QFileInfo::exists(fileName) && !QFileInfo(fileName).isFile()) {
    SetError(error, NotRegular());
    return false;
  }
#endif
  return true;
}

// Writes every byte into the new file beside the old one. Unbuffered, so that every byte is
// written here and a failure is seen here with the system's reason; commit would otherwise put a
// short (even empty) temporary file in place of the old one when the disk is full. A short write
// is followed by the rest, whose failure says why.
bool WriteBytes(QSaveFile &file, const QByteArray &bytes, QString *error) {
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    SetError(error, file.errorString());
    return false;
  }
  for (qsizetype done = 0; done < bytes.size();) {
    const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) {
      SetError(error, file.errorString());
      file.cancelWriting();
      return false;
    }
    done += n;
  }
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    SetError(error, file.errorString());
    file.cancelWriting();
    return false;
  }
  return true;
}

// The new file keeps the old one's owner, group and permission bits.
bool KeepOwnerAndMode(QSaveFile &file, const WriteTarget &target, QString *error) {
#ifdef Q_OS_UNIX
  if (!target.replacing) return true;
  const struct stat &old = target.old;
  // The old owner and group where this process may give them (a save by root leaves the
  // student's file the student's own, so that the student's next save does not fail); where it
  // may not, the file is the saver's, as any file the saver makes.
  if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
      ::fchown(file.handle(), old.st_uid, old.st_gid) != 0) {
    // A user who may not give the file away may still keep its group, one of the user's own.
    if (errno != EPERM ||
        (::fchown(file.handle(), static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM)) {
      SetError(error, SystemReason(errno));
      file.cancelWriting();
      return false;
    }
  }
  // The old permission bits exactly (a read-only file stays read-only for a user who may still
  // replace it); they are set after the owner, whose change clears the set-user and set-group
  // bits.
  if (::fchmod(file.handle(), old.st_mode & 07777) != 0) {
    SetError(error, SystemReason(errno));
    file.cancelWriting();
    return false;
  }
#else
  Q_UNUSED(file);
  Q_UNUSED(target);
  Q_UNUSED(error);
#endif
  return true;
}

// The new file takes the old one's place, only now that all of it is on the disk.
bool PutInPlace(QSaveFile &file, QString *error) {
  if (file.commit()) return true;
  SetError(error, file.errorString());
  return false;
}

}  // namespace

bool WriteTextLines(const QString &fileName, const QStringList &lines, QString *error,
                    qint64 maxBytes, FileVersion *version) {
  const QByteArray bytes = EncodeLines(lines);
  if (!FitsTheBound(bytes, maxBytes, error)) return false;
  WriteTarget target;
  if (!CheckTarget(fileName, target, error)) return false;
  QSaveFile file(fileName);
  if (!WriteBytes(file, bytes, error) || !KeepOwnerAndMode(file, target, error) ||
      !PutInPlace(file, error))
    return false;
  if (version) *version = VersionOf(bytes);
  return true;
}

bool ChangedSince(const QString &fileName, const FileVersion &seen) {
  if (!QFileInfo::exists(fileName)) return false;
  if (!QFileInfo(fileName).isFile()) return false;
  QFile file(fileName);
  if (!OpenRegular(file, nullptr)) return true;
  // A file larger than any the windows read is not one they read or wrote.
  const QByteArray bytes = file.read(kTextFileMaxBytes + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kTextFileMaxBytes) return true;
  // An empty file where the window saw none holds nothing to lose: it is what the window would
  // have made itself.
  if (!seen.exists && bytes.isEmpty()) return false;
  return VersionOf(bytes) != seen;
}

QString QuotedLine(int lineNumber, const QString &line) {
  constexpr int kQuoted = 40;
  QString shown = line.left(kQuoted);
  for (QChar &c : shown)
    if (!c.isPrint()) c = QLatin1Char(' ');
  if (line.size() > kQuoted) shown += QStringLiteral("...");
  return QStringLiteral("line %1 (\"%2\")").arg(lineNumber).arg(shown);
}

QString QuotedLines(const QList<int> &lineNumbers, const QStringList &lines) {
  constexpr int kNamed = 3;
  QStringList named;
  for (int i = 0; i < lineNumbers.size() && i < kNamed; ++i)
    named << QuotedLine(lineNumbers[i], lines.value(lineNumbers[i] - 1));
  QString text = named.join(QStringLiteral(", "));
  if (lineNumbers.size() > kNamed)
    text += QStringLiteral(" and %1 more").arg(lineNumbers.size() - kNamed);
  return text;
}

bool CreateEmptyTextFile(const QString &fileName, QString *error, FileVersion *version) {
  QString why;
  if (WriteTextLines(fileName, {}, &why, kTextFileMaxBytes, version)) return true;
  if (error) *error = QStringLiteral("%1 could not be created: %2.").arg(fileName, why);
  return false;
}

}  // namespace platform

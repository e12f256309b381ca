// Text files of the program (Favorite_Places.txt, Deviation_Table.txt): read whole and written
// whole, by bare name in the working directory.
//
// The files are single-byte text, one byte per character in ISO 8859-1 (the degree sign is the
// byte 0xB0), one record per line, each line ended by CR LF.
//
// ReadTextLines gives the file's lines without their line ends: CR LF, a lone LF or a lone CR ends
// a line, and the line end after the last line does not start another (empty) line, so an empty
// file has no lines and "48\r\n\r\n" has the two lines "48" and "". Each line is read by
// characters: as UTF-8 where its bytes are valid UTF-8 (plain ASCII, or a line an editor saved in
// UTF-8), otherwise as ISO 8859-1, where every byte is one character; a UTF-8 byte-order mark at
// the start of the file is dropped. Only a regular file is read (a folder, a pipe or a device in
// the file's place is refused without waiting on it), and only up to maxBytes: a larger file is
// refused whole, unread. A file that is no such text (one saved as UTF-16 or UTF-32, or holding
// NUL bytes) is refused whole too: read by bytes it would give stray characters in place of its
// lines.
//
// WriteTextLines writes every line followed by CR LF, in ISO 8859-1; only when a line holds a
// character beyond it is the whole file written in UTF-8, so that no character is ever lost. A
// file whose single bytes would begin as a byte-order mark (a first line beginning "þÿ", "ÿþ" or
// "ï»¿") is written in UTF-8 after the UTF-8 mark, so that ReadTextLines reads every line back as
// written, where it would refuse the file or drop the line's first characters. It
// replaces only a regular file that the user may write (access() answers for the real user), or
// creates the file where the name is free: a link is followed, and a device, a pipe or a folder
// in the file's place (or at the end of the link) is refused and left alone, as is a link whose
// target does not exist: no file is created through it (reading it is refused with that reason
// too, naming the first name of a chain of links that does not exist). A file in a folder the
// user may not write (the folder at the end of the name's links) is refused naming the folder,
// since the new file is written there beside the old one. The write goes through
// QSaveFile: the lines go to a temporary file beside the old one, which replaces it only when every
// byte reached the disk without error, so a write that fails (a full disk, or the process's
// file-size limit, whose signal the program ignores from its start: platform/system/process.h)
// leaves the old file as it was. The new file keeps the old one's permission bits exactly, and its
// owner and group where the process may set them (a save by root keeps the owner's file the
// owner's; an ordinary user keeps at least the group where it is one of the user's own); it
// replaces the old one, so a hard link to the old file keeps the old content.
//
// WriteTextLines writes no file that ReadTextLines would refuse for its size: lines that would
// take more than maxBytes are refused, and the old file is left as it was.
//
// Both return false on failure, with a sentence saying why in *error (when error is not null);
// reading then leaves `lines` empty. A missing file is such a failure: a caller that takes a
// missing file for an empty one tests QFileInfo::exists first.
//
// A window that keeps a file remembers the version it last read or wrote (`version`, given by a
// successful read or write), so that its next save can tell whether another program, or another
// copy of this one, has written the file since (ChangedSince).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// A bound far above any file the program writes itself.
inline constexpr qint64 kTextFileMaxBytes = 4 * 1024 * 1024;

// A file as a window last read or wrote it: whether there was one, and a digest of its bytes.
struct FileVersion {
  bool exists = false;
  QByteArray digest;  // SHA-256 of the file's bytes, all of them (empty when there was none)

  bool operator==(const FileVersion &) const = default;
};

bool ReadTextLines(const QString &fileName, QStringList &lines, QString *error,
                   qint64 maxBytes = kTextFileMaxBytes, FileVersion *version = nullptr);
bool WriteTextLines(const QString &fileName, const QStringList &lines, QString *error,
                    qint64 maxBytes = kTextFileMaxBytes, FileVersion *version = nullptr);

// Makes the file, empty, where there is none yet (a window's first run). Returns false on failure,
// with the message that tells the student so in *error: "Deviation_Table.txt could not be
// created: " and the reason, as WriteTextLines gives it.
bool CreateEmptyTextFile(const QString &fileName, QString *error, FileVersion *version = nullptr);

// True when a file stands at the name whose bytes are not those of `seen` (the version a window
// last read or wrote): another program, or another copy of this one, has written it since. A
// file that stands where the window saw none is such a change, unless it is empty (what the
// window would have made itself); no file now is none (nothing there is lost by a save). A file
// that cannot be read now (its permissions, its size) is taken as changed: nothing says it is still
// the one seen. Something at the name that is no regular file is no change either: the save refuses
// it with its own reason.
bool ChangedSince(const QString &fileName, const FileVersion &seen);

// A line of a file named in a message: `line 3 ("its first 40 characters...")`, never more, so
// that a message about a huge line stays one short line.
QString QuotedLine(int lineNumber, const QString &line);

// Several such lines (numbers counted from 1, in order): the first three quoted, then "and N
// more".
QString QuotedLines(const QList<int> &lineNumbers, const QStringList &lines);

}  // namespace platform

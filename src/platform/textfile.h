// Text files of the program, read and written whole by their bare names in the working directory.
//
// The files hold one byte per character in the single-byte code page of the files (ISO 8859-1:
// the degree sign is the byte 0xB0), one line per record, each ended by CR LF. Reading takes CR
// LF, a lone LF or a lone CR as a line end and reads a last line without one too; a file that
// ends with a line end has no empty line after it. Every byte reads back as one character, so
// a file that is read and written again keeps its bytes (the line ends become CR LF).
//
// Writing goes through QSaveFile: the new contents are written beside the old file and take its
// place only when all of them were written, so a failed write leaves the old file as it was.
//
// Both return false on a failure with `error` (when given) saying why; reading then leaves
// `lines` empty. A missing file is such a failure: a caller that takes a missing file for an
// empty one tests QFileInfo::exists first.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

bool ReadTextLines(const QString &fileName, QStringList &lines, QString *error);
bool WriteTextLines(const QString &fileName, const QStringList &lines, QString *error);

}  // namespace platform

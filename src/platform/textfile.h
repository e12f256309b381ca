// Text files of the program (Favorite_Places.txt, Deviation_Table.txt): read whole and written
// whole, by bare name in the working directory.
//
// The files are single-byte text, one byte per character in ISO 8859-1 (the degree sign is the
// byte 0xB0), one record per line, each line ended by CR LF.
//
// ReadTextLines gives the file's lines without their line ends: CR LF, a lone LF or a lone CR ends
// a line, and the line end after the last line does not start another (empty) line, so an empty
// file has no lines and "48\r\n\r\n" has the two lines "48" and "". The bytes are read as UTF-8
// where the whole file is valid UTF-8 (plain ASCII, or a file saved by an editor that writes
// UTF-8), otherwise as ISO 8859-1, where every byte is one character.
//
// WriteTextLines writes every line followed by CR LF, in ISO 8859-1; only when a line holds a
// character beyond it is the whole file written in UTF-8, so that no character is ever lost. The
// write goes through QSaveFile: the lines go to a temporary file beside the old one, which
// replaces it only when all was written, so a write that fails leaves the old file as it was.
//
// Both return false on failure, with a sentence saying why in *error (when error is not null);
// reading then leaves `lines` empty. A missing file is such a failure: a caller that takes a
// missing file for an empty one tests QFileInfo::exists first.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

bool ReadTextLines(const QString &fileName, QStringList &lines, QString *error);
bool WriteTextLines(const QString &fileName, const QStringList &lines, QString *error);

}  // namespace platform

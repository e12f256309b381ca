// Text files of the program (Deviation_Table.txt, Favorite_Places.txt): read whole and written
// whole, by bare name in the working directory.
//
// ReadTextLines gives the file's lines without their line ends: a line ends with "\r\n" or
// "\n", and the line break after the last line does not start another (empty) line, so an empty
// file has no lines and "48\r\n\r\n" has the two lines "48" and "". The bytes are read as UTF-8,
// or as Latin-1 where they are not valid UTF-8.
//
// WriteTextLines writes every line followed by "\r\n", in UTF-8, through QSaveFile: the lines go
// to a temporary file beside the old one, which replaces it only when all was written. A write
// that fails leaves the old file as it was.
//
// Both return false on failure, with a sentence saying why in *error (when error is not null).
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

bool ReadTextLines(const QString &fileName, QStringList &lines, QString *error);
bool WriteTextLines(const QString &fileName, const QStringList &lines, QString *error);

}  // namespace platform

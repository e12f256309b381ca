/*
 * Reads a text file whole into lines and writes lines back whole. Reading decodes the bytes as
 * UTF-8 when the whole file is valid UTF-8, otherwise as Latin-1, then splits at CR LF, LF or CR.
 * Writing uses Latin-1 unless a character lies beyond it, and commits through QSaveFile so that a
 * failed write leaves the old file.
 */
#include "platform/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform {
namespace {

void SetError(QString *error, const QString &text) {
  if (error) *error = text;
}

}  // namespace

bool ReadTextLines(const QString &fileName, QStringList &lines, QString *error) {
  lines.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    SetError(error, file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    SetError(error, file.errorString());
    return false;
  }
  file.close();

  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  // One invalid sequence anywhere sends the whole file to Latin-1, where every byte is one
  // character, so this decoding cannot fail.
  if (utf8.hasError()) text = QString::fromLatin1(bytes);

  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lines << text.mid(start, i - start);
    // A CR directly followed by LF is one line end: "a\r\nb" gives "a" and "b", with no empty line
    // between them.
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  if (start < text.size()) lines << text.mid(start);
  return true;
}

bool WriteTextLines(const QString &fileName, const QStringList &lines, QString *error) {
  bool singleByte = true;
  for (const QString &line : lines)
    for (const QChar c : line)
      if (c.unicode() > 0xFF) singleByte = false;
  QByteArray bytes;
  for (const QString &line : lines) {
    bytes += singleByte ? line.toLatin1() : line.toUtf8();
    bytes += "\r\n";
  }

  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    SetError(error, file.errorString());
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    SetError(error, file.errorString());
    // The temporary file is discarded, so the old file stays as it was.
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    SetError(error, file.errorString());
    return false;
  }
  return true;
}

}  // namespace platform

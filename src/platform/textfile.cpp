#include "platform/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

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
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes.at(i);
    if (c != '\r' && c != '\n') continue;
    lines << QString::fromLatin1(bytes.constData() + start, i - start);
    if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size())
    lines << QString::fromLatin1(bytes.constData() + start, bytes.size() - start);
  return true;
}

bool WriteTextLines(const QString &fileName, const QStringList &lines, QString *error) {
  QByteArray bytes;
  for (const QString &line : lines) {
    bytes += line.toLatin1();
    bytes += "\r\n";
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    SetError(error, file.errorString());
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    SetError(error, file.errorString());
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

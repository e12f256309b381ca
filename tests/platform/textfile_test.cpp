// Whole text files: lines without their ends, and the safe write that never leaves half a file.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/textfile.h"

namespace {

QByteArray Bytes(const QString &name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString &name, const QByteArray &bytes) {
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

TEST(TextFile, ReadsLinesWithoutTheirEnds) {
  QTemporaryDir dir;
  const QString name = dir.filePath("t.txt");
  struct Case { QByteArray bytes; QStringList lines; };
  const Case cases[] = {{"", {}},
                        {"\r\n", {""}},
                        {"48\r\n\r\n", {"48", ""}},
                        {"a\nb", {"a", "b"}},
                        {"caf\xC3\xA9\r\n", {QString::fromUtf8("café")}},
                        {"caf\xE9\n", {QString::fromLatin1("caf\xE9")}}};
  for (const Case &c : cases) {
    Put(name, c.bytes);
    QStringList lines{"stale"};
    QString error;
    ASSERT_TRUE(platform::ReadTextLines(name, lines, &error)) << error.toStdString();
    EXPECT_EQ(lines, c.lines) << c.bytes.toStdString();
  }
}

TEST(TextFile, WritesEveryLineWithCrLfAndReportsFailures) {
  QTemporaryDir dir;
  const QString name = dir.filePath("t.txt");
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(name, {"1", "", "359"}, &error));
  EXPECT_EQ(Bytes(name), QByteArray("1\r\n\r\n359\r\n"));
  ASSERT_TRUE(platform::WriteTextLines(name, {}, &error));
  EXPECT_EQ(Bytes(name), QByteArray());
  EXPECT_TRUE(QFile::exists(name));

  QStringList lines;
  EXPECT_FALSE(platform::ReadTextLines(dir.filePath("missing.txt"), lines, &error));
  EXPECT_FALSE(error.isEmpty());
  // A folder in the file's place: neither read nor replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
  error.clear();
  EXPECT_FALSE(platform::WriteTextLines(dir.filePath("folder.txt"), {"1"}, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.txt")).isDir());
  // Nothing is left behind by the failed write.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"t.txt"}));
}

}  // namespace

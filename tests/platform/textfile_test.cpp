// Whole text files: lines without their ends, and the safe write that never leaves half a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/textfile.h"
#include "support/file_size_limit.h"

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
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"48\r\n\r\n", {"48", ""}},
      {"a\nb", {"a", "b"}},
      {"caf\xC3\xA9\r\n", {QString::fromUtf8("café")}},
      {"caf\xE9\n", {QString::fromLatin1("caf\xE9")}},
      // Each line by its own bytes: a line an editor added in UTF-8 to a
      // single-byte file keeps its columns.
      {"45\xB0\r\n45\xC2\xB0 N\r\n", {QString::fromLatin1("45\xB0"), QString::fromUtf8("45° N")}},
      {"\xEF\xBB\xBF"
       "48\r\n",
       {"48"}}};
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

TEST(TextFile, OnlyRegularFilesOfBoundedSizeAreRead) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = dir.filePath("zero.txt");
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  const QString big = dir.filePath("big.txt");
  const QByteArray bigBytes(2000, 'x');
  Put(big, bigBytes);
  struct Case {
    QString name;
    const char *reason;
  };
  for (const Case &c : {Case{fifo, "not a regular file"}, Case{zero, "not a regular file"},
                        Case{dir.path(), "not a regular file"}, Case{big, "larger than 1 KB"}}) {
    QStringList lines{"stale"};
    QString error;
    EXPECT_FALSE(platform::ReadTextLines(c.name, lines, &error, 1024)) << c.name.toStdString();
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
  }
  EXPECT_EQ(Bytes(big), bigBytes);
  QStringList lines;
  QString error;
  EXPECT_TRUE(platform::ReadTextLines(big, lines, &error, 2000));
}

// A write that fails when the buffered bytes reach the disk (here the process's file-size limit,
// as a full disk would) keeps the old file whole and says why.
TEST(TextFile, AWriteFailingAtTheDiskKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString name = dir.filePath("t.txt");
  Put(name, "old\r\n");
  QString error;
  bool written = true;
  {
    wtest::FileSizeLimit limit(64);
    written = platform::WriteTextLines(name, QStringList(20, "0123456789"), &error);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(Bytes(name), QByteArray("old\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"t.txt"}));
}

TEST(TextFile, MessagesQuoteAtMostFortyCharactersOfALine) {
  const QString huge(1 << 20, QLatin1Char('7'));
  EXPECT_EQ(platform::QuotedLine(3, huge), "line 3 (\"" + QString(40, '7') + "...\")");
  EXPECT_EQ(platform::QuotedLine(1, "a\tb"), "line 1 (\"a b\")");
  const QStringList lines{"a", "b", "c", "d", "e"};
  EXPECT_EQ(platform::QuotedLines({2, 3, 4, 5}, lines),
            "line 2 (\"b\"), line 3 (\"c\"), line 4 (\"d\") and 1 more");
}

}  // namespace

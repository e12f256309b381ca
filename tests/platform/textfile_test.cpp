// Whole text files: lines without their ends, and the safe write that never leaves half a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/system/textfile.h"
#include "support/child_run.h"
#include "support/device_nodes.h"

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

// Every list written reads back as it was, and written again gives the same file: also one whose
// first line begins with characters whose single bytes are a byte-order mark's, which the
// reading would take for a UTF-16 file ("þÿ", "ÿþ") or drop ("ï»¿"). The file is then UTF-8
// after the UTF-8 mark; any other stays single-byte.
TEST(TextFile, AListWrittenReadsBackAsItWas) {
  QTemporaryDir dir;
  const QString name = dir.filePath("t.txt");
  const QString rest = QString::fromLatin1("  Cadiz\t36\xB0 32.0' N");
  struct Case {
    QString first;
    QByteArray head;  // the file's first bytes
  };
  const Case cases[] = {
      {QString::fromLatin1("\xFE\xFF") + rest, "\xEF\xBB\xBF\xC3\xBE\xC3\xBF"},
      {QString::fromLatin1("\xFF\xFE") + rest, "\xEF\xBB\xBF\xC3\xBF\xC3\xBE"},
      {QString::fromLatin1("\xEF\xBB\xBF") + rest, "\xEF\xBB\xBF\xC3\xAF\xC2\xBB"},
      {QString::fromLatin1("\xFE") + rest, "\xFE  Cadiz"},
      {QString::fromLatin1("a\xFE\xFF"), "a\xFE\xFF\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.first.toStdString());
    const QStringList lines{c.first, QString::fromLatin1("\xFE\xFF second")};
    QString error;
    ASSERT_TRUE(platform::WriteTextLines(name, lines, &error)) << error.toStdString();
    const QByteArray first = Bytes(name);
    EXPECT_TRUE(first.startsWith(c.head)) << first.toHex().toStdString();
    QStringList read;
    ASSERT_TRUE(platform::ReadTextLines(name, read, &error)) << error.toStdString();
    EXPECT_EQ(read, lines);
    ASSERT_TRUE(platform::WriteTextLines(name, read, &error)) << error.toStdString();
    EXPECT_EQ(Bytes(name), first);
  }
}

TEST(TextFile, OnlyRegularTextFilesOfBoundedSizeAreRead) {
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
  // Text of another kind: read by bytes, its lines would be stray characters.
  const QString utf16 = dir.filePath("utf16.txt");
  Put(utf16, QByteArray("\xFF\xFE"
                        "4\0"
                        "8\0\r\0\n\0",
                        10));
  const QString utf16be = dir.filePath("utf16be.txt");
  Put(utf16be, QByteArray("\xFE\xFF\0"
                          "4",
                          4));
  const QString utf32 = dir.filePath("utf32.txt");
  Put(utf32, QByteArray("\xFF\xFE\0\0"
                        "4\0\0\0",
                        8));
  const QString nul = dir.filePath("nul.txt");
  Put(nul, QByteArray("Home  45\xB0\r\nA\0B\r\n", 14));
  for (const Case &c :
       {Case{fifo, "not a regular file"}, Case{zero, "not a regular file"},
        Case{dir.path(), "not a regular file"}, Case{big, "larger than 1 KB"},
        Case{utf16, "stored as UTF-16 text"}, Case{utf16be, "stored as UTF-16 text"},
        Case{utf32, "stored as UTF-32 text"}, Case{nul, "holds NUL bytes"}}) {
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

// No file is written larger than the bound it is read back with: the bytes it would take (each
// line and its CR LF, single-byte, or UTF-8 throughout where a character needs it), counted here,
// decide; a refused save says why and leaves the old file as it was.
TEST(TextFile, NoFileIsWrittenLargerThanItIsReadBack) {
  QTemporaryDir dir;
  const QString name = dir.filePath("t.txt");
  const QString wide = QString::fromUtf8("\u0141\u00F3d\u017A");  // 7 bytes in UTF-8
  struct Case {
    QStringList lines;
    qint64 maxBytes;
  };
  const Case cases[] = {{{"12345678"}, 10},
                        {{"123456789"}, 10},
                        {{"1234", "12"}, 10},
                        {{"1234", "123"}, 10},
                        {{}, 0},
                        {{""}, 1},
                        {{wide, "a"}, 12},
                        {{wide, "ab"}, 12},
                        {{QString::fromLatin1("\xB0\xB0")}, 4},
                        {{QString::fromLatin1("\xB0\xB0\xB0")}, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.lines.join("|").toStdString() + " within " + std::to_string(c.maxBytes));
    Put(name, "old\r\n");
    bool utf8 = false;
    for (const QString &line : c.lines)
      for (const QChar ch : line) utf8 = utf8 || ch.unicode() > 0xFF;
    qint64 size = 0;
    for (const QString &line : c.lines) size += (utf8 ? line.toUtf8() : line.toLatin1()).size() + 2;
    QString error;
    const bool written = platform::WriteTextLines(name, c.lines, &error, c.maxBytes);
    EXPECT_EQ(written, size <= c.maxBytes) << size;
    if (written) {
      EXPECT_EQ(Bytes(name).size(), size);
      QStringList back;
      EXPECT_TRUE(platform::ReadTextLines(name, back, &error, c.maxBytes)) << error.toStdString();
      EXPECT_EQ(back, c.lines);
    } else {
      EXPECT_EQ(error.toStdString(), "it would be larger than " +
                                         std::to_string(c.maxBytes / 1024) +
                                         " KB, more than the program reads back from such a file");
      EXPECT_EQ(Bytes(name), QByteArray("old\r\n"));
    }
  }
}

// A save replaces a regular file (through a link to it, which stays a link) or makes a new one;
// a pipe or a device at the name, itself or at the end of a link, is refused and left as it was.
TEST(TextFile, OnlyARegularFileIsReplaced) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString linkToFifo = dir.filePath("link-to-fifo.txt");
  ASSERT_TRUE(QFile::link(fifo, linkToFifo));
  const QString device = dir.filePath("device");
  QString why;
  const bool haveDevice = wtest::MakeCharDevice(device, &why);
  if (!haveDevice)
    std::cout << "[ NOTE     ] no device node could be made here (" << why.toStdString()
              << "): the cases of a device are not run\n";
  const QString linkToDevice = dir.filePath("link-to-device.txt");
  if (haveDevice) {
    ASSERT_TRUE(QFile::link(device, linkToDevice));
  }

  struct Case {
    QString name, kind;
    bool link;
  };
  std::vector<Case> cases = {{fifo, "pipe", false}, {linkToFifo, "pipe", true}};
  if (haveDevice) {
    cases.push_back({device, "character device", false});
    cases.push_back({linkToDevice, "character device", true});
  }
  const QStringList before =
      QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    QString error;
    EXPECT_FALSE(platform::WriteTextLines(c.name, {"1", "2"}, &error));
    EXPECT_EQ(error, "it is not a regular file");
    EXPECT_EQ(wtest::KindAt(c.name), c.kind);
    EXPECT_EQ(wtest::IsLink(c.name), c.link);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            before);

  const QString target = dir.filePath("target.txt");
  Put(target, "old\r\n");
  const QString link = dir.filePath("link.txt");
  ASSERT_TRUE(QFile::link(target, link));
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(link, {"new"}, &error)) << error.toStdString();
  EXPECT_TRUE(wtest::IsLink(link));
  EXPECT_EQ(Bytes(target), QByteArray("new\r\n"));
}

// A link whose target does not exist (a file in another folder, a file in a folder that is not
// there, a chain of links ending nowhere) is neither read nor written through: both say so, naming
// the first name of the chain that does not exist, and no file is made where it points.
TEST(TextFile, ALinkLeadingNowhereIsRefused) {
  QTemporaryDir dir;
  const QString elsewhere = dir.filePath("elsewhere");
  ASSERT_TRUE(QDir().mkdir(elsewhere));
  const QString missing = elsewhere + "/Favorite_Places.txt";
  const struct {
    const char *what;
    QStringList chain;  // the names the links hold: the name's own, then each later link's
    QString reason;
  } kCases[] = {
      {"a file in another folder",
       {missing},
       "it is a link to \"" + missing + "\", which does not exist"},
      {"a relative name",
       {"elsewhere/Deviation_Table.txt"},
       "it is a link to \"elsewhere/Deviation_Table.txt\", which does not exist"},
      {"a folder that is not there",
       {dir.filePath("gone/Deviation_Table.txt")},
       "it is a link to \"" + dir.filePath("gone/Deviation_Table.txt") +
           "\", which does not exist"},
      {"through a second link",
       {"l2", missing},
       "it is a link to \"l2\", which leads to \"" + missing + "\", which does not exist"},
      {"through two more links",
       {"l2", "l3", "missing"},
       "it is a link to \"l2\", which leads through \"l3\" to \"missing\", which does not exist"},
      {"through links in other folders",
       {"elsewhere/l2", "../l3", "elsewhere/missing"},
       "it is a link to \"elsewhere/l2\", which leads through \"../l3\" to "
       "\"elsewhere/missing\", which does not exist"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    const QString name = dir.filePath("name.txt");
    for (const QString &link :
         {name, dir.filePath("l2"), dir.filePath("l3"), dir.filePath("elsewhere/l2")})
      QFile::remove(link);
    // name.txt holds chain[0]; the link at chain[i], read from its link's folder, holds chain[i+1].
    QString link = name;
    for (const QString &target : c.chain) {
      ASSERT_EQ(
          ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
      link = QFileInfo(QFileInfo(link).absolutePath(), target).filePath();
    }
    QString error;
    EXPECT_FALSE(platform::WriteTextLines(name, {"1", "2"}, &error));
    EXPECT_EQ(error.toStdString(), c.reason.toStdString());
    QStringList lines{"stale"};
    error.clear();
    EXPECT_FALSE(platform::ReadTextLines(name, lines, &error));
    EXPECT_EQ(error.toStdString(), c.reason.toStdString());
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(wtest::IsLink(name));
    EXPECT_FALSE(QFileInfo::exists(name));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
  }
  // A missing file that is no link is still made, and a chain that ends at a file is followed.
  QString error;
  EXPECT_TRUE(platform::WriteTextLines(dir.filePath("free.txt"), {}, &error));
  EXPECT_TRUE(platform::WriteTextLines(dir.filePath("elsewhere/missing"), {"at the end"}, &error))
      << error.toStdString();
  EXPECT_TRUE(platform::WriteTextLines(dir.filePath("name.txt"), {"through"}, &error))
      << error.toStdString();
  EXPECT_EQ(Bytes(dir.filePath("elsewhere/missing")), QByteArray("through\r\n"));
  EXPECT_TRUE(wtest::IsLink(dir.filePath("l3")));
}

// A file the student may write, in a folder the student may not (or reached through a link into
// one), cannot be saved: the new file is written beside the old one, in that folder. The message
// names the folder as the cause; a file the student may not write is named as the cause itself.
// Run as the student, whom a folder's permissions hold (root's are not checked).
TEST(TextFile, AFolderTheStudentMayNotWriteIsNamedAsTheCause) {
  if (wtest::RunAsStudent()) return;
  ASSERT_TRUE(QDir().mkdir("locked"));
  Put("locked/Favorite_Places.txt", "old\r\n");
  Put("locked/Deviation_Table.txt", "old\r\n");
  Put("locked/read-only.txt", "old\r\n");
  ASSERT_EQ(::chmod("locked/Favorite_Places.txt", 0644), 0);
  ASSERT_EQ(::chmod("locked/Deviation_Table.txt", 0666), 0);
  ASSERT_EQ(::chmod("locked/read-only.txt", 0444), 0);
  ASSERT_EQ(::symlink("locked/Deviation_Table.txt", "Deviation_Table.txt"), 0);
  ASSERT_EQ(::chmod("locked", 0555), 0);
  const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
  const QString folder = "the folder \"" + QFileInfo("locked").canonicalFilePath() +
                         "\", where a save writes the new file, cannot be written in (" + denied +
                         ")";
  const QStringList before = QDir("locked").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const struct {
    const char *name;
    QString reason;
  } kCases[] = {{"locked/Favorite_Places.txt", folder},
                {"Deviation_Table.txt", folder},  // a link into the folder
                {"locked/new.txt", folder},
                {"locked/read-only.txt", denied}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    QString error;
    EXPECT_FALSE(platform::WriteTextLines(c.name, {"new"}, &error));
    EXPECT_EQ(error.toStdString(), c.reason.toStdString());
    EXPECT_EQ(QDir("locked").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  }
  EXPECT_EQ(Bytes("locked/Favorite_Places.txt"), QByteArray("old\r\n"));
  EXPECT_EQ(Bytes("Deviation_Table.txt"), QByteArray("old\r\n"));

  // The folder opened: the file the student may write is saved.
  ASSERT_EQ(::chmod("locked", 0755), 0);
  QString error;
  EXPECT_TRUE(platform::WriteTextLines("Deviation_Table.txt", {"new"}, &error))
      << error.toStdString();
  EXPECT_EQ(Bytes("locked/Deviation_Table.txt"), QByteArray("new\r\n"));
  EXPECT_TRUE(QFile::remove("Deviation_Table.txt"));
  EXPECT_TRUE(QDir("locked").removeRecursively());
}

// The new file has the old one's permission bits exactly, a read-only file included. A user who
// may replace a read-only file (the owner of the folder as root) saves it and it stays read-only;
// any other user is refused and the file is left as it was.
TEST(TextFile, AReplacedFileKeepsItsPermissionsExactly) {
  QTemporaryDir dir;
  const QString name = dir.filePath("t.txt");
  const bool root = ::geteuid() == 0;
  for (const mode_t mode : {0444, 0000, 0640, 0604, 0664, 0600}) {
    SCOPED_TRACE(mode);
    QFile::remove(name);
    Put(name, "old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), mode), 0);
    QString error;
    const bool written = platform::WriteTextLines(name, {"new"}, &error);
    const bool writable = root || (mode & S_IWUSR);
    EXPECT_EQ(written, writable) << error.toStdString();
    EXPECT_EQ(Bytes(name), written ? QByteArray("new\r\n") : QByteArray("old\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  // A new file takes the usual bits of a new file (the process's mask applied).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  QString error;
  ASSERT_TRUE(platform::WriteTextLines(dir.filePath("new.txt"), {"1"}, &error));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("new.txt")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// The new file keeps the old one's owner and group: a save by root leaves a student's file the
// student's (and its permission bits, set-user and set-group bits included, which a change of
// owner clears). A user who may not give the file away saves it as the user's own.
TEST(TextFile, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "not run as root: no file can be given to another user here";
  QTemporaryDir dir;
  const QByteArray name = QFile::encodeName(dir.filePath("t.txt"));
  const auto owner = [&name] {
    struct stat st {};
    EXPECT_EQ(::stat(name.constData(), &st), 0);
    return std::vector<unsigned>{st.st_uid, st.st_gid, st.st_mode & 07777u};
  };
  struct Case {
    uid_t uid;
    gid_t gid;
    mode_t mode;
  };
  for (const Case &c : {Case{12345, 23456, 0640}, Case{wtest::kNobody, 0, 0600},
                        Case{0, wtest::kNoGroup, 0664}, Case{1000, 1000, 06750}}) {
    SCOPED_TRACE(c.uid);
    Put(dir.filePath("t.txt"), "old\r\n");
    ASSERT_EQ(::chown(name.constData(), c.uid, c.gid), 0);
    ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
    QString error;
    ASSERT_TRUE(platform::WriteTextLines(dir.filePath("t.txt"), {"new"}, &error))
        << error.toStdString();
    EXPECT_EQ(Bytes(dir.filePath("t.txt")), QByteArray("new\r\n"));
    EXPECT_EQ(owner(), (std::vector<unsigned>{c.uid, c.gid, c.mode}));
  }

  // An ordinary user may replace root's file in a folder the user may write, but not keep root
  // its owner: the save succeeds, and the file is the user's. The student saves in a fresh child.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
  Put(dir.filePath("t.txt"), "old\r\n");
  ASSERT_EQ(::chown(name.constData(), 0, 0), 0);
  ASSERT_EQ(::chmod(name.constData(), 0666), 0);
  const QString here = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const QString end =
      wtest::RunTestInChild("TextFile.InChild_SaveAsTheStudent", wtest::AsTheStudent());
  QDir::setCurrent(here);
  EXPECT_EQ(end.toStdString(), "exited 0");
  EXPECT_EQ(Bytes(dir.filePath("t.txt")), QByteArray("new\r\n"));
  EXPECT_EQ(owner(), (std::vector<unsigned>{wtest::kNobody, wtest::kNoGroup, 0666}));
}

// The child's part of AReplacedFileKeepsItsOwnerAndGroup: the student, for good, saves root's file.
TEST(TextFile, InChild_SaveAsTheStudent) {
  ASSERT_TRUE(wtest::InChild());
  ASSERT_EQ(::getuid(), wtest::kNobody);
  ASSERT_EQ(::geteuid(), wtest::kNobody);
  QString error;
  EXPECT_TRUE(platform::WriteTextLines("t.txt", {"new"}, &error)) << error.toStdString();
}

// A write that fails when the buffered bytes reach the disk (here the process's file-size limit,
// as a full disk would) keeps the old file whole and says why. The limit's signal, which ends a
// process by default, is ignored by the program (and this test run) from its start, and stays
// ignored after the write as before it. The write runs in a fresh child process under the limit,
// in a folder of its own.
TEST(TextFile, AWriteFailingAtTheDiskKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString name = dir.filePath("t.txt");
  Put(name, "old\r\n");
  const QString here = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const QString end =
      wtest::RunTestInChild("TextFile.InChild_WriteUnderALimit", wtest::UnderFileSizeLimit(64));
  QDir::setCurrent(here);
  EXPECT_EQ(end.toStdString(), "exited 0");
  EXPECT_EQ(Bytes(name), QByteArray("old\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"t.txt"}));
}

// The child's part of AWriteFailingAtTheDiskKeepsTheOldFile.
TEST(TextFile, InChild_WriteUnderALimit) {
  ASSERT_TRUE(wtest::InChild());
  ::rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  ASSERT_EQ(limit.rlim_cur, 64u);
  QString error;
  EXPECT_FALSE(platform::WriteTextLines("t.txt", QStringList(20, "0123456789"), &error));
  EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
  struct sigaction now {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

// The version a read or a write gives tells whether the file was written since by someone else:
// its bytes, all of them (a byte-order mark and the line ends too), not its lines. No file then
// and none now is no change, and no file now loses nothing; a file where there was none is a
// change unless it is empty, and so is one that cannot be read to tell (its permissions, its
// size). Something that
// is no file is left to the save, which refuses it. Run as the student, whom permissions hold.
TEST(TextFile, AVersionTellsWhetherAnotherWriterChangedTheFile) {
  if (wtest::RunAsStudent()) return;
  const QString name = "t.txt";
  QString error;
  platform::FileVersion read, written, created;
  ASSERT_TRUE(platform::CreateEmptyTextFile(name, &error, &created)) << error.toStdString();
  EXPECT_TRUE(created.exists);
  QStringList lines;
  ASSERT_TRUE(platform::ReadTextLines(name, lines, &error, platform::kTextFileMaxBytes, &read));
  EXPECT_EQ(read, created);
  ASSERT_TRUE(platform::WriteTextLines(name, {"1", "", "359"}, &error, 64, &written));
  EXPECT_NE(written, created);
  EXPECT_FALSE(platform::ChangedSince(name, written));
  EXPECT_TRUE(platform::ChangedSince(name, created));

  // A file an editor saved in UTF-8 with its mark, and the same line otherwise written.
  const char *const kSeen =
      "\xEF\xBB\xBF"
      "48\r\n";
  const char *const kNoMark = "48\r\n";
  const char *const kLineFeeds =
      "\xEF\xBB\xBF"
      "48\n";
  const char *const kAnother =
      "\xEF\xBB\xBF"
      "49\r\n";
  const struct {
    const char *what;
    bool seenAFile;   // the version was read from kSeen; else there was no file
    const char *now;  // what stands at the name now: bytes, or "(none)", "(folder)", "(huge)"
    mode_t mode;      // the file's permission bits now
    bool changed;
  } kCases[] = {
      {"the same bytes, written again", true, kSeen, 0644, false},
      {"the same line without the mark", true, kNoMark, 0644, true},
      {"the same line with another line end", true, kLineFeeds, 0644, true},
      {"another line", true, kAnother, 0644, true},
      {"empty", true, "", 0644, true},
      {"no file now", true, "(none)", 0644, false},
      {"none then and none now", false, "(none)", 0644, false},
      {"none then, one now", false, kNoMark, 0644, true},
      {"none then, an empty one now", false, "", 0644, false},
      {"a folder now", true, "(folder)", 0755, false},
      {"the same bytes, not readable now", true, kSeen, 0200, true},
      {"larger than any file the program reads", true, "(huge)", 0644, true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    QFile::remove(name);
    QDir().rmdir(name);
    platform::FileVersion seen;
    if (c.seenAFile) {
      Put(name, kSeen);
      ASSERT_TRUE(platform::ReadTextLines(name, lines, &error, platform::kTextFileMaxBytes, &seen));
      ASSERT_EQ(lines, QStringList{"48"});
      ASSERT_TRUE(QFile::remove(name));
    }
    const QByteArray now = c.now;
    if (now == "(folder)") {
      ASSERT_TRUE(QDir().mkdir(name));
    } else if (now == "(huge)") {
      Put(name, QByteArray(platform::kTextFileMaxBytes + 1, '7'));
    } else if (now != "(none)") {
      Put(name, now);
    }
    if (now != "(none)") {
      ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), c.mode), 0);
    }
    EXPECT_EQ(platform::ChangedSince(name, seen), c.changed);
  }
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

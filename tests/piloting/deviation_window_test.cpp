// The deviation table window and its file, as the TVMDC window opens, hides and closes it.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "piloting/deviation_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting_fixture.h"
#include "support/child_run.h"
#include "support/device_nodes.h"
#include "support/real_boxes.h"
#include "support/seeded.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace wtest;
using piloting::Form17;
using piloting::Form26;

namespace {

const QColor kYellow(255, 255, 0);

class DeviationWindow : public PilotingWindows {
 protected:
  // Opens the TVMDC window and ticks its table box, which shows the table window.
  Form26 &Open() {
    tvmdc = &showWindow<Form17>();
    click(*tvmdc, "chkDev");
    Form26 *t = platform::IfOpen<Form26>();
    EXPECT_NE(t, nullptr);
    if (t) showForTest(*t);
    return *t;
  }
  // Types the magnetic heading of a row, after emptying the box.
  void typeRow(Form26 &t, int row, const QString &keys) {
    const QByteArray name = QStringLiteral("txtM(%1)").arg(row).toLatin1();
    ASSERT_TRUE(typeInto(t, name.constData(), keys));
    if (keys.isEmpty()) pressKey(t, name.constData(), Qt::Key_Backspace);
  }
  static QString cell(const Form26 &t, const char *column, int row) {
    return text(t, QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(row).toLatin1());
  }
  static QColor rowBack(const Form26 &t, int row) {
    return back(t, QStringLiteral("txtM(%1)").arg(row).toLatin1());
  }
  Form17 *tvmdc = nullptr;
};

// The message of a table not saved over a file that could not be read for `reason`.
QString NotSavedOverUnread(const QString &reason) {
  return "Deviation_Table.txt could not be saved: it could not be read when the table opened (" +
         reason +
         "), and saving would replace what it holds.\nThe file was left as it was. To save the "
         "table typed here, rename or remove Deviation_Table.txt; the table keeps its rows until "
         "then.";
}

// A first run: the file is made empty. Closed with no row typed, the window leaves it so; a row
// typed, closing writes the eight lines.
TEST_F(DeviationWindow, AFirstRunCreatesTheFileEmptyAndATypedRowWritesEightLines) {
  ASSERT_FALSE(QFile::exists("Deviation_Table.txt"));
  Form26 &t = Open();
  EXPECT_EQ(t.windowTitle(), "Deviation Table");
  EXPECT_TRUE(QFile::exists("Deviation_Table.txt"));
  EXPECT_EQ(fileBytes(), QByteArray());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(t, "txtM", i), "") << i;
  EXPECT_EQ(cell(t, "txtC", 0), "  0");
  EXPECT_EQ(cell(t, "txtC", 7), "315");
  EXPECT_FALSE(find<QWidget>(t, "txtM(8)")->isVisible());
  EXPECT_TRUE(messages().isEmpty());

  t.close();
  EXPECT_EQ(fileBytes(), QByteArray());
  EXPECT_FALSE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
  EXPECT_FALSE(ended());

  click(*tvmdc, "chkDev");
  Form26 *again = platform::IfOpen<Form26>();
  ASSERT_NE(again, nullptr);
  showForTest(*again);
  typeRow(*again, 2, "88");
  again->close();
  EXPECT_EQ(fileBytes(), QByteArray("\r\n\r\n88\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DeviationWindow, EachRowShowsItsDeviationAndClearsTheTvmdcWindow) {
  Form26 &t = Open();
  showForTest(*tvmdc);
  ASSERT_TRUE(typeInto(*tvmdc, "txtTrue", "100"));
  showForTest(t);

  struct Case {
    int row;
    const char *keys, *deviation, *name;
    bool yellow;
  };
  const Case cases[] = {{1, "48", "3", "E", false},
                        {2, "80", "10", "W", true},
                        {0, "357", "3", "W", false},
                        {0, "3", "3", "E", false},
                        {0, "200", "160", "W", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keys);
    typeRow(t, c.row, c.keys);
    EXPECT_EQ(cell(t, "D", c.row), c.deviation);
    EXPECT_EQ(cell(t, "txtEW", c.row), c.name);
    EXPECT_EQ(rowBack(t, c.row), c.yellow ? kYellow : platform::NormalBackColor());
  }
  EXPECT_EQ(t.data().DeviationTable[8], t.data().DeviationTable[0]);
  // Every change of a row cleared the TVMDC window's left section.
  EXPECT_EQ(text(*tvmdc, "txtTrue"), "");

  // Above 359: reported with a beep and kept as typed in the error colour, but no observation:
  // no deviation (not 135 - 400 = 265 E), entry 0 as for an empty row.
  platform::ResetBeepCount();
  typeRow(t, 3, "400");
  EXPECT_EQ(lastMessage(), "Out of range");
  EXPECT_EQ(platform::BeepCount(), 1);
  EXPECT_EQ(cell(t, "txtM", 3), "400");
  EXPECT_EQ(cell(t, "D", 3), "");
  EXPECT_EQ(cell(t, "txtEW", 3), "");
  EXPECT_EQ(rowBack(t, 3), platform::ErrorBackColor());
  EXPECT_EQ(t.data().DeviationTable[3], 0);
  // Back in range, the row has its deviation again.
  pressKey(t, "txtM(3)", Qt::Key_Backspace);
  EXPECT_EQ(cell(t, "D", 3), "95");
  EXPECT_EQ(cell(t, "txtEW", 3), "W");
  EXPECT_EQ(rowBack(t, 3), kYellow);

  // An emptied row is no observation: no deviation shown, the normal colour, entry 0.
  typeRow(t, 2, "");
  EXPECT_EQ(cell(t, "D", 2), "");
  EXPECT_EQ(cell(t, "txtEW", 2), "");
  EXPECT_EQ(rowBack(t, 2), platform::NormalBackColor());
  EXPECT_EQ(t.data().DeviationTable[2], 0);

  // Letters and the point are refused without a beep; a fourth digit is refused.
  platform::ResetBeepCount();
  typeRow(t, 4, "18a.25");
  EXPECT_EQ(cell(t, "txtM", 4), "182");
  EXPECT_EQ(platform::BeepCount(), 0);
}

TEST_F(DeviationWindow, ClearAsksFirst) {
  Form26 &t = Open();
  typeRow(t, 2, "80");
  typeRow(t, 1, "48");
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  click(t, "cmdClear");
  EXPECT_EQ(lastMessage(), "Are you sure?");
  EXPECT_EQ(cell(t, "txtM", 2), "80");

  recordMessages();
  click(t, "cmdClear");
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(cell(t, "txtM", i), "") << i;
    EXPECT_EQ(cell(t, "D", i), "") << i;
    EXPECT_EQ(cell(t, "txtEW", i), "") << i;
    EXPECT_EQ(rowBack(t, i), platform::NormalBackColor()) << i;
  }
  // Every emptied row is no observation: its entry holds 0, and the TVMDC window works no
  // deviation from it (not 0).
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(t.data().DeviationTable[i], 0) << i;
  showForTest(*tvmdc);
  ASSERT_TRUE(typeInto(*tvmdc, "txtCompass", "100"));
  EXPECT_EQ(text(*tvmdc, "txtDeviation"), "");
  EXPECT_EQ(text(*tvmdc, "txtMagnetic"), "");
}

// "Are you sure?" before the Clear, in the real box with the student's keys: Yes empties every
// row, so Alt+C then Enter or Escape keeps the rows, and closing the table writes them to the
// file; Yes is given by its access key or by Tab and Space, and clears them.
TEST_F(DeviationWindow, ClearKeepsTheRowsOnEnterAndEscape) {
  Form26 &t = Open();
  const auto typeRows = [&] {
    typeRow(t, 1, "48");
    typeRow(t, 2, "80");
  };
  const auto rowsKept = [&] {
    EXPECT_EQ(cell(t, "txtM", 1), "48");
    EXPECT_EQ(cell(t, "D", 1), "3");
    EXPECT_EQ(cell(t, "txtM", 2), "80");
    EXPECT_EQ(cell(t, "D", 2), "10");
  };
  typeRows();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    {
      KeysInBoxes keys({key});
      typeOneByOne(t, {{Qt::Key_C, Qt::AltModifier}});
      EXPECT_EQ(keys.texts(), QStringList{"Are you sure?"});
      EXPECT_TRUE(keys.allPressed());
      EXPECT_EQ(keys.unexpected(), 0);
    }
    rowsKept();
  }
  for (const YesBy by : {YesBy::AccessKey, YesBy::TabAndSpace}) {
    SCOPED_TRACE(by == YesBy::AccessKey ? "the access key" : "Tab and Space");
    typeRows();
    {
      YesInBoxes yes(by);
      typeOneByOne(t, {{Qt::Key_C, Qt::AltModifier}});
      EXPECT_EQ(yes.texts(), QStringList{"Are you sure?"});
      EXPECT_TRUE(yes.allAnswered());
      EXPECT_EQ(yes.unexpected(), 0);
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(t, "txtM", i), "") << i;
  }
  // Kept by Enter, the rows reach the file when the table closes.
  typeRows();
  {
    KeysInBoxes keys({Qt::Key_Return});
    typeOneByOne(t, {{Qt::Key_C, Qt::AltModifier}});
    EXPECT_TRUE(keys.allPressed());
  }
  t.close();
  processEvents();
  EXPECT_EQ(fileBytes(), QByteArray("\r\n48\r\n80\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DeviationWindow, TheFileIsReadAtLoadAndWrittenAtUntickAndClose) {
  ASSERT_TRUE(writeFile("358\r\n42\r\n88\r\n"));  // a short file is read as far as it goes
  // True and Variation typed before the first tick survive the table's loading.
  tvmdc = &showWindow<Form17>();
  ASSERT_TRUE(typeInto(*tvmdc, "txtTrue", "100"));
  ASSERT_TRUE(typeInto(*tvmdc, "txtVariation", "2"));
  Form26 &t = Open();
  EXPECT_EQ(cell(t, "txtM", 0), "358");
  EXPECT_EQ(cell(t, "D", 0), "2");
  EXPECT_EQ(cell(t, "txtM", 2), "88");
  EXPECT_EQ(cell(t, "txtM", 3), "");
  EXPECT_EQ(cell(t, "D", 3), "");
  EXPECT_EQ(text(*tvmdc, "txtTrue"), "100");
  EXPECT_EQ(text(*tvmdc, "txtMagnetic"), "102");
  // Magnetic 102 lies past 88, the last row the short file fills: between it and the north row one
  // turn on stand the rows it leaves empty, which decide the interval. No deviation, and the
  // student is told which rows.
  EXPECT_EQ(text(*tvmdc, "txtDeviation"), "");
  EXPECT_EQ(text(*tvmdc, "txtCompass"), "");
  EXPECT_EQ(messages(),
            QStringList({"The deviation table's rows for compass 135, compass 180, compass 225, "
                         "compass 270, compass 315 are empty: no deviation is worked from them.\n"
                         "Type their magnetic headings in the table."}));
  EXPECT_EQ(fileBytes(), QByteArray("358\r\n42\r\n88\r\n"));

  // Unticked, the window is hidden and its rows are written.
  typeRow(t, 3, "135");
  showForTest(*tvmdc);
  click(*tvmdc, "chkDev");
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(fileBytes(), QByteArray("358\r\n42\r\n88\r\n135\r\n\r\n\r\n\r\n\r\n"));

  // Ticked again, a row changed, then closed: the rows as they stand go to the file.
  click(*tvmdc, "chkDev");
  EXPECT_EQ(platform::IfOpen<Form26>(), &t);
  EXPECT_EQ(cell(t, "txtM", 3), "135");
  typeRow(t, 4, "182");
  t.close();
  EXPECT_EQ(fileBytes(), QByteArray("358\r\n42\r\n88\r\n135\r\n182\r\n\r\n\r\n\r\n"));
  EXPECT_FALSE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
  // The table outlives the window.
  EXPECT_EQ(platform::Data<Form26>().DeviationTable[3], 0);
  EXPECT_EQ(platform::Data<Form26>().DeviationTable[0], 2);
}

// Rows typed are never lost: unticked then the program ended, they are in the file; when the
// write at the untick failed (a full disk), the program's end writes them. The run goes in a fresh
// child process under a file-size limit, which the child lifts once the untick has failed, as the
// disk is given room.
TEST_F(DeviationWindow, RowsTypedAreInTheFileWhenTheProgramEnds) {
  ASSERT_TRUE(writeFile("1\r\n"));
  EXPECT_EQ(RunTestInChild("DeviationWindow.InChild_RowsTypedUnderALimit", UnderFileSizeLimit(4))
                .toStdString(),
            "exited 0");
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"Deviation_Table.txt"});
}

// The child's part of RowsTypedAreInTheFileWhenTheProgramEnds.
TEST_F(DeviationWindow, InChild_RowsTypedUnderALimit) {
  ASSERT_TRUE(InChild());
  ::rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  ASSERT_EQ(limit.rlim_cur, 4u);
  ASSERT_EQ(fileBytes(), QByteArray("1\r\n"));
  Form26 &t = Open();
  typeRow(t, 1, "46");
  showForTest(*tvmdc);
  click(*tvmdc, "chkDev");  // hidden; the write fails
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(lastMessage(),
            "Deviation_Table.txt could not be saved: File too large.\nThe file "
            "was left as it was.");
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n"));
  EXPECT_FALSE(ended());

  ASSERT_TRUE(LiftFileSizeLimitInChild());  // room on the disk again
  tvmdc->close();                           // the last visible window: the program ends
  EXPECT_TRUE(ended());
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

// The program's end with rows that cannot be written (a full disk): the reason is shown and the
// student chooses. No keeps the program with the table on the screen and its rows; Yes ends it.
// The file stays as it was either way. Each answer runs in a fresh child process under a
// file-size limit; after No, the child lifts the limit, as the disk is given room, and closing
// the table writes the rows.
TEST_F(DeviationWindow, AFailedWriteAtTheEndAsksWhetherToEndAnyway) {
  for (const char *answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(writeFile("1\r\n"));
    EXPECT_EQ(RunTestInChild("DeviationWindow.InChild_EndUnderALimit",
                             UnderFileSizeLimit(4, QString::fromLatin1(answer)))
                  .toStdString(),
              "exited 0");
    EXPECT_EQ(fileBytes(), QLatin1String(answer) == QLatin1String("No")
                               ? QByteArray("1\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n")
                               : QByteArray("1\r\n"));
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"Deviation_Table.txt"});
  }
}

// The child's part of AFailedWriteAtTheEndAsksWhetherToEndAnyway: the answer its argument names.
TEST_F(DeviationWindow, InChild_EndUnderALimit) {
  ASSERT_TRUE(InChild());
  ::rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  ASSERT_EQ(limit.rlim_cur, 4u);
  const QString said = ChildArgument();
  ASSERT_TRUE(said == "No" || said == "Yes") << said.toStdString();
  const bool no = said == "No";
  const platform::MsgAnswer answer = no ? platform::MsgAnswer::No : platform::MsgAnswer::Yes;
  ASSERT_EQ(fileBytes(), QByteArray("1\r\n"));
  Form26 &t = Open();
  typeRow(t, 1, "46");
  showForTest(*tvmdc);
  recordMessages([answer](const platform::MsgRecord &m) {
    return m.buttons == platform::MsgButtons::YesNo ? answer : platform::MsgAnswer::Ok;
  });
  click(*tvmdc, "chkDev");  // hidden; the write fails and says so
  EXPECT_EQ(messages().size(), 1);
  tvmdc->close();  // the last visible window: the program is to end
  processEvents();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(lastMessage(),
            "Deviation_Table.txt could not be saved: File too large.\nThe file was left as "
            "it was.\n\nEnd the program anyway? The rows typed in the table will be lost.");
  EXPECT_EQ(platform::RecordedMessages().last().buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n"));
  EXPECT_EQ(ended(), !no);
  if (!no) return;

  // Kept: the table alone on the screen with its rows, the TVMDC window closed.
  EXPECT_EQ(platform::StateOf("Form17"), platform::WindowState::Closed);
  ASSERT_EQ(platform::IfOpen<Form26>(), &t);
  EXPECT_TRUE(t.isVisible());
  EXPECT_EQ(cell(t, "txtM", 0), "1");
  EXPECT_EQ(cell(t, "txtM", 1), "46");
  // With room on the disk again, closing the table writes its rows and ends the program.
  ASSERT_TRUE(LiftFileSizeLimitInChild());
  t.close();
  processEvents();
  EXPECT_EQ(messages().size(), 2);
  EXPECT_TRUE(ended());
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

// Unticked with no row changed, the table leaves its file alone: the same bytes (line ends of an
// editor's own kind included) in the same file, whose hard links stay links. A changed row is
// written.
TEST_F(DeviationWindow, AnUntickWithNothingChangedLeavesTheFileAlone) {
  const QByteArray lf("358\n42\n");
  ASSERT_TRUE(writeFile(lf));
  ASSERT_EQ(::link("Deviation_Table.txt", "copy.txt"), 0);
  struct stat before {};
  ASSERT_EQ(::stat("Deviation_Table.txt", &before), 0);
  Form26 &t = Open();
  for (int i = 0; i < 3; ++i) {  // unticked, ticked, unticked
    showForTest(*tvmdc);
    click(*tvmdc, "chkDev");
  }
  EXPECT_TRUE(t.isHidden());
  struct stat after {};
  ASSERT_EQ(::stat("Deviation_Table.txt", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(fileBytes(), lf);
  EXPECT_EQ(fileBytes("copy.txt"), lf);

  showForTest(*tvmdc);
  click(*tvmdc, "chkDev");
  typeRow(t, 1, "43");
  showForTest(*tvmdc);
  click(*tvmdc, "chkDev");
  EXPECT_EQ(fileBytes(), QByteArray("358\r\n43\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_EQ(fileBytes("copy.txt"), lf);
}

namespace {

// What shows whether a file was written: its bytes, its inode and links, and its time of change.
struct FileState {
  QByteArray bytes;
  ino_t inode = 0;
  nlink_t links = 0;
  timespec changed{};
  bool operator==(const FileState &o) const {
    return bytes == o.bytes && inode == o.inode && links == o.links &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

void PrintTo(const FileState &f, std::ostream *os) {
  *os << "inode " << f.inode << ", " << f.links << " links, " << f.bytes.size() << " bytes \""
      << f.bytes.toStdString() << "\"";
}

FileState StateOfFile(const char *name = "Deviation_Table.txt") {
  FileState f;
  QFile file(QString::fromLatin1(name));
  if (file.open(QIODevice::ReadOnly)) f.bytes = file.readAll();
  struct stat st {};
  if (::stat(name, &st) == 0) {
    f.inode = st.st_ino;
    f.links = st.st_nlink;
    f.changed = st.st_mtim;
  }
  return f;
}

// The rows a file gives, worked out here: an UTF-8 mark dropped, lines cut at CR LF, LF or CR,
// the first eight lines with their blanks trimmed.
std::array<QString, 8> RowsOf(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  std::array<QString, 8> rows;
  int row = 0;
  QByteArray line;
  for (int i = 0; i <= bytes.size() && row < 8; ++i) {
    const char c = i < bytes.size() ? bytes[i] : '\n';
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (i == bytes.size() && line.isEmpty()) break;  // no cut line at the end
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    rows[static_cast<std::size_t>(row++)] = QString::fromLatin1(line.trimmed());
    line.clear();
  }
  return rows;
}

// The file the table writes for its rows: eight lines, each ended by CR LF.
QByteArray FileFor(const std::array<QString, 8> &rows) {
  QByteArray b;
  for (const QString &r : rows) b += r.toLatin1() + "\r\n";
  return b;
}

}  // namespace

// A table the student did not change is not written when its window closes, nor one whose rows
// were typed back to what they held: a class folder's table the student may read but not write
// closes without a word, and a table in an editor's own form (an UTF-8 mark, LF line ends, a cut
// last line, a hard link) keeps its bytes, inode, links and time. A changed row is written as
// eight CR LF lines; where the student may not write the file, the close says why and asks
// whether to close without the changed rows: No keeps the window with its rows, Yes closes it and
// the file keeps the rows it held. Run as the student, who may not write what root may.
TEST_F(DeviationWindow, AnUnchangedTableIsNotWrittenAtClose) {
  if (wtest::RunAsStudent()) return;
  const QByteArray table("358\r\n42\r\n88\r\n135\r\n182\r\n226\r\n272\r\n316\r\n");
  struct Case {
    const char *kind;
    QByteArray bytes;
    bool readOnly = false;        // mode 0444
    bool readOnlyFolder = false;  // the working folder mode 0555
    bool link = false;            // a hard link "copy.txt" to the file
  };
  std::vector<Case> cases = {
      {"read-only", table, true},
      {"read-only in a read-only folder", table, true, true},
      {"writable in a read-only folder", table, false, true},
      {"UTF-8 mark", "\xEF\xBB\xBF" + table},
      {"LF line ends", "358\n42\n88\n135\n"},
      {"cut last line", "358\r\n42\r\n88"},
      {"hard link", "1\r\n46\r\n", false, false, true},
      {"empty", ""},
  };
  // Seeded files as editors leave them: line ends of every kind, marks, blanks, cut last lines.
  wtest::Seeded pick(42105);  // pick(n): 0 to n - 1
  std::vector<std::string> seeded;
  seeded.reserve(24);  // the cases keep pointers to the names
  for (int n = 0; n < 24; ++n) {
    QByteArray b = pick(4) == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    const char *const ends[] = {"\r\n", "\n", "\r"};
    const int lines = pick(9);
    for (int i = 0; i < lines; ++i) {
      if (pick(5) > 0) {
        if (pick(6) == 0) b += " ";
        b += QByteArray::number(pick(360));
      }
      if (i + 1 < lines || pick(3) > 0) b += ends[pick(3)];
    }
    seeded.push_back("seeded " + std::to_string(n));
    cases.push_back({seeded.back().c_str(), b, pick(5) == 0, false, pick(4) == 0});
  }

  const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << c.bytes.toStdString());
    restartRun();
    recordMessages();
    ASSERT_EQ(::chmod(".", 0777), 0);
    QFile::remove("copy.txt");
    QFile::remove("Deviation_Table.txt");
    ASSERT_TRUE(writeFile(c.bytes));
    if (c.link) {
      ASSERT_EQ(::link("Deviation_Table.txt", "copy.txt"), 0);
    }
    if (c.readOnly) {
      ASSERT_EQ(::chmod("Deviation_Table.txt", 0444), 0);
    }
    if (c.readOnlyFolder) {
      ASSERT_EQ(::chmod(".", 0555), 0);
    }
    const FileState before = StateOfFile();
    const std::array<QString, 8> rows = RowsOf(c.bytes);

    // A row changed and typed back to what it held (with a leading zero, or emptied again) is no
    // change.
    Form26 &t = Open();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(t, "txtM", i), rows[i]) << i;
    const int back = pick(8);
    const QString held = rows[static_cast<std::size_t>(back)];
    typeRow(t, back, held == "7" ? "8" : "7");
    typeRow(t, back, !held.isEmpty() && held.size() < 3 && pick(2) == 0 ? "0" + held : held);
    t.close();
    EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::Closed);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(StateOfFile(), before);
    if (c.link) {
      EXPECT_EQ(StateOfFile("copy.txt"), before);
    }

    // A row changed: written, or, where the student may not write the file, the close asks.
    click(*tvmdc, "chkDev");
    Form26 *again = platform::IfOpen<Form26>();
    ASSERT_NE(again, nullptr);
    showForTest(*again);
    const int row = pick(8);
    QString heading = QString::number(45 * row + 1);  // one the row does not hold already
    if (heading == rows[static_cast<std::size_t>(row)]) heading = QString::number(45 * row + 2);
    typeRow(*again, row, heading);
    std::array<QString, 8> changed = rows;
    changed[static_cast<std::size_t>(row)] = heading;
    if (!c.readOnly && !c.readOnlyFolder) {
      again->close();
      EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
      EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::Closed);
      EXPECT_EQ(fileBytes(), FileFor(changed));
      continue;
    }
    // A file the student may write, in the folder the student may not: the folder is the cause.
    const QString why = c.readOnly ? denied
                                   : "the folder \"" + QDir::current().canonicalPath() +
                                         "\", where a save writes the new file, cannot be "
                                         "written in (" +
                                         denied + ")";
    const QString asked = "Deviation_Table.txt could not be saved: " + why +
                          ".\nThe file was left as it was.\n\nClose the table without saving "
                          "the changed rows? They will be lost.";
    recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
    again->close();
    EXPECT_EQ(messages(), QStringList{asked});
    EXPECT_EQ(platform::RecordedMessages().last().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::OpenVisible);
    EXPECT_EQ(cell(*again, "txtM", row), heading);
    EXPECT_TRUE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
    EXPECT_EQ(StateOfFile(), before);

    recordMessages();
    again->close();
    EXPECT_EQ(messages(), QStringList{asked});
    EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::Closed);
    EXPECT_FALSE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
    EXPECT_FALSE(ended());
    EXPECT_EQ(StateOfFile(), before);
    // Opened again: the rows the file holds.
    click(*tvmdc, "chkDev");
    Form26 *third = platform::IfOpen<Form26>();
    ASSERT_NE(third, nullptr);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(*third, "txtM", i), rows[i]) << i;
    clearMessages();
    third->close();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  }
  ASSERT_EQ(::chmod(".", 0777), 0);
}

// Something other than a regular file at the file's name (a pipe, a link to a device): it is
// neither read nor replaced. Typing a row and unticking tells why the rows were not written; they
// stay in the table.
TEST_F(DeviationWindow, APipeOrALinkToADeviceIsNeverReplaced) {
  QString why;
  if (!MakeCharDevice("device", &why))
    GTEST_SKIP() << "no device node can be made here (" << why.toStdString()
                 << "), so a link to one cannot be tried";
  struct Case {
    const char *kind;
    std::function<bool()> make;
    bool link;
  };
  const Case cases[] = {
      {"character device", [] { return QFile::link("device", "Deviation_Table.txt"); }, true},
      {"pipe", [] { return ::mkfifo("Deviation_Table.txt", 0600) == 0; }, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    restartRun();
    clearMessages();
    QFile::remove("Deviation_Table.txt");
    ASSERT_TRUE(c.make());
    Form26 &t = Open();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(
        "Deviation_Table.txt could not be read: it is not a regular file."));
    typeRow(t, 0, "2");
    showForTest(*tvmdc);
    clearMessages();
    click(*tvmdc, "chkDev");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(lastMessage(), NotSavedOverUnread("it is not a regular file"));
    EXPECT_EQ(KindAt("Deviation_Table.txt"), c.kind);
    EXPECT_EQ(IsLink("Deviation_Table.txt"), c.link);
    EXPECT_EQ(
        QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"Deviation_Table.txt", "device"}));
    click(*tvmdc, "chkDev");
    EXPECT_EQ(cell(t, "txtM", 0), "2");
    EXPECT_EQ(cell(t, "D", 0), "2");
  }
}

// A file the table could not read (text of another kind, NUL bytes, far too large, or one the
// student may not read) is never saved over: a row typed and an untick tell why and what to do,
// the rows stay in the table, and the program's end asks whether to end without them. Yes ends
// it with the file as it was; No keeps the table on the screen, and once the student has renamed
// the file, closing the table writes the rows. Run as the student, whom a mode 0200 keeps from
// reading (root reads any file).
TEST_F(DeviationWindow, AFileThatCouldNotBeReadIsNeverSavedOver) {
  if (wtest::RunAsStudent()) return;
  const QByteArray table("358\r\n42\r\n88\r\n135\r\n182\r\n226\r\n272\r\n316\r\n");
  auto utf16 = [](const QByteArray &text) {
    QByteArray b("\xFF\xFE");
    for (const char c : text) b += QByteArray(1, c) + QByteArray(1, '\0');
    return b;
  };
  auto utf32 = [](const QByteArray &text) {
    QByteArray b("\xFF\xFE\0\0", 4);
    for (const char c : text) b += QByteArray(1, c) + QByteArray(3, '\0');
    return b;
  };
  struct Case {
    const char *kind;
    QByteArray bytes;
    QString reason;
    platform::MsgAnswer atTheEnd;
    bool unreadable = false;  // mode 0200: the student may write it but not read it
  };
  const Case cases[] = {
      {"UTF-16", utf16(table), "it is stored as UTF-16 text, not as lines of single-byte text",
       platform::MsgAnswer::No},
      {"UTF-32", utf32(table), "it is stored as UTF-32 text, not as lines of single-byte text",
       platform::MsgAnswer::Yes},
      {"NUL bytes", table + QByteArray(1, '\0'), "it holds NUL bytes, which no text file holds",
       platform::MsgAnswer::No},
      {"over-size", table + QByteArray(70000, ' '),
       "it is larger than 64 KB, far more than such a file holds", platform::MsgAnswer::Yes},
      {"write-only", table, QString::fromLocal8Bit(std::strerror(EACCES)), platform::MsgAnswer::No,
       true},
  };
  const char *const kept = "Deviation_Table.old";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    restartRun();
    clearMessages();
    QFile::remove(kept);
    ASSERT_TRUE(writeFile(c.bytes));

    const bool no = c.atTheEnd == platform::MsgAnswer::No;
    if (c.unreadable) {
      ASSERT_EQ(::chmod("Deviation_Table.txt", 0200), 0);
    }

    Form26 &t = Open();
    EXPECT_EQ(messages(), QStringList{"Deviation_Table.txt could not be read: " + c.reason +
                                      ".\nThe table starts empty, and no table typed here is "
                                      "saved over that file: to keep one, rename or remove the "
                                      "file."});
    typeRow(t, 0, "2");
    typeRow(t, 1, "46");
    showForTest(*tvmdc);
    clearMessages();
    click(*tvmdc, "chkDev");  // hidden: the rows are not written, and the message says why
    EXPECT_EQ(messages(), QStringList{NotSavedOverUnread(c.reason)});
    EXPECT_TRUE(t.isHidden());
    EXPECT_EQ(cell(t, "txtM", 1), "46");

    // The last visible window closed: the program is to end, and asks.
    recordMessages([&c](const platform::MsgRecord &m) {
      return m.buttons == platform::MsgButtons::YesNo ? c.atTheEnd : platform::MsgAnswer::Ok;
    });
    clearMessages();
    tvmdc->close();
    processEvents();
    EXPECT_EQ(messages(), QStringList{NotSavedOverUnread(c.reason) +
                                      "\n\nEnd the program anyway? The rows typed in the table "
                                      "will be lost."});
    EXPECT_EQ(ended(), !no);
    if (no) {
      // Kept: the table on the screen with its rows. The file renamed, closing writes them.
      EXPECT_TRUE(t.isVisible());
      EXPECT_EQ(cell(t, "txtM", 0), "2");
      EXPECT_EQ(cell(t, "D", 1), "1");
      EXPECT_TRUE(QFile::rename("Deviation_Table.txt", kept));
      clearMessages();
      t.close();
      processEvents();
      EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
      EXPECT_TRUE(ended());
    }
    // The file the table could not read holds its bytes: at its name, or renamed by the student
    // with the rows written in its place.
    if (c.unreadable) {
      ASSERT_EQ(::chmod(no ? kept : "Deviation_Table.txt", 0600), 0);
    }
    EXPECT_EQ(fileBytes(no ? kept : "Deviation_Table.txt"), c.bytes);
    if (no) {
      EXPECT_EQ(fileBytes(), QByteArray("2\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    }
  }
}

// The table in use is the table the rows show: rows typed earlier in the run leave nothing behind
// when the window is loaded again from a file that gives fewer rows or none.
TEST_F(DeviationWindow, RowsTheFileDoesNotGiveLeaveNoHiddenTable) {
  Form26 &t = Open();
  for (int i = 0; i < 8; ++i) typeRow(t, i, QString::number(45 * i + 5));
  t.close();
  for (const QByteArray &file : {QByteArray("40\r\n"), QByteArray(70000, '1')}) {
    ASSERT_TRUE(writeFile(file));
    clearMessages();
    click(*tvmdc, "chkDev");
    Form26 *again = platform::IfOpen<Form26>();
    ASSERT_NE(again, nullptr);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(again->data().DeviationTable[i], 0) << i;
    showForTest(*tvmdc);
    ASSERT_TRUE(typeInto(*tvmdc, "txtCompass", "200"));
    EXPECT_EQ(text(*tvmdc, "txtDeviation"), "");
    EXPECT_EQ(text(*tvmdc, "txtMagnetic"), "");
    again->close();
    EXPECT_EQ(fileBytes(), file);  // no row changed: the file is kept
  }
}

// A file with lines that hold no heading: the other rows are read, the odd lines are named in one
// short message, and the file is kept unless a row changes; then every row read is written.
TEST_F(DeviationWindow, AnOddLineEmptiesItsRowAloneAndKeepsTheFile) {
  const QByteArray odd("358 \r42\r\n44.5\n 135\r\nabc\r\n\r\n272\r\n316\r\n\r\n\r\n");
  ASSERT_TRUE(writeFile(odd));
  Form26 &t = Open();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(lastMessage(),
            "Deviation_Table.txt holds no magnetic heading of up to three digits in line 3 "
            "(\"44.5\"), line 5 (\"abc\").\nThose rows start empty; the file is left as it is "
            "unless you change a row.");
  const char *const rows[] = {"358", "42", "", "135", "", "", "272", "316"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(t, "txtM", i), rows[i]) << i;
  EXPECT_EQ(cell(t, "D", 1), "3");
  t.close();
  EXPECT_EQ(fileBytes(), odd);

  // Opened again, a row typed: the rows that were read are kept with it.
  clearMessages();
  click(*tvmdc, "chkDev");
  Form26 *again = platform::IfOpen<Form26>();
  ASSERT_NE(again, nullptr);
  showForTest(*again);
  typeRow(*again, 2, "88");
  again->close();
  EXPECT_EQ(fileBytes(), QByteArray("358\r\n42\r\n88\r\n135\r\n\r\n\r\n272\r\n316\r\n"));
}

// A huge line is named by its number and first characters only; a file far too large for a table,
// or a pipe in its place, is refused unread and left alone.
TEST_F(DeviationWindow, HugeLinesAndFilesGiveShortMessages) {
  const QByteArray huge = QByteArray(1 << 20, '9') + "\r\n";
  ASSERT_TRUE(writeFile("1\r\n" + huge));
  Form26 &t = Open();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(
      lastMessage().startsWith("Deviation_Table.txt could not be read: it is larger than "
                               "64 KB"))
      << lastMessage().toStdString();
  EXPECT_LT(lastMessage().size(), 250);
  t.close();
  EXPECT_EQ(fileBytes(), "1\r\n" + huge);

  ASSERT_TRUE(writeFile("1\r\n" + QByteArray(60000, '9') + "\r\n"));
  clearMessages();
  click(*tvmdc, "chkDev");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(lastMessage().contains("in line 2 (\"" + QString(40, '9') + "...\")."));
  EXPECT_LT(lastMessage().size(), 250);
  EXPECT_EQ(cell(*platform::IfOpen<Form26>(), "txtM", 0), "1");
}

// The file's place taken by something that cannot be read or replaced (a folder): both failures
// are reported and nothing is lost. Each close whose write fails says why and asks whether to
// close without the changed rows: No keeps the window open with its rows, however often; Yes
// closes it and leaves the folder. A close with nothing changed says nothing.
TEST_F(DeviationWindow, AFileThatCannotBeReadOrWrittenIsReported) {
  ASSERT_TRUE(QDir().mkdir("Deviation_Table.txt"));
  Form26 &t = Open();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(lastMessage().startsWith("Deviation_Table.txt could not be read"));
  typeRow(t, 0, "2");
  const QString asked = NotSavedOverUnread("it is not a regular file") +
                        "\n\nClose the table without saving the changed rows? They will be lost.";
  clearMessages();
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  for (int close = 1; close <= 2; ++close) {
    SCOPED_TRACE(close);
    t.close();
    ASSERT_EQ(messages().size(), close);
    EXPECT_EQ(lastMessage(), asked);
    EXPECT_EQ(platform::RecordedMessages().last().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::OpenVisible);
    EXPECT_EQ(cell(t, "txtM", 0), "2");
    EXPECT_TRUE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
    EXPECT_TRUE(QFileInfo("Deviation_Table.txt").isDir());
  }
  EXPECT_FALSE(ended());
  recordMessages();

  // The folder gone, the close writes the rows.
  ASSERT_TRUE(QDir().rmdir("Deviation_Table.txt"));
  t.close();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::Closed);
  EXPECT_FALSE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
  EXPECT_EQ(fileBytes(), QByteArray("2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));

  // Opened again and closed untouched, with a folder in the file's place: the rows are the
  // file's own, so nothing is written, nothing is reported, and the window closes.
  click(*tvmdc, "chkDev");
  Form26 *again = platform::IfOpen<Form26>();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(QFile::remove("Deviation_Table.txt"));
  ASSERT_TRUE(QDir().mkdir("Deviation_Table.txt"));
  clearMessages();
  again->close();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::Closed);
  EXPECT_TRUE(QFileInfo("Deviation_Table.txt").isDir());
  EXPECT_FALSE(ended());

  // Opened again, a row changed, and closed without it: Yes closes the window, the folder stays.
  click(*tvmdc, "chkDev");
  Form26 *third = platform::IfOpen<Form26>();
  ASSERT_NE(third, nullptr);
  showForTest(*third);
  typeRow(*third, 3, "135");
  clearMessages();
  third->close();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(lastMessage().endsWith(
      "\n\nClose the table without saving the changed rows? They will be lost."));
  EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::Closed);
  EXPECT_FALSE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
  EXPECT_TRUE(QFileInfo("Deviation_Table.txt").isDir());
  EXPECT_FALSE(ended());
}

// The table the last window on the screen, its rows not writable (a folder in the file's place):
// each close shows the reason and asks whether to end anyway. No keeps the program, the window
// and its rows, as often as it is answered; Yes ends the program with the folder as it was.
TEST_F(DeviationWindow, ClosingTheLastWindowWithAFailedWriteAsksWhetherToEnd) {
  using platform::MsgAnswer;
  const std::vector<MsgAnswer> cases[] = {
      {MsgAnswer::Yes}, {MsgAnswer::No, MsgAnswer::Yes}, {MsgAnswer::No, MsgAnswer::No}};
  for (const std::vector<MsgAnswer> &answers : cases) {
    SCOPED_TRACE(answers.size());
    restartRun();
    clearMessages();
    QDir().rmdir("Deviation_Table.txt");  // left by the case before
    ASSERT_TRUE(writeFile("1\r\n"));
    Form26 &t = Open();
    typeRow(t, 1, "46");
    ASSERT_TRUE(QFile::remove("Deviation_Table.txt"));
    ASSERT_TRUE(QDir().mkdir("Deviation_Table.txt"));
    tvmdc->close();  // the table stays on the screen: the program goes on
    processEvents();
    EXPECT_FALSE(ended());
    EXPECT_EQ(platform::StateOf("Form17"), platform::WindowState::Closed);
    EXPECT_TRUE(messages().isEmpty());

    for (std::size_t i = 0; i < answers.size(); ++i) {
      SCOPED_TRACE(i);
      const MsgAnswer answer = answers[i];
      recordMessages([answer](const platform::MsgRecord &) { return answer; });
      t.close();
      processEvents();
      ASSERT_EQ(messages().size(), 1);
      EXPECT_TRUE(lastMessage().startsWith("Deviation_Table.txt could not be saved: "));
      EXPECT_TRUE(
          lastMessage().endsWith("\nThe file was left as it was.\n\nEnd the program anyway? The "
                                 "rows typed in the table will be lost."));
      EXPECT_EQ(platform::RecordedMessages().last().buttons, platform::MsgButtons::YesNo);
      EXPECT_TRUE(QFileInfo("Deviation_Table.txt").isDir());
      if (answer == MsgAnswer::Yes) {
        EXPECT_TRUE(ended());
        break;
      }
      EXPECT_FALSE(ended());
      ASSERT_EQ(platform::IfOpen<Form26>(), &t);
      EXPECT_TRUE(t.isVisible());
      EXPECT_EQ(cell(t, "txtM", 0), "1");
      EXPECT_EQ(cell(t, "txtM", 1), "46");
    }
    if (answers.back() == MsgAnswer::Yes) continue;

    // The folder gone, the close writes the rows and ends the program without a question.
    ASSERT_TRUE(QDir().rmdir("Deviation_Table.txt"));
    recordMessages();
    t.close();
    processEvents();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(ended());
    EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  }
}

// The questions whose Yes loses the rows typed, in the real message box with the student's keys:
// Enter and Escape both keep the table open with its rows, the close of a table beside the TVMDC
// window and the close of the program's last window alike.
TEST_F(DeviationWindow, EnterAndEscapeNeverLoseTheRows) {
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "the last window" : "beside the TVMDC window");
    restartRun();
    QDir().rmdir("Deviation_Table.txt");
    ASSERT_TRUE(writeFile("1\r\n"));
    Form26 &t = Open();
    typeRow(t, 1, "46");
    ASSERT_TRUE(QFile::remove("Deviation_Table.txt"));
    ASSERT_TRUE(QDir().mkdir("Deviation_Table.txt"));  // the rows cannot be written
    if (last) {
      tvmdc->close();
      processEvents();
    }
    const QString question =
        last ? "End the program anyway? The rows typed in the table will be lost."
             : "Close the table without saving the changed rows? They will be lost.";
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(key);
      {
        KeysInBoxes keys({key});
        t.close();
        processEvents();
        ASSERT_EQ(keys.texts().size(), 1);
        EXPECT_TRUE(keys.texts()[0].endsWith("\n\n" + question)) << keys.texts()[0].toStdString();
        EXPECT_TRUE(keys.allPressed());
        EXPECT_EQ(keys.unexpected(), 0);
      }
      EXPECT_FALSE(ended());
      ASSERT_EQ(platform::IfOpen<Form26>(), &t);
      EXPECT_TRUE(t.isVisible());
      EXPECT_EQ(cell(t, "txtM", 0), "1");
      EXPECT_EQ(cell(t, "txtM", 1), "46");
      if (!last) {
        EXPECT_TRUE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
      }
    }
    // Yes, pressed as such, still closes without the rows (and ends the program from the last
    // window, whose controls then go with the program).
    recordMessages();
    t.close();
    processEvents();
    EXPECT_EQ(ended(), last);
    if (!last) {
      EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::Closed);
    }
    EXPECT_TRUE(QFileInfo("Deviation_Table.txt").isDir());
  }
}

// The question of a save that meets a file written since by another program or another copy.
const char kReplaceQuestion[] =
    "Deviation_Table.txt has been changed since this window read or saved it, by another program "
    "or by another copy of this one.\n\nReplace that version of the file with the table shown "
    "here? What the file holds now will be lost.";

// A second copy of the program (or another program) writes the table's file while this window has
// its rows. The close box, the untick and the program's end ask, naming the file, whether to
// replace that version: Enter and Escape answer No, nothing is written, and the window keeps its
// rows (the close box's window and the program stay open, with the table on the screen; the
// unticked window stays hidden with them, shown again by the next tick). Yes replaces it.
TEST_F(DeviationWindow, AnotherWritersTableIsReplacedOnlyWhenTheStudentSaysSo) {
  ASSERT_TRUE(writeFile("1\r\n"));
  Form26 &t = Open();
  typeRow(t, 1, "46");
  const QByteArray theirs("2\r\n47\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  ASSERT_TRUE(writeFile(theirs));
  const auto kept = [&] {
    EXPECT_EQ(fileBytes(), theirs);
    EXPECT_FALSE(ended());
    ASSERT_EQ(platform::IfOpen<Form26>(), &t);
    EXPECT_EQ(cell(t, "txtM", 0), "1");
    EXPECT_EQ(cell(t, "txtM", 1), "46");
  };
  for (const bool untick : {false, true}) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(untick ? "the untick" : "the close box");
      SCOPED_TRACE(key);
      if (!find<QCheckBox>(*tvmdc, "chkDev")->isChecked()) {
        click(*tvmdc, "chkDev");  // the next tick shows the rows kept
        EXPECT_TRUE(t.isVisible());
        kept();
      }
      {
        KeysInBoxes keys({key});
        if (untick) {
          showForTest(*tvmdc);
          click(*tvmdc, "chkDev");
        } else {
          t.close();
        }
        processEvents();
        EXPECT_EQ(keys.texts(), QStringList{kReplaceQuestion});
        EXPECT_EQ(keys.buttons(),
                  QList<QMessageBox::StandardButtons>{QMessageBox::Yes | QMessageBox::No});
        EXPECT_TRUE(keys.allPressed());
        EXPECT_EQ(keys.unexpected(), 0);
      }
      kept();
      EXPECT_EQ(t.isVisible(), !untick);
      EXPECT_EQ(find<QCheckBox>(*tvmdc, "chkDev")->isChecked(), !untick);
    }
  }
  // The program's end with the table hidden (the last untick kept the other version): Enter
  // keeps the program, with the table shown.
  ASSERT_TRUE(t.isHidden());
  {
    KeysInBoxes keys({Qt::Key_Return});
    tvmdc->close();  // the last window on the screen: the program is to end
    processEvents();
    EXPECT_EQ(keys.texts(), QStringList{kReplaceQuestion});
    EXPECT_TRUE(keys.allPressed());
  }
  kept();
  EXPECT_TRUE(t.isVisible());
  // Yes replaces the other version, and the close ends the program.
  {
    YesInBoxes yes(YesBy::AccessKey);
    t.close();
    processEvents();
    EXPECT_EQ(yes.texts(), QStringList{kReplaceQuestion});
    EXPECT_TRUE(yes.allAnswered());
  }
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_TRUE(ended());
}

// Writes over the file as the window last read or wrote it ask nothing: an untick, then a close
// after the next tick (two saves in a row), and a first write where no file stands.
TEST_F(DeviationWindow, WritesOverTheWindowsOwnFileAskNothing) {
  ASSERT_TRUE(writeFile("1\r\n"));
  Form26 &t = Open();
  typeRow(t, 1, "46");
  showForTest(*tvmdc);
  click(*tvmdc, "chkDev");
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  click(*tvmdc, "chkDev");
  typeRow(t, 2, "91");
  ASSERT_TRUE(writeFile(fileBytes()));  // the same bytes written again
  t.close();
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n91\r\n\r\n\r\n\r\n\r\n\r\n"));
  Form26 &again = Open();
  ASSERT_TRUE(QFile::remove("Deviation_Table.txt"));
  typeRow(again, 3, "136");
  again.close();
  EXPECT_EQ(fileBytes(), QByteArray("1\r\n46\r\n91\r\n136\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A close that reaches the table while its own close is under way is refused, from the window
// system or from code, while its question is up or once it has closed and before the window has
// acted on the answer: No keeps the table on the screen with its rows.
TEST_F(DeviationWindow, ASecondCloseWhileTheFirstIsUnderWayIsRefused) {
  ASSERT_TRUE(writeFile("1\r\n"));
  Form26 &t = Open();
  typeRow(t, 1, "46");
  ASSERT_TRUE(writeFile("2\r\n"));
  struct Way {
    const char *what;
    std::function<void(Form26 &)> close;
  };
  const Way ways[] = {
      {"the window manager", [](Form26 &f) { closeAsTheWindowManager(f); }},
      {"code", [](Form26 &f) { f.close(); }},
  };
  for (const Way &way : ways) {
    for (const bool afterTheAnswer : {false, true}) {
      SCOPED_TRACE(way.what);
      SCOPED_TRACE(afterTheAnswer ? "once the question has closed" : "while it is up");
      int asked = 0;
      BoxesAnswered boxes([&](QMessageBox &box) {
        ++asked;
        QWidget *focus = box.focusWidget() ? box.focusWidget() : &box;
        if (!afterTheAnswer) way.close(t);
        QTest::keyClick(focus, Qt::Key_Escape);
        if (afterTheAnswer) way.close(t);
      });
      platform::StopScriptingMessages();
      closeAsTheWindowManager(t);  // the first close
      processEvents();
      platform::ScriptMessages();
      EXPECT_EQ(asked, 1);
      EXPECT_EQ(boxes.unexpected(), 0);
      EXPECT_EQ(fileBytes(), QByteArray("2\r\n"));
      ASSERT_EQ(platform::IfOpen<Form26>(), &t);
      EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::OpenVisible);
      ASSERT_NE(t.windowHandle(), nullptr);
      EXPECT_TRUE(t.windowHandle()->isVisible());
      EXPECT_NE(t.windowHandle()->handle(), nullptr);
      EXPECT_FALSE(t.isClosing());
      EXPECT_EQ(cell(t, "txtM", 1), "46");
      EXPECT_TRUE(find<QCheckBox>(*tvmdc, "chkDev")->isChecked());
    }
  }
}

// A heading above 359 in the file is named with its line, its row and its figure, in one message
// when the table opens (not a bare "Out of range" per row); the row shows it as the file gives it,
// as a typed one would stand, with no deviation. A heading of 359 is in range; a line of the wrong
// shape is named as before, in a message of its own, which speaks of one row or of several. A line
// past the eighth is no row: whatever it holds, nothing is said of it.
TEST_F(DeviationWindow, AHeadingOutOfRangeInTheFileIsNamedWithItsLine) {
  const struct {
    QByteArray file;
    QStringList messages;
  } kCases[] = {
      {"1\r\n46\r\n999\r\n\r\n\r\n\r\n\r\n359\r\n",
       {"Deviation_Table.txt holds a magnetic heading out of range (0 to 359) in line 3 (\"999\") "
        "for compass 90.\nThe row shows it as the file gives it: correct it there."}},
      {"360\r\n46\r\nabc\r\n\r\n400\r\n",
       {"Deviation_Table.txt holds a magnetic heading out of range (0 to 359) in line 1 (\"360\") "
        "for compass 0, line 5 (\"400\") for compass 180.\nThe row shows it as the file gives it: "
        "correct it there.",
        "Deviation_Table.txt holds no magnetic heading of up to three digits in line 3 (\"abc\").\n"
        "That row starts empty; the file is left as it is unless you change a row."}},
      {"359\r\n0\r\n", {}},
      // Past the eighth line nothing is a row, and nothing is said of it.
      {"358\r\n42\r\n88\r\n135\r\n182\r\n228\r\n272\r\n316\r\njunk\r\n", {}},
      {"1\r\n46\r\nabc\r\n\r\n\r\n\r\n\r\n359\r\n999\r\n4 5\r\n",
       {"Deviation_Table.txt holds no magnetic heading of up to three digits in line 3 (\"abc\").\n"
        "That row starts empty; the file is left as it is unless you change a row."}},
      // One odd line is one row; the first and the last line are two.
      {"1\r\n46\r\n88\r\n135\r\n182\r\n228\r\n272\r\nabc\r\n",
       {"Deviation_Table.txt holds no magnetic heading of up to three digits in line 8 (\"abc\").\n"
        "That row starts empty; the file is left as it is unless you change a row."}},
      {"abc\r\n46\r\n88\r\n135\r\n182\r\n228\r\n272\r\nabc\r\n",
       {"Deviation_Table.txt holds no magnetic heading of up to three digits in line 1 (\"abc\"), "
        "line 8 (\"abc\").\nThose rows start empty; the file is left as it is unless you change a "
        "row."}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.file.toStdString());
    restartRun();
    clearMessages();
    platform::ResetBeepCount();
    ASSERT_TRUE(writeFile(c.file));
    Form26 &t = Open();
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(platform::BeepCount(), 0);
    const QList<QByteArray> lines = c.file.split('\n');
    for (int row = 0; row < 8 && row < lines.size(); ++row) {
      const QString line = QString::fromLatin1(lines[row].trimmed());
      const bool read = !line.isEmpty() && line != "abc";
      EXPECT_EQ(cell(t, "txtM", row), read ? line : QString()) << row;
      const int m = line.toInt();
      if (read && m > 359) {
        // Out of range: no deviation (999 for compass 90 is not 909 E), the error colour.
        EXPECT_EQ(cell(t, "D", row), "") << row;
        EXPECT_EQ(cell(t, "txtEW", row), "") << row;
        EXPECT_EQ(rowBack(t, row), platform::ErrorBackColor()) << row;
        EXPECT_EQ(t.data().DeviationTable[static_cast<std::size_t>(row)], 0) << row;
      } else if (read) {
        // The north row above 180 counts one turn back.
        EXPECT_EQ(cell(t, "D", row),
                  QString::number(row == 0 && m > 180 ? std::abs(360 - m) : std::abs(45 * row - m)))
            << row;
      }
    }
    t.close();
    EXPECT_EQ(fileBytes(), c.file);  // nothing changed: the file as it was
  }
}

// A link at the file's name to a file that does not exist: the table says so when it opens and
// at each save, and nothing is made where the link points.
TEST_F(DeviationWindow, ALinkLeadingNowhereMakesNoFile) {
  ASSERT_TRUE(QDir().mkdir("elsewhere"));
  ASSERT_TRUE(QFile::link("elsewhere/Deviation_Table.txt", "Deviation_Table.txt"));
  const QString reason = "it is a link to \"elsewhere/Deviation_Table.txt\", which does not exist";
  Form26 &t = Open();
  EXPECT_EQ(messages(), QStringList{"Deviation_Table.txt could not be created: " + reason + "."});
  typeRow(t, 0, "2");
  showForTest(*tvmdc);
  clearMessages();
  click(*tvmdc, "chkDev");  // hidden: the rows are to be written
  EXPECT_EQ(messages(), QStringList{"Deviation_Table.txt could not be saved: " + reason +
                                    ".\nThe file was left as it was."});
  click(*tvmdc, "chkDev");
  clearMessages();
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  t.close();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(lastMessage().startsWith("Deviation_Table.txt could not be saved: " + reason));
  EXPECT_EQ(platform::StateOf("Form26"), platform::WindowState::OpenVisible);
  EXPECT_EQ(cell(t, "txtM", 0), "2");
  EXPECT_TRUE(IsLink("Deviation_Table.txt"));
  EXPECT_EQ(QDir("elsewhere").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

  // Once the link leads to a file, the close writes the rows there.
  ASSERT_TRUE(writeFile("", "elsewhere/Deviation_Table.txt"));
  recordMessages();
  t.close();
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(fileBytes("elsewhere/Deviation_Table.txt"),
            QByteArray("2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_TRUE(IsLink("Deviation_Table.txt"));
}

}  // namespace

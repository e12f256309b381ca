// The help window, its texts, and the printing of help topics.
#include "shell/help_window.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/window/form.h"
#include "shell/help_topics.h"
#include "shell/main_menu.h"
#include "shell/print_help_window.h"
#include "shell/windows.h"
#include "support/program_test.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace shell;

namespace {

// Pages of a PDF file written by the PDF printer.
int PdfPages(const QString &path) {
  // Returns -1 when the file cannot be opened, so a missing PDF fails every check for one page or
  // more. The bytes are read as Latin-1 so that binary streams in the file do not stop the pattern
  // from matching.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray data = f.readAll();
  // The lookahead rejects a following letter, so "/Type /Pages" (the page tree) is not counted,
  // while "/Type/Page" with no blank between still is. The pattern is static, so it is built once
  // for all calls.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  return static_cast<int>(QString::fromLatin1(data).count(page));
}

// A fresh run of the program in a scratch working folder, with no printer but the PDF printer,
// scripted message boxes, and an ending of the program that is only counted.
class HelpTest : public wtest::ProgramTest {
 protected:
  // Each test gets its own temporary working folder, so no PDF is left over from another test; the
  // checks on the folder's contents rely on that.
  HelpTest() : ProgramTest(wtest::WorkDir::Temporary) {
    // This backend lists no printer and has no default, so a print goes to the PDF file that pdf()
    // names. setUp leaves the QPrinter as it is.
    platform::PrinterBackend none;
    none.names = [] { return QStringList(); };
    none.defaultName = [] { return QString(); };
    none.setUp = [](QPrinter &, const QString &) {};
    platform::SetPrinterBackend(none);
  }

  // The absolute path of the help PDF in the run's folder. Tests compare it, with native
  // separators, against the "Printed to" message.
  QString pdf() const { return QDir(state_.dir()).absoluteFilePath("Zenobar Help.pdf"); }

  // Looks the button up as a QPushButton and presses it with a real mouse click. A missing name
  // fails with that name, but the ASSERT returns only from this helper, so the test goes on.
  static void click(QWidget &w, const char *name) {
    auto *b = w.findChild<QPushButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // findText gives -1 for an entry that is not in the list, and the assert then reports the text
  // that was asked for.
  static void choose(frmPrintHelp &w, const QString &item) {
    const int i = w.cboPrintHelpList->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    w.cboPrintHelpList->setCurrentIndex(i);
  }
};

// Which text is in front and which captions are bold.
void ExpectSelected(const Form6 &w, int topic) {
  // Each topic must have a bold caption and a visible text exactly when it is the chosen one, so a
  // stale bold caption or a second visible text also fails.
  EXPECT_EQ(w.frontTopic(), topic);
  for (int i = 0; i < kHelpTopicCount; ++i) {
    EXPECT_EQ(w.topicButton(i)->font().bold(), i == topic) << HelpTopics()[i].button;
    EXPECT_EQ(w.topicText(i)->isVisible(), i == topic) << HelpTopics()[i].textBox;
  }
}

TEST_F(HelpTest, OpensOnGeneralAndSelectsTopics) {
  // The main menu keeps a counted window open, so closing help below must leave ends() at 0.
  platform::Show<Form3>();  // the main menu stays open, so that closing help ends nothing
  auto &w = platform::Show<Form6>();
  EXPECT_EQ(w.windowTitle(), "Zenobar Help");
  ExpectSelected(w, 0);
  EXPECT_TRUE(w.topicText(0)->toPlainText().startsWith("GENERAL\n\n"));

  // The selected button again: nothing changes.
  click(w, "cmdHelpGeneral");
  // Clicking the already selected General button must leave the same state.
  ExpectSelected(w, 0);

  const int tides = HelpTopicIndex("txtHelpTides");
  // Selecting the same topic twice must not turn it off.
  w.SelectTopic(tides);
  ExpectSelected(w, tides);
  w.SelectTopic(tides);
  ExpectSelected(w, tides);

  // Each opening starts on General again.
  w.close();
  // Closed, not hidden, so Show creates a new window, and it must open on topic 0 again.
  ASSERT_EQ(platform::StateOf("Form6"), platform::WindowState::Closed);
  ExpectSelected(platform::Show<Form6>(), 0);
  EXPECT_EQ(ends(), 0);
}

// The Print button and the rows of topic buttons stand whole in the window, clear of its right
// edge; the texts fill the window below the buttons to its lower edge.
TEST_F(HelpTest, ButtonsStandClearOfTheRightEdge) {
  auto &w = platform::Show<Form6>();
  // Every push button must end before the last two pixel columns. For example, in a window 600
  // wide, right() may be at most 598.
  for (const QPushButton *b : w.findChildren<QPushButton *>())
    EXPECT_LT(b->geometry().right(), w.width() - 1) << b->objectName().toStdString();
  for (int i = 0; i < kHelpTopicCount; ++i) {
    const QPlainTextEdit *t = w.topicText(i);
    // Each text reaches the window's last row and starts at its left edge, and it may stop one
    // pixel short of the last column.
    EXPECT_EQ(t->geometry().bottom(), w.height() - 1) << i;
    EXPECT_EQ(t->geometry().left(), 0) << i;
    EXPECT_GE(t->geometry().right(), w.width() - 2) << i;
  }
}

TEST_F(HelpTest, TopicsWithoutTextCannotBeChosen) {
  auto &w = platform::Show<Form6>();
  // Topic 0 must have text, since the window opens on it.
  ASSERT_TRUE(HelpTextExists(0));
  for (int i = 0; i < kHelpTopicCount; ++i) {
    const HelpTopic &t = HelpTopics()[i];
    // Looking the widgets up by the names in HelpTopics must give the same widgets as topicButton
    // and topicText, so the table and the window agree on which widget belongs to which topic.
    EXPECT_EQ(w.findChild<QPushButton *>(t.button), w.topicButton(i));
    EXPECT_EQ(w.findChild<QPlainTextEdit *>(t.textBox), w.topicText(i));
    // A topic with no stored text has its button disabled.
    EXPECT_EQ(w.topicButton(i)->isEnabled(), HelpTextExists(i)) << t.button;
    EXPECT_TRUE(w.topicText(i)->isReadOnly());
    EXPECT_EQ(w.topicText(i)->verticalScrollBarPolicy(),
              t.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }
  auto &p = platform::Show<frmPrintHelp>();
  // The combo's model must be a QStandardItemModel so that single entries can be disabled. Row 0
  // is skipped because it is "All", which has no text box of its own.
  auto *model = qobject_cast<QStandardItemModel *>(p.cboPrintHelpList->model());
  ASSERT_NE(model, nullptr);
  for (int row = 1; row < p.cboPrintHelpList->count(); ++row) {
    const char *box = HelpPrintList()[row].textBox;
    // Each print entry is mapped through HelpPrintList to its topic and is enabled only when that
    // topic has text.
    EXPECT_EQ(model->item(row)->isEnabled(), HelpTextExists(HelpTopicIndex(box))) << box;
  }
}

// Every stored text keeps the layout that the window and the printed page rely on.
TEST_F(HelpTest, StoredTextsFollowTheHelpFormat) {
  auto &w = platform::Show<Form6>();
  for (int i = 0; i < kHelpTopicCount; ++i) {
    if (!HelpTextExists(i)) continue;
    const HelpTopic &t = HelpTopics()[i];
    const QString text = HelpText(i);
    SCOPED_TRACE(t.textBox);
    // Each text starts with its title, a blank line and "a. Purpose:", ends in exactly one line
    // break, and keeps every line at 155 characters or fewer.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(t.title) + "\n\na. Purpose:"));
    EXPECT_TRUE(text.endsWith('\n'));
    EXPECT_FALSE(text.endsWith("\n\n"));
    for (const QString &line : text.split('\n')) EXPECT_LE(line.size(), 155) << line.toStdString();
    // The window shows the reflowed text, not the stored one.
    EXPECT_EQ(w.topicText(i)->toPlainText(), ReflowedHelpText(text));
    // Selecting the topic lays its box out; a scroll range of 0 means the whole text fits without
    // scrolling.
    if (!t.scrollBar) {  // a short text must show whole in its box
      w.SelectTopic(i);
      EXPECT_EQ(w.topicText(i)->verticalScrollBar()->maximum(), 0);
    }
  }
  const QString general = HelpText(0);
  // The General text must mention each of these subjects.
  for (const char *subject : {"b. Operation:", "c. Accuracy/Resolution:", "NOT for navigation",
                              "Out of Range", "ΔT", "Select Printer", "Manual", "1901 to 2099"})
    EXPECT_TRUE(general.contains(QString::fromUtf8(subject))) << subject;
}

// The window joins the stored line breaks inside a paragraph and keeps those between items.
TEST(HelpReflow, JoinsTheBreaksInsideAParagraphOnly) {
  // The 110-character runs make every stored line long, as the stored texts' lines are.
  const QString full(110, u'x');
  const QString stored = "TITLE\n\na. Purpose: " + full + "\n(a remark) ends it.\n(1) Item " +
                         full + "\n(1a) Part " + full + "\nWARNING: apart\n    indented " + full +
                         "\nshort line\nNew paragraph.\n";
  // Traced through the expected text: "(a remark)" joins the Purpose line with a blank, while
  // "(1)", "(1a)" and "WARNING:" keep their breaks. "short line" joins the indented line, and the
  // break before "New paragraph." is kept.
  EXPECT_EQ(
      ReflowedHelpText(stored).toStdString(),
      ("TITLE\n\na. Purpose: " + full + " (a remark) ends it.\n(1) Item " + full + "\n(1a) Part " +
       full + "\nWARNING: apart\n    indented " + full + " short line\nNew paragraph.\n")
          .toStdString());
}

// One print-list entry: its shown text, the code stored as its item data, and its topic's text
// box, which is null for "All".
struct CodeCase {
  const char *item;
  int code;
  const char *textBox;
};
// Kept in list order, so row n holds code n + 1: row 0 "All" has code 1, and row 20 has code 21.
const CodeCase kCodes[] = {
    {"All", 1, nullptr},
    {"2/3 Bearings", 2, "txtHelpTwoBearings"},
    {"60D=ST", 3, "txtHelp60DST"},
    {"Arcs and Times", 4, "txtHelpArcTime"},
    {"CTS/TR/SOA", 5, "txtHelpCTS_SOA"},
    {"Currents", 6, "txtHelpCurrents"},
    {"Distances", 7, "txtHelpDistances"},
    {"Favorite Places", 8, "txtHelpFavorites"},
    {"General", 9, "txtHelpGeneral"},
    {"Navigation Mathematics", 10, "txtHelpInterpolate"},
    {"Length of Degree", 11, "txtHelpLength"},
    {"SR Methods & Fix", 12, "txtHelpLoCNASR"},
    {"MoBoard", 13, "txtHelpMoBoard"},
    {"Noon Sight", 14, "txtHelpNoon"},
    {"Sight Averaging", 15, "txtHelpAveraging"},
    {"Sight Planner", 16, "txtHelpPlan"},
    {"Sight Reduction & Fix", 17, "txtHelpSRF"},
    {"The Sailings", 18, "txtHelpSailings"},
    {"Tides", 19, "txtHelpTides"},
    {"TVMDC", 20, "txtHelpTVMDC"},
    {"Yellow Pages (Increment and Corrections)", 21, "txtHelpYellow"},
};

// A text for every topic that names its text box.
QString FakeText(int topic) {
  // A negative index yields an empty text; every other topic gets its own text box name and one
  // line.
  return topic < 0 ? QString() : QString::fromLatin1(HelpTopics()[topic].textBox) + "\nline\n";
}

TEST_F(HelpTest, ListEntriesPrintTheirOwnTopic) {
  auto &p = platform::Show<frmPrintHelp>();
  // The list has 21 entries, one for each row of kCodes.
  ASSERT_EQ(p.cboPrintHelpList->count(), 21);
  EXPECT_EQ(p.windowTitle(), "Print Help Topics");
  for (int row = 0; row < 21; ++row) {
    const CodeCase &c = kCodes[row];
    SCOPED_TRACE(c.item);
    EXPECT_EQ(p.cboPrintHelpList->itemText(row), QString::fromUtf8(c.item));
    EXPECT_EQ(p.cboPrintHelpList->itemData(row).toInt(), c.code);
    if (!c.textBox) continue;
    const int topic = HelpTopicIndex(c.textBox);
    ASSERT_GE(topic, 0);
    // A single topic prints as its text plus one more line break, for example
    // "txtHelpTides\nline\n\n".
    EXPECT_EQ(HelpPrintText(c.code, FakeText), FakeText(topic) + "\n");
  }
}

TEST_F(HelpTest, AllPrintsEveryTopicInOrderAndSkipsMissingTexts) {
  // All prints in this fixed order, which differs from the list's alphabetical order and starts
  // with General.
  const char *order[] = {
      "txtHelpGeneral",   "txtHelpPlan",        "txtHelpSRF",       "txtHelpNoon",
      "txtHelpYellow",    "txtHelpLoCNASR",     "txtHelpAveraging", "txtHelpCTS_SOA",
      "txtHelpMoBoard",   "txtHelpTwoBearings", "txtHelpArcTime",   "txtHelpSailings",
      "txtHelpDistances", "txtHelpInterpolate", "txtHelp60DST",     "txtHelpTVMDC",
      "txtHelpLength",    "txtHelpTides",       "txtHelpCurrents",  "txtHelpFavorites"};
  QString all;
  // Each topic in All is followed by a blank line, the same ending as a single topic.
  for (const char *box : order) all += QString::fromLatin1(box) + "\nline\n\n";
  EXPECT_EQ(HelpPrintText(1, FakeText), all);

  // Only the SRF topic lacks text here.
  const auto someMissing = [](int topic) {
    return topic == HelpTopicIndex("txtHelpSRF") ? QString() : FakeText(topic);
  };
  QString skipped = all;
  // A topic with no text is dropped whole, leaving no empty gap in All, and code 17 on its own
  // prints nothing at all.
  skipped.remove("txtHelpSRF\nline\n\n");
  EXPECT_EQ(HelpPrintText(1, someMissing), skipped);
  EXPECT_EQ(HelpPrintText(17, someMissing), QString());
}

TEST_F(HelpTest, AllPrintsAsOneDocumentOnThePdfPrinter) {
  auto &w = platform::Show<Form6>();
  // The help window's Print button opens the printing window on "All"; OK prints, then closes it
  // while help stays open.
  click(w, "cmdPrint");
  auto *p = platform::IfOpen<frmPrintHelp>();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->isVisible());
  EXPECT_EQ(p->cboPrintHelpList->currentText(), "All");
  click(*p, "cmdOKButton");

  // Exactly one message is recorded, and it names the PDF path with native separators.
  EXPECT_EQ(platform::RecordedMessageTexts(),
            QStringList{"Printed to " + QDir::toNativeSeparators(pdf()) + "."});
  // Only one PDF is written, even though All holds every topic.
  EXPECT_EQ(QDir(state_.dir()).entryList({"*.pdf"}), QStringList{"Zenobar Help.pdf"});
  EXPECT_GE(PdfPages(pdf()), 1);
  EXPECT_EQ(platform::StateOf("frmPrintHelp"), platform::WindowState::Closed);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(ends(), 0);
}

TEST_F(HelpTest, PrintsWithTheHelpWindowClosed) {
  auto &p = platform::Show<frmPrintHelp>();
  choose(p, "General");
  click(p, "cmdOKButton");
  EXPECT_TRUE(QFile::exists(pdf()));
  EXPECT_GE(PdfPages(pdf()), 1);
  // Printing from the printing window alone must not create the help window.
  EXPECT_EQ(platform::StateOf("Form6"), platform::WindowState::NotCreated);
  EXPECT_EQ(ends(), 0);
}

TEST_F(HelpTest, LongTextRunsOnToNewPages) {
  QString text;
  // 300 lines force at least three pages, and the returned count must match the pages found in the
  // PDF.
  for (int i = 1; i <= 300; ++i) text += QStringLiteral("Line %1 of a long help topic.\n").arg(i);
  const int pages = PrintHelpDocument(text);
  EXPECT_GE(pages, 3);
  EXPECT_EQ(PdfPages(pdf()), pages);
  EXPECT_EQ(platform::RecordedMessageTexts(),
            QStringList{"Printed to " + QDir::toNativeSeparators(pdf()) + "."});
  EXPECT_EQ(PrintHelpDocument(QString()), 0);  // nothing to print: no document, no message
  EXPECT_EQ(platform::RecordedMessageTexts().size(), 1);
}

TEST_F(HelpTest, PrintFailureIsReported) {
  // The printer chosen for the run is gone when the help is printed.
  platform::PrinterBackend alpha;
  alpha.names = [] { return QStringList{"Alpha"}; };
  alpha.defaultName = [] { return QStringLiteral("Alpha"); };
  alpha.setUp = [](QPrinter &, const QString &) {};
  platform::SetPrinterBackend(alpha);
  ASSERT_EQ(platform::CurrentPrinter(), "Alpha");
  // The copy keeps alpha's setUp but lists no printer. The expected message below shows that
  // "Alpha" is still the printer chosen for the run.
  platform::PrinterBackend none = alpha;
  none.names = [] { return QStringList(); };
  none.defaultName = [] { return QString(); };
  platform::SetPrinterBackend(none, true);

  auto &p = platform::Show<frmPrintHelp>();
  click(p, "cmdOKButton");
  EXPECT_EQ(platform::RecordedMessageTexts(),
            QStringList{"The help topics could not be printed: the printer \"Alpha\" is not "
                        "installed."});
  // The failure leaves no file at all in the folder.
  EXPECT_EQ(QDir(state_.dir()).entryList(QDir::Files), QStringList());
}

TEST_F(HelpTest, HelpPrintingWindowStartsOnAllAndNeverEndsTheProgram) {
  auto &w = platform::Show<Form6>();
  click(w, "cmdPrint");
  auto *p = platform::IfOpen<frmPrintHelp>();
  ASSERT_NE(p, nullptr);
  choose(*p, "Tides");
  // Cancel closes the window without printing, and the choice of Tides is not kept: the next
  // opening starts on All.
  click(*p, "CancelButton");
  EXPECT_EQ(platform::StateOf("frmPrintHelp"), platform::WindowState::Closed);
  EXPECT_FALSE(QFile::exists(pdf()));
  EXPECT_EQ(platform::Show<frmPrintHelp>().cboPrintHelpList->currentText(), "All");

  // The help window closes first: it was the last counted window, so the program ends,
  // although the printing window is still on the screen.
  w.close();
  // With only the printing window left, closing help counts one ending.
  EXPECT_EQ(ends(), 1);

  // Alone on the screen, the printing window closes without ending the program.
  state_.restartRun();
  platform::Show<frmPrintHelp>().close();
  EXPECT_EQ(platform::StateOf("frmPrintHelp"), platform::WindowState::Closed);
  EXPECT_EQ(ends(), 0);
}

struct LayoutCase {
  const char *text;
  // The width is in characters because the test's measure counts one unit per character.
  double width;  // characters
  int perPage;
  std::vector<std::vector<const char *>> pages;
};
// Cases: a blank right at the edge also breaks the line; the blanks at a break are dropped; a word
// with no blank is cut at the width; leading blanks stay. With two lines per page, blank lines at
// the end are dropped, and a text of only line breaks gives no pages.
const LayoutCase kLayouts[] = {
    {"abc def ghi\n", 7, 10, {{"abc def", "ghi"}}},
    {"abc def ghi\n", 8, 10, {{"abc def", "ghi"}}},         // the blank at the edge breaks too
    {"abc  def\n", 4, 10, {{"abc", "def"}}},                // no blanks kept at the break
    {"abcdefghij k\n", 4, 10, {{"abcd", "efgh", "ij k"}}},  // no blank to break at
    {"   abc def\n", 6, 10, {{"   abc", "def"}}},
    {"a\n\nb\nc\nd\n\n\n", 5, 2, {{"a", ""}, {"b", "c"}, {"d"}}},
    {"\n\n", 5, 2, {}},
};

TEST(HelpLayout, WrapsAtABlankAndRunsOnToNewPages) {
  // Each character measures one unit, so a width of 7 holds seven characters.
  const auto chars = [](const QString &s) { return static_cast<double>(s.size()); };
  for (const LayoutCase &c : kLayouts) {
    SCOPED_TRACE(c.text);
    const auto pages = LayOutPages(QString::fromLatin1(c.text), chars, c.width, c.perPage);
    // The page count must match before the pages are compared line by line.
    ASSERT_EQ(pages.size(), c.pages.size());
    for (size_t n = 0; n < pages.size(); ++n) {
      QStringList expected;
      for (const char *line : c.pages[n]) expected << QString::fromLatin1(line);
      EXPECT_EQ(pages[n], expected);
    }
  }
}

}  // namespace

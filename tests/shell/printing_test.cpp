// Printing a window's image, the printer choice, and the About and Credits windows.
#include "platform/page/printing.h"
#include "methods/sight_reduction_methods_window.h"
#include "pdf_ink.h"
#include "piloting/maneuvering_board_window.h"
#include "planner/sight_planner_window.h"
#include "platform/input/colours.h"
#include "platform/page/surface.h"
#include "platform/system/clock.h"
#include "platform/system/messages.h"
#include "platform/window/form.h"
#include "shell/about_window.h"
#include "shell/credits_window.h"
#include "shell/help_topics.h"
#include "shell/select_printer_window.h"
#include "shell/windows.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#include "sight/sun_sight_fixture.h"
#include "support/child_run.h"
#include "support/program_test.h"
#include "support/window_test.h"
#include "tides/clearance_window.h"
#include "tides/tide_window.h"
#include "utilities/length_of_degree_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using platform::PagePlacement;
using platform::WindowState;

namespace {

// ---- Fitting an image on the page ----------------------------------------------------------

struct FitCase {
  const char *title;
  int pixelWidth, pixelHeight;
  double dpiX, dpiY;
  double printableWidth, printableHeight;
  int pageWidth, pageHeight;
  PagePlacement expected;
};

// Letter paper: 12240 x 15840 twips, printable 11520 x 15120 (a quarter inch all round).
const FitCase kFits[] = {
    {"narrow: printed at its screen size, centred",
     400,
     300,
     96,
     96,
     11520,
     15120,
     12240,
     15840,
     {6000, 4500, 3120, 5670}},
    {"as wide as the printable width: not reduced",
     768,
     300,
     96,
     96,
     11520,
     15120,
     12240,
     15840,
     {11520, 4500, 360, 5670}},
    {"wide: reduced to the printable width, the height in proportion",
     1000,
     500,
     96,
     96,
     11520,
     15120,
     12240,
     15840,
     {11520, 5760, 360, 5040}},
    {"tall: reduced to the printable height, the width in proportion",
     400,
     1200,
     96,
     96,
     11520,
     15120,
     12240,
     15840,
     {5040, 15120, 3600, 360}},
    {"wide and tall: the height decides",
     1000,
     2000,
     96,
     96,
     11520,
     15120,
     12240,
     15840,
     {7560, 15120, 2340, 360}},
    {"screen size in twips: a tie goes to the even twip (7.5 -> 8, 22.5 -> 22)",
     1,
     3,
     192,
     192,
     11520,
     15120,
     12240,
     15840,
     {8, 22, 6116, 7909}},
    {"reduced height: a tie goes to the even twip (7.5 -> 8)",
     12000,
     10,
     1440,
     1440,
     9000,
     15120,
     12240,
     15840,
     {9000, 8, 1620, 7916}},
    {"reduced height: a tie goes to the even twip (4.5 -> 4)",
     12000,
     6,
     1440,
     1440,
     9000,
     15120,
     12240,
     15840,
     {9000, 4, 1620, 7918}},
    {"a fractional printable width rounds to the even twip",
     1000,
     500,
     96,
     96,
     10799.5,
     15120,
     12240,
     15840,
     {10800, 5400, 720, 5220}},
    {"half a twip of position stays",
     401,
     300,
     96,
     96,
     11520,
     15120,
     12240,
     15840,
     {6015, 4500, 3112.5, 5670}},
    {"other pixel densities: 120 dpi",
     600,
     300,
     120,
     120,
     11520,
     15120,
     12240,
     15840,
     {7200, 3600, 2520, 6120}},
};

TEST(Printing, FitAndCentre) {
  for (const FitCase &c : kFits) {
    SCOPED_TRACE(c.title);
    const PagePlacement p =
        platform::FitAndCentre(c.pixelWidth, c.pixelHeight, c.dpiX, c.dpiY, c.printableWidth,
                               c.printableHeight, c.pageWidth, c.pageHeight);
    EXPECT_EQ(p.width, c.expected.width);
    EXPECT_EQ(p.height, c.expected.height);
    EXPECT_DOUBLE_EQ(p.left, c.expected.left);
    EXPECT_DOUBLE_EQ(p.top, c.expected.top);
  }
}

TEST(Printing, PdfFileNamesAreSafe) {
  const struct {
    const char *caption;
    const char *file;
  } kNames[] = {
      {"Sight Reduction", "Sight Reduction.pdf"},
      {"Wind & Current", "Wind _ Current.pdf"},
      {"60D = ST", "60D _ ST.pdf"},
      {"Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings",
       "Distance by Two Bearings_Fix by Cross Bearings_CMG by Three Bearings.pdf"},
      {"Arc-Time, LMT-ZT Conversion", "Arc-Time_ LMT-ZT Conversion.pdf"},
      {"../..", "_____.pdf"},
      {"", "Zenobar.pdf"},
  };
  for (const auto &n : kNames) {
    const QString path = platform::PdfFileFor(QString::fromUtf8(n.caption));
    EXPECT_EQ(QFileInfo(path).fileName(), QString::fromUtf8(n.file));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir::current().absolutePath());
  }
  // A link under the name, even one leading nowhere, takes it: a print is never written through
  // a link.
  const QString link = QDir::current().absoluteFilePath(QStringLiteral("Credits.pdf"));
  ASSERT_TRUE(QFile::link(QStringLiteral("missing/Credits.pdf"), link));
  EXPECT_EQ(QFileInfo(platform::PdfFileFor(QStringLiteral("Credits"))).fileName(),
            QStringLiteral("Credits (2).pdf"));
  QFile::remove(link);
}

// A PDF file is whole only as written to its end marker: cut anywhere before it, or with a block
// of bytes lost from its middle (a failed write that a later one followed), it is not.
TEST(Printing, APdfFileIsWholeOnlyAsWritten) {
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString path = dir.filePath(QStringLiteral("whole.pdf"));
  printer.setOutputFileName(path);
  {
    QPainter p(&printer);
    for (int page = 0; page < 3; ++page) {
      if (page > 0) printer.newPage();
      for (int line = 0; line < 40; ++line)
        p.drawText(QPointF(200, 200 + 100 * line),
                   QStringLiteral("Page %1 line %2").arg(page).arg(line));
    }
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  f.close();
  ASSERT_GT(pdf.size(), 1000);
  EXPECT_TRUE(platform::PdfFileWhole(path));

  const auto whole = [&dir](const QByteArray &bytes) {
    const QString name = dir.filePath(QStringLiteral("test.pdf"));
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
      return true;
    out.close();
    return platform::PdfFileWhole(name);
  };
  EXPECT_TRUE(whole(pdf));
  for (const qsizetype keep : {qsizetype(0), qsizetype(10), pdf.size() / 3, pdf.size() / 2,
                               pdf.size() - 40, pdf.size() - 7, pdf.size() - 2})
    EXPECT_FALSE(whole(pdf.left(keep))) << keep;
  // A block lost from the middle, the end written after it.
  EXPECT_FALSE(whole(pdf.left(pdf.size() / 3) + pdf.mid(pdf.size() / 3 + 512)));
  EXPECT_FALSE(platform::PdfFileWhole(dir.filePath(QStringLiteral("missing.pdf"))));
}

// ---- Printing on printers ------------------------------------------------------------------

// Pages and images of a PDF file, read from its object dictionaries.
struct PdfContents {
  int pages = 0;
  int images = 0;
  int largestImageWidth = 0;
  int largestImageHeight = 0;
  int lossyImages = 0;  // stored as a JPEG (DCT) or a JPEG 2000
};

PdfContents ReadPdf(const QString &path) {
  QFile f(path);
  PdfContents c;
  if (!f.open(QIODevice::ReadOnly)) return c;
  const QString pdf = QString::fromLatin1(f.readAll());
  c.pages = int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
  const QRegularExpression image(
      QStringLiteral("/Subtype\\s*/Image[^>]*?/Width\\s+(\\d+)[^>]*?/Height\\s+(\\d+)"));
  for (auto it = image.globalMatch(pdf); it.hasNext();) {
    const auto m = it.next();
    ++c.images;
    c.largestImageWidth = std::max(c.largestImageWidth, m.captured(1).toInt());
    c.largestImageHeight = std::max(c.largestImageHeight, m.captured(2).toInt());
  }
  c.lossyImages = int(pdf.count(QRegularExpression(QStringLiteral("/(DCT|JPX)Decode"))));
  return c;
}

// System printers for a test: each writes a PDF file named after it into `dir`.
platform::PrinterBackend FilePrinters(const QStringList &names, const QString &defaultName,
                                      const QString &dir) {
  platform::PrinterBackend b;
  b.names = [names] { return names; };
  b.defaultName = [defaultName] { return defaultName; };
  b.setUp = [dir](QPrinter &p, const QString &name) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QDir(dir).filePath(name + QStringLiteral(".pdf")));
  };
  return b;
}

class ShellWindows : public wtest::ProgramTest {
 protected:
  ShellWindows() : ProgramTest(wtest::WorkDir::Temporary) {
    platform::SetPrinterBackend(FilePrinters({}, {}, state_.dir()));
    // The main menu stays open, so that closing a window does not end the run.
    platform::ShowForm(QStringLiteral("Form3"));
  }

  QString file(const QString &name) const { return QDir(state_.dir()).filePath(name); }
};

// The images of a printed page each as small as a control's face: each drawn within the size of
// one of the window's controls (a button's face, a frame's edge, a list's arrow, an icon), the
// window's drawing surfaces aside. The window is drawn as shapes and text, never as a picture.
QStringList ImagesLargerThanAControl(const QString &pdf, const QWidget &window) {
  QList<QSizeF> faces;
  for (const QWidget *c : window.findChildren<const QWidget *>())
    if (c->isVisibleTo(&window) && !qobject_cast<const platform::Surface *>(c)) faces << c->size();
  const pdfink::Document doc = pdfink::Read(pdf);
  if (doc.pages.size() != 1) return {QStringLiteral("not one page")};
  const pdfink::Page &page = doc.pages[0];
  // Points to the window's pixel.
  const double perPixel = page.shapeBox().width() / platform::PrintedWindowSize(&window).width();
  QStringList large;
  for (const QRectF &r : page.images) {
    const QSizeF drawn = r.size() / perPixel;
    const bool fits = std::any_of(faces.begin(), faces.end(), [&drawn](const QSizeF &f) {
      return drawn.width() <= f.width() + 1 && drawn.height() <= f.height() + 1;
    });
    if (!fits) large << QStringLiteral("%1x%2 pixels").arg(drawn.width()).arg(drawn.height());
  }
  return large;
}

// What is wrong with a printed file as a reader reads it: a syntax error, a font not embedded
// (a reader without it prints that text in another face, or not at all), an image stored with
// loss.
QStringList ReadingFaults(const QString &pdf) {
  QStringList faults;
  QString errors;
  pdfink::Text(pdf, &errors);
  if (!errors.isEmpty()) faults << "pdftotext: " + errors;
  for (const pdfink::Font &f : pdfink::Fonts(pdf, &errors))
    if (!f.embedded) faults << "font not embedded: " + f.name + " (" + f.type + ")";
  if (!errors.isEmpty()) faults << "pdffonts: " + errors;
  for (const pdfink::ListedImage &i : pdfink::ImageList(pdf, &errors))
    if (i.encoding != QStringLiteral("image"))
      faults
          << QStringLiteral("image %1x%2 stored as %3").arg(i.width).arg(i.height).arg(i.encoding);
  if (!errors.isEmpty()) faults << "pdfimages: " + errors;
  return faults;
}

// The text of a printed file with every blank taken out, for finding a worksheet's figures.
QString Unspaced(const QString &pdf) {
  return pdfink::Text(pdf).remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_F(ShellWindows, WithoutSystemPrintersTheWindowPrintsToAPdfFileOfOnePage) {
  EXPECT_EQ(platform::InstalledPrinters(), QStringList{platform::PdfPrinterName()});
  EXPECT_EQ(platform::CurrentPrinter(), platform::PdfPrinterName());

  auto &about = platform::Show<shell::frmAbout>();
  ASSERT_TRUE(platform::PrintActiveWindow(&about));
  const QString pdf = file(QStringLiteral("About Zenobar for the QL_Q Student.pdf"));
  EXPECT_EQ(platform::RecordedMessageTexts(),
            QStringList{"Printed to " + QDir::toNativeSeparators(pdf) + "."});
  ASSERT_TRUE(QFile::exists(pdf));
  const PdfContents c = ReadPdf(pdf);
  EXPECT_EQ(c.pages, 1);
  EXPECT_EQ(c.lossyImages, 0);
  EXPECT_EQ(ReadingFaults(pdf).join(u'\n').toStdString(), "");
  EXPECT_EQ(ImagesLargerThanAControl(pdf, about).join(u'\n').toStdString(), "");
  // The window's texts, its caption in the title bar among them, are text on the page.
  const QString text = pdfink::Text(pdf);
  for (const QString &t : {about.windowTitle(), about.lblVersion->text(),
                           QStringLiteral("Warning: NOT FOR NAVIGATION")})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << " in:\n" << text.toStdString();
}

// A print never overwrites an earlier one: the next takes "<caption> (2).pdf", and so on, and
// the message names the file written by its whole path.
TEST_F(ShellWindows, EveryPrintToAFileKeepsTheEarlierOnes) {
  auto &about = platform::Show<shell::frmAbout>();
  const QString name = QStringLiteral("About Zenobar for the QL_Q Student");
  for (const QString &suffix : {QString(), QStringLiteral(" (2)"), QStringLiteral(" (3)")}) {
    ASSERT_TRUE(platform::PrintActiveWindow(&about));
    EXPECT_EQ(platform::RecordedMessageTexts().last(),
              "Printed to " + QDir::toNativeSeparators(file(name + suffix + ".pdf")) + ".");
  }
  EXPECT_EQ(QDir(state_.dir()).entryList({"*.pdf"}, QDir::Files, QDir::Name),
            (QStringList{name + " (2).pdf", name + " (3).pdf", name + ".pdf"}));
  for (const QString &f : QDir(state_.dir()).entryList({"*.pdf"}))
    EXPECT_EQ(ReadPdf(file(f)).pages, 1) << f.toStdString();
}

// A print cut by a kill leaves its part file; the window's next print takes it over, and removes
// every other part file the window's cut prints left, so that none lasts. A part file a print
// still writes, a file of such a name that no print made (notes, a link, a file with a second
// name) and another window's leftover are never touched.
TEST_F(ShellWindows, ThePartFilesOfCutPrintsDoNotLast) {
  auto &about = platform::Show<shell::frmAbout>();
  wtest::processEvents();
  const QString name = QStringLiteral("About Zenobar for the QL_Q Student");
  QDir dir(state_.dir());
  const auto files = [&dir] {
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  };
  const auto put = [this](const QString &f, const QByteArray &bytes) {
    QFile out(file(f));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  };
  const auto contents = [this](const QString &f) {
    QFile in(file(f));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
  };
  const QByteArray cut("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<\n/Type /Catalog\n");
  const QString part = name + ".pdf.part";

  // A print killed mid-way, in a fresh child process: its part file stays.
  const auto killedPrint = [&] {
    const QString end = wtest::RunTestInChild("ShellWindows.InChild_APrintKilledMidWay");
    EXPECT_EQ(end.toStdString().substr(0, 17), "killed by signal ");
    EXPECT_EQ(files(), QStringList{part});
  };
  struct Case {
    const char *what;
    std::function<void()> setUp;
    QStringList after;  // the folder's files after one more print
    const char *printedTo;
  };
  const QString pdf = name + ".pdf";
  const QString second = name + " (2).pdf";
  const Case cases[] = {
      {"a print killed mid-way", killedPrint, {pdf}, ".pdf"},
      {"a cut part file", [&] { put(part, cut); }, {pdf}, ".pdf"},
      {"an empty part file", [&] { put(part, {}); }, {pdf}, ".pdf"},
      {"the part files of several cut prints",
       [&] {
         put(part, {});
         put(name + ".pdf.2.part", cut);
         put(name + " (2).pdf.part", cut);
         put(name + " (3).pdf.7.part", {});
       },
       {pdf},
       ".pdf"},
      {"a cut print after a whole one",
       [&] {
         ASSERT_TRUE(platform::PrintActiveWindow(&about));
         put(second + ".part", cut);
       },
       {second, pdf},
       " (2).pdf"},
      {"files of part file names that no print of this window left",
       [&] {
         put(part, "notes\n");
         ASSERT_TRUE(QFile::link(file("nowhere"), file(name + ".pdf.2.part")));
         put("kept.pdf", cut);
         ASSERT_EQ(::link(QFile::encodeName(file("kept.pdf")).constData(),
                          QFile::encodeName(file(name + ".pdf.3.part")).constData()),
                   0);
         put("Credits.pdf.part", cut);
         put(name + ".pdf.part.old", cut);
       },
       {"Credits.pdf.part", pdf, part, name + ".pdf.2.part", name + ".pdf.3.part",
        name + ".pdf.part.old", "kept.pdf"},
       ".pdf"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString &f : files()) ASSERT_TRUE(dir.remove(f));
    c.setUp();
    std::map<QString, QByteArray> before;
    for (const QString &f : files()) before[f] = contents(f);
    platform::ClearRecordedMessages();
    ASSERT_TRUE(platform::PrintActiveWindow(&about));
    EXPECT_EQ(
        platform::RecordedMessageTexts(),
        QStringList{"Printed to " + QDir::toNativeSeparators(file(name + c.printedTo)) + "."});
    QStringList after = c.after;
    after.sort();
    EXPECT_EQ(files().join(" | ").toStdString(), after.join(" | ").toStdString());
    const QString printed = file(name + c.printedTo);
    EXPECT_TRUE(platform::PdfFileWhole(printed));
    EXPECT_EQ(ReadPdf(printed).pages, 1);
    // What stays is as it was.
    for (const QString &f : files()) {
      if (f == name + c.printedTo) continue;
      EXPECT_EQ(contents(f), before[f]) << f.toStdString();
    }
  }

  // A part file a print is writing is left to it: the window's next print writes beside it, and
  // the first then finishes whole under the next free name.
  for (const QString &f : files()) ASSERT_TRUE(dir.remove(f));
  platform::ClearRecordedMessages();
  {
    platform::PrintJob held(about.windowTitle());
    held.printer().setFullPage(true);
    ASSERT_TRUE(held.begin());
    platform::DrawWindowForPrint(held.painter(), &about,
                                 QRectF(QPointF(100, 100), platform::PrintedWindowSize(&about)));
    EXPECT_EQ(files(), QStringList{part});
    const auto inode = [this](const QString &f) {
      struct stat st {};
      return ::lstat(QFile::encodeName(file(f)).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t heldFile = inode(part);
    ASSERT_NE(heldFile, ino_t(0));
    ASSERT_TRUE(platform::PrintActiveWindow(&about));
    EXPECT_EQ(files(), (QStringList{pdf, part}));
    EXPECT_TRUE(platform::PdfFileWhole(file(pdf)));
    EXPECT_EQ(inode(part), heldFile);
    ASSERT_TRUE(held.finish());
  }
  EXPECT_EQ(files(), (QStringList{second, pdf}));
  EXPECT_TRUE(platform::PdfFileWhole(file(second)));
  EXPECT_EQ(platform::RecordedMessageTexts(),
            (QStringList{"Printed to " + QDir::toNativeSeparators(file(pdf)) + ".",
                         "Printed to " + QDir::toNativeSeparators(file(second)) + "."}));
}

// The child's part of ThePartFilesOfCutPrintsDoNotLast: a print of About killed mid-way.
TEST_F(ShellWindows, InChild_APrintKilledMidWay) {
  ASSERT_TRUE(wtest::InChild());
  auto &about = platform::Show<shell::frmAbout>();
  wtest::processEvents();
  platform::PrintJob job(about.windowTitle());
  job.printer().setFullPage(true);
  ASSERT_TRUE(job.begin());
  platform::DrawWindowForPrint(job.painter(), &about,
                               QRectF(QPointF(100, 100), platform::PrintedWindowSize(&about)));
  std::raise(SIGKILL);
}

// The printed window drawn into an image of `k` pixels to each of the window's.
QImage DrawnForPrint(QWidget &window, int k) {
  const QSize size = platform::PrintedWindowSize(&window);
  QImage image(size * k, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  platform::DrawWindowForPrint(p, &window, QRectF(QPointF(0, 0), QSizeF(size * k)));
  return image;
}

TEST_F(ShellWindows, ThePrintedWindowIsTheWindowUnderItsCaption) {
  auto &about = platform::Show<shell::frmAbout>();
  EXPECT_EQ(platform::PrintedWindowSize(&about), QSize(about.width() + 2, about.height() + 22));
  const int k = 3;
  const QImage image = DrawnForPrint(about, k);
  // The red warning is in the picture, and the title bar is not the window's grey.
  bool red = false;
  for (int y = 0; y < image.height() && !red; ++y)
    for (int x = 0; x < image.width() && !red; ++x)
      red = image.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
  const QColor title = image.pixelColor(3 * k, 5 * k);
  EXPECT_TRUE(title.blue() > 100 && title.red() < 40 && title.green() < 40);
}

// A window moved partly off the screen and partly under another window prints as it shows
// itself: it is drawn by its own painting, with no band of what the screen holds there.
TEST_F(ShellWindows, AWindowOffTheScreenOrCoveredPrintsWhole) {
  auto &board = platform::Show<piloting::Form20>();
  wtest::processEvents();
  const QRect screen = board.screen()->availableGeometry();
  board.move(screen.left() - board.width() / 3, screen.bottom() - board.height() / 2);
  auto &about = platform::Show<shell::frmAbout>();
  about.move(board.geometry().center());
  wtest::processEvents();

  // The window's own painting, pixel for pixel but for the smoothing of an edge.
  QImage own(board.size(), QImage::Format_RGB32);
  board.render(&own);
  const QImage image = DrawnForPrint(board, 1);
  ASSERT_EQ(image.size(), own.size() + QSize(2, 22));
  long unlike = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) {
      const QRgb a = own.pixel(x, y), b = image.pixel(x + 1, y + 21);
      unlike += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))}) > 80;
    }
  EXPECT_EQ(unlike, 0);
  // No column of the window's part off the screen is black.
  for (int x = 1; x < image.width() / 3; x += 7) {
    int black = 0;
    for (int y = 21; y < image.height() - 1; ++y) black += image.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_LT(black, image.height() / 4) << "column " << x;
  }
  ASSERT_TRUE(platform::PrintActiveWindow(&board));
  const QString pdf = file(QStringLiteral("MoBoard.pdf"));
  EXPECT_EQ(ReadingFaults(pdf).join(u'\n').toStdString(), "");
  EXPECT_EQ(ImagesLargerThanAControl(pdf, board).join(u'\n').toStdString(), "");
}

// The tide window and the vertical clearances window it opens, both shown.
std::pair<tides::Form23 *, tides::Form25 *> ShowTideAndClearances() {
  auto &tide = platform::Show<tides::Form23>();
  wtest::showForTest(tide);
  wtest::click(tide, "cmdVertical");
  auto *clearances = platform::IfOpen<tides::Form25>();
  if (clearances) wtest::showForTest(*clearances);
  return {&tide, clearances};
}

// Works the vertical clearance of a passage (tide 6.5, charted height 79, mean tide range 3.5,
// mean tide level 1.8, boat height 47, charted depth 10, draft 6), the focus then left on
// Calculate (no blinking caret in a picture of the window).
void WorkAPassage(tides::Form25 &clearances) {
  const std::pair<const char *, const char *> passage[] = {
      {"txtHeight", "6.5"}, {"txtCH", "79"}, {"txtMTR", "3.5"}, {"txtMTL", "1.8"},
      {"txtBH", "47"},      {"txtCD", "10"}, {"txtDraft", "6"}};
  for (const auto &[box, text] : passage)
    ASSERT_TRUE(wtest::typeInto(clearances, box, text)) << box;
  wtest::click(clearances, "cmdCalcVert");
  clearances.cmdCalcVert->setFocus();
  wtest::processEvents();
}

// Printing the tide window and the clearances window leaves both on the screen as they were,
// pixel for pixel, and the clearance worked again after the prints shows the same figures. The
// printed pages hold every figure and caption as text: the clearances with their results, the
// tide window with the names of its methods beside their option circles.
TEST_F(ShellWindows, APrintLeavesTheScreenAsItWasAndHoldsTheFiguresAsText) {
  const auto [tide, clearances] = ShowTideAndClearances();
  ASSERT_NE(clearances, nullptr);
  WorkAPassage(*clearances);
  const QStringList worked = wtest::surfaceLines(*clearances);
  ASSERT_TRUE(worked.join(u'|').remove(u' ').contains(QStringLiteral("=79+3.5-6.5=76")))
      << worked.join(u'|').toStdString();
  const auto shown = [](QWidget &w) { return w.grab().toImage(); };
  const QImage clearancesShown = shown(*clearances), tideShown = shown(*tide);

  for (QWidget *w : {static_cast<QWidget *>(tide), static_cast<QWidget *>(clearances)})
    ASSERT_TRUE(platform::PrintActiveWindow(w)) << w->windowTitle().toStdString();
  wtest::processEvents();
  EXPECT_TRUE(shown(*clearances) == clearancesShown);
  EXPECT_TRUE(shown(*tide) == tideShown);

  wtest::click(*clearances, "cmdClear");
  WorkAPassage(*clearances);
  EXPECT_EQ(wtest::surfaceLines(*clearances), worked);
  EXPECT_TRUE(shown(*clearances) == clearancesShown);

  const QString printed = file(clearances->windowTitle() + QStringLiteral(".pdf"));
  EXPECT_EQ(ReadingFaults(printed).join(u'\n').toStdString(), "");
  const QString page = Unspaced(printed);
  for (const char *figures : {"VerticalClearance", "=79+3.5-6.5=76", "=76-47=29"})
    EXPECT_TRUE(page.contains(QLatin1String(figures))) << figures << " in:\n"
                                                       << pdfink::Text(printed).toStdString();
  const QString tidePdf = file(tide->windowTitle() + QStringLiteral(".pdf"));
  EXPECT_EQ(ReadingFaults(tidePdf).join(u'\n').toStdString(), "");
  const QString tidePage = pdfink::Text(tidePdf);
  for (const QString &caption :
       {tide->fraMethod->title(), tide->optCalc->text(), tide->optTable3->text(),
        tide->cmdClear->text(), wtest::find<QAbstractButton>(*tide, "cmdPrint")->text()})
    EXPECT_TRUE(tidePage.contains(QString(caption).remove(u'&')))
        << caption.toStdString() << " in:\n"
        << tidePage.toStdString();
}

// The clearance worked in a fresh program after prints of the tide window and of the clearances
// window shows the very picture of the clearance worked in a fresh program with no print: no
// figure or letter the prints came before is lost from the screen.
TEST_F(ShellWindows, AClearanceWorkedAfterAPrintShowsTheSameFigures) {
  for (const char *how : {"plain", "printed"}) {
    wtest::ChildRun run;
    run.argument = QString::fromLatin1(how) + u':' + file(QString::fromLatin1(how) + ".png");
    EXPECT_EQ(wtest::RunTestInChild("ShellWindows.InChild_WorkAClearance", run).toStdString(),
              "exited 0");
  }
  const QImage plain(file("plain.png")), printed(file("printed.png"));
  ASSERT_FALSE(plain.isNull());
  EXPECT_TRUE(printed == plain);
}

// The child's part of AClearanceWorkedAfterAPrintShowsTheSameFigures: its argument is how
// ("plain" or "printed") and where the picture of the window goes.
TEST_F(ShellWindows, InChild_WorkAClearance) {
  ASSERT_TRUE(wtest::InChild());
  const QString how = wtest::ChildArgument().section(u':', 0, 0);
  const QString picture = wtest::ChildArgument().section(u':', 1);
  const auto [tide, clearances] = ShowTideAndClearances();
  ASSERT_NE(clearances, nullptr);
  if (how == QLatin1String("printed")) {
    for (QWidget *w : {static_cast<QWidget *>(tide), static_cast<QWidget *>(clearances)})
      ASSERT_TRUE(platform::PrintActiveWindow(w));
  }
  WorkAPassage(*clearances);
  ASSERT_TRUE(clearances->grab().toImage().save(picture));
}

// A worked sight printed: every line of its worksheet (a fixed-column face) is read back from
// the page as text, figure for figure, and so are the captions of the window's buttons that name
// MS Sans Serif.
TEST_F(ShellWindows, APrintedWorksheetIsReadBackAsText) {
  auto &w = platform::Show<sight::Form1>();
  wtest::showForTest(w);
  fixture::TypeSunSight(w);
  wtest::click(w, "cmdReduce");
  const QStringList lines = wtest::surfaceLines(w);
  ASSERT_GT(lines.size(), 20);
  ASSERT_TRUE(platform::PrintActiveWindow(&w));
  const QString pdf = file(w.windowTitle() + QStringLiteral(".pdf"));
  EXPECT_EQ(ReadingFaults(pdf).join(u'\n').toStdString(), "");
  EXPECT_EQ(ImagesLargerThanAControl(pdf, w).join(u'\n').toStdString(), "");
  const QString page = Unspaced(pdf);
  int read = 0;
  // Each piece of a line (the worksheet's columns stand two or more blanks apart).
  for (const QString &line : lines)
    for (QString piece : line.split(QRegularExpression(QStringLiteral("\\s{2,}")))) {
      piece.remove(QRegularExpression(QStringLiteral("\\s")));
      if (piece.isEmpty()) continue;
      ++read;
      EXPECT_TRUE(page.contains(piece)) << piece.toStdString() << " of: " << line.toStdString();
    }
  EXPECT_GT(read, 60);
  for (const QPushButton *b : {w.cmdSave, w.cmdFix, w.cmdMerDiag}) {
    if (b->isVisible()) {
      EXPECT_TRUE(page.contains(b->text().remove(u'&').remove(u' '))) << b->text().toStdString();
    }
  }
}

// Every kind of printed page keeps at least 10 mm from each edge of the sheet: every window that
// prints (the MoBoard as wide as an A4 sheet and more), and the help's pages. Every window is
// drawn as shapes and text, every font embedded, and the few small images of the style's
// drawing stored without loss.
TEST_F(ShellWindows, EveryPrintedPageKeepsTheLeastMarginAndTheWindowWithoutLoss) {
  const double least = 10.0 * 72.0 / 25.4;  // points
  const auto expectMargins = [least](const pdfink::Document &doc, const QString &what) {
    ASSERT_FALSE(doc.pages.empty()) << qPrintable(what);
    for (size_t n = 0; n < doc.pages.size(); ++n) {
      const QRectF ink = doc.pages[n].inkBox();
      ASSERT_FALSE(ink.isNull()) << qPrintable(what) << " page " << n + 1;
      EXPECT_GE(ink.left(), least - 0.01) << qPrintable(what);
      EXPECT_GE(ink.top(), least - 0.01) << qPrintable(what);
      EXPECT_LE(ink.right(), doc.pageSize.width() - least + 0.01) << qPrintable(what);
      EXPECT_LE(ink.bottom(), doc.pageSize.height() - least + 0.01) << qPrintable(what);
    }
  };
  const struct {
    const char *printer;
    QPageSize::PageSizeId size;
  } kSheets[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};
  const char *const kPrinting[] = {
      "Form1",  "Form2",  "Form4",          "Form5",           "Form8",  "Form9",  "Form10",
      "Form11", "Form12", "Form13",         "Form14",          "Form15", "Form16", "Form17",
      "Form18", "Form19", "Form20",         "Form21",          "Form22", "Form23", "Form24",
      "Form25", "Form26", "frmPointsOnGCR", "frmPointsOnRhumb"};
  for (const auto &sheet : kSheets) {
    SCOPED_TRACE(sheet.printer);
    platform::PrinterBackend b =
        FilePrinters({QString::fromLatin1(sheet.printer)}, {}, state_.dir());
    const auto aim = b.setUp;
    b.setUp = [aim, size = sheet.size](QPrinter &p, const QString &name) {
      aim(p, name);
      p.setPageSize(QPageSize(size));
    };
    platform::SetPrinterBackend(b);
    const QString pdf = file(QString::fromLatin1(sheet.printer) + QStringLiteral(".pdf"));
    for (const char *name : kPrinting) {
      platform::Form &w = platform::ShowForm(QString::fromLatin1(name));
      wtest::processEvents();
      ASSERT_TRUE(platform::PrintActiveWindow(&w)) << name;
      const pdfink::Document doc = pdfink::Read(pdf);
      EXPECT_EQ(doc.pages.size(), 1u) << name;
      expectMargins(doc, QString::fromLatin1(name));
      EXPECT_EQ(ReadPdf(pdf).lossyImages, 0) << name;
      EXPECT_EQ(ReadingFaults(pdf).join(u'\n').toStdString(), "") << name;
      EXPECT_EQ(ImagesLargerThanAControl(pdf, w).join(u'\n').toStdString(), "") << name;
      // The caption in the title bar is text.
      EXPECT_TRUE(pdfink::Text(pdf).contains(w.windowTitle().simplified())) << name;
    }
    // The help topics: long lines broken within the width, pages full down to the margin.
    QString text;
    for (int i = 0; i < 150; ++i)
      text += QStringLiteral("Topic line %1 ").arg(i) + QString(120, u'W') + u'\n';
    ASSERT_GE(shell::PrintHelpDocument(text), 2);
    expectMargins(pdfink::Read(pdf), QStringLiteral("help"));
    EXPECT_EQ(ReadPdf(pdf).lossyImages, 0);
  }
}

// The page of a printed window drawn as pixels, `k` to each of the window's, and the window's
// part of it (below its title bar); the window is printed at its size on the screen, 3/4 point
// to a pixel, centred on the page.
struct PrintedPixels {
  QImage page;
  QImage window;
};
PrintedPixels PrintedAsPixels(const QString &pdf, const QWidget &window, int k) {
  PrintedPixels p;
  const pdfink::Document doc = pdfink::Read(pdf);
  p.page = pdfink::Raster(pdf, 96 * k);
  if (p.page.isNull()) return p;
  const QSize printed = platform::PrintedWindowSize(&window);
  const double left = (doc.pageSize.width() - 0.75 * printed.width()) / 2 / 0.75;
  const double top = (doc.pageSize.height() - 0.75 * printed.height()) / 2 / 0.75;
  p.window = p.page.copy(int(std::lround((left + 1) * k)), int(std::lround((top + 21) * k)),
                         k * window.width(), k * window.height());
  return p;
}

// The projection on the plane of the celestial meridian tells its lines apart by colour alone.
// Printed, each line keeps the screen's colour exactly (the altitude line pure red, the
// declination line red 192 and green 64), drawn at the printer's grain, where a line has at
// least half as many pixels of its exact colour as its screen pixels cover there; the bold
// legend prints about as heavy as the screen shows it (drawn from its outlines, not snapped to
// whole pixels). The page keeps the window's size on the screen.
TEST_F(ShellWindows, TheProjectionPrintsInTheWindowsOwnColoursAtAFinerGrain) {
  // A sight reduced by NASR in the methods window, and its figure.
  auto &methods = platform::Show<methods::Form8>();
  wtest::showForTest(methods);
  const std::pair<const char *, const char *> sight[] = {
      {"txtGHADeg", "20"}, {"txtGHAMin", "10"}, {"txtDecDeg", "23"}, {"txtDecMin", "12.4"},
      {"txtHoDeg", "59"},  {"txtHoMin", "45"},  {"txtLDeg", "40"},   {"txtLMin", "12"},
      {"txtLoDeg", "50"},  {"txtLoMin", "18"}};
  for (const auto &[box, text] : sight) ASSERT_TRUE(wtest::typeInto(methods, box, text)) << box;
  wtest::click(methods, "cmdNASR");
  wtest::click(methods, "cmdMerDiag");
  auto *projection = platform::IfOpen<sight::Form22>();
  ASSERT_NE(projection, nullptr);
  wtest::showForTest(*projection);
  const QImage screen = projection->grab().toImage().convertToFormat(QImage::Format_RGB32);

  ASSERT_TRUE(platform::PrintActiveWindow(projection));
  const QString pdf = file(projection->windowTitle() + QStringLiteral(".pdf"));
  EXPECT_EQ(ReadingFaults(pdf).join(u'\n').toStdString(), "");
  EXPECT_EQ(ImagesLargerThanAControl(pdf, *projection).join(u'\n').toStdString(), "");
  // On the page at the window's size on the screen (it fits the sheet), 3/4 point a pixel.
  const pdfink::Document page = pdfink::Read(pdf);
  ASSERT_EQ(page.pages.size(), 1u);
  EXPECT_NEAR(page.pages[0].shapeBox().width(), 0.75 * (projection->width() + 2), 0.05);
  EXPECT_NEAR(page.pages[0].shapeBox().height(), 0.75 * (projection->height() + 22), 0.05);
  const int k = 6;
  const PrintedPixels printed = PrintedAsPixels(pdf, *projection, k);
  ASSERT_FALSE(printed.page.isNull());
  const QImage &window = printed.window;

  const auto count = [](const QImage &image, QRgb colour) {
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
  };
  const struct {
    const char *line;
    std::uint32_t colour;
  } kLines[] = {{"altitude", sight::kParallelOfAltitudeColour},
                {"declination", sight::kParallelOfDeclinationColour},
                {"equator and latitude", sight::kEquatorColour},
                {"vertical circle", sight::kVerticalCircleColour},
                {"hour circle", sight::kHourCircleColour}};
  EXPECT_EQ(platform::ColorFromNumber(sight::kParallelOfAltitudeColour), QColor(255, 0, 0));
  EXPECT_EQ(platform::ColorFromNumber(sight::kParallelOfDeclinationColour), QColor(192, 64, 0));
  for (const auto &l : kLines) {
    SCOPED_TRACE(l.line);
    const QRgb colour = platform::ColorFromNumber(l.colour).rgb();
    const long onScreen = count(screen, colour);
    ASSERT_GT(onScreen, 0);
    EXPECT_GE(count(window, colour), onScreen * k * k / 2);
  }

  // The bold legend: as much ink for each of the screen's pixels as the screen has.
  const auto ink = [](const QImage &image, const QRect &r) {
    const QRgb back = image.pixel(r.topLeft());
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb c = image.pixel(x, y);
        sum += std::abs(qRed(c) - qRed(back)) + std::abs(qGreen(c) - qGreen(back)) +
               std::abs(qBlue(c) - qBlue(back));
      }
    return sum;
  };
  for (const QLabel *label : {projection->lblL, projection->lblHo, projection->lblZ}) {
    SCOPED_TRACE(label->text().toStdString());
    const QRect r = label->geometry();
    const double onScreen = ink(screen, r);
    ASSERT_GT(onScreen, 0);
    const double printedInk = ink(window, QRect(r.topLeft() * k, r.size() * k)) / (k * k);
    EXPECT_GT(printedInk, 0.75 * onScreen);
    EXPECT_LT(printedInk, 1.25 * onScreen);
  }
}

// The sky chart of the planner (40 N 74 W, 6 January 2025 at 1900) tells the bodies apart by
// colour: printed, every colour the chart fills or draws in on the screen is drawn in exactly,
// with at least half as many pixels of it, at the printer's grain, as its screen pixels cover
// there; the names of the bodies are text on the page.
TEST_F(ShellWindows, TheSkyChartPrintsInItsOwnColours) {
  platform::SetClock(QDateTime(QDate(2025, 1, 6), QTime(10, 0)));
  auto &planner = platform::Show<planner::Form2>();
  wtest::showForTest(planner);
  ASSERT_TRUE(wtest::typeInto(planner, "txtLDeg", "40"));
  ASSERT_TRUE(wtest::typeInto(planner, "txtLoDeg", "74"));
  wtest::click(planner, "cmdTwilights");
  ASSERT_TRUE(wtest::typeInto(planner, "txtTime", "1900"));
  wtest::click(planner, "CmdView");
  planner.cmdTwilights->setFocus();
  wtest::processEvents();
  const QImage screen = planner.grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<QRgb> colours;
  for (const platform::SurfaceShape &shape : planner.surface().shapes())
    for (const QColor &c : {shape.color, shape.fillColor})
      if (c.saturation() > 100 &&
          std::find(colours.begin(), colours.end(), c.rgb()) == colours.end())
        colours.push_back(c.rgb());
  ASSERT_GE(colours.size(), 2u);  // the planets red, the Moon green, ...

  ASSERT_TRUE(platform::PrintActiveWindow(&planner));
  const QString pdf = file(planner.windowTitle() + QStringLiteral(".pdf"));
  EXPECT_EQ(ReadingFaults(pdf).join(u'\n').toStdString(), "");
  EXPECT_EQ(ImagesLargerThanAControl(pdf, planner).join(u'\n').toStdString(), "");
  const int k = 4;
  const PrintedPixels printed = PrintedAsPixels(pdf, planner, k);
  ASSERT_FALSE(printed.window.isNull());
  const auto count = [](const QImage &image, QRgb colour) {
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
  };
  for (const QRgb colour : colours) {
    SCOPED_TRACE(QColor(colour).name().toStdString());
    const long onScreen = count(screen, colour);
    if (onScreen == 0) continue;  // drawn under another
    EXPECT_GE(count(printed.window, colour), onScreen * k * k / 2);
  }
  const QString page = pdfink::Text(pdf);
  int names = 0;
  for (const platform::SurfaceText &t : planner.surface().texts())
    if (t.text.trimmed().size() > 2 && ++names) {
      EXPECT_TRUE(page.contains(t.text.simplified())) << t.text.toStdString();
    }
  EXPECT_GT(names, 5);
}

// A print that cannot be written whole (here under the process's file-size limit, which fails a
// write as a full disk does) says so and why, is never announced as printed, and leaves no file,
// cut or whole; the program goes on. A window's image and the help go the same way. Each print
// runs in a fresh child process under a limit of half the size its whole file has.
struct LimitedPrint {
  const char *what;
  std::function<bool()> print;
  const char *failure;  // the message's start
};
std::vector<LimitedPrint> LimitedPrints() {
  QString help;
  for (int i = 0; i < 150; ++i) help += QStringLiteral("Topic line %1 of the help.\n").arg(i);
  QWidget *degree = &platform::Show<utilities::Form18>();
  QWidget *board = &platform::Show<piloting::Form20>();
  wtest::processEvents();
  return {
      {"Length of Degree", [degree] { return platform::PrintActiveWindow(degree); },
       "The window \"Length of a degree\" could not be printed: the file "},
      {"MoBoard", [board] { return platform::PrintActiveWindow(board); },
       "The window \"MoBoard\" could not be printed: the file "},
      {"help", [help] { return shell::PrintHelpDocument(help) > 0; },
       "The help topics could not be printed: the file "},
  };
}

TEST_F(ShellWindows, APrintNotWrittenWholeSaysSoAndLeavesNoFile) {
  const std::vector<LimitedPrint> prints = LimitedPrints();
  const QDir dir(state_.dir());
  const auto files = [&dir] { return dir.entryList(QDir::Files | QDir::Hidden | QDir::System); };
  for (std::size_t i = 0; i < prints.size(); ++i) {
    const LimitedPrint &p = prints[i];
    SCOPED_TRACE(p.what);
    ASSERT_TRUE(p.print());
    ASSERT_EQ(files().size(), 1);
    const QString whole = dir.filePath(files().first());
    EXPECT_TRUE(platform::PdfFileWhole(whole));
    const qint64 size = QFileInfo(whole).size();
    ASSERT_TRUE(QFile::remove(whole));

    const QString end = wtest::RunTestInChild(
        "ShellWindows.InChild_PrintUnderALimit",
        wtest::UnderFileSizeLimit(static_cast<rlim_t>(size / 2), QString::number(i)));
    EXPECT_EQ(end.toStdString(), "exited 0");
    EXPECT_EQ(files(), QStringList());
  }
}

// The child's part of APrintNotWrittenWholeSaysSoAndLeavesNoFile: the print its argument names.
TEST_F(ShellWindows, InChild_PrintUnderALimit) {
  ASSERT_TRUE(wtest::InChild());
  const std::vector<LimitedPrint> prints = LimitedPrints();
  const LimitedPrint &p = prints.at(wtest::ChildArgument().toUInt());
  platform::ClearRecordedMessages();
  EXPECT_FALSE(p.print());
  const QStringList said = platform::RecordedMessageTexts();
  ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
  EXPECT_TRUE(said[0].startsWith(QString::fromUtf8(p.failure))) << said[0].toStdString();
  EXPECT_TRUE(said[0].endsWith(QStringLiteral(" could not be written whole (%1).")
                                   .arg(QString::fromLocal8Bit(std::strerror(EFBIG)))))
      << said[0].toStdString();
}

TEST_F(ShellWindows, AChosenPrinterReceivesTheNextPrint) {
  platform::SetPrinterBackend(FilePrinters({"Alpha", "Beta"}, "Alpha", state_.dir()));
  EXPECT_EQ(platform::CurrentPrinter(), QStringLiteral("Alpha"));

  auto &choice = platform::Show<shell::frmSelectPrinter>();
  EXPECT_EQ(choice.windowTitle(), QStringLiteral("Select Printer"));
  QStringList listed;
  for (int i = 0; i < choice.cboPrinterList->count(); ++i)
    listed << choice.cboPrinterList->itemText(i);
  EXPECT_EQ(listed, (QStringList{"Alpha", "Beta", platform::PdfPrinterName()}));
  EXPECT_EQ(choice.cboPrinterList->currentText(), QStringLiteral("Alpha"));

  choice.cboPrinterList->setCurrentIndex(1);
  choice.cmdOKButton->click();
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmSelectPrinter")), WindowState::Closed);
  EXPECT_EQ(platform::CurrentPrinter(), QStringLiteral("Beta"));

  auto &about = platform::Show<shell::frmAbout>();
  ASSERT_TRUE(platform::PrintActiveWindow(&about));
  EXPECT_TRUE(QFile::exists(file(QStringLiteral("Beta.pdf"))));
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("Alpha.pdf"))));
  EXPECT_EQ(ReadPdf(file(QStringLiteral("Beta.pdf"))).pages, 1);

  // Opened again, the window lists the printers afresh with the current one selected.
  auto &again = platform::Show<shell::frmSelectPrinter>();
  EXPECT_EQ(again.cboPrinterList->currentText(), QStringLiteral("Beta"));
  EXPECT_EQ(again.cboPrinterList->count(), 3);
}

TEST_F(ShellWindows, AMissingCurrentPrinterLeavesNoSelectionAndOkChangesNothing) {
  platform::SetPrinterBackend(FilePrinters({"Alpha", "Beta"}, "Alpha", state_.dir()));
  ASSERT_EQ(platform::CurrentPrinter(), QStringLiteral("Alpha"));
  // Alpha goes away during the run.
  platform::SetPrinterBackend(FilePrinters({"Beta", "Gamma"}, "Beta", state_.dir()), true);

  auto &choice = platform::Show<shell::frmSelectPrinter>();
  EXPECT_EQ(choice.cboPrinterList->currentIndex(), -1);
  choice.cmdOKButton->click();
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmSelectPrinter")), WindowState::Closed);
  EXPECT_EQ(platform::CurrentPrinter(), QStringLiteral("Alpha"));

  // Printing on it fails with a message, and nothing is printed elsewhere.
  auto &about = platform::Show<shell::frmAbout>();
  EXPECT_FALSE(platform::PrintActiveWindow(&about));
  ASSERT_EQ(platform::RecordedMessages().size(), 1);
  EXPECT_TRUE(platform::RecordedMessages().first().text.contains(QStringLiteral("\"Alpha\"")));
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("Beta.pdf"))));
}

TEST_F(ShellWindows, SelectPrinterMatchesDeviceNamesExactly) {
  platform::SetPrinterBackend(FilePrinters({"Alpha", "Beta"}, "Alpha", state_.dir()));
  EXPECT_FALSE(shell::SelectPrinter(QStringLiteral("beta")));
  EXPECT_FALSE(shell::SelectPrinter(QString()));
  EXPECT_EQ(platform::CurrentPrinter(), QStringLiteral("Alpha"));
  EXPECT_TRUE(shell::SelectPrinter(platform::PdfPrinterName()));
  EXPECT_EQ(platform::CurrentPrinter(), platform::PdfPrinterName());
}

TEST_F(ShellWindows, PrinterChoiceKeysAndCancel) {
  platform::SetPrinterBackend(FilePrinters({"Alpha", "Beta"}, "Alpha", state_.dir()));

  // Esc closes without a change, whatever the list shows.
  auto &a = platform::Show<shell::frmSelectPrinter>();
  a.cboPrinterList->setCurrentIndex(1);
  QTest::keyClick(a.cboPrinterList, Qt::Key_Escape);
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmSelectPrinter")), WindowState::Closed);
  EXPECT_EQ(platform::CurrentPrinter(), QStringLiteral("Alpha"));

  // Cancel does the same.
  auto &b = platform::Show<shell::frmSelectPrinter>();
  b.cboPrinterList->setCurrentIndex(1);
  b.CancelButton->click();
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmSelectPrinter")), WindowState::Closed);
  EXPECT_EQ(platform::CurrentPrinter(), QStringLiteral("Alpha"));

  // Enter in the list presses OK.
  auto &c = platform::Show<shell::frmSelectPrinter>();
  c.cboPrinterList->setCurrentIndex(1);
  QTest::keyClick(c.cboPrinterList, Qt::Key_Return);
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmSelectPrinter")), WindowState::Closed);
  EXPECT_EQ(platform::CurrentPrinter(), QStringLiteral("Beta"));
  EXPECT_FALSE(ended());
}

// ---- About and Credits ---------------------------------------------------------------------

TEST_F(ShellWindows, AboutShowsTitleVersionToolsAndWarning) {
  auto &about = platform::Show<shell::frmAbout>();
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Zenobar for the QL/Q Student"));
  EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Zenobar for the QL/Q Student"));
  EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version 5.8.0"));
  const QStringList lines = about.lblDescription->text().split(u'\n');
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], QStringLiteral("Twilight Calculator, Sun/Moon Rise/Set, Star Finder, "
                                     "Sight Reduction & Fix, Noon Sight"));
  EXPECT_EQ(lines[6], QStringLiteral("Tides, Currents"));
  EXPECT_TRUE(
      about.lblDisclaimer->text().contains(QStringLiteral("Warning:   NOT FOR NAVIGATION")));
  EXPECT_EQ(about.lblDisclaimer->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(about.size(), QSize(481, 309));
  EXPECT_EQ(about.focusWidget(), about.cmdOK);
}

TEST_F(ShellWindows, EnterAndEscCloseAbout) {
  const struct {
    const char *how;
    Qt::Key key;
    bool onCredits;  // the key pressed while the focus is on the Credits button
  } kKeys[] = {{"Enter on OK", Qt::Key_Return, false},
               {"Esc on OK", Qt::Key_Escape, false},
               {"Esc on Credits", Qt::Key_Escape, true}};
  for (const auto &k : kKeys) {
    SCOPED_TRACE(k.how);
    auto &about = platform::Show<shell::frmAbout>();
    QTest::keyClick(k.onCredits ? about.cmdCredits : about.cmdOK, k.key);
    EXPECT_EQ(platform::StateOf(QStringLiteral("frmAbout")), WindowState::Closed);
  }
  // Enter on the Credits button presses that button, as on any command button.
  auto &about = platform::Show<shell::frmAbout>();
  QTest::keyClick(about.cmdCredits, Qt::Key_Return);
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmCredits")), WindowState::OpenVisible);
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmAbout")), WindowState::OpenVisible);
  EXPECT_FALSE(ended());
}

TEST_F(ShellWindows, CreditsOpensOnceAndClosingItNeverEndsTheProgram) {
  auto &about = platform::Show<shell::frmAbout>();
  about.cmdCredits->click();
  auto *credits = platform::IfOpen<shell::frmCredits>();
  ASSERT_NE(credits, nullptr);
  about.cmdCredits->click();
  EXPECT_EQ(platform::IfOpen<shell::frmCredits>(), credits);
  EXPECT_EQ(credits->windowTitle(), QStringLiteral("Credits"));
  EXPECT_TRUE(credits->Text1->isReadOnly());
  EXPECT_TRUE(credits->Text1->toPlainText().contains(QStringLiteral("VSOP87")));

  // Credits stays open when About closes; it runs no exit rule, so closing it with no counted
  // window on the screen (the menu hidden) does not end the program.
  about.close();
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmCredits")), WindowState::OpenVisible);
  platform::OpenFormOrNull(QStringLiteral("Form3"))->hide();
  credits->close();
  EXPECT_FALSE(ended());
  EXPECT_EQ(platform::StateOf(QStringLiteral("frmCredits")), WindowState::Closed);
}

}  // namespace

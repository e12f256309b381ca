// Printing: the printers the student can choose, the current printer, documents on it, and the
// printing of a window on one page.
//
// The printers are the system's (Qt's QPrinterInfo, through CUPS) in the system's order, then a
// built-in PDF printer that writes "<document name>.pdf" (never over an earlier print: then
// "<document name> (2).pdf" and so on) into the working directory, so that a
// machine without a printer can still print. The PDF file is written under a name of its own
// beside it ("<document name>.pdf.part") and takes its name only once it is whole: a print that
// could not be written whole (a full disk, the process's file-size limit) leaves no file. A part
// file left by a print cut short (its program killed mid-way) is taken over by the window's next
// print, which also removes any other part file the window's cut prints left; a part file that a
// print still writes is never touched (the next print takes "<name>.pdf.2.part"). The
// current printer is this program's own choice for the run: at start the system's default printer
// (the first system printer when none is the default, the PDF printer when there is no system
// printer); only MakeCurrentPrinter changes it.
#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPageLayout;
class QPainter;
class QPrinter;
class QWidget;

namespace platform {

// Device name of the built-in PDF printer.
QString PdfPrinterName();

// Device names of the installed printers in the system's order, the PDF printer last.
QStringList InstalledPrinters();
// The current printer's device name.
QString CurrentPrinter();
// Makes the printer whose device name equals `name` (exactly, case counts) the current printer;
// false, and the current printer unchanged, when no installed printer has that name.
bool MakeCurrentPrinter(const QString &name);

// The file the PDF printer writes for a document: "<name>.pdf" in the working directory, every
// character of the name other than letters, digits, blank, '-' and '_' replaced by '_'; when that
// file is there already (an earlier print), "<name> (2).pdf", "<name> (3).pdf" and so on, the
// first that is not (a link there, even one leading nowhere, counts): a print never overwrites
// another.
QString PdfFileFor(const QString &documentName);

// True when the PDF file `path` is whole: it ends with its trailer, and its cross-reference table
// stands where the trailer says, with every object it lists beginning where it says. A file cut
// short by a failed write is not.
bool PdfFileWhole(const QString &path);

// One document on the current printer. Set up the printer (page layout, full page), then begin(),
// paint, and finish(). A failure at any step leaves ok() false and error() saying why. Images
// painted on it are stored without loss (the painter's LosslessImageRendering).
class PrintJob {
 public:
  explicit PrintJob(const QString &documentName);
  ~PrintJob();
  PrintJob(const PrintJob &) = delete;
  PrintJob &operator=(const PrintJob &) = delete;

  QPrinter &printer() { return *printer_; }
  bool begin();         // starts the document; the painter is ready when it returns true
  QPainter &painter();  // valid after a successful begin()
  bool finish();        // ends the document and hands it to the printer; after a PDF file is
                        // written whole, a message names it by its whole path ("Printed to
                        // <folder>/<name>.pdf.")
  // Ends the document unprinted, `why` as the error: a PDF file being written is removed.
  void abandon(const QString &why);
  bool ok() const { return error_.isEmpty(); }
  const QString &error() const { return error_; }

 private:
  bool claimPartFile();  // makes or takes over the part file of pdfFile_; false with error_
  void releasePartFile();
  QString documentName_;
  QString printerName_;
  QString pdfFile_;    // the PDF file's name as the document begins
  QString partFile_;   // the PDF file while it is written; empty once it is named or removed
  int partLock_ = -1;  // the part file's descriptor that holds its lock while it is written
  QString error_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};

// ---- A window on one page -------------------------------------------------------------------

// Where a printed window goes on the page, in twips: printed size, and position of its top left
// corner from the top left corner of the whole page (a half twip stays).
struct PagePlacement {
  int width;
  int height;
  double left;
  double top;
};

// Every printed page keeps at least this margin on each side: a printer cuts what lies nearer
// the edge of the sheet.
inline constexpr double kLeastMarginMm = 10.0;

// Where a page may be printed on, in points from the top left corner of the whole page: the page
// within its margins, each margin the largest of the one asked for, the printer's own least
// margin and kLeastMarginMm.
QRectF PrintArea(const QPageLayout &layout);
// The largest size, in points, that centred on the whole page lies within PrintArea.
QSizeF CentredRoom(const QPageLayout &layout);

// Nearest integer, a tie to the even one.
int RoundHalfEven(double x);

// Fits a window of `pixelWidth` x `pixelHeight` screen pixels (at `dpiX`, `dpiY` pixels per
// inch) on a page: its size in twips is 1440 per screen inch, each rounded half to even; wider
// than the printable width it is reduced to that width, and still taller than the printable
// height it is reduced to that height, both in proportion; it is centred on the whole page
// (`pageWidth` x `pageHeight` twips).
PagePlacement FitAndCentre(int pixelWidth, int pixelHeight, double dpiX, double dpiY,
                           double printableWidth, double printableHeight, int pageWidth,
                           int pageHeight);

// The printed window's size in the window's pixels: the window within a frame of one pixel under
// a title bar of 20 pixels.
QSize PrintedWindowSize(const QWidget *window);

// Draws the printed window's title bar (its gradient and its caption in the window's font, bold)
// on `painter`, in the window's pixels above its client area.
void DrawPrintedTitleBar(QPainter &painter, const QWidget *window);

// Draws the printed window on `painter`, its PrintedWindowSize filling `target` (in the painter's
// coordinates): a title bar that carries the window's caption in white on a blue gradient, a
// grey frame, and the window as it paints itself (so that a part of it off the screen or under
// another window prints as the window shows it). Everything is drawn as it is on the screen, as
// shapes and text: a text is a text in its font and colour, a line, circle or frame a path in
// its own colour, and only the small images the style draws (a button's face, a list's arrow,
// an icon) stay images. Nothing on the screen changes.
void DrawWindowForPrint(QPainter &painter, QWidget *window, const QRectF &target);

// Prints `window` (the window whose Print button was pressed) on one page of the current
// printer, as one finished document, drawn by DrawWindowForPrint: fitted by FitAndCentre (at the
// window's size on the screen) to the CentredRoom of the page, so that it keeps the least margin.
// Its images are stored without loss (no JPEG), on a system printer as in a PDF file. A failure
// shows a message box saying that the window could not be printed and why; the result tells
// whether it printed.
bool PrintActiveWindow(QWidget *window);

// ---- Test support ---------------------------------------------------------------------------

// Where the system's printers come from. The default asks QPrinterInfo; a test puts in its own
// printers (usually PDF files under their names).
struct PrinterBackend {
  std::function<QStringList()> names;                      // in the system's order
  std::function<QString()> defaultName;                    // empty: no default
  std::function<void(QPrinter &, const QString &)> setUp;  // aims a QPrinter at a printer
};
// Installs `backend` (an empty one gives the system's back). Unless `keepCurrentPrinter`, the
// current printer goes back to its start-of-run choice.
void SetPrinterBackend(PrinterBackend backend, bool keepCurrentPrinter = false);

}  // namespace platform

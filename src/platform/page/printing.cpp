#include "platform/page/printing.h"

#include "platform/system/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

PrinterBackend systemBackend() {
  PrinterBackend b;
  b.names = [] { return QPrinterInfo::availablePrinterNames(); };
  b.defaultName = [] { return QPrinterInfo::defaultPrinterName(); };
  b.setUp = [](QPrinter &p, const QString &name) { p.setPrinterName(name); };
  return b;
}

PrinterBackend &backend() {
  static PrinterBackend b = systemBackend();
  return b;
}

// Empty until the first question about it: then the start-of-run choice.
QString g_current;

QStringList systemPrinters() {
  QStringList names = backend().names();
  names.removeAll(PdfPrinterName());  // a system printer of the same name could not be told apart
  return names;
}

}  // namespace

QString PdfPrinterName() { return QStringLiteral("PDF file (working folder)"); }

QStringList InstalledPrinters() {
  QStringList names = systemPrinters();
  names << PdfPrinterName();
  return names;
}

QString CurrentPrinter() {
  if (g_current.isEmpty()) {
    const QStringList system = systemPrinters();
    const QString def = backend().defaultName();
    if (!def.isEmpty() && system.contains(def))
      g_current = def;
    else if (!system.isEmpty())
      g_current = system.first();
    else
      g_current = PdfPrinterName();
  }
  return g_current;
}

bool MakeCurrentPrinter(const QString &name) {
  for (const QString &p : InstalledPrinters()) {
    if (p == name) {
      g_current = p;
      return true;
    }
  }
  return false;
}

namespace {

// A document's name as the PDF printer's files carry it: every character other than letters,
// digits, blank, '-' and '_' replaced by '_' (so that it holds no parenthesis and no point).
QString SafeDocumentName(const QString &documentName) {
  QString safe;
  for (const QChar c : documentName)
    safe += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : QChar(u'_');
  if (safe.trimmed().isEmpty()) safe = QStringLiteral("Zenobar");
  return safe;
}

}  // namespace

QString PdfFileFor(const QString &documentName) {
  const QString safe = SafeDocumentName(documentName);
  // An earlier print keeps its file: the next one takes the first free "<name> (n).pdf".
  const QDir here = QDir::current();
  QString path = here.absoluteFilePath(safe + QStringLiteral(".pdf"));
  const auto taken = [](const QString &p) {
    return QFileInfo(p).exists() || QFileInfo(p).isSymLink();
  };
  for (int n = 2; taken(path); ++n)
    path = here.absoluteFilePath(QStringLiteral("%1 (%2).pdf").arg(safe).arg(n));
  return path;
}

void SetPrinterBackend(PrinterBackend b, bool keepCurrentPrinter) {
  backend() = (b.names && b.defaultName && b.setUp) ? std::move(b) : systemBackend();
  if (!keepCurrentPrinter) g_current.clear();
}

// ---- A whole PDF file -----------------------------------------------------------------------

namespace {

// The unsigned number at `at` in `bytes` (blanks before it skipped); `at` moves past it. -1 when
// there is none.
qint64 numberAt(const QByteArray &bytes, qsizetype &at) {
  while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
  qint64 n = -1;
  while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
    n = (n < 0 ? 0 : n * 10) + (bytes[at] - '0');
    if (n > (qint64(1) << 40)) return -1;  // no number in a printed file is that large
    ++at;
  }
  return n;
}

// The word at `at` (blanks before it skipped); `at` moves past it.
QByteArray wordAt(const QByteArray &bytes, qsizetype &at) {
  while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
  const qsizetype from = at;
  while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
  return bytes.mid(from, at - from);
}

}  // namespace

bool PdfFileWhole(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray pdf = file.readAll();
  if (file.error() != QFileDevice::NoError || !pdf.startsWith("%PDF-")) return false;
  // The trailer's last words: "startxref", the table's offset, "%%EOF" (and a line end).
  if (!pdf.right(64).trimmed().endsWith("%%EOF")) return false;
  const qsizetype start = pdf.lastIndexOf("startxref");
  if (start < 0) return false;
  qsizetype at = start + 9;
  const qint64 table = numberAt(pdf, at);
  if (table < 0 || wordAt(pdf, at) != "%%EOF") return false;
  // The table: "xref", then sections of "first count" and count lines "offset generation n|f".
  at = table;
  if (wordAt(pdf, at) != "xref") return false;
  int objects = 0;
  for (;;) {
    const qsizetype section = at;
    if (wordAt(pdf, at) == "trailer") break;
    at = section;
    const qint64 first = numberAt(pdf, at);
    const qint64 count = numberAt(pdf, at);
    if (first < 0 || count < 0) return false;
    for (qint64 k = 0; k < count; ++k) {
      const qint64 offset = numberAt(pdf, at);
      const qint64 generation = numberAt(pdf, at);
      const QByteArray kind = wordAt(pdf, at);
      if (offset < 0 || generation < 0 || (kind != "n" && kind != "f")) return false;
      if (kind == "f") continue;
      // The object begins there: "<number> <generation> obj".
      qsizetype o = offset;
      if (numberAt(pdf, o) != first + k || numberAt(pdf, o) != generation ||
          wordAt(pdf, o) != "obj")
        return false;
      ++objects;
    }
  }
  return objects > 0;
}

// ---- PrintJob ------------------------------------------------------------------------------

PrintJob::PrintJob(const QString &documentName)
    : documentName_(documentName),
      printerName_(CurrentPrinter()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setDocName(documentName);
  if (printerName_ == PdfPrinterName()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
  } else if (!systemPrinters().contains(printerName_)) {
    error_ = QStringLiteral("the printer \"%1\" is not installed.").arg(printerName_);
  } else {
    backend().setUp(*printer_, printerName_);
    if (!printer_->isValid())
      error_ = QStringLiteral("the printer \"%1\" is not available.").arg(printerName_);
  }
}

PrintJob::~PrintJob() {
  if (painter_ && painter_->isActive()) painter_->end();
  // A document never finished leaves no file.
  if (!partFile_.isEmpty()) QFile::remove(partFile_);
  releasePartFile();
}

// ---- Part files -----------------------------------------------------------------------------
//
// A print holds its part file under an exclusive lock (flock, on a descriptor of its own) from
// the moment it makes it until the file is named or removed. The system drops the lock when the
// process ends however it ends, so a part file that no print holds is one a print cut short left
// behind (its program killed mid-way): the window's next print takes it over, and removes any
// other part file its earlier cut prints left.

namespace {

#ifdef Q_OS_LINUX

// Takes the existing file `path` as a part file a cut print left: a plain file of one name only
// (no link elsewhere), empty or begun as a PDF, that no print holds. Returns its descriptor,
// locked, or -1 (then nothing was changed).
int TakeLeftover(const QByteArray &path) {
  const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat own {
  }, named{};
  char head[5] = {};
  const bool leftover =
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &own) == 0 &&
      ::lstat(path.constData(), &named) == 0 && own.st_dev == named.st_dev &&
      own.st_ino == named.st_ino && S_ISREG(own.st_mode) && own.st_nlink == 1 &&
      (own.st_size == 0 || (::pread(fd, head, 5, 0) == 5 && std::memcmp(head, "%PDF-", 5) == 0));
  if (!leftover) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Makes or takes over the part file `path` for a print: a new file, or a leftover (TakeLeftover)
// emptied. Its locked descriptor; -1 when the name is taken by something else (go on to the next
// name), and -2 with `why` when no file can be made there at all.
int ClaimPartFile(const QString &path, QString *why) {
  const QByteArray name = QFile::encodeName(path);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
      ::close(fd);  // another print took it in the instant since
      return -1;
    }
    if (errno != EEXIST) {
      *why = QString::fromLocal8Bit(std::strerror(errno));
      return -2;
    }
    const int left = TakeLeftover(name);
    if (left >= 0) {
      if (::ftruncate(left, 0) == 0) return left;
      ::close(left);
      return -1;
    }
    // Gone again in the meantime (its print ended): try the name afresh.
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0) return -1;
  }
  return -1;
}

// Removes the part files that cut prints of the document left in `dir`, every one but `keep`.
void RemoveLeftovers(const QDir &dir, const QString &documentName, const QString &keep) {
  const QString safe = SafeDocumentName(documentName);
  const QRegularExpression partName(QStringLiteral("^%1( \\(\\d+\\))?\\.pdf(\\.\\d+)?\\.part$")
                                        .arg(QRegularExpression::escape(safe)));
  for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!partName.match(entry).hasMatch()) continue;
    const QString path = dir.absoluteFilePath(entry);
    if (path == keep) continue;
    const QByteArray name = QFile::encodeName(path);
    const int fd = TakeLeftover(name);
    if (fd < 0) continue;
    ::unlink(name.constData());
    ::close(fd);
  }
}

#endif

}  // namespace

void PrintJob::releasePartFile() {
#ifdef Q_OS_LINUX
  if (partLock_ >= 0) ::close(partLock_);
#endif
  partLock_ = -1;
}

bool PrintJob::claimPartFile() {
  QString why;
#ifdef Q_OS_LINUX
  for (int n = 1;; ++n) {
    const QString part = n == 1 ? pdfFile_ + QStringLiteral(".part")
                                : QStringLiteral("%1.%2.part").arg(pdfFile_).arg(n);
    const int fd = ClaimPartFile(part, &why);
    if (fd == -2) break;
    if (fd < 0) continue;
    partFile_ = part;
    partLock_ = fd;
    RemoveLeftovers(QFileInfo(pdfFile_).dir(), documentName_, partFile_);
    return true;
  }
#else
  QString part = pdfFile_ + QStringLiteral(".part");
  for (int n = 2; QFileInfo(part).exists() || QFileInfo(part).isSymLink(); ++n)
    part = QStringLiteral("%1.%2.part").arg(pdfFile_).arg(n);
  QFile probe(part);
  if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    partFile_ = part;
    return true;
  }
  why = probe.errorString();
#endif
  error_ = QStringLiteral("the file \"%1\" cannot be written (%2).")
               .arg(QDir::toNativeSeparators(pdfFile_), why);
  return false;
}

bool PrintJob::begin() {
  if (!ok()) return false;
  if (printerName_ == PdfPrinterName()) {
    // The file is written under a name of its own beside the one it will take, made here (never
    // over anything but a part file a cut print left); QPrinter says no more than that it
    // failed, this tells why.
    pdfFile_ = PdfFileFor(documentName_);
    if (!claimPartFile()) return false;
    printer_->setOutputFileName(partFile_);
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    error_ = QStringLiteral("the printer \"%1\" could not start the document.").arg(printerName_);
    return false;
  }
  // An image goes on the page compressed without loss (else Qt's PDF writer, which a system
  // printer's job goes through too, stores it as a JPEG): every colour of it prints as it is.
  painter_->setRenderHint(QPainter::LosslessImageRendering);
  return true;
}

QPainter &PrintJob::painter() { return *painter_; }

namespace {

// Why a file could not be written further: the system's reason for refusing one more block at
// its end ("File too large", "No space left on device"), or nothing when it takes it.
QString whyCutShort(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::Append | QIODevice::Unbuffered)) return f.errorString();
  const QByteArray block(64 * 1024, '\0');
  if (f.write(block) != block.size()) return f.errorString();
  return QString();
}

// Gives `from` the name `to`, never replacing anything that is there.
bool nameWithoutReplacing(const QString &from, const QString &to, QString *why) {
#ifdef Q_OS_LINUX
  const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
    return true;
  // A file system that cannot rename so: a link under the new name, then the old name removed.
  if (errno == EINVAL || errno == ENOSYS) {
    if (::link(a.constData(), b.constData()) == 0) {
      ::unlink(a.constData());
      return true;
    }
  }
  *why = QString::fromLocal8Bit(std::strerror(errno));
  return false;
#else
  QFile f(from);
  if (f.rename(to)) return true;
  *why = f.errorString();
  return false;
#endif
}

}  // namespace

bool PrintJob::finish() {
  if (!ok()) return false;
  if (!painter_ || !painter_->isActive()) {
    error_ = QStringLiteral("the document was never started.");
    return false;
  }
  if (!painter_->end()) {
    abandon(QStringLiteral("the printer \"%1\" did not accept the document.").arg(printerName_));
    return false;
  }
  if (partFile_.isEmpty()) return true;
  // QPrinter does not tell of a failed write: the file itself shows whether it is whole.
  if (!PdfFileWhole(partFile_)) {
    const QString why = whyCutShort(partFile_);
    abandon(QStringLiteral("the file \"%1\" could not be written whole%2.")
                .arg(QDir::toNativeSeparators(pdfFile_),
                     why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)));
    return false;
  }
  // Named for the document now: the first free name, should another print have taken it since.
  pdfFile_ = PdfFileFor(documentName_);
  QString why;
  if (!nameWithoutReplacing(partFile_, pdfFile_, &why)) {
    abandon(QStringLiteral("the file \"%1\" could not be written (%2).")
                .arg(QDir::toNativeSeparators(pdfFile_), why));
    return false;
  }
  partFile_.clear();
  releasePartFile();
  // The whole path: the student finds the file, and tells a second print's "(2)" from the first.
  MsgBox(QStringLiteral("Printed to %1.").arg(QDir::toNativeSeparators(pdfFile_)));
  return true;
}

void PrintJob::abandon(const QString &why) {
  if (painter_ && painter_->isActive()) painter_->end();
  if (!partFile_.isEmpty()) QFile::remove(partFile_);
  partFile_.clear();
  releasePartFile();
  if (ok()) error_ = why;
}

// ---- Fitting -------------------------------------------------------------------------------

int RoundHalfEven(double x) {
  const double f = std::floor(x);
  const double d = x - f;
  double r;
  if (d > 0.5)
    r = f + 1;
  else if (d < 0.5)
    r = f;
  else
    r = std::fmod(f, 2.0) == 0 ? f : f + 1;
  return static_cast<int>(r);
}

PagePlacement FitAndCentre(int pixelWidth, int pixelHeight, double dpiX, double dpiY,
                           double printableWidth, double printableHeight, int pageWidth,
                           int pageHeight) {
  const int imageWidth = RoundHalfEven(1440.0 * pixelWidth / dpiX);
  const int imageHeight = RoundHalfEven(1440.0 * pixelHeight / dpiY);
  PagePlacement p{imageWidth, imageHeight, 0, 0};
  if (printableWidth < imageWidth) {
    p.width = RoundHalfEven(printableWidth);
    p.height = RoundHalfEven(printableWidth / imageWidth * imageHeight);
  }
  // Still taller than the page: reduced to the printable height, in proportion.
  if (printableHeight < p.height) {
    p.height = RoundHalfEven(printableHeight);
    p.width = RoundHalfEven(printableHeight / imageHeight * imageWidth);
  }
  p.left = (pageWidth - p.width) / 2.0;
  p.top = (pageHeight - p.height) / 2.0;
  return p;
}

// ---- The room on a page ----------------------------------------------------------------------

QRectF PrintArea(const QPageLayout &layout) {
  const QRectF page = layout.fullRect(QPageLayout::Point);
  const double least = kLeastMarginMm * 72.0 / 25.4;
  // The margins asked for and those the printer cannot print in, each at least the least one.
  const QMarginsF asked = layout.margins(QPageLayout::Point);
  QMarginsF hardware = layout.minimumMargins();
  if (layout.units() != QPageLayout::Point) {
    const QPageLayout inPoints(layout.pageSize(), layout.orientation(), hardware, layout.units());
    hardware = inPoints.margins(QPageLayout::Point);
  }
  const QMarginsF m(std::max({least, asked.left(), hardware.left()}),
                    std::max({least, asked.top(), hardware.top()}),
                    std::max({least, asked.right(), hardware.right()}),
                    std::max({least, asked.bottom(), hardware.bottom()}));
  return page.marginsRemoved(m);
}

QSizeF CentredRoom(const QPageLayout &layout) {
  const QRectF page = layout.fullRect(QPageLayout::Point);
  const QRectF area = PrintArea(layout);
  const QPointF c = page.center();
  const double w = 2.0 * std::min(c.x() - area.left(), area.right() - c.x());
  const double h = 2.0 * std::min(c.y() - area.top(), area.bottom() - c.y());
  return {std::max(w, 0.0), std::max(h, 0.0)};
}

// ---- The window drawn for the printer -------------------------------------------------------

namespace {

constexpr int kFrame = 1;         // the frame round the printed window, in its pixels
constexpr int kTitleHeight = 20;  // the title bar's height

// The printed window as drawing commands in its own pixels: the title bar, the frame and the
// window painting itself. A picture records what a painter is told to draw, texts as texts and
// shapes as shapes, so that the printer draws them again at its own grain; the window never
// paints on the printer itself, which Qt would turn into one image of the page's pixels.
QPicture RecordWindow(QWidget *window) {
  const QSize size = PrintedWindowSize(window);
  QPicture picture;
  QPainter p(&picture);
  p.setRenderHint(QPainter::LosslessImageRendering);
  p.fillRect(QRect(QPoint(0, 0), size), QColor(128, 128, 128));
  DrawPrintedTitleBar(p, window);
  window->render(&p, QPoint(kFrame, kFrame + kTitleHeight));
  p.end();
  return picture;
}

}  // namespace

// The title bar, drawn in the manner of the program's windows.
void DrawPrintedTitleBar(QPainter &painter, const QWidget *window) {
  const QRect title(kFrame, kFrame, window->width(), kTitleHeight);
  QLinearGradient g(title.topLeft(), title.topRight());
  g.setColorAt(0, QColor(0, 0, 128));
  g.setColorAt(1, QColor(16, 132, 208));
  painter.fillRect(title, g);
  QFont f = window->font();
  f.setBold(true);
  painter.setFont(f);
  painter.setPen(Qt::white);
  painter.drawText(title.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   window->windowTitle());
}

QSize PrintedWindowSize(const QWidget *window) {
  return {window->width() + 2 * kFrame, window->height() + kTitleHeight + 2 * kFrame};
}

void DrawWindowForPrint(QPainter &painter, QWidget *window, const QRectF &target) {
  const QSize size = PrintedWindowSize(window);
  const QPicture picture = RecordWindow(window);
  // A picture played on a device scales itself from its own pixels per inch to the device's;
  // the scale to the target is what is left.
  const QPaintDevice *device = painter.device();
  const double ownX = double(device->logicalDpiX()) / picture.logicalDpiX();
  const double ownY = double(device->logicalDpiY()) / picture.logicalDpiY();
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / size.width() / ownX, target.height() / size.height() / ownY);
  painter.drawPicture(QPointF(0, 0), picture);
  painter.restore();
}

// ---- Printing a window ---------------------------------------------------------------------

bool PrintActiveWindow(QWidget *window) {
  if (!window) return false;
  const QString caption = window->windowTitle();
  const QSize size = PrintedWindowSize(window);
  // The window's pixels per inch on the screen.
  QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
  const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;

  PrintJob job(caption);
  bool printed = false;
  if (job.ok()) {
    // Positions count from the corner of the whole page, so that the window is centred on it.
    job.printer().setFullPage(true);
    if (job.begin()) {
      const QPageLayout layout = job.printer().pageLayout();
      const QRectF page = layout.fullRect(QPageLayout::Point);
      const QSizeF room = CentredRoom(layout);
      const PagePlacement at = FitAndCentre(
          size.width(), size.height(), dpiX, dpiY, room.width() * 20.0, room.height() * 20.0,
          RoundHalfEven(page.width() * 20.0), RoundHalfEven(page.height() * 20.0));
      const double perTwip = job.printer().resolution() / 1440.0;
      QPainter &p = job.painter();
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      DrawWindowForPrint(
          p, window,
          QRectF(at.left * perTwip, at.top * perTwip, at.width * perTwip, at.height * perTwip));
      printed = job.finish();
    }
  }
  if (!printed)
    MsgBox(QStringLiteral("The window \"%1\" could not be printed: %2").arg(caption, job.error()),
           MsgIcon::Exclamation);
  return printed;
}

}  // namespace platform

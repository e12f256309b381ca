// links: shell
// main: its own
// A window's print, as shapes and text (the program's), beside the whole window drawn into one
// image of six times its pixels and printed as that image (how the program printed before; the
// routine lives here alone, to be measured): the time a print takes, the size of its PDF file and
// the process's peak memory, for the largest window that prints, in one run. Each way prints in a
// fresh process of its own, so that each peak is its own; a process that opens the window and
// prints nothing gives the peak a print is held against.
//
//   print_bench [prints]      (5 prints a way by default; the files go to a temporary folder)
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/window/form.h"
#include "shell/windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The largest window that prints (its area on the screen).
const char *const kPrinting[] = {
    "Form1",  "Form2",  "Form4",          "Form5",           "Form8",  "Form9",  "Form10",
    "Form11", "Form12", "Form13",         "Form14",          "Form15", "Form16", "Form17",
    "Form18", "Form19", "Form20",         "Form21",          "Form22", "Form23", "Form24",
    "Form25", "Form26", "frmPointsOnGCR", "frmPointsOnRhumb"};

QWidget *LargestWindow() {
  QWidget *largest = nullptr;
  for (const char *name : kPrinting) {
    QWidget *w = platform::OpenFormOrNull(QString::fromLatin1(name));
    if (!w) w = &platform::ShowForm(QString::fromLatin1(name));
    if (!largest || w->width() * w->height() > largest->width() * largest->height()) largest = w;
  }
  return largest;
}

// Benchmark only: the window drawn into an image of six times its pixels under a drawn title bar,
// printed as that image, stored without loss.
bool BenchmarkOnlyImagePrint(QWidget *window) {
  const int k = 6;
  const QSize size = platform::PrintedWindowSize(window);
  QImage image(size * k, QImage::Format_RGB32);
  image.setDevicePixelRatio(k);
  image.fill(QColor(128, 128, 128));
  {
    QPainter p(&image);
    platform::DrawPrintedTitleBar(p, window);
  }
  window->render(&image, QPoint(1, 21));
  const double dpi = window->screen()->logicalDotsPerInchX();
  platform::PrintJob job(window->windowTitle());
  if (!job.ok()) return false;
  job.printer().setFullPage(true);
  if (!job.begin()) return false;
  const QPageLayout layout = job.printer().pageLayout();
  const QRectF page = layout.fullRect(QPageLayout::Point);
  const QSizeF room = platform::CentredRoom(layout);
  const platform::PagePlacement at = platform::FitAndCentre(
      size.width(), size.height(), dpi, dpi, room.width() * 20.0, room.height() * 20.0,
      platform::RoundHalfEven(page.width() * 20.0), platform::RoundHalfEven(page.height() * 20.0));
  const double perTwip = job.printer().resolution() / 1440.0;
  job.painter().setRenderHint(QPainter::SmoothPixmapTransform);
  job.painter().drawImage(
      QRectF(at.left * perTwip, at.top * perTwip, at.width * perTwip, at.height * perTwip), image);
  return job.finish();
}

long PeakKilobytes() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_maxrss;
}

// The child: opens the largest window, prints it `prints` times in the way `how` names ("vector",
// "image", or "none"), and writes "<window> <median ms> <bytes a file> <peak kB>".
int Child(const QString &how, int prints) {
  platform::ScriptMessages();
  shell::SetUpProgram();
  QWidget *window = LargestWindow();
  window->show();
  QApplication::processEvents();
  std::vector<double> times;
  qint64 bytes = 0;
  for (int i = 0; how != QLatin1String("none") && i < prints; ++i) {
    QElapsedTimer t;
    t.start();
    const bool printed = how == QLatin1String("image") ? BenchmarkOnlyImagePrint(window)
                                                       : platform::PrintActiveWindow(window);
    times.push_back(t.nsecsElapsed() / 1e6);
    if (!printed) return 1;
    const QString message = platform::RecordedMessageTexts().last();
    const QString file = message.mid(11, message.size() - 12);  // "Printed to <file>."
    bytes = QFileInfo(file).size();
    QFile::remove(file);
  }
  std::sort(times.begin(), times.end());
  std::printf("%s %.1f %lld %ld\n", window->metaObject()->className(),
              times.empty() ? 0.0 : times[times.size() / 2], static_cast<long long>(bytes),
              PeakKilobytes());
  return 0;
}

struct Result {
  QString window;
  double ms = 0;
  qint64 bytes = 0;
  long peakKb = 0;
};

bool RunChild(const QString &how, int prints, Result *r) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--child"), how, QString::number(prints)});
  if (!p.waitForFinished(600000) || p.exitCode() != 0) return false;
  const QStringList f = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(u' ');
  if (f.size() != 4) return false;
  *r = {f[0], f[1].toDouble(), f[2].toLongLong(), f[3].toLong()};
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 4 && QByteArray(argv[1]) == "--child") {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return Child(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toInt());
  }
  QCoreApplication app(argc, argv);
  const int prints = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  Result none, image, vector;
  if (!RunChild(QStringLiteral("none"), prints, &none) ||
      !RunChild(QStringLiteral("image"), prints, &image) ||
      !RunChild(QStringLiteral("vector"), prints, &vector)) {
    std::fprintf(stderr, "a print failed\n");
    return 1;
  }
  std::printf("Largest window: %s, %d prints each way (median time)\n", qPrintable(vector.window),
              prints);
  std::printf("%-28s %10s %12s %14s\n", "", "time ms", "file bytes", "peak memory kB");
  std::printf("%-28s %10s %12s %14ld\n", "window open, no print", "", "", none.peakKb);
  std::printf("%-28s %10.1f %12lld %14ld\n", "image of 6x its pixels", image.ms,
              static_cast<long long>(image.bytes), image.peakKb);
  std::printf("%-28s %10.1f %12lld %14ld\n", "shapes and text", vector.ms,
              static_cast<long long>(vector.bytes), vector.peakKb);
  std::printf(
      "image / vector: time %.0fx, file %.0fx, peak memory %.1fx (above no print: %ld kB "
      "against %ld kB)\n",
      image.ms / std::max(vector.ms, 0.01),
      double(image.bytes) / double(std::max<qint64>(vector.bytes, 1)),
      double(image.peakKb) / double(std::max(vector.peakKb, 1L)), image.peakKb - none.peakKb,
      vector.peakKb - none.peakKb);
  return 0;
}

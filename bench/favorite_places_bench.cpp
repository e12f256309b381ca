// links: utilities_windows Qt6::Widgets
// main: its own (the QApplication must outlive the benchmarks and go before the program exits)
// Opening the Favorite Places window on a list of 10,000 places: the file read, ordered,
// shown in the list and painted (a few tens of milliseconds; the whole file is ordered in one
// pass), and on a file of nothing but empty lines, and on lines of a megabyte.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <string>

#include "platform/system/textfile.h"
#include "platform/window/form.h"
#include "utilities/core/favorite_places.h"
#include "utilities/favorite_places_window.h"

namespace {

// Opens the window on the list `lines` in a fresh working directory, over and over.
void OpenOn(benchmark::State &state, const QStringList &lines) {
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  platform::WriteTextLines(QString::fromLatin1(utilities::kFavoritePlacesFile), lines, nullptr);
  if (!platform::FormRegistered("Form7")) platform::RegisterForm<utilities::Form7>();
  for (auto _ : state) {
    auto &w = platform::Show<utilities::Form7>();
    QApplication::processEvents();  // laid out and painted
    benchmark::DoNotOptimize(w.lstFavorites->count());
    state.PauseTiming();
    platform::ReleaseAllForms();
    state.ResumeTiming();
  }
  QDir::setCurrent(previous);
}

void OpenLargeList(benchmark::State &state) {
  QStringList lines;
  for (int i = 0; i < state.range(0); ++i) {
    utilities::NewPlace p;
    // Names in no order, so that the list has ordering to do.
    p.Name = "Place " + std::to_string((i * 7919) % 100000);
    p.LatDeg = std::to_string(i % 90);
    p.LatMin = "30.5";
    p.LatName = "N ";
    p.LoDeg = std::to_string(i % 180);
    p.LoMin = "12";
    p.LoName = "W ";
    p.MinAz = "0";
    p.MaxAz = "360";
    p.ZD = "-5";
    lines << QString::fromStdString(utilities::ComposePlaceLine(p).Line);
  }
  OpenOn(state, lines);
}
BENCHMARK(OpenLargeList)->Arg(10000)->Unit(benchmark::kMillisecond);

// A megabyte of empty lines: half a million empty items.
void OpenBlankLines(benchmark::State &state) { OpenOn(state, QStringList(512 * 1024, QString())); }
BENCHMARK(OpenBlankLines)->Unit(benchmark::kMillisecond);

// Three lines of a megabyte each, kept whole but shown cut.
void OpenHugeLines(benchmark::State &state) {
  OpenOn(state, QStringList(3, QString(1 << 20, QLatin1Char('x'))));
}
BENCHMARK(OpenHugeLines)->Unit(benchmark::kMillisecond);

}  // namespace

// The application object lives on main's stack around the benchmarks, and goes only after every
// window: windows outliving it, or it outliving the library's own objects at exit, crash.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::ReleaseAllForms();
  return 0;
}

// links: utilities_windows Qt6::Widgets
// Opening the Favorite Places window on a list of 10,000 places: the file read, ordered and
// shown in the list (a few tens of milliseconds; the whole file is ordered in one pass), and on
// a file of nothing but empty lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <string>

#include "platform/form.h"
#include "platform/textfile.h"
#include "utilities/core/favorite_places.h"
#include "utilities/favorite_places_window.h"

namespace {

QApplication &App() {
  static int argc = 1;
  static char name[] = "favorite_places_bench";
  static char *argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// Opens the window on the list `lines` in a fresh working directory, over and over.
void OpenOn(benchmark::State &state, const QStringList &lines) {
  App();
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  platform::WriteTextLines(QString::fromLatin1(utilities::kFavoritePlacesFile), lines, nullptr);
  if (!platform::FormRegistered("Form7")) platform::RegisterForm<utilities::Form7>();
  for (auto _ : state) {
    auto &w = platform::Open<utilities::Form7>();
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

}  // namespace

// links: shell
// main: its own
// The program's start-up to its main menu's first paint, then out: the program's own half of
// bench/startup, which times it beside bare_window_bench.
#include "first_paint.h"
#include "platform/system/process.h"
#include "shell/windows.h"

#include <QApplication>

int main(int argc, char **argv) {
  platform::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  FirstPaint paint;
  app.installEventFilter(&paint);
  shell::SetUpProgram();
  shell::StartProgram();
  return app.exec();
}

// links: Qt6::Widgets
// main: its own
// A bare Qt window of the main menu's size, shown to its first paint, then out: what any Qt
// program pays to start, the measure bench/startup holds the program's start-up against. With
// --stay it stays on the screen (bench/start_under_wm looks for it there).
#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  FirstPaint paint;
  if (!app.arguments().contains(QStringLiteral("--stay"))) app.installEventFilter(&paint);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Zenobar"));
  window.resize(792, 264);  // the main menu's 11880 x 3960 twips
  window.show();
  return app.exec();
}

// A bare window shown under X, as the program shows its windows: with "ask", asked onto the
// screen again until it is there (platform::AskToMapUntilShown); without, shown once. Started by
// the map request test under a window manager of the test's own.
#include "platform/window/map_request.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("probe"));
  window.resize(200, 100);
  window.show();
  if (app.arguments().contains(QStringLiteral("ask"))) platform::AskToMapUntilShown(&window);
  return app.exec();
}

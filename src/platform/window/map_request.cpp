// Compiled on its own, outside the unity batches, as every file that includes X headers. The X
// library is the one the toolkit loaded to reach the server, found when the program runs under X:
// the program does not link it.
#include "platform/window/map_request.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibrary>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define PLATFORM_MAPS_X 1
#endif

namespace platform {

#ifdef PLATFORM_MAPS_X
namespace {

constexpr int kAskEveryMs = 1000;
constexpr int kMostAsks = 60;

using MapWindowFn = decltype(&xcb_map_window);
using FlushFn = decltype(&xcb_flush);

// The asking for one window: a timer, and a watch of the window's first exposure.
class MapAsker : public QObject {
 public:
  MapAsker(QWidget *widget, xcb_connection_t *connection, MapWindowFn map, FlushFn flush)
      : QObject(widget), widget_(widget), connection_(connection), map_(map), flush_(flush) {
    widget->windowHandle()->installEventFilter(this);
    timer_.setInterval(kAskEveryMs);
    connect(&timer_, &QTimer::timeout, this, &MapAsker::ask);
    timer_.start();
  }
  bool eventFilter(QObject *window, QEvent *event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(window)->isExposed()) done();
    return false;
  }

 private:
  void done() {
    timer_.stop();
    deleteLater();
  }
  void ask() {
    QWindow *window = widget_ ? widget_->windowHandle() : nullptr;
    if (!window || !widget_->isVisible() || window->isExposed() || ++asks_ > kMostAsks) {
      done();
      return;
    }
    // A map request for a window the server has mapped already does nothing.
    map_(connection_, static_cast<xcb_window_t>(window->winId()));
    flush_(connection_);
  }

  QPointer<QWidget> widget_;
  xcb_connection_t *connection_;
  MapWindowFn map_;
  FlushFn flush_;
  QTimer timer_;
  int asks_ = 0;
};

}  // namespace
#endif

void AskToMapUntilShown(QWidget *window) {
#ifdef PLATFORM_MAPS_X
  using X11 = QNativeInterface::QX11Application;
  const X11 *x = qGuiApp ? qGuiApp->nativeInterface<X11>() : nullptr;
  if (!window || !x || !x->connection() || !window->isVisible() || !window->windowHandle() ||
      window->windowHandle()->isExposed())
    return;
  static const auto map =
      reinterpret_cast<MapWindowFn>(QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_map_window"));
  static const auto flush =
      reinterpret_cast<FlushFn>(QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_flush"));
  if (!map || !flush) return;
  // One asking at a time for a window.
  for (QObject *child : window->children())
    if (dynamic_cast<MapAsker *>(child)) return;
  new MapAsker(window, x->connection(), map, flush);
#else
  (void)window;
#endif
}

}  // namespace platform

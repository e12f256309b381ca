// The keyboard's repeat delay, as the X server keeps it (the student may change it while the
// program runs, so it is asked each time). The X library is the one the toolkit loaded to reach
// the server, found when the program runs under X: the program does not link it, but it needs
// the X headers (libx11-dev; the configure stops without them). Away from X (another platform of
// the toolkit, or no server answering) the delay is the shortest. Compiled on its own, outside the
// unity batches: the X headers define names such as KeyPress and None that Qt's headers use.
#include "platform/input/access_keys.h"

#include <QGuiApplication>
#include <QLibrary>

#include <X11/XKBlib.h>

namespace platform {

int KeyboardRepeatDelay() {
  constexpr int kShortest = 100;  // milliseconds
  using X11 = QNativeInterface::QX11Application;
  const X11 *x = qGuiApp ? qGuiApp->nativeInterface<X11>() : nullptr;
  if (!x || !x->display()) return kShortest;
  static const auto rateOf = reinterpret_cast<decltype(&XkbGetAutoRepeatRate)>(
      QLibrary::resolve(QStringLiteral("X11"), 6, "XkbGetAutoRepeatRate"));
  unsigned delay = 0, interval = 0;
  if (rateOf && rateOf(x->display(), XkbUseCoreKbd, &delay, &interval) && delay > 0)
    return static_cast<int>(delay);
  return kShortest;
}

}  // namespace platform

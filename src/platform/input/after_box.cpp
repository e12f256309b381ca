// The keys and clicks of the return from a closed message box (see after_box.h).
//
// Under X, with a window manager: the student answers "Out of Range" with Enter, presses the
// mouse on a command and types. A program busy for a moment handles the Enter after the rest has
// been typed; the server has sent the keys to the box's window, which still had the keyboard, and
// the click to the window under the pointer. The toolkit hands the whole batch on at once: the
// keys to the box, hidden by then, and the click to its window. Later, until the window manager
// has given the window the focus back, the keys reach the closed box's window or the window under
// the pointer, with no window of the program active. Here they wait, copied, for the focus, and go
// to the window the box opened over as if typed there a moment later: its focus, its access keys,
// the focus hold judging each by the buttons its own X state carries.
#include "platform/input/after_box.h"

#include "platform/input/access_keys.h"
#include "platform/system/messages.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QAbstractNativeEventFilter>

#include <deque>
#include <memory>
#include <utility>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define PLATFORM_READS_XCB 1
#endif

namespace platform {
namespace {

// How long the keys wait for a window of the program to have the focus again, in milliseconds:
// the window manager may never give it back (the student went to another program meanwhile).
constexpr int kReturnBoundMs = 1500;

// A key or a mouse button's press or release, waiting for the focus.
struct KeptEvent {
  QPointer<QWindow> to;  // where it goes: the window the box opened over for a key, the window it
                         // reached (or the one under the closed box) for a mouse button
  bool key = false;      // a key, which goes where the keyboard is when it is handled
  std::unique_ptr<QInputEvent> event;
};

// The return in progress: the closed box and the window it opened over.
struct Return {
  QPointer<QWidget> box;
  QPointer<QWidget> owner;
  QDeadlineTimer bound;
  WId boxWindow = 0;    // the window system's ids of the box's window (gone once the box is
  WId ownerWindow = 0;  // deleted) and of the owner's
};

Return &Returning() {
  static Return r;
  return r;
}

std::deque<KeptEvent> &Kept() {
  static std::deque<KeptEvent> kept;
  return kept;
}

bool ReturnOpen() {
  const Return &r = Returning();
  return r.owner && !r.bound.hasExpired();
}

// The window a mouse event that reached the closed box goes to: the program's window under it, now
// that the box is gone; none where the box stood over no window of the program.
QWindow *WindowUnder(const QMouseEvent &e) {
  QWidget *under = QApplication::topLevelAt(e.globalPosition().toPoint());
  return under ? under->windowHandle() : nullptr;
}

// A copy of the mouse event for `to`, its position taken to that window.
std::unique_ptr<QInputEvent> MouseCopy(const QMouseEvent &e, QWindow &to) {
  const QPointF global = e.globalPosition();
  const QPointF at = to.mapFromGlobal(global);
  auto copy = std::make_unique<QMouseEvent>(e.type(), at, at, global, e.button(), e.buttons(),
                                            e.modifiers(), e.pointingDevice());
  copy->setTimestamp(e.timestamp());
  return copy;
}

// Where a kept key goes now: a message box a key before it brought up, else its window.
QWindow *KeyboardNow(QWindow *to) {
  QWidget *modal = QApplication::activeModalWidget();
  if (modal && modal->isVisible() && modal->windowHandle()) return modal->windowHandle();
  return to;
}

int g_handing = 0;  // HandOn calls running (a key handed on may bring up a box, which runs HandOn)
const QEvent *g_handedOn = nullptr;  // the kept event now being handed on

// Hands the kept events on, in order, with no other work between them: the focus hold judges each
// key by the mouse buttons it was typed under against the presses and releases handed on before
// it. Should one bring up a message box, the rest go on from the box's own event loop, to it.
void HandOn() {
  auto &kept = Kept();
  while (!kept.empty() && !ReturnOpen()) {
    KeptEvent next = std::move(kept.front());
    kept.pop_front();
    QWindow *to = next.key ? KeyboardNow(next.to) : next.to.data();
    if (!to) continue;
    // Runs in the event loop of a box this event brings up; once the event has been handled, it
    // finds nothing left to hand on.
    QMetaObject::invokeMethod(
        qApp, [] { HandOn(); }, Qt::QueuedConnection);
    ++g_handing;
    const QEvent *before = std::exchange(g_handedOn, next.event.get());
    QApplication::sendEvent(to, next.event.get());
    g_handedOn = before;
    --g_handing;
  }
}

// The return ends: the focus is back, or it waited long enough.
void EndReturn() {
  Returning() = {};
  HandOn();
}

// A message box of ours closed (hidden, its answer given): the return to its window begins.
void BoxClosed(QWidget *box) {
  QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
  if (!owner || !owner->isVisible()) return;
  const QWindow *boxWindow = box->windowHandle();
  Returning() = {box, owner, QDeadlineTimer(kReturnBoundMs), boxWindow ? boxWindow->winId() : 0,
                 owner->winId()};
  QTimer::singleShot(kReturnBoundMs + 1, qApp, [] {
    if (Returning().owner && Returning().bound.hasExpired()) EndReturn();
  });
}

#ifdef PLATFORM_READS_XCB
// A key the X server sent to the box's window before it closed, read by the program once the box
// is gone: the toolkit finds no window of that id and drops it. It is taken as sent to the window
// the box opened over, and is then kept with the other keys of the return.
class ClosedBoxKeys : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
    if (type != "xcb_generic_event_t") return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const int kind = event->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    const Return &r = Returning();
    if (ReturnOpen() && r.boxWindow != 0 && key->event == r.boxWindow)
      key->event = static_cast<xcb_window_t>(r.ownerWindow);
    return false;
  }
};
#endif

}  // namespace

bool KeptAfterBox(QObject *to, QEvent *event) {
  if (event == g_handedOn) return false;
  switch (event->type()) {
    case QEvent::Hide:
      if (MsgBoxShowing() && qobject_cast<QMessageBox *>(to) &&
          static_cast<QWidget *>(to)->isWindow())
        BoxClosed(static_cast<QWidget *>(to));
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Keys reach a window from the window system first; a key sent to a control is the
      // program's own.
      auto *window = qobject_cast<QWindow *>(to);
      if (!window || window->type() == Qt::Popup) return false;
      if (!ReturnOpen() && Kept().empty()) return false;
      QWindow *owner = Returning().owner ? Returning().owner->windowHandle() : nullptr;
      if (!ReturnOpen()) owner = window;  // handed on already: behind the keys still waiting
      const auto *key = static_cast<const QKeyEvent *>(event);
      Kept().push_back({owner, true, CopyKey(*key, key->type(), KeyStamp::Kept)});
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto *window = qobject_cast<QWindow *>(to);
      if (!window || window->type() == Qt::Popup) return false;
      const auto *mouse = static_cast<const QMouseEvent *>(event);
      const Return &r = Returning();
      const bool toClosedBox = r.box && window == r.box->windowHandle();
      if (!toClosedBox && Kept().empty()) return false;
      QWindow *under = toClosedBox ? WindowUnder(*mouse) : window;
      // Where the box stood over no window of the program, the click reached none of them.
      if (!under) return true;
      Kept().push_back({under, false, MouseCopy(*mouse, *under)});
      if (!ReturnOpen() && g_handing == 0) HandOn();
      return true;
    }
    default: return false;
  }
}

void WatchBoxReturns() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
#ifdef PLATFORM_READS_XCB
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    static ClosedBoxKeys closedBoxKeys;
    qApp->installNativeEventFilter(&closedBoxKeys);
  }
#endif
  // The focus is back in a window of the program: what was typed meanwhile goes to the window
  // the box opened over (the student may have clicked another window of the program, whose
  // activation comes after the keys typed before the click).
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *now) {
    const Return &r = Returning();
    if (!r.owner || !now || (r.box && now == r.box->windowHandle())) return;
    EndReturn();
  });
}

}  // namespace platform

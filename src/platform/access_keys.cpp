// An access key held down repeats as the keyboard repeats any key: every repeat reaches the
// shortcut map, which sends its control a shortcut event as for a new press (a command held by
// its access key would run again and again; Clear But Use would copy the box it has just
// emptied). The shortcut event does not say whether its key was a repeat; the key event the
// application sends just before it, to let the focus widget take the key first, does. The watch
// reads that flag and drops the shortcut event of a repeat: the control acts once for each press.
// The flag is not always set: under X an auto-repeat arrives as a release and a press of one
// time stamp, and the toolkit marks the pair only when it finds the press already queued behind
// the release; a press of the very time of the last release of its key is taken as a repeat as
// well (a key let go and pressed again by hand never shares the millisecond; an event made by
// code carries no time at all). Every shortcut of the program is a control's access key.
#include "platform/access_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include <utility>

namespace platform {
namespace {

class AccessKeyRepeats : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        // Comes first for every key pressed; a shortcut event follows at once when the key is
        // one, and nothing else arrives in between.
        const auto *key = static_cast<const QKeyEvent *>(event);
        repeat_ =
            key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == releaseTime_ &&
                                    key->key() == releasedKey_);
        return false;
      }
      case QEvent::KeyPress:
        // No shortcut for this key: the flag is spent.
        repeat_ = false;
        return false;
      case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        releasedKey_ = key->key();
        releaseTime_ = key->timestamp();
        return false;
      }
      case QEvent::Shortcut: return std::exchange(repeat_, false);
      default: return false;
    }
  }

 private:
  bool repeat_ = false;      // the key now being handled is an auto-repeat
  int releasedKey_ = 0;      // the key last let go, as it seemed
  quint64 releaseTime_ = 0;  // and the time stamped on its release (0: none)
};

}  // namespace

void WatchAccessKeyRepeats() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  qApp->installEventFilter(new AccessKeyRepeats(qApp));
}

}  // namespace platform

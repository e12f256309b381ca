// Keys held down: a key that presses a control (an access key, Enter, Escape, Space on a button,
// an option or a tick box) acts once for each press, however long it is held and however the
// keyboard's repeats arrive; every other key keeps its repeat.
#pragma once

#include <QEvent>

#include <memory>

class QKeyEvent;
class QObject;

namespace platform {

// The watch that keeps the repeats of a held key from pressing a control again, one step of the
// application's key watches (WatchFocusChanges installs them, in their order): true when `event`,
// on its way to `to`, goes no further.
bool RepeatKept(QObject *to, QEvent *event);

// Whether a copy of a key event keeps its time stamp.
enum class KeyStamp {
  Kept,     // a key kept back and sent later: judged by its own time (a repeat's pair, the order of
            // its press against a mouse button's)
  Dropped,  // a key handed on while its original is being delivered: no time (0), as on a key made
            // by code, so the repeat watch takes it for a delivery of the press it is handling
};

// A copy of the key event `e` as `type` (a press or a release), for sending again: every field of
// the key, its native state with the mouse buttons too, and its time stamp as `stamp` says.
std::unique_ptr<QKeyEvent> CopyKey(const QKeyEvent &e, QEvent::Type type, KeyStamp stamp);

// The keyboard's repeat delay in milliseconds: how long a key is held before its first
// auto-repeat. The X server's setting; where no X display answers (the offscreen platform of the
// tests, Wayland, which marks each repeat itself), 100 ms, as short as the desktops' keyboard
// settings go, so that no auto-repeat comes sooner.
int KeyboardRepeatDelay();

}  // namespace platform

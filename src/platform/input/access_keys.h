// Keys held down: a key that presses a control (an access key, Enter, Escape, Space on a button,
// an option or a tick box) acts once for each press, however long it is held and however the
// keyboard's repeats arrive; every other key keeps its repeat.
#pragma once

namespace platform {

// Installs the one application-wide watch that keeps the repeats of a held key from pressing a
// control again: once, where the platform starts, after the QApplication is made
// (WatchFocusChanges calls it).
void WatchKeyRepeats();

// The keyboard's repeat delay in milliseconds: how long a key is held before its first
// auto-repeat. The X server's setting; where no X display answers (the offscreen platform of the
// tests, Wayland, which marks each repeat itself), 100 ms, as short as the desktops' keyboard
// settings go, so that no auto-repeat comes sooner.
int KeyboardRepeatDelay();

}  // namespace platform

// A window asked onto the screen under X, asked again until it is there.
#pragma once

class QWidget;

namespace platform {

// Under a window manager, showing a window asks the window manager to put it on the screen. One
// that is itself still starting can take that request in with its own first events and then wait
// for the next event before handling any of them: openbox, started moments before the program on
// a busy machine, leaves the program's window, and a bare Qt window shown the same way, off the
// screen until some other event reaches it. So, from a second after the window is shown until it
// is first on the screen, it is asked for again once a second (at most a minute): the window
// manager that holds the first request wakes to the second, and one that is only slow takes the
// second as a request to show a window it is already showing. Nothing is asked once the window
// has been on the screen (a window minimised since is left so), nor while it is hidden, nor
// where no X server shows it (the offscreen platform, Wayland).
void AskToMapUntilShown(QWidget *window);

}  // namespace platform

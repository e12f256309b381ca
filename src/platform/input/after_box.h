// Keys and clicks typed as one of the program's message boxes closes: handled in the window the
// box opened over, in the order typed, as they would be once that window has the focus again.
//
// A box closes when the program handles the key or click that answers it; keys typed after that
// answer have already been sent by the window system to the box's window (the box still had the
// keyboard when they were typed, the program busy for a moment), and until the window manager
// has given the window the focus back, keys go to the closed box's window or to whichever window
// the pointer is over. The toolkit would hand them to the hidden box, which drops them, and the
// click typed among them would reach its window before them.
#pragma once

class QEvent;
class QObject;

namespace platform {

// One step of the application's key watches (key_watches in focus_hold.cpp calls it first): true
// when `event`, on its way to `to`, is kept back, to be handled once the focus is back. From the
// close of a message box of ours until a window of the program has the focus again (or, with
// none, kReturnBoundMs), every key that reaches a window of the program is kept, to go to the
// window the box opened over; a press or release of a mouse button is kept too when it reached
// the closed box (it goes to the window under it) or when a key is kept before it. Once the focus
// is back they are handled in order, with no other work between them.
bool KeptAfterBox(QObject *to, QEvent *event);

// Starts watching for the focus's return (once, where the key watches are installed).
void WatchBoxReturns();

}  // namespace platform

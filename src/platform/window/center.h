// Placing a window wholly on the screen, its frame included.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

// The frame a window manager puts around a window's client area, in pixels: as the window system
// reports it once the window stands in one, but never less than a usual title bar
// (kTitleBarPixels) above and a thin border (kBorderPixels) on the other sides. Before the window
// is first shown, and on a platform that draws no frame, the system reports none, and a window
// placed by its client area alone would have its title bar pushed off the top of the screen.
inline constexpr int kTitleBarPixels = 32;
inline constexpr int kBorderPixels = 4;
QMargins WindowFrameMargins(const QWidget *w);

// The client rectangle `client` moved just enough that its frame (`frame` around it) stands wholly
// within `area`; a frame larger than the area keeps its top left corner (and with it the title
// bar) in the area.
QRect KeepFrameWithin(QRect client, const QMargins &frame, const QRect &area);

// Moves the window so that its frame (as WindowFrameMargins counts it) stands in the middle of
// the available area of the screen it is on, or of the primary screen. Call it from the load
// step, before the window is shown or after; a window larger than the area is aligned top-left.
void CenterOnScreen(QWidget *w);

}  // namespace platform

// The face of a drop-down list in its back colour.
//
// The platform style draws a drop-down list's face as a shaded button in the palette's button
// colour, which a back colour set as a box's (the palette's base) never reaches. Every list the
// builders make draws its face flat in the list's own face colour instead, within the style's
// frame and under its arrow: its back colour while enabled; while disabled the disabled face
// colour, or the back colour when the window has given it one of its own (a list painted red for
// a value out of range stays red when it is disabled).
#pragma once

class QColor;
class QComboBox;

namespace platform {

// Gives `list` the face colour `back`, shown while it is enabled, and `disabledBack` while it is
// disabled. SetBackColor (colours.h) gives a list its back colour so, and the list builder gives
// each list the face of a list in order.
void SetListFace(QComboBox *list, const QColor &back, const QColor &disabledBack);

}  // namespace platform

// The figure the noon sight window draws after a noon sight, in one of two forms.
//
// Old form: the upper half of the celestial meridian in a user scale (x to the right, y upward,
// one unit a twip vertically, the observer at the origin): the half circle of radius 1400 with
// its ticks, the horizon and the line to the zenith, the equator's radius labelled "Q", the
// elevated pole's radius labelled "Pn" or "Ps" and the Sun's radius at its observed altitude
// labelled "O". Angles are counted counter-clockwise from the south point (+x), in degrees.
//
// New form: a latitude scale from 50 N to 50 S on the window (twips, y downward), 18 twips a
// degree with the equator at 7260, on which the Sun's declination and the observer's latitude
// are marked, with "Co-Alt" between them; the observer beyond 50 degrees is not marked.
//
// The labels the figure prints stand where the form puts them unless one would meet another:
// PlaceDiagramLabels then moves it up or down just clear.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "noon/core/noon_state.h"
#include "numtext/label_place.h"

namespace noon {

// Old form: the user scale (left, top, right, bottom) and the radii.
inline constexpr double kOldScaleLeft = -5600, kOldScaleTop = 7890;
inline constexpr double kOldScaleRight = 1750, kOldScaleBottom = -630;
inline constexpr double kOldRadius = 1400;

// New form: y of a latitude or declination v (degrees, south negative), twips.
inline constexpr double NoonDiagScale(double v) { return 7260 - 18 * v; }

// A radius of the old form from the origin to kOldRadius at `AngleDeg`, and its label printed
// at `LabelRadius` on the same line, raised by `LabelRaise`.
struct DiagramRadius {
  double AngleDeg = 0;
  double LabelRadius = 0;
  double LabelRaise = 0;
  std::string Label;
};

struct OldFormDiagram {
  DiagramRadius Equator;  // 90 - NoonLat, "Q"
  DiagramRadius Pole;     // 180 - NoonLat "Pn", or -NoonLat "Ps"
  DiagramRadius Sun;      // h on the south side or 180 - h on the north side, "O"
};

struct NewFormDiagram {
  double SunY = 0;            // the Sun's mark: a line from x 4900 to the scale at 5520
  double SunLabelY = 0;       // "Sun" printed at x 5650
  bool Observer = false;      // |NoonLat| <= 50
  double ObserverY = 0;       // the observer's mark
  double ObserverLabelY = 0;  // "Observer" printed at x 5650
};

struct MeridianDiagram {
  NoonForm Form = NoonForm::New;
  OldFormDiagram Old;
  NewFormDiagram New;
};

// The figure for the latest noon sight: NoonLat, TotDE (degrees), Ho (arc-minutes), the At LAN
// choice with the DR latitude. With a DR latitude the Sun is drawn on the side the latitude
// rule took: south when the DR latitude is at or north of TotDE.
MeridianDiagram DisplayMeridianDiagram(NoonForm form, double noonLat, double totDE, double ho,
                                       AtLAN at, double drl);

// ---- The labels ----

// The window's client area, and the lower right area between its rules in which the figure
// stands (twips from the client area's top-left corner, y downward).
inline constexpr double kClientWidth = 7260, kClientHeight = 8520;

// A rectangle of the window, twips, y downward.
using LabelBox = numtext::LabelBox;
inline constexpr LabelBox kDiagramArea{3840, 6180, 7260, 8250};

// The least distance between two labels of the figure, and between a moved label and the area's
// rules (twips: one pixel).
inline constexpr double kLabelGap = 15;

// What placing the printed labels needs: how wide a text prints and how high its line is (twips,
// in the font the window prints them in), and the rectangles in which the window's own labels of
// the form show their texts ("N", "S", "Z", or "50ºN", "EQUATOR", "50ºS"). Without a measure a
// text is taken as kDiagramCharWidth a character.
inline constexpr double kDiagramCharWidth = 100, kDiagramLineHeight = 195;
struct DiagramLabelLayout {
  std::function<double(const std::string &)> Width;
  double Height = kDiagramLineHeight;
  std::vector<LabelBox> Fixed;
  double WidthOf(const std::string &text) const;
};

// A label the figure prints: its text and the top-left corner of its line, in the form's
// coordinates (old form: its user scale, y upward; new form: twips, y downward).
struct DiagramLabel {
  std::string Text;
  double X = 0, Y = 0;
  bool Moved = false;  // moved off the form's place to clear another label
};

// The labels of the figure in printing order, each where the form puts it:
// - old form: "Q", "Pn" or "Ps", "O", each at LabelRadius on its radius, raised LabelRaise;
// - new form: "Sun" at (5650, SunLabelY); with the observer, "Observer" at (5650,
//   ObserverLabelY) and "Co-Alt" at (4200, (y1 + y2) / 2 - 200), where y1 and y2 are the lines
//   below "Sun" and "Observer" (their tops plus a line's height).
// A label that would come within kLabelGap of one of the window's own labels or of a label
// printed before it moves straight up or down, the least distance that clears them all, into a
// place inside kDiagramArea (kLabelGap off its rules); in the old form up where there is such a
// place, away from the half circle (numtext::LeastMove). The figure's lines and marks stay where
// they are, and "Co-Alt" stays level with the middle between the two marks' places.
std::vector<DiagramLabel> PlaceDiagramLabels(const MeridianDiagram &d, const DiagramLabelLayout &l);

// The rectangle of a label's line, twips of the window.
LabelBox LabelBoxOf(const DiagramLabel &label, NoonForm form, const DiagramLabelLayout &l);

}  // namespace noon

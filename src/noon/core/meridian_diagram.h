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
#pragma once

#include <string>

#include "noon/core/noon_state.h"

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

}  // namespace noon

// The time diagram of a reduced sight: the plane of the celestial equator seen from the pole,
// with the observer's meridian (M up, m down), Greenwich (G, g), Aries for a star, the body and
// the mean or apparent Sun, each placed by its hour angle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "almanac/records.h"
#include "numtext/label_place.h"

namespace sight {

// The diagram's user scale: top-left and bottom-right corners, in units of one twip with the
// origin at the pole and y upward.
inline constexpr double kDiagramLeft = -4805, kDiagramTop = 4510;
inline constexpr double kDiagramRight = 5305, kDiagramBottom = -4010;
inline constexpr double kDiagramRadius = 700;       // the equator circle and every ray
inline constexpr double kDiagramLabelRadius = 850;  // where a label is printed, then raised
inline constexpr double kDiagramLabelRaise = 100;   //   by this much

// One line from the pole to the circle, at an angle counter-clockwise from +x in degrees.
struct DiagramRay {
  double AngleDeg = 0;
  bool Dotted = false;
  std::string Label;  // empty for the observer's meridian, whose M and m are fixed labels
};

struct TimeDiagram {
  std::vector<DiagramRay> Rays;  // in drawing order
};

// What the diagram places, all in degrees but UTHours.
struct TimeDiagramBody {
  int BodyNumber = 0;   // sight_body code
  double DRLo = 0;      // DR longitude, west positive
  double GHAAries = 0;  // GHA of Aries at the sight (a star's diagram), 0..360
  double LHA = 0;       // the body's LHA as the form gives it, 0..360
  double UTHours = 0;   // UT of the sight, hours: the mean Sun's GHA is 15 UT + 180 degrees
};

// The rays for a reduced sight: the meridians, Aries for a star, the body, and the mean Sun
// for a body other than the Sun.
TimeDiagram DisplayTimeDiagram(const TimeDiagramBody &in);

// ---- The labels ----
//
// A ray's label stands with its top-left corner at radius kDiagramLabelRadius on the ray,
// raised by kDiagramLabelRaise, unless it would come within kDiagramLabelGap of a text already
// there (the window's "M" and "m", a line of the form, a label printed before it, the EqT
// button): then it moves the least distance, in any direction, that clears them all, into a
// place inside the diagram's box (kDiagramLabelGap off its rules) and outside the circle
// (numtext::LeastMove). The rays, the circle and the fixed "M" and "m" stay where they are.

// The least distance between two labels, or a label and a text or a control (twips: a pixel).
inline constexpr double kDiagramLabelGap = 15;
// The circle and what it holds, as labels keep out of them: radius 700 and half a pixel of pen.
inline constexpr double kDiagramInkRadius = kDiagramRadius + 7.5;

// What placing the labels needs, in twips of the window (its client area's top-left corner the
// origin, y downward): how wide a text prints and how high its line is, in the font the window
// prints the labels in; the diagram's box; and the texts and controls the labels keep clear of.
// Without a measure a text is taken as kDiagramCharWidth a character.
inline constexpr double kDiagramCharWidth = 100, kDiagramLineHeight = 180;
struct TimeDiagramLabelLayout {
  std::function<double(const std::string &)> Width;
  double Height = kDiagramLineHeight;
  numtext::LabelBox Area;
  std::vector<numtext::LabelBox> Fixed;
  double WidthOf(const std::string &text) const;
};

// A label as the diagram prints it: its text and the top-left corner of its line, in the
// diagram's scale.
struct TimeDiagramLabel {
  std::string Text;
  double X = 0, Y = 0;
  bool Moved = false;  // moved off its place to clear another text
};

// The label of a ray at `angleDeg` where the diagram puts it.
TimeDiagramLabel RayLabel(const std::string &text, double angleDeg);

// The rectangle of a label's line, twips of the window.
numtext::LabelBox TimeDiagramLabelBox(const TimeDiagramLabel &label,
                                      const TimeDiagramLabelLayout &l);

// A label placed clear of the layout's fixed texts and of `placed`.
TimeDiagramLabel PlaceTimeDiagramLabel(TimeDiagramLabel label, const TimeDiagramLabelLayout &l,
                                       const std::vector<numtext::LabelBox> &placed = {});

// The labels of the diagram's labelled rays in drawing order, each placed clear of the fixed
// texts and of the labels before it.
std::vector<TimeDiagramLabel> PlaceTimeDiagramLabels(const TimeDiagram &d,
                                                     const TimeDiagramLabelLayout &l);

}  // namespace sight

// The projection of the celestial sphere on the plane of the observer's celestial meridian: the
// classroom figure of latitude, declination, local hour angle, altitude and azimuth.
//
// The figure is built as a list of drawing items in the diagram's user scale: the origin at the
// centre of the meridian circle (radius 3000), x to the right, y upward, about one twip a unit.
// The north point is at (-3000, 0), the south point at (3000, 0), the zenith at (0, 3000).
// Angles on the figure are counterclockwise from +x (the south point). P(r, a) below is the
// point (r cos a, r sin a).
//
// The vertical circle and the hour circle are drawn either as true half-ellipses (Ellipses) or
// as circular arcs forced through the body's dot (Circles), each with its construction line.
// An element whose arithmetic has no value (a division by zero, a cosine outside its range, a
// slope at the pole) is left out of the list; no item ever carries a non-finite number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sight {

// The five values of the latest reduction that the figure is drawn from. Degrees.
struct MeridianDiagramInput {
  double Lat = 0;    // latitude the Hc was worked at (DR or assumed), south negative
  double Hc = 0;     // computed altitude
  double ZN = 0;     // true azimuth, 0..360
  double LHA = 0;    // local hour angle, 0..360
  double TotDE = 0;  // declination, south negative
};

enum class MeridianVariant { Ellipses, Circles };

// The user scale of the figure: left, top, right, bottom.
inline constexpr double kMeridianScaleLeft = -3442;
inline constexpr double kMeridianScaleTop = 3442;
inline constexpr double kMeridianScaleRight = 3442;
inline constexpr double kMeridianScaleBottom = -3442;
inline constexpr double kMeridianRadius = 3000;

// Colour numbers (blue * 65536 + green * 256 + red); the foreground is the system's window text.
inline constexpr std::uint32_t kMeridianForeColour = 0x80000012u;
inline constexpr std::uint32_t kMeridianFillColour = 0;               // black
inline constexpr std::uint32_t kEquatorColour = 16711680;             // blue
inline constexpr std::uint32_t kParallelOfAltitudeColour = 255;       // red
inline constexpr std::uint32_t kParallelOfDeclinationColour = 16576;  // red 192, green 64
inline constexpr std::uint32_t kVerticalCircleColour = 16711935;      // magenta
inline constexpr std::uint32_t kHourCircleColour = 32768;             // dark green

// Shown when the parallels of altitude and declination cross outside the meridian circle.
inline constexpr const char *kBadSightMessage = "Bad sight.  Check data.";

enum class DiagramStyle { Solid, Dash, Dot };

// What each item is in the figure.
enum class MeridianElement {
  MeridianCircle,
  Horizon,
  PrimeVertical,
  Tick,
  Equator,
  EquatorLabel,  // "Q" and "Q'"
  PolarAxis,
  PoleLabel,  // "Pn" and "Ps"
  ParallelOfAltitude,
  ParallelOfDeclination,
  BodyDot,
  VerticalCircle,        // half-ellipse steps, an arc, or the straight line zenith to nadir
  VerticalConstruction,  // the azimuth laid off on the meridian circle, dropped to the horizon
  HourCircle,
  HourConstruction,  // the hour angle laid off and dropped onto the equator
};

struct DiagramItem {
  enum class Kind { Line, Circle, Arc, Text };
  Kind kind = Kind::Line;
  MeridianElement element = MeridianElement::MeridianCircle;
  // Line: from (x1, y1) to (x2, y2). Circle and Arc: centre (x1, y1) and radius. Text: its
  // top-left corner at (x1, y1). Single-precision step: the coordinates are singles, as the
  // figure's points are.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double radius = 0;
  // Arc: counterclockwise from start to end, radians in [0, 2 pi); equal angles are a whole
  // circle.
  double start = 0, end = 0;
  bool filled = false;  // Circle: filled with fillColour
  std::uint32_t colour = kMeridianForeColour;
  std::uint32_t fillColour = kMeridianFillColour;
  int width = 1;  // pen width in pixels
  DiagramStyle style = DiagramStyle::Solid;
  std::string text;
};

struct MeridianDiagram {
  std::vector<DiagramItem> items;
  // The parallels cross outside the circle, and no Hc within a minute of arc of the one given
  // brings their crossing onto the parallel of declination: the figure stops after the
  // parallels and the window shows kBadSightMessage.
  bool badSight = false;
  // The body's dot (where the parallels cross, or the nearer end of the parallel of declination
  // when the crossing lies within a minute of arc beyond it), when there is one. Single-precision
  // step: its coordinates are singles, as the figure works them.
  bool hasBody = false;
  float BodyX = 0, BodyY = 0;
};

// The whole figure for one display. Throws numtext::ComputationFault when an input is not finite.
MeridianDiagram DrawMeridianDiagram(const MeridianDiagramInput &in, MeridianVariant variant);

// The counterclockwise sweep of an arc from start to end, radians in (0, 2 pi]: equal angles
// sweep the whole circle.
double ArcSweep(double start, double end);

}  // namespace sight

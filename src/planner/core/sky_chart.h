// The star finder's charts: the circular sky view (overhead or as a star finder shows it, in four
// orientations) and the horizon strip facing one cardinal point, each built as a draw list in
// its user scale from the visible-body lists, with a named region around each body for the
// pointer read-out; and the read-out itself, from a client pixel to altitude, azimuth and name.
//
// The charts' user scale: the client area's top-left corner is (-5228, 5980) and its
// bottom-right corner (5228, -2540), one unit a twip, y upward, the zenith at (0, 0). The
// read-out works in logical pixels of 15 twips: the zenith at (349, 399), the horizon circle of
// radius 160, the horizon strip from x 115 to 547 and y 532 (horizon) up to 316 (zenith).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planner/core/bodies.h"
#include "planner/core/lists.h"

namespace planner {

inline constexpr double kChartLeft = -5228, kChartTop = 5980, kChartRight = 5228,
                        kChartBottom = -2540;

enum class Projection { Overhead, StarFinder };
enum class Facing { North, South, East, West };

// ---- Orientations ------------------------------------------------------------------------------

// The rotation a circle chart adds to Zn + 90 (CircleRotationX and CircleRotationY alike).
double CircleRotation(Projection p, Facing f);

// The horizon strip's shift (units added to 36 Zn - 3500) and the azimuth at its left edge.
struct HorizonOrientation {
  double Shift = 0, LeftAzimuth = 0;
};
HorizonOrientation HorizonFacing(Facing f);

// Where the compass letters stand (twips of the window's default scale) and whether they show.
struct LetterPlace {
  char Letter = 'N';
  int Left = 0, Top = 0;
  bool Placed = false;  // moved by the orientation (the horizon strip leaves one alone)
  bool Visible = true;
};
// The top of the letter under a circle chart: its ink (rows 3 to 10 of its label) ends two pixels
// above the window's lower edge (8520 twips), its first row on the circle's rim.
inline constexpr int kBottomLetterTop = 8325;
// Indexed N, S, E, W.
std::array<LetterPlace, 4> CircleLetters(Projection p, Facing f);
std::array<LetterPlace, 4> HorizonLetters(Facing f);

// ---- Places ------------------------------------------------------------------------------------

struct ChartPoint {
  double X = 0, Y = 0;
};
// A body at azimuth zn and altitude h (degrees) on a circle chart: r = 2400 (1 - h/90) in single
// precision, theta = zn + 90 + rotation; the star finder mirrors x toward North or South and y
// toward East or West.
ChartPoint CirclePlace(double zn, double h, Projection p, Facing f, double rotationX,
                       double rotationY);

// A body on the horizon strip: x = 36 zn - 3500 + shift (facing North, 9460 to 12700 moved
// left by 12960), y = 36 h - 2000; on the chart from x -3500 to 2980.
struct StripPoint {
  double X = 0, Y = 0;
  bool OnChart = false;
};
StripPoint HorizonPlace(double zn, double h, double shift, Facing f);

// ---- Regions -----------------------------------------------------------------------------------

// A tool-tip region: a named rectangle of client pixels (left and top inclusive, right and bottom
// exclusive).
struct ToolTipRegion {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::string Text;
  bool PointInBounds(int x, int y) const;
  const std::string &GetToolTipText() const { return Text; }
};
// One region per list position (index 0 unused, empty where none).
using TipList = std::vector<std::optional<ToolTipRegion>>;

enum class BodyClass { First, Second, Third };
// The region of a body at (x, y) of the chart: the disc's square (120 or 80 units) or 4 x 4
// pixels for the third class, each value rounded half to even.
ToolTipRegion BodyRegion(double x, double y, BodyClass c, const std::string &name);

// ---- Draw lists --------------------------------------------------------------------------------

// Colour numbers (blue * 65536 + green * 256 + red); the foreground is the window text colour.
inline constexpr std::uint32_t kChartForeColour = 0x80000008u;
inline constexpr std::uint32_t kBlack = 0, kYellow = 0x00FFFF, kGreen = 0x00FF00, kRed = 0x0000FF;

enum class ChartStyle { Solid, Dash, Dot, DashDot, DashDotDot };

enum class ChartElement { Grid, Body, Name, Helper, BestLine };

struct ChartItem {
  enum class Kind { Line, Circle, Box, Text };
  Kind kind = Kind::Line;
  ChartElement element = ChartElement::Grid;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, box corners, circle centre or text corner
  double radius = 0;
  // A circle drawn in part: the arc counterclockwise from `start` to `end` (radians from +x, in
  // 0..2 pi; an end below the start runs through 0).
  bool arc = false;
  double start = 0, end = 0;
  ChartStyle style = ChartStyle::Solid;
  std::uint32_t colour = kChartForeColour;
  bool filled = false;
  std::uint32_t fillColour = kBlack;
  std::string text;
};

// ---- Names -------------------------------------------------------------------------------------

// A rectangle of the chart (units, y upward).
struct ChartRect {
  double Left = 0, Bottom = 0, Right = 0, Top = 0;
};

// What the placing of the names needs: how wide a name prints and how high its line is (chart
// units, measured in the font the window prints the names in), the client area, and the
// controls that stand over the chart (the class and limit boxes, the frames, the read-out, the
// compass letters). Without a measure a name is taken as kModelCharWidth a character and a
// space as kModelSpaceWidth.
inline constexpr double kModelCharWidth = 100, kModelSpaceWidth = 50, kModelLineHeight = 185;
struct NameLayout {
  std::function<double(const std::string &)> Width;
  double Height = kModelLineHeight;
  ChartRect Area{kChartLeft, kChartBottom, kChartRight, kChartTop};
  std::vector<ChartRect> Controls;
  double WidthOf(const std::string &name) const;
  double SpaceWidth() const;  // the width of a space between two names on one line
};

// The least distance between a name and another name, a control, a disc or a frame (units; a
// little over one pixel, so that names printed at whole pixels keep apart).
inline constexpr double kNameGap = 20;
// The distance from a disc's edge to its name's rectangle beside, above or below it (units:
// four pixels, so that two stay between the ink of the name and the disc however the name's
// corner is rounded to a whole pixel and its first or last letter stands in its box).
inline constexpr double kNameDiscGap = 60;
// The least distance between a disc and the frame or horizon circle it is drawn inside (units:
// two pixels, so that a disc plainly stands inside, off the line).
inline constexpr double kDiscGap = 30;
// The least distance between a name and a grid line (units): the grid breaks where a name lies.
inline constexpr double kGridGap = 10;
// How far from its disc the name of the Sun, the Moon or a planet may stand where none of the
// four sides is clear (units, from the disc's edge to the name's rectangle), and the step of
// the places tried there (a pixel).
inline constexpr double kNameReach = 300;
inline constexpr double kNameStep = 15;

// The rectangle a name printed with its top-left corner at (x, y) covers.
ChartRect NameRect(double x, double y, const std::string &name, const NameLayout &l);

// The best-bodies aid: none, two-body fix, three-body fix on a boat or on a beach.
enum class BestAid { Off, Two, ThreeBoat, ThreeBeach };

// What the chart options say at a drawing.
struct ChartOptions {
  Projection projection = Projection::Overhead;
  Facing facing = Facing::South;
  double RotationX = 0, RotationY = 0;  // circle charts
  double HorizonShift = -3240;          // horizon strip
  bool First = true, Second = true, Third = true, Names = false, Limit = false, Helpers = false;
  AzimuthRange Range;
  BestAid Aid = BestAid::Off;  // circle charts only
  // Single-precision step: the aid's angles are singles (radians, counterclockwise on the
  // screen), as the window turns them.
  float TwoBodyAngle = 0, ThreeBodyAngle = 0;
  NameLayout Layout;  // with Names
};

struct SkyChart {
  std::vector<ChartItem> items;
  TipList FirstListTips, SecondListTips, ThirdListTips;
};

// The first-list colour of a body by its name.
std::uint32_t BodyColour(const std::string &name);

// DisplayView and DisplayHorizonView: the chart of the state's lists (their range azimuths and
// those of the helper groups are written). Every region array is released first; a ticked class
// gets a region per entry, drawn or not.
//
// Every disc of a body above the horizon, helpers' circles included, is drawn whole inside the
// view, kDiscGap clear of its edge: a body low on the horizon (or at the zenith, or at an end of
// the strip) is moved in just so far, on the circle toward the zenith, and its region goes with
// its disc. A body not drawn keeps its region at its own place: off the horizon strip, beside
// it, cut back at the strip's end column where it would reach over it, so that the pointer over
// the strip names only drawn bodies.
//
// With Names, each drawn body's name goes on the first side of its disc where it is clear:
// right (top-left corner kNameDiscGap right of the disc's edge, 90 above its centre), left (as
// far to the left), above or below (centred, kNameDiscGap off the disc). Clear means: inside the
// client area; inside the horizon strip's frame, or on one side of the horizon circle without
// crossing it; kNameGap away from every control, every other body's disc and every helper's
// circle, and nearer its own disc than any of those by kNameGap (from a disc's edge to the
// name's line of text, the middle line of its rectangle from end to end), so that a name never
// reads as a neighbour's; from every name already placed a space's width on one line (kNameGap on
// another), so that two names never run together. Drawn discs that meet (or lie one over
// another) are named together, in list order ("Jupiter, Saturn"), at the place the first one's
// name would take, clear of the others' discs: nearer one of them than any other disc. The
// bodies claim their places in turn: the Sun, the Moon, the planets, then the stars from the
// brightest (bodies of one rank in drawing order; discs named together by the best of them), so
// a fainter star's name gives way to a planet's. Where no side of the disc is clear,
// the name of the Sun, the Moon or a planet takes the nearest clear place whose rectangle lies
// within kNameReach of the disc (and no nearer to it than the sides), on a grid of kNameStep
// from the right side's place: so a star's disc beside a planet, or the horizon circle under a
// planet low in the sky, does not leave the planet unnamed. A name that fits nowhere is left
// out; the body keeps its region, so the pointer read-out still names it. The grid lines break
// where they would pass within kGridGap of a name.
SkyChart DisplayView(PlannerState &s, const ChartOptions &o);
SkyChart DisplayHorizonView(PlannerState &s, const ChartOptions &o);

// The aid's red lines from the zenith to the horizon circle, in drawing order: the solid lines,
// then the dashed, dash-dot and dash-dot-dot pairs (end points 2400 (cos, sin) of the angle, in
// single precision). Two-body: a, a + 90 degrees, dashed a -+ 22.5, dash-dot a + 90 -+ 22.5.
// Boat: b, b + 120, b + 240, each flanked at 15 degrees (dashed, dash-dot, dash-dot-dot).
// Beach: b + 120, b + 240, b + 180, dashed b + 105 and b + 255.
void AppendBestBodyLines(SkyChart &c, BestAid aid, float twoBodyAngle, float threeBodyAngle);

// ---- The pointer read-out ----------------------------------------------------------------------

struct ReadOutView {
  bool Horizon = false;
  Projection projection = Projection::Overhead;
  Facing facing = Facing::South;
  bool ViewShown = false;
  double HorizonLeftAzimuth = 90;
};

struct ReadOut {
  bool Cross = false;  // the thin cross over the drawn sky, else the arrow
  std::string Alt, Az, Name;
};

// The labels for the pointer at client pixel (x, y). The name names every body whose region
// holds the pointer, the first list's first and each list in its order, joined by ", ".
ReadOut PointerReadOut(int x, int y, const ReadOutView &v, const TipList &first,
                       const TipList &second, const TipList &third);

}  // namespace planner

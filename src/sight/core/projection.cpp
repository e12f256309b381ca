#include "sight/core/projection.h"

#include <algorithm>
#include <cmath>

#include "numtext/angles.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace sight {

namespace {

// Single-precision step: the figure works in single precision, pi and 2 pi held in singles, the
// latitude, azimuth and hour angle as singles, and every point stored as singles. The trigonometry
// of an angle in degrees is evaluated in double precision, with pi as the single holds it (kPiD,
// kTwoPiD); the cosine and sine of an angle held as a single radian (the half-ellipses' walk and
// tilt, the ticks) are taken in single precision, by the float forms of std::cos and std::sin.
const float kPiS = numtext::kPiSingle;
const float kTwoPiS = 2.0f * numtext::kPiSingle;
const double kPiD = kPiS;
const double kTwoPiD = kTwoPiS;

// Single-precision step: degrees to radians with the figure's pi, deg kPiD / 180 (numtext::Rad,
// with pi in double precision, differs in the eighth digit).
double RadSinglePi(double deg) { return deg * kPiD / 180.0; }

// Single-precision step: a point's coordinates are singles, so each point of the figure rounds
// at the 7th digit (steps of about 0.0002 units near the radius of 3000).
struct Pt {
  float x = 0, y = 0;
};

// P(r, a), a in degrees.
Pt P(double r, double deg) {
  const double a = RadSinglePi(deg);
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
}

Pt Neg(Pt p) { return {-p.x, -p.y}; }

using numtext::Sgn;

// True when the parallel of altitude of some Hc within one minute of arc of `hc` (degrees)
// meets the chord of the parallel of declination from d1 to d2: the height 3000 sin Hc of one
// of them lies between the chord's ends.
bool ParallelsMeetWithinAMinute(double hc, Pt d1, Pt d2) {
  const double lowest = 3000.0 * std::sin(RadSinglePi(std::max(hc - 1.0 / 60.0, -90.0)));
  const double highest = 3000.0 * std::sin(RadSinglePi(std::min(hc + 1.0 / 60.0, 90.0)));
  const double chordLow = std::min(d1.y, d2.y), chordHigh = std::max(d1.y, d2.y);
  return highest >= chordLow && lowest <= chordHigh;
}

// An angle into [0, 2 pi): an arc's ends are directions.
double Direction(double a) {
  a = std::fmod(a, 2.0 * numtext::kPi);
  if (a < 0) a += 2.0 * numtext::kPi;
  if (a >= 2.0 * numtext::kPi) a = 0;
  return a;
}

// The figure under construction, with the pen state the steps set and rely on.
class Figure {
 public:
  explicit Figure(MeridianDiagram &out) : out_(out) {}

  DiagramStyle style = DiagramStyle::Solid;
  int width = 2;

  void Line(MeridianElement e, Pt a, Pt b, std::uint32_t colour) { Line(e, a, b, colour, style); }
  void Line(MeridianElement e, Pt a, Pt b, std::uint32_t colour, DiagramStyle s) {
    DiagramItem it = Item(DiagramItem::Kind::Line, e, a, colour);
    it.x2 = b.x;
    it.y2 = b.y;
    it.width = width;
    it.style = s;
    Add(it);
  }
  void Circle(MeridianElement e, Pt c, double r, std::uint32_t colour, bool filled) {
    DiagramItem it = Item(DiagramItem::Kind::Circle, e, c, colour);
    it.radius = r;
    it.filled = filled;
    it.width = width;
    // A pen wider than one pixel is always drawn solid.
    it.style = width > 1 ? DiagramStyle::Solid : style;
    Add(it);
  }
  void Arc(MeridianElement e, Pt c, double r, double start, double end, std::uint32_t colour) {
    DiagramItem it = Item(DiagramItem::Kind::Arc, e, c, colour);
    it.radius = r;
    it.start = Direction(start);
    it.end = Direction(end);
    it.width = width;
    it.style = style;
    Add(it);
  }
  void Text(MeridianElement e, Pt at, const char *text) {
    DiagramItem it = Item(DiagramItem::Kind::Text, e, at, kMeridianForeColour);
    it.text = text;
    Add(it);
  }

 private:
  // An item of a kind at a point in a colour; the rest as the kind needs.
  static DiagramItem Item(DiagramItem::Kind kind, MeridianElement e, Pt at, std::uint32_t colour) {
    DiagramItem it;
    it.kind = kind;
    it.element = e;
    it.x1 = at.x;
    it.y1 = at.y;
    it.colour = colour;
    return it;
  }
  // An item whose numbers have no value is left out of the figure.
  void Add(const DiagramItem &it) {
    if (!std::isfinite(it.x1) || !std::isfinite(it.y1) || !std::isfinite(it.x2) ||
        !std::isfinite(it.y2) || !std::isfinite(it.radius) || !std::isfinite(it.start) ||
        !std::isfinite(it.end))
      return;
    out_.items.push_back(it);
  }
  MeridianDiagram &out_;
};

// The values one display works with.
// Single-precision step: latitude, azimuth and hour angle are held as singles, so every angle
// formed from them starts from the single, and the tests of the azimuth against 90, 180 and 270
// and of the hour angle against 0, 180 and 360 compare the singles; the body's dot is a single
// point.
struct Diagram {
  float lat = 0, zn = 0, lha = 0;  // DiagLat, DiagZn, DiagLHA
  double hc = 0, dec = 0;          // DiagHc, DiagDec
  bool ellipses = true;
  float bodyX = 0, bodyY = 0;
  // Walk direction of the hour circle's construction line (Circles).
  int walkStep = 0;
};

// One half-ellipse of first semi-axis 3000 from one end of its first axis to the other: the
// first axis turned to `tilt` (radians), the second axis `ratio` times the first. A body west
// of the meridian (Zn 180 or more) draws every step, each as its own line; a body east draws
// dashes and gaps of four steps. A step (about 79 units, five pixels) is shorter than one dash
// of a dashed pen, which starts its pattern afresh at every line, so the steps of a body west
// are drawn whole whatever the style in force: they are given as solid lines, and the curve
// shows no gaps.
void HalfEllipse(Figure &fig, const Diagram &d, MeridianElement e, float tilt, float ratio,
                 std::uint32_t colour) {
  // Single-precision step: the cosine and sine of the single tilt are singles (held in doubles);
  // each point of the walk takes the single cosine and sine of its single angle, is rounded to
  // singles, scaled by the ratio in single precision, and turned and rounded to singles again.
  const double ct = std::cos(tilt), st = std::sin(tilt);
  auto point = [&](float a) {
    // PolarToXY, ScalePoint(1, ratio), RotatePoint(tilt), TranslatePoint(0, 0).
    float x = static_cast<float>(3000.0 * std::cos(a));
    float y = static_cast<float>(3000.0 * std::sin(a));
    y = y * ratio;
    const float xr = static_cast<float>(x * ct + y * st);
    const float yr = static_cast<float>(x * st - y * ct);
    return Pt{xr, yr};
  };
  // Single-precision step: the walk runs in singles, 120 steps of the figure's pi.
  const float step = kPiS / 120.0f;
  Pt current = point(0.0f);
  int k = 0;
  for (float a = 0.0f; a <= kPiS; a += step) {
    ++k;
    const Pt p = point(a);
    if (d.zn >= 180.0f)
      fig.Line(e, current, p, colour, DiagramStyle::Solid);
    else if ((k / 4) % 2 != 0)
      fig.Line(e, current, p, colour, DiagramStyle::Solid);
    current = p;
  }
  fig.style = DiagramStyle::Solid;
}

// The vertical and hour circles as half-ellipses with their construction lines (Ellipses), and
// in both variants the walk direction of the hour circle's construction line.
void Ellipses(Figure &fig, Diagram &d) {
  fig.width = 1;

  // Vertical circle: zenith, the horizon point (-3000 cos Zn, 0), nadir.
  // Single-precision step: the tilts and ratios of both half-ellipses are rounded to singles.
  const float vertTilt = kPiS / 2.0f;
  const float vertRatio = static_cast<float>(-std::cos(RadSinglePi(d.zn)));
  if (d.ellipses)
    HalfEllipse(fig, d, MeridianElement::VerticalCircle, vertTilt, vertRatio,
                kVerticalCircleColour);
  fig.style = DiagramStyle::Dot;
  const Pt v = P(3000, 180.0 - d.zn);
  if (d.ellipses)
    fig.Line(MeridianElement::VerticalConstruction, v, {v.x, 0.0f}, kVerticalCircleColour);

  // Hour circle: from the Pn end of the polar axis through 3000 cos LHA towards Q to Ps.
  fig.style = DiagramStyle::Dash;
  const float hourTilt = static_cast<float>(RadSinglePi(180.0 - d.lat));
  const float hourRatio = static_cast<float>(std::cos(RadSinglePi(d.lha)));
  if (d.ellipses)
    HalfEllipse(fig, d, MeridianElement::HourCircle, hourTilt, hourRatio, kHourCircleColour);
  fig.style = DiagramStyle::Dot;
  const Pt p1 = P(3000, double(d.lha) + 90.0 - d.lat);
  const Pt p2 = P(3000, 90.0 - d.lha - d.lat);
  // Single-precision step: the differences of the single points are singles; half the chord
  // P1 P2 is formed from them in double and rounded to a single, and so is the foot m.
  const float h = static_cast<float>(
      std::sqrt(double(p1.x - p2.x) * (p1.x - p2.x) + double(p1.y - p2.y) * (p1.y - p2.y)) / 2.0);
  float s1 = 0, s2 = 0;
  if (d.lha >= 0.0f && d.lha < 180.0f) {
    s1 = 1;
    s2 = -1;
  } else if (d.lha >= 180.0f && d.lha < 360.0f) {
    s1 = -1;
    s2 = 1;
  }
  const double cosL = std::cos(RadSinglePi(d.lat)), sinL = std::sin(RadSinglePi(d.lat));
  Pt m{static_cast<float>(p1.x + s1 * h * cosL), static_cast<float>(p1.y + s2 * h * sinL)};
  if (d.ellipses) fig.Line(MeridianElement::HourConstruction, p1, m, kHourCircleColour);

  // The walk of the Circles variant goes from the foot on the equator towards P1.
  // Single-precision step: the foot is tested and moved in single precision, so a difference
  // lost to the single's rounding counts as none.
  if (m.x - p1.x == 0.0f) m.x = p1.x + 1.0f;
  const double slopeSign = Sgn(double(m.y - p1.y) / double(m.x - p1.x));
  d.walkStep = 1;
  if ((slopeSign == 1 && p1.y < m.y) || (slopeSign == -1 && p1.y > m.y)) d.walkStep = -1;
  if (slopeSign == 0) d.walkStep = static_cast<int>(Sgn(p1.x));
}

// Where the construction line from f, parallel to the polar axis and walking in x by walkStep,
// meets the meridian circle. False when the line has no such point.
bool ConstructionEnd(Pt f, int walkStep, double lat, Pt &end) {
  const double r2 = double(f.x) * f.x + double(f.y) * f.y;
  const double c0 = r2 - 9000000.0;
  if (walkStep == 0) {
    // No direction to walk: only a foot already on the circle ends the line.
    if (std::fabs(c0) < 15000.0) {
      end = f;
      return true;
    }
    return false;
  }
  const double cosL = std::cos(RadSinglePi(lat)), sinL = std::sin(RadSinglePi(lat));
  if (cosL == 0.0) return false;  // the slope -sin L / cos L has no value
  // Unit direction of the walk along the slope -sin L / cos L.
  const double dx = walkStep * std::fabs(cosL);
  const double dy = -walkStep * sinL * Sgn(cosL);
  const double b = f.x * dx + f.y * dy;
  const double disc = b * b - c0;
  double t;
  if (c0 <= 0.0) {
    t = -b + std::sqrt(disc);  // from inside the circle: where the walk leaves it
  } else if (disc >= 0.0 && -b - std::sqrt(disc) >= 0.0) {
    t = -b - std::sqrt(disc);  // from outside, heading in: where the walk first reaches it
  } else if (c0 < 15000.0) {
    t = 0.0;  // on the circle already
  } else {
    return false;  // heading away: the walk would never reach the circle
  }
  // Single-precision step: the end of the walk is rounded to a single point.
  end = {static_cast<float>(f.x + t * dx), static_cast<float>(f.y + t * dy)};
  return std::isfinite(end.x) && std::isfinite(end.y);
}

// The vertical circle through the zenith, the body and the nadir: its centre on the horizon
// and its radius, and whether the figures came out finite.
struct VerticalCircle {
  double vcx = 0, vr = 0;
  bool ok = false;
};

// Works the vertical circle through the body's dot (bx, by).
VerticalCircle VerticalCircleThrough(float bx, float by) {
  VerticalCircle v;
  // Single-precision step: the slopes from the zenith and the nadir to the dot are differences
  // and quotients of singles; the centre and radius are then worked from them in double.
  const float vm1 = (by - 3000.0f) / bx;
  const float vm2 = (-3000.0f - by) / (-bx);
  v.vcx = (-6000.0 * vm1 * vm2 + double(bx) * vm1 - double(bx) * vm2) / (2.0 * (double(vm1) - vm2));
  v.vr = std::sqrt(double(by) * by + (bx - v.vcx) * (bx - v.vcx));
  v.ok = std::isfinite(vm1) && std::isfinite(vm2) && std::isfinite(v.vcx) && std::isfinite(v.vr);
  return v;
}

// How the vertical circle is drawn: not at all, as the straight line from the zenith to the
// nadir, or as an arc about (cx, 0) counterclockwise from start to end.
struct VerticalArc {
  enum class Shape { None, Line, Arc } shape = Shape::None;
  double cx = 0, radius = 0, start = 0, end = 0;
  // The circle as worked through the body, whose horizon crossing starts the construction line
  // (the meridian circle's half is drawn about the figure's own centre).
  double circleCx = 0, circleRadius = 0;
  DiagramStyle style = DiagramStyle::Solid;
};

// The vertical circle's arc: from the zenith round to the nadir the way that passes the body,
// as directions from the centre. The arc's ends are the zenith and the nadir in either order.
void SweepThroughTheBody(VerticalArc &arc, float bx, float by) {
  const double z = std::atan2(3000.0, -arc.cx);
  const double na = std::atan2(-3000.0, -arc.cx);
  const double body = std::atan2(double(by), double(bx) - arc.cx);
  if (ArcSweep(z, body) <= ArcSweep(z, na)) {
    arc.start = z;
    arc.end = na;
  } else {
    arc.start = na;
    arc.end = z;
  }
}

// Where and how the vertical circle through the body (bx, by) is drawn.
VerticalArc VerticalArcThrough(const Diagram &d, const VerticalCircle &v, float bx, float by) {
  VerticalArc arc;
  const DiagramStyle sideStyle = d.zn < 180.0f ? DiagramStyle::Dash : DiagramStyle::Solid;
  if (d.zn == 90.0f || d.zn == 270.0f) {
    // On the prime vertical: the straight line, dashed east and solid west.
    arc.shape = VerticalArc::Shape::Line;
    arc.style = sideStyle;
    return arc;
  }
  if (!v.ok) return arc;
  arc.circleCx = v.vcx;
  arc.circleRadius = v.vr;
  if (std::fabs(v.vcx) < 0.0001) {
    // The vertical circle is the meridian circle itself (the body on the meridian): the half on
    // the body's side, solid north and dashed south. A body at the zenith or the nadir lies on
    // either half: its azimuth names the half.
    const bool north = std::fabs(bx) > 0.5f ? bx < 0.0f : d.zn < 90.0f || d.zn > 270.0f;
    arc.shape = VerticalArc::Shape::Arc;
    arc.cx = 0;
    arc.radius = 3000;
    arc.start = north ? kPiD / 2 : 3 * kPiD / 2;
    arc.end = north ? 3 * kPiD / 2 : kPiD / 2;
    arc.style = d.zn < 90.0f || d.zn > 270.0f ? DiagramStyle::Solid : DiagramStyle::Dash;
    return arc;
  }
  arc.style = sideStyle;
  if (v.vr >= 1e10) {
    // A centre so far out that the circle does not depart from the prime vertical by a
    // thousandth of a unit within the figure: the straight line, which passes the body.
    arc.shape = VerticalArc::Shape::Line;
    return arc;
  }
  arc.shape = VerticalArc::Shape::Arc;
  arc.cx = v.vcx;
  arc.radius = v.vr;
  SweepThroughTheBody(arc, bx, by);
  return arc;
}

// Draws the vertical circle: the meridian circle's half, the straight prime vertical, or its arc.
void DrawVerticalArc(Figure &fig, const VerticalArc &arc) {
  fig.style = arc.style;
  if (arc.shape == VerticalArc::Shape::Line)
    fig.Line(MeridianElement::VerticalCircle, {0, 3000}, {0, -3000}, kVerticalCircleColour);
  if (arc.shape == VerticalArc::Shape::Arc)
    fig.Arc(MeridianElement::VerticalCircle, {static_cast<float>(arc.cx), 0}, arc.radius, arc.start,
            arc.end, kVerticalCircleColour);
}

// The vertical circle's construction line: from the drawn arc's crossing of the horizon up
// (body east) or down (body west) to the meridian circle, where the azimuth is laid off. The
// centre lies on the horizon, so the circle crosses it one radius either side of the centre;
// the arc from the zenith to the nadir passes one of the two. The straight line crosses it at
// the centre of the figure.
void DrawVerticalConstruction(Figure &fig, const Diagram &d, const VerticalArc &arc) {
  if (arc.shape == VerticalArc::Shape::None) return;
  // Single-precision step: the horizon crossing and the height of the line are rounded to
  // singles, and the arc cosine adds the quarter turn of the single pi.
  float xh = 0.0f;
  if (arc.shape == VerticalArc::Shape::Arc) {
    // The crossing towards the south point (direction 0 from the centre) or the north point.
    const bool southward = ArcSweep(arc.start, 0.0) <= ArcSweep(arc.start, arc.end);
    const double cx = arc.circleCx, r = arc.circleRadius;
    const double across = r - std::fabs(cx);
    const double beyond = r + std::fabs(cx);
    // The nearer crossing lies on the side away from the centre, the farther on the centre's.
    const bool nearer = southward ? cx <= 0 : cx >= 0;
    xh = static_cast<float>(nearer ? across : beyond);
    if (!southward) xh = -xh;
  }
  double t = std::fabs(xh) / 3000.0;
  // A body on the meridian puts the crossing on the north or south point, where the singles'
  // rounding can leave it a fraction of a unit outside the circle: it is taken as on it.
  if (t > 1.0 && std::fabs(xh) - 3000.0f <= 0.5f) t = 1.0;
  if (t == 1.0) t = -0.99999999999999;
  if (t > -1.0 && t < 1.0) {
    const double theta = numtext::ArcCosSinglePi(t);
    float yh = static_cast<float>(3000.0 * std::sin(theta));
    if (d.zn >= 180.0f) yh = -yh;
    fig.style = DiagramStyle::Dot;
    fig.Line(MeridianElement::VerticalConstruction, {xh, 0}, {xh, yh}, kVerticalCircleColour);
  }
}

// The hour circle through the Pn end of the polar axis (A), the body and the Ps end (C): its
// centre and radius, with the latitude's cosine and sine.
struct HourCircle {
  Pt a, c;
  double cx = 0, cy = 0;
  // Single-precision step: the radius is rounded to a single; the arc and the construction line
  // are drawn with it.
  float radius = 0;
  double cosL = 0, sinL = 0;
};

// Works the hour circle through the body's dot (bx, by); false where it has no figures (a slope
// with no value, the body on the polar axis or level with Pn, a centre not finite).
bool HourCircleThrough(float bx, float by, double lat, HourCircle &h) {
  const double cosL = std::cos(RadSinglePi(lat)), sinL = std::sin(RadSinglePi(lat));
  h.cosL = cosL;
  h.sinL = sinL;
  // Single-precision step: Pn and Ps are single points, and the slopes from them to the dot are
  // differences and quotients of singles, so the tests for a slope with no value, a body on the
  // axis and a body level with Pn compare singles; the centre is then worked in double.
  const Pt a{static_cast<float>(-3000.0 * cosL), static_cast<float>(3000.0 * sinL)};
  const Pt c{static_cast<float>(3000.0 * cosL), static_cast<float>(-3000.0 * sinL)};
  h.a = a;
  h.c = c;
  const float bxa = bx - a.x, bxc = bx - c.x;
  if (bxa == 0.0f || bxc == 0.0f) return false;  // a slope with no value
  const float hm1 = (by - a.y) / bxa;
  const float hm2 = (by - c.y) / bxc;
  if (!std::isfinite(hm1) || !std::isfinite(hm2)) return false;
  if (hm1 == hm2) return false;   // the body on the polar axis: no hour arc
  if (hm1 == 0.0f) return false;  // the body level with Pn: the bisector's slope has no value
  double cx = (double(hm1) * hm2 * (double(c.y) - a.y) + double(hm1) * (double(bx) + c.x) -
               double(hm2) * (double(a.x) + bx)) /
              (2.0 * (double(hm1) - hm2));
  if (cx > 214716800.0) cx = 214716800.0;
  if (cx < -2183356799.0) cx = -2183356799.0;
  double cy = -(cx - (double(a.x) + bx) / 2.0) / hm1 + (double(a.y) + by) / 2.0;
  if (cy > 2199896192.0) cy = 2199896192.0;
  if (cy < -2199889024.0) cy = -2199889024.0;
  if (!std::isfinite(cx) || !std::isfinite(cy)) return false;
  h.cx = cx;
  h.cy = cy;
  h.radius = static_cast<float>(std::sqrt((bx - cx) * (bx - cx) + (by - cy) * (by - cy)));
  return true;
}

// The hour circle's arc: from Pn round to Ps the way that passes the body, as directions from
// the centre. The arc's ends are Pn and Ps in either order, drawn counterclockwise.
struct HourArc {
  double start = 0, end = 0;
};

HourArc HourArcThrough(const HourCircle &h, float bx, float by) {
  const double pn = std::atan2(double(h.a.y) - h.cy, double(h.a.x) - h.cx);
  const double ps = std::atan2(double(h.c.y) - h.cy, double(h.c.x) - h.cx);
  const double body = std::atan2(double(by) - h.cy, double(bx) - h.cx);
  // Counterclockwise from Pn, the body comes before Ps, or Ps comes first and the arc runs
  // counterclockwise from Ps to Pn.
  if (ArcSweep(pn, body) <= ArcSweep(pn, ps)) return {pn, ps};
  return {ps, pn};
}

// True when direction `a` lies on the counterclockwise arc from start to end.
bool OnHourArc(const HourArc &arc, double a) {
  return ArcSweep(arc.start, a) <= ArcSweep(arc.start, arc.end);
}

void DrawHourArc(Figure &fig, const Diagram &d, const HourCircle &h, const HourArc &arc) {
  fig.style = d.zn < 180.0f ? DiagramStyle::Dash : DiagramStyle::Solid;
  fig.Arc(MeridianElement::HourCircle, {static_cast<float>(h.cx), static_cast<float>(h.cy)},
          h.radius, arc.start, arc.end, kHourCircleColour);
}

// The hour circle's construction line: from the arc's own crossing of the equator, parallel to
// the polar axis, to the meridian circle. The centre lies on the equator, so the circle crosses
// it one radius either way along it; the arc from Pn to Ps passes one of the two.
void DrawHourConstruction(Figure &fig, const Diagram &d, const HourCircle &h, const HourArc &arc) {
  // The equator's direction towards Q: (sin L, cos L).
  const double towardsQ = std::atan2(h.cosL, h.sinL);
  const int sign = OnHourArc(arc, towardsQ) ? 1 : -1;
  // Single-precision step: the crossing of the equator is worked in double from the single
  // radius and rounded to a single point.
  const Pt f{static_cast<float>(h.cx + sign * double(h.radius) * h.sinL),
             static_cast<float>(h.cy + sign * double(h.radius) * h.cosL)};
  Pt end;
  if (ConstructionEnd(f, d.walkStep, d.lat, end)) {
    fig.style = DiagramStyle::Dot;
    fig.Line(MeridianElement::HourConstruction, f, end, kHourCircleColour);
  }
}

// Both circles as circular arcs forced through the body's dot, with their construction lines.
void DrawCircleArcs(Figure &fig, Diagram &d) {
  fig.width = 1;
  float bx = d.bodyX;
  const float by = d.bodyY;
  // Single-precision step: a dot on the prime vertical is moved off it by the single nearest
  // 1E-21, so the slopes through it are finite.
  if (bx == 0.0f) bx = 1e-21f;

  const VerticalArc vert = VerticalArcThrough(d, VerticalCircleThrough(bx, by), bx, by);
  DrawVerticalArc(fig, vert);
  DrawVerticalConstruction(fig, d, vert);

  HourCircle h;
  if (!HourCircleThrough(bx, by, d.lat, h)) return;
  const HourArc arc = HourArcThrough(h, bx, by);
  DrawHourArc(fig, d, h, arc);
  DrawHourConstruction(fig, d, h, arc);
  fig.style = DiagramStyle::Solid;
}

// The values of one display.
Diagram DiagramOf(const MeridianDiagramInput &in, MeridianVariant variant) {
  Diagram d;
  // Single-precision step: latitude, azimuth and hour angle are rounded to singles; altitude and
  // declination stay in double.
  d.lat = static_cast<float>(in.Lat);
  d.hc = in.Hc;
  d.zn = static_cast<float>(in.ZN);
  d.lha = static_cast<float>(in.LHA);
  d.dec = in.TotDE;
  d.ellipses = variant == MeridianVariant::Ellipses;
  return d;
}

// Meridian circle, horizon, prime vertical.
void DrawFrame(Figure &fig) {
  fig.style = DiagramStyle::Solid;
  fig.width = 2;
  fig.Circle(MeridianElement::MeridianCircle, {0, 0}, 3000, kMeridianForeColour, false);
  fig.Line(MeridianElement::Horizon, {-3000, 0}, {3000, 0}, kMeridianForeColour);
  fig.Line(MeridianElement::PrimeVertical, {0, -3000}, {0, 3000}, kMeridianForeColour);
}

// Ticks: every 5 degrees from radius 2900, every 10 degrees from 2800, to the circle.
// Single-precision step: the step is the single 2 pi's 72nd or 36th part, the angle is summed
// in single precision (its rounding accumulates and decides whether a tick falls at the full
// turn), and its cosine and sine are singles.
void DrawTicks(Figure &fig) {
  auto polar = [](double r, float a) {
    return Pt{static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
  };
  const float tick5 = kTwoPiS / 72.0f;
  for (float a = 0.0f; a <= kTwoPiS; a += tick5)
    fig.Line(MeridianElement::Tick, polar(2900, a), polar(3000, a), kMeridianForeColour);
  const float tick10 = kTwoPiS / 36.0f;
  for (float a = 0.0f; a <= kTwoPiS; a += tick10)
    fig.Line(MeridianElement::Tick, polar(2800, a), polar(2900, a), kMeridianForeColour);
}

// Equator, Q above the south side for a north latitude.
// Single-precision step: the angles of the equator and of the polar axis are differences of
// singles.
void DrawEquator(Figure &fig, const Diagram &d) {
  const float e = 90.0f - d.lat;
  fig.Line(MeridianElement::Equator, Neg(P(3000, e)), P(3000, e), kEquatorColour);
  fig.Text(MeridianElement::EquatorLabel, P(3200, e), "Q");
  fig.Text(MeridianElement::EquatorLabel, Neg(P(3200, e)), "Q'");
}

// Polar axis, the elevated pole above the horizon.
void DrawPolarAxis(Figure &fig, const Diagram &d) {
  if (d.lat >= 0.0f) {
    const float p = 180.0f - d.lat;
    fig.Line(MeridianElement::PolarAxis, Neg(P(3000, p)), P(3000, p), kEquatorColour);
    fig.Text(MeridianElement::PoleLabel, P(3300, p), "Pn");
    fig.Text(MeridianElement::PoleLabel, Neg(P(3100, p)), "Ps");
  } else {
    const float p = -d.lat;
    fig.Line(MeridianElement::PolarAxis, Neg(P(3000, p)), P(3000, p), kEquatorColour);
    fig.Text(MeridianElement::PoleLabel, P(3200, p), "Ps");
    fig.Text(MeridianElement::PoleLabel, Neg(P(3200, p)), "Pn");
  }
  fig.style = DiagramStyle::Solid;
  fig.width = 2;
}

// Parallel of altitude, at the body's height.
// Single-precision step: its half width and height are rounded to singles.
void DrawParallelOfAltitude(Figure &fig, Diagram &d) {
  const float altHalfWidth = static_cast<float>(3000.0 * std::cos(RadSinglePi(d.hc)));
  d.bodyY = static_cast<float>(3000.0 * std::sin(RadSinglePi(d.hc)));
  fig.Line(MeridianElement::ParallelOfAltitude, {-altHalfWidth, d.bodyY}, {altHalfWidth, d.bodyY},
           kParallelOfAltitudeColour);
}

// The parallel of declination's chord of the meridian circle.
struct Chord {
  Pt d1, d2;
};

Chord DrawParallelOfDeclination(Figure &fig, const Diagram &d) {
  const Pt d1 = P(3000, 90.0 + d.dec - d.lat);
  const double t = RadSinglePi(d.dec + 270.0 + d.lat);
  const Pt d2{static_cast<float>(-3000.0 * std::cos(t)), static_cast<float>(3000.0 * std::sin(t))};
  fig.Line(MeridianElement::ParallelOfDeclination, d1, d2, kParallelOfDeclinationColour);
  return {d1, d2};
}

// The body where the two parallels cross: its dot, or false for a bad sight (the figure stops).
bool PlaceBody(Figure &fig, Diagram &d, const Chord &c, MeridianDiagram &out) {
  // Single-precision step: the crossing is worked wholly in singles, differences, product and
  // quotient of the single coordinates, and its test against the circle compares the single.
  if (std::fabs(c.d2.y - c.d1.y) > 0.001f) {
    fig.style = DiagramStyle::Dash;
    d.bodyX = c.d1.x + (d.bodyY - c.d1.y) * (c.d2.x - c.d1.x) / (c.d2.y - c.d1.y);
    // A body on the meridian lies on the circle itself, at an end of the parallel of
    // declination. Near the meridian at high latitude, low down, the two parallels are nearly
    // parallel, and the tenths of a minute of a table method's Hc (or the rounding of the
    // singles) carry their crossing beyond the chord's ends: where an Hc within a minute of arc
    // of this one meets the chord, the body is drawn at its nearer end. Beyond that a crossing
    // outside the circle's width is a bad sight.
    const bool beyondTheChord =
        d.bodyY < std::min(c.d1.y, c.d2.y) || d.bodyY > std::max(c.d1.y, c.d2.y);
    const bool outside = !(std::fabs(d.bodyX) <= 3000.0f);
    if (beyondTheChord || outside) {
      if (ParallelsMeetWithinAMinute(d.hc, c.d1, c.d2)) {
        const Pt end = std::hypot(d.bodyX - c.d1.x, d.bodyY - c.d1.y) <=
                               std::hypot(d.bodyX - c.d2.x, d.bodyY - c.d2.y)
                           ? c.d1
                           : c.d2;
        d.bodyX = end.x;
        d.bodyY = end.y;
      } else if (outside) {
        out.badSight = true;
        return false;
      }
    }
    fig.Circle(MeridianElement::BodyDot, {d.bodyX, d.bodyY}, 75, kMeridianForeColour, true);
    out.hasBody = true;
    out.BodyX = d.bodyX;
    out.BodyY = d.bodyY;
  }
  return true;
}

}  // namespace

double ArcSweep(double start, double end) {
  double s = Direction(end) - Direction(start);
  if (s <= 0) s += 2.0 * numtext::kPi;
  return s;
}

MeridianDiagram DrawMeridianDiagram(const MeridianDiagramInput &in, MeridianVariant variant) {
  if (!std::isfinite(in.Lat) || !std::isfinite(in.Hc) || !std::isfinite(in.ZN) ||
      !std::isfinite(in.LHA) || !std::isfinite(in.TotDE))
    throw numtext::ComputationFault(
        "the meridian diagram needs finite latitude, altitude, azimuth, "
        "hour angle and declination");
  MeridianDiagram out;
  Figure fig(out);
  Diagram d = DiagramOf(in, variant);
  DrawFrame(fig);
  DrawTicks(fig);
  DrawEquator(fig, d);
  DrawPolarAxis(fig, d);
  DrawParallelOfAltitude(fig, d);
  const Chord chord = DrawParallelOfDeclination(fig, d);
  if (!PlaceBody(fig, d, chord, out)) return out;
  Ellipses(fig, d);
  // The arcs are forced through the body's dot: without a dot there are none.
  if (!d.ellipses && out.hasBody) DrawCircleArcs(fig, d);
  return out;
}

}  // namespace sight

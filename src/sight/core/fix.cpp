#include "sight/core/fix.h"

#include <cmath>

#include "sight/core/rounding.h"

namespace sight {

namespace {

// Relative size below which the normal determinant A C - B^2 counts as zero. A + C is the
// number of lines (cos^2 + sin^2 of each azimuth), so (A + C)^2 is the scale of its terms;
// 1e-9 of it is a cut of a few thousandths of a degree between two lines.
constexpr double kSingularDeterminant = 1e-9;

bool finite(double x) { return std::isfinite(x); }

// Into -180..180, west positive; a value beyond one turn is first brought within it.
double FoldLongitude(double lo) {
  if (std::fabs(lo) >= 360.0) lo = std::fmod(lo, 360.0);
  if (std::fabs(lo) > 180.0) lo = -Sgn(lo) * (360.0 - std::fabs(lo));
  return lo;
}

}  // namespace

LineOfPosition RecomputeLOP(const FixSight &s, double lat, double lo) {
  // Whole turns off: a GHA typed up to 719.9 less an east longitude reaches 900.
  double lha = std::fmod(s.GHA - lo, 360.0);
  if (lha < 0.0) lha += 360.0;

  const double sinL = std::sin(Rad(lat)), cosL = std::cos(Rad(lat));
  const double sinD = std::sin(Rad(s.Dec)), cosD = std::cos(Rad(s.Dec));
  const double sh = sinD * sinL + cosL * cosD * std::cos(Rad(lha));
  double hc;
  if (std::fabs(sh) >= 1.0)
    hc = Sgn(sh) * 90.0;
  else
    hc = Deg(ArcSin(sh));

  LineOfPosition r;
  r.p = (hc - s.HoDegrees) * 60.0;

  const double x = (sinD - std::sin(Rad(hc)) * sinL) / (std::cos(Rad(hc)) * cosL);
  double z;
  if (x >= 1.0)
    z = 0.0;
  else if (x <= -1.0)
    z = 180.0;
  else
    z = Deg(ArcCos(x));
  r.Zn = lha > 180.0 ? z : 360.0 - z;
  if (r.Zn == 360.0) r.Zn = 0.0;
  return r;
}

void DistanceAndBearing(double drLat, double drLo, double lat, double lo, FixResult &r) {
  r.dL = lat - drLat;
  r.dLo = FoldLongitude(lo - drLo);
  r.MeanLat = (drLat + lat) / 2.0;
  const double cosM = std::cos(Rad(r.MeanLat));
  if (r.dL != 0)
    r.C = std::fabs(Deg(std::atan(r.dLo * 60.0 * cosM / (r.dL * 60.0))));
  else
    r.C = 90.0;
  // A negative dLo (west positive) means the position lies east of the DR.
  double bearing;
  if (r.dL >= 0)
    bearing = r.dLo < 0 ? r.C : 360.0 - r.C;
  else
    bearing = r.dLo < 0 ? 180.0 - r.C : 180.0 + r.C;
  r.Bearing = numtext::RoundHalfUp(bearing);
  // Whole degrees of north are 360, from whichever side of the meridian the fix lies.
  if (r.Bearing == 0) r.Bearing = 360;
  const double distance =
      r.dL != 0 ? std::fabs(r.dL * 60.0 / std::cos(Rad(r.C))) : std::fabs(r.dLo) * 60.0 * cosM;
  r.Distance = RoundTenth(distance);
}

namespace {

// The fix time: that of the latest sight (the first of equal times); none when no sight's time is
// above 0.
void FixTime(const std::vector<FixSight> &sights, FixResult &r) {
  double tmax = 0;
  for (int j = 0; j < static_cast<int>(sights.size()); ++j) {
    const double t = sights[j].Time;
    if (t > tmax) {
      tmax = t;
      r.TimeSight = j;
    }
  }
  if (r.TimeSight >= 0) {
    r.ZTh = sights[r.TimeSight].ZTh;
    r.ZTm = sights[r.TimeSight].ZTm;
    r.ZTs = sights[r.TimeSight].ZTs;
  }
}

// The lines at the estimate: p = Hc - Ho, positive when the line lies away from the estimate,
// and the azimuth.
struct Lines {
  std::vector<double> p, zn;
};

// The lines as saved.
Lines LinesAsSaved(const std::vector<FixSight> &sights) {
  Lines l;
  for (const FixSight &s : sights) {
    l.p.push_back(-s.Intercept);
    l.zn.push_back(s.Zn);
  }
  return l;
}

// The estimate (degrees, longitude west positive).
struct Estimate {
  double L = 0, Lo = 0;
};

// One pass of least squares: the estimate moved to the point nearest every line, and how far
// it moved (nautical miles). False where the lines are parallel, the estimate stands at a pole
// or a figure has no value.
bool LeastSquaresStep(const Lines &l, const Estimate &at, Estimate &next, double &moved) {
  double A = 0, B = 0, C = 0, D = 0, E = 0;
  for (size_t j = 0; j < l.p.size(); ++j) {
    const double z = Rad(l.zn[j]);
    A += std::cos(z) * std::cos(z);
    B += std::sin(z) * std::cos(z);
    C += std::sin(z) * std::sin(z);
    D += l.p[j] / 60.0 * std::cos(z);
    E += l.p[j] / 60.0 * std::sin(z);
  }
  const double G = A * C - B * B;
  const double cosL = std::cos(Rad(at.L));
  if (!finite(G) || std::fabs(G) <= kSingularDeterminant * (A + C) * (A + C) || !(cosL > 0.0))
    return false;
  next.Lo = at.Lo + (A * E - B * D) / (G * cosL);
  next.L = at.L - (C * D - B * E) / G;
  moved = 60.0 * std::sqrt((next.L - at.L) * (next.L - at.L) +
                           cosL * cosL * (next.Lo - at.Lo) * (next.Lo - at.Lo));
  return finite(next.L) && finite(next.Lo) && finite(moved) && std::fabs(next.L) < 90.0;
}

// The run from the fix's DR to a sight's own DR: where the sight stood on the track when the
// fix's position is the estimate (degrees, longitude west positive and taken the short way
// round). Sights saved from the fix's DR have none.
struct Run {
  double dL = 0, dLo = 0;
};

std::vector<Run> RunsFrom(const std::vector<FixSight> &sights, const FixSight &from,
                          SightsTaken taken) {
  std::vector<Run> runs(sights.size());
  if (taken == SightsTaken::UnderWay)
    for (size_t j = 0; j < sights.size(); ++j)
      runs[j] = {sights[j].DRLat - from.DRLat, FoldLongitude(sights[j].DRLo - from.DRLo)};
  return runs;
}

// The lines re-reduced, each at the estimate carried by its sight's run; false where a figure has
// no value or a carried position reaches a pole.
bool LinesAt(const std::vector<FixSight> &sights, const std::vector<Run> &runs, const Estimate &at,
             Lines &l) {
  for (size_t j = 0; j < sights.size(); ++j) {
    const double lat = at.L + runs[j].dL, lo = at.Lo + runs[j].dLo;
    if (!(std::fabs(lat) < 90.0)) return false;
    const LineOfPosition lop = RecomputeLOP(sights[j], lat, lo);
    l.p[j] = lop.p;
    l.zn[j] = lop.Zn;
    if (!finite(l.p[j]) || !finite(l.zn[j])) return false;
  }
  return true;
}

// The passes from the DR of the sight `from` until the estimate moves by no more than 0.01
// nautical miles: the fix, or false when they do not settle within passLimit. The first pass
// takes the lines as saved, each from its own DR (which, under way, the run puts where the
// estimate is).
bool SettleEstimate(const std::vector<FixSight> &sights, int from, SightsTaken taken, int passLimit,
                    FixResult &r, Estimate &fix) {
  const std::vector<Run> runs = RunsFrom(sights, sights[from], taken);
  Lines lines = LinesAsSaved(sights);
  Estimate at{sights[from].DRLat, sights[from].DRLo};
  for (int pass = 1; pass <= passLimit; ++pass) {
    r.Passes = pass;
    double moved = 0;
    if (!LeastSquaresStep(lines, at, fix, moved)) return false;
    if (moved <= 0.01) return true;
    at = fix;
    if (!LinesAt(sights, runs, at, lines)) return false;
  }
  return false;
}

// The fix's position and its printed parts, the longitude folded into -180..180.
void FixPosition(const Estimate &fix, FixResult &r) {
  r.L = fix.L;
  r.Lo = FoldLongitude(fix.Lo);
  const DegMin lat = numtext::SplitMagnitude(r.L);
  r.LatDeg = lat.deg;
  r.LatMin = lat.min;
  r.LatName = r.L > 0 ? 'N' : (r.L < 0 ? 'S' : ' ');
  const DegMin lon = numtext::SplitMagnitude(r.Lo);
  r.LoDeg = lon.deg;
  r.LoMin = lon.min;
  r.LoName = r.Lo > 0 ? 'W' : (r.Lo < 0 ? 'E' : ' ');
}

}  // namespace

FixResult EstablishFix(const std::vector<FixSight> &sights, int passLimit, SightsTaken taken) {
  FixResult r;
  const int n = static_cast<int>(sights.size());
  if (n < 2) {
    r.Status = FixStatus::TooFewSights;
    return r;
  }
  FixTime(sights, r);
  // The fix is at the time of the latest sight, from its DR.
  const int from = r.TimeSight >= 0 ? r.TimeSight : n - 1;
  r.Status = FixStatus::CannotEstablish;
  Estimate fix;
  if (!SettleEstimate(sights, from, taken, passLimit, r, fix)) return r;
  r.Status = FixStatus::Fixed;
  FixPosition(fix, r);
  // Distance and bearing from the DR of the sight whose time the fix line prints.
  r.FromSight = from;
  DistanceAndBearing(sights[from].DRLat, sights[from].DRLo, r.L, r.Lo, r);
  return r;
}

}  // namespace sight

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

FixResult EstablishFix(const std::vector<FixSight> &sights, int passLimit) {
  FixResult r;
  const int n = static_cast<int>(sights.size());
  if (n < 2) {
    r.Status = FixStatus::TooFewSights;
    return r;
  }

  // The fix time is that of the latest sight (the first of equal times).
  double tmax = 0;
  for (int j = 0; j < n; ++j) {
    const FixSight &s = sights[j];
    const double t = s.ZTh + s.ZTm / 60.0 + s.ZTs / 3600.0;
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

  // Lines as saved: p = Hc - Ho, positive when the line lies away from the estimate.
  std::vector<double> p(n), zn(n);
  for (int j = 0; j < n; ++j) {
    p[j] = -sights[j].Intercept;
    zn[j] = sights[j].Zn;
  }

  double L = sights[n - 1].DRLat;
  double Lo = sights[n - 1].DRLo;
  double L2 = L, Lo2 = Lo;
  r.Status = FixStatus::CannotEstablish;
  for (int pass = 1; pass <= passLimit; ++pass) {
    r.Passes = pass;
    double A = 0, B = 0, C = 0, D = 0, E = 0;
    for (int j = 0; j < n; ++j) {
      const double z = Rad(zn[j]);
      A += std::cos(z) * std::cos(z);
      B += std::sin(z) * std::cos(z);
      C += std::sin(z) * std::sin(z);
      D += p[j] / 60.0 * std::cos(z);
      E += p[j] / 60.0 * std::sin(z);
    }
    const double G = A * C - B * B;
    const double cosL = std::cos(Rad(L));
    if (!finite(G) || std::fabs(G) <= kSingularDeterminant * (A + C) * (A + C) || !(cosL > 0.0))
      return r;

    Lo2 = Lo + (A * E - B * D) / (G * cosL);
    L2 = L - (C * D - B * E) / G;
    const double d = 60.0 * std::sqrt((L2 - L) * (L2 - L) + cosL * cosL * (Lo2 - Lo) * (Lo2 - Lo));
    if (!finite(L2) || !finite(Lo2) || !finite(d) || std::fabs(L2) >= 90.0) return r;
    if (d <= 0.01) {
      r.Status = FixStatus::Fixed;
      break;
    }
    L = L2;
    Lo = Lo2;
    for (int j = 0; j < n; ++j) {
      const LineOfPosition lop = RecomputeLOP(sights[j], L, Lo);
      p[j] = lop.p;
      zn[j] = lop.Zn;
      if (!finite(p[j]) || !finite(zn[j])) return r;
    }
  }
  if (r.Status != FixStatus::Fixed) return r;

  Lo2 = FoldLongitude(Lo2);
  r.L = L2;
  r.Lo = Lo2;
  const DegMin lat = numtext::SplitMagnitude(L2);
  r.LatDeg = lat.deg;
  r.LatMin = lat.min;
  r.LatName = L2 > 0 ? 'N' : (L2 < 0 ? 'S' : ' ');
  const DegMin lon = numtext::SplitMagnitude(Lo2);
  r.LoDeg = lon.deg;
  r.LoMin = lon.min;
  r.LoName = Lo2 > 0 ? 'W' : (Lo2 < 0 ? 'E' : ' ');

  // Distance and bearing from the DR of the sight whose time the fix line prints.
  r.FromSight = r.TimeSight >= 0 ? r.TimeSight : n - 1;
  const FixSight &from = sights[r.FromSight];
  DistanceAndBearing(from.DRLat, from.DRLo, L2, Lo2, r);
  return r;
}

}  // namespace sight

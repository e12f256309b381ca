#include "sight/core/law_of_cosines.h"

#include <cmath>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "sight/core/rounding.h"

namespace sight {

LocResult LawOfCosines(const LocInput &in) {
  LocResult r;

  // The declination as written on the form, not the full-precision total.
  const double d = std::fabs(in.TotDEMin / 60.0 + in.TotDEDeg);
  bool latSouth = in.Lat < 0;
  if (in.Lat == 0) latSouth = in.LatChosen == LatName::South;
  const bool contrary = latSouth ? in.TotDE > 0 : in.TotDE < 0;
  r.LoCDec = d == 0 ? 0.0 : (contrary ? -d : d);

  const double L = std::fabs(in.Lat);
  const double s = std::cos(Rad(in.LHA)) * std::cos(Rad(L)) * std::cos(Rad(r.LoCDec)) +
                   std::sin(Rad(L)) * std::sin(Rad(r.LoCDec));
  if (std::fabs(s) >= 1.0)
    r.Hc = Sgn(s) * 90.0;
  else
    r.Hc = Deg(ArcSin(s));

  const DegMin hc = numtext::SplitTowardZero(r.Hc);
  r.HcDeg = hc.deg;
  r.HcMin = hc.min;

  // Both altitudes as written to 0.1'; the rounding only removes floating-point residue.
  const double a = (in.HoDeg * 60.0 + in.HoMin) - (r.HcDeg * 60.0 + r.HcMin);
  r.Intercept = RoundTenthAway(a);

  // cos L and cos Hc are never exact zeros with this pi: near the pole or the zenith the
  // quotient grows large and the guard below takes it.
  const double x = (std::sin(Rad(r.LoCDec)) - std::sin(Rad(L)) * std::sin(Rad(r.Hc))) /
                   (std::cos(Rad(L)) * std::cos(Rad(r.Hc)));
  if (x >= 1.0)
    r.Z = 0.0;
  else if (x <= -1.0)
    r.Z = 180.0;
  else
    r.Z = Deg(ArcCos(x));

  const bool east = in.LHA > 180.0;  // an LHA of exactly 180 counts as west
  if (in.LatChosen == LatName::North)
    r.ZN = east ? r.Z : 360.0 - r.Z;
  else
    r.ZN = east ? 180.0 - r.Z : 180.0 + r.Z;

  const bool polarisLatitude =
      in.BodyNumber == almanac::sight_body::kPolaris && !in.PolarisFullReduction;
  if (!polarisLatitude) r.ZN = numtext::RoundHalfUp(r.ZN);
  if (r.ZN == 360.0) r.ZN = 0.0;
  return r;
}

EPResult EstimatedPosition(const EPInput &in) {
  EPResult r;
  r.Intercept = RoundTenthAway(in.Intercept);
  r.ZN = in.PolarisListLatitude ? in.ZN : numtext::RoundHalfUp(in.ZN);

  // Mercator sailing has no meridional parts at a pole: nothing to compute there.
  if (std::fabs(in.Lat) >= 90.0) {
    r.Status = EPStatus::DRAtPole;
    return r;
  }

  const double cosZn = std::cos(Rad(r.ZN));
  const double dLat = r.Intercept * cosZn / 60.0;  // degrees
  const double L1 = Rad(in.Lat);
  const double L2 = Rad(in.Lat) + (r.Intercept / 60.0) * kRadPerDeg * cosZn;
  if (std::fabs(Deg(L2)) >= 90.0) {
    r.Status = EPStatus::BeyondPole;
    return r;
  }

  double q;
  if (std::fabs(dLat) < std::sqrt(1e-15)) {
    q = std::cos(Rad(in.Lat));  // due east or west: departure on the DR parallel
  } else {
    const double dPsi = numtext::MeridionalDifference(L1, L2);
    q = Rad(dLat) / dPsi;
  }
  // West-positive longitude: a move to the east makes it smaller.
  const double dLo = Deg(-(r.Intercept / 60.0) * kRadPerDeg * std::sin(Rad(r.ZN)) / q);

  double lo = in.DRLo + dLo;
  while (lo >= 360.0) lo -= 360.0;
  while (lo <= -360.0) lo += 360.0;
  if (std::fabs(lo) > 180.0) lo = -Sgn(lo) * (360.0 - std::fabs(lo));
  r.EPLo = lo;
  r.EPLat = Deg(L2);

  const DegMin lat = numtext::SplitMagnitudeUnrounded(r.EPLat);
  r.EPLatDeg = lat.deg;
  r.EPLatMin = lat.min;
  const DegMin lon = numtext::SplitMagnitudeUnrounded(r.EPLo);
  r.EPLoDeg = lon.deg;
  r.EPLoMin = lon.min;
  return r;
}

}  // namespace sight

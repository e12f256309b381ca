/*
 * Turns the typed boxes into signed decimal degrees and their degree-minute parts, with latitudes
 * south negative and longitudes west positive. It also lays off an intercept from a position along
 * Zn by Mercator sailing to get an EP, and writes that position as text. When the run starts at a
 * pole, or would reach one, it writes a not-computed reason instead. Turns and FoldLongitude keep
 * angles in range for all of these steps.
 */
#include "methods/core/decimal_degrees.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "numtext/fault.h"

namespace methods {

// Brings any angle into 0 <= x < 360; for example -10 gives 350 and 725 gives 5.
double Turns(double x) {
  // The remainder is exact, as whole turns taken off one by one would be.
  if (x >= 360.0 || x <= -360.0) x = std::fmod(x, 360.0);
  if (x < 0) x += 360.0;
  // A tiny negative such as -1e-17 plus 360 rounds to exactly 360, so the angle is taken down to
  // 0.
  if (x >= 360.0) x -= 360.0;
  return x;
}

// Brings a longitude into -180..180 the short way (190 gives -170); exactly 180 and -180 are kept
// as they are.
double FoldLongitude(double lo) {
  if (lo >= 360.0 || lo <= -360.0) lo = std::fmod(lo, 360.0);
  if (lo > 180.0)
    lo -= 360.0;
  else if (lo < -180.0)
    lo += 360.0;
  return lo;
}

DecimalValues DecimalDegrees(const Inputs &in) {
  DecimalValues v;
  v.GHA = numtext::ReadAngle(in.GHADeg, in.GHAMin);

  SetDeclination(v, numtext::ReadAngle(in.DecDeg, in.DecMin), in.DecName);

  v.HoDegrees = numtext::ReadAngle(in.HoDeg, in.HoMin);
  v.HoArcmin = v.HoDegrees * 60.0;
  const DegMin ho = numtext::SplitArcminutesUnrounded(v.HoArcmin);
  v.HoDeg = static_cast<int>(ho.deg);
  v.HoMin = ho.min;

  // The latitude is rounded to five decimals of a degree before the south sign is applied.
  v.L = RoundHalfUp(numtext::ReadAngle(in.LDeg, in.LMin), 5);
  if (in.LName == Hemisphere::S) v.L = -v.L;
  v.Lo = numtext::ReadAngle(in.LoDeg, in.LoMin, in.LoName == Hemisphere::E);

  // With west positive, GHA 10 and Lo 20 W give -10, so the LHA is 350.
  SetLHA(v, RoundHalfUp(v.GHA - v.Lo, 5));
  return v;
}

void SetDeclination(DecimalValues &v, double decAbs, Hemisphere name) {
  v.DecAbs = decAbs;
  v.Dec = name == Hemisphere::S ? -v.DecAbs : v.DecAbs;
  const DegMin dec = numtext::SplitMagnitudeUnrounded(v.DecAbs);
  v.DecDeg = static_cast<int>(dec.deg);
  v.DecMin = dec.min;
}

void SetLHA(DecimalValues &v, double ghaLessLo) {
  v.LHA = Turns(ghaLessLo);
  const DegMin lha = numtext::SplitFloor(v.LHA);
  v.LHADeg = static_cast<int>(lha.deg);
  v.LHAMin = lha.min;
}

const char *NotComputedText(EPStatus s) {
  switch (s) {
    case EPStatus::AtPole: return "not computed: the position is at a pole";
    case EPStatus::BeyondPole: return "not computed: the run would reach or pass a pole";
    case EPStatus::Computed: break;
  }
  // Only EPStatus::Computed reaches this line, and it has no reason text.
  return "";
}

EPResult EstimatedPosition(double L, double Lo, double ZN, double intercept) {
  EPResult r;
  if (std::fabs(L) >= 90.0) {
    r.Status = EPStatus::AtPole;
    return r;
  }
  const double z = Rad(ZN);
  r.DLat = std::cos(z) * intercept / 60.0;
  const double phi1 = Rad(L);
  const double phi2 = phi1 + Rad(intercept / 60.0) * std::cos(z);
  if (std::fabs(phi2) >= kPi / 2.0) {
    r.Status = EPStatus::BeyondPole;
    return r;
  }
  // When DLat is under about 3.2e-8 degrees, the meridional difference would be near 0/0, so
  // parallel sailing's cos(latitude) is used instead.
  if (std::fabs(r.DLat) < std::sqrt(1e-15)) {
    r.MercQ = std::cos(phi1);
  } else {
    r.MercLn = numtext::MeridionalDifference(phi1, phi2);
    r.MercQ = Rad(r.DLat) / r.MercLn;
  }
  // Single-precision step: the difference of longitude is rounded to a single in radians, and
  // that single, turned to degrees, to a single again.
  const float dLoRad = static_cast<float>(-(intercept / 60.0) * kRadPerDeg * std::sin(z) / r.MercQ);
  r.DLo = static_cast<float>(Deg(static_cast<double>(dLoRad)));
  r.EPL = Deg(phi2);
  r.EPLo = numtext::Finite(FoldLongitude(static_cast<double>(r.DLo) + Lo), numtext::kNotFinite);
  r.EPLParts = numtext::SplitMagnitudeUnrounded(r.EPL);
  r.EPLoParts = numtext::SplitMagnitudeUnrounded(r.EPLo);
  return r;
}

std::string CoordinateText(const DegMin &p, double x, const char *plus, const char *minus) {
  return Format(p.deg, "0") + kDegree + Format(p.min, "00.0") + "'" + NameBySign(x, plus, minus);
}

std::string PositionText(const char *what, EPStatus status, const DegMin &latParts, double lat,
                         const DegMin &loParts, double lo, const char *gap) {
  // For a status other than Computed, this gives for example "EP not computed: the position is at
  // a pole".
  if (status != EPStatus::Computed) return std::string(what) + " " + NotComputedText(status);
  return std::string(what) + " L " + CoordinateText(latParts, lat, "N", "S") + gap + what + " Lo " +
         CoordinateText(loParts, lo, "W", "E");
}

std::string EPText(const EPResult &ep, const char *gap) {
  return PositionText("EP", ep.Status, ep.EPLParts, ep.EPL, ep.EPLoParts, ep.EPLo, gap);
}

}  // namespace methods

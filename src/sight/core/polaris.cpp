#include "sight/core/polaris.h"

#include <cmath>

#include "sight/core/rounding.h"

namespace sight {

namespace {

// Minutes below two degrees written as the table writes them: 0° or 1° and the minutes left.
void OneDegreeParts(double arcmin, double &deg, double &min) {
  deg = arcmin >= 60.0 ? 1 : 0;
  min = arcmin >= 60.0 ? arcmin - 60.0 : arcmin;
}

}  // namespace

double PolarisTableLatitude(double phi0) {
  // Columns of the a1 table: {upper bound of the band, latitude of the column}.
  static const double kBands[][2] = {
      {5, 0},     {15, 10}, {25, 20}, {35, 30}, {42.5, 40}, {47.5, 45}, {52.5, 50},
      {57.5, 55}, {61, 60}, {63, 62}, {65, 64}, {67, 66},   {69, 68},
  };
  for (const auto &b : kBands)
    if (phi0 < b[0]) return b[1];
  return phi0;
}

PolarisCorrections PolarisCorrection(const PolarisInput &in) {
  PolarisCorrections r;

  double lha = in.GHAAries - in.DRLo;
  if (lha < 0) lha += 360.0;
  if (lha >= 360.0) lha -= 360.0;
  r.PolLHAAries = lha;
  const DegMin lhaParts = numtext::SplitFloor(lha);
  // An LHA from 359°59.95' up rounds to the whole turn, which is printed as 0°00.0'; the
  // corrections below take the unrounded LHA.
  r.PolLHAAriesDeg = lhaParts.deg == 360 ? 0 : lhaParts.deg;
  r.PolLHAAriesMin = lhaParts.min;

  // Polar distances multiply as degrees and enter sin as angles; t is the star's LHA.
  const double pm = 90.0 - in.PolDecMean;
  const double tm = in.PolSHAMean + lha;
  const double pa = 90.0 - in.Dec;
  const double ta = in.SHA + lha;
  const double sinTm = std::sin(Rad(tm));
  const double sinTa = std::sin(Rad(ta));
  const double meanTerm = 0.5 * pm * std::sin(Rad(pm)) * sinTm * sinTm * std::tan(Rad(50.0));

  const double a0 = RoundTenth(60.0 * (meanTerm - pm * std::cos(Rad(tm))) + 58.8);
  OneDegreeParts(a0, r.PolA0Deg, r.PolA0Min);

  const double phi0 = in.DRLatTyped ? in.Lat : in.Ho / 60.0;
  r.PolTableLat = PolarisTableLatitude(phi0);

  const double apparentTerm =
      0.5 * pa * std::sin(Rad(pa)) * sinTa * sinTa * std::tan(Rad(r.PolTableLat));
  r.PolA1 = RoundTenth(60.0 * (apparentTerm - meanTerm) + 0.6);
  r.PolA2 = RoundTenth(60.0 * (pm * std::cos(Rad(tm)) - pa * std::cos(Rad(ta))) + 0.6);

  PolarisTotal(r);
  return r;
}

void PolarisTotal(PolarisCorrections &c) {
  // Whole tenths, as the student adds the table's figures: in binary 58.8 + 0.8 + 0.4 falls
  // short of 60.
  const long tenths = std::lround(c.PolA0Deg * 600.0 + c.PolA0Min * 10.0) +
                      std::lround(c.PolA1 * 10.0) + std::lround(c.PolA2 * 10.0);
  const long deg = tenths >= 600 ? 1 : 0;
  c.PolCorrDeg = static_cast<double>(deg);
  c.PolCorrMin = static_cast<double>(tenths - 600 * deg) / 10.0;
  c.PolarisCorr = static_cast<double>(tenths - 600) / 10.0;
}

PolarisLatitudeResult PolarisLatitude(double hoDeg, double hoMin, double polarisCorr, double lat) {
  PolarisLatitudeResult r;
  r.PolarisLat = (hoDeg * 60.0 + hoMin + polarisCorr) / 60.0;
  const DegMin parts = numtext::SplitTowardZero(r.PolarisLat);
  r.PolarisLatDeg = parts.deg;
  r.PolarisLatMin = parts.min;
  r.PolarisLatName = r.PolarisLat > 0 ? 'N' : (r.PolarisLat < 0 ? 'S' : ' ');
  r.PolLDiff = std::fabs(r.PolarisLat - lat);
  const DegMin diff = numtext::SplitFloor(r.PolLDiff);
  r.PolLDiffDeg = diff.deg;
  r.PolLDiffMin = diff.min;
  return r;
}

}  // namespace sight

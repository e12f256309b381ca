// The Moon's apparent place (Meeus, Astronomical Algorithms, 2nd ed., chapter 47).
#include "almanac/moon.h"

#include <cmath>

#include "almanac/angles.h"
#include "almanac/earth_orientation.h"
#include "almanac/moon_tables.h"
#include "numtext/angles.h"
#include "numtext/fault.h"

namespace almanac {

using numtext::ArcSinChecked;
using numtext::Deg;
using numtext::Divide;
using numtext::Finite;
using numtext::Rad;

namespace {

// The factor of a term whose multiple of M is m: E for |m| = 1, E squared for |m| = 2.
double EccentricityFactor(int m, double E) {
  double f = 1.0;
  if (m == 1 || m == -1) f = E;
  if (m == 2 || m == -2) f = E * E;
  return f;
}

// The Moon's apparent place from its series at T (Julian centuries of TT): distance, horizontal
// parallax, the semidiameter when withSD is set, Lambda and Beta, then RA and Dec in degrees.
void MoonPlace(double T, const EarthAngles &earth, ApparentPlace &place, bool withSD) {
  const MoonSeriesValues s = MoonSeries(T);
  // Longitude (degrees again) and latitude, degrees.
  const double lambda = Deg(s.Lp) + s.Sl / 1000000.0;
  const double beta = s.Sb / 1000000.0;
  // Distance, km.
  place.MoonDist = s.Sr / 1000.0 + 385000.56;
  // Horizontal parallax: the arcsine of x taken through the arctangent.
  const double x = Divide(6378.14, place.MoonDist);
  place.HP = Deg(ArcSinChecked(x)) * 60.0;
  // Semidiameter, arcmin.
  if (withSD) place.SD = Divide(5974556.667, place.MoonDist);
  // Apparent longitude and latitude, radians.
  place.Lambda = Rad(lambda + earth.Dpsi);
  place.Beta = Rad(beta);
  EquatorialDegrees(earth, place);
}

}  // namespace

MoonSeriesValues MoonSeries(double T) {
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  MoonSeriesValues s{};
  // Fundamental arguments, degrees, each reduced and then turned into radians.
  s.Lp = Rad(Reduce360Floor(218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841.0 -
                            T4 / 65194000.0));
  s.D = Rad(Reduce360Floor(297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868.0 -
                           T4 / 113065000.0));
  s.M = Rad(Reduce360Floor(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0));
  s.Mp = Rad(Reduce360Floor(134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699.0 -
                            T4 / 14712000.0));
  s.F = Rad(Reduce360Floor(93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000.0 +
                           T4 / 863310000.0));
  s.A1 = Rad(Reduce360Floor(119.75 + 131.849 * T));
  s.A2 = Rad(Reduce360Floor(53.09 + 479264.29 * T));
  s.A3 = Rad(Reduce360Floor(313.45 + 481266.484 * T));
  // The sums start at zero; the eccentricity factor E of the terms in M.
  double Sl = 0.0, Sr = 0.0, Sb = 0.0;
  s.E = 1.0 - 0.002516 * T - 0.0000074 * T2;
  // The 60 rows of both tables in one pass.
  for (int i = 0; i < 60; ++i) {
    const MoonLRTerm &lr = MoonLRTerms[i];
    const MoonBTerm &b = MoonBTerms[i];
    const double fL = EccentricityFactor(lr.MoonLRArgM, s.E);
    const double fB = EccentricityFactor(b.MoonBArgM, s.E);
    const double a =
        s.D * lr.MoonLRArgD + s.M * lr.MoonLRArgM + s.Mp * lr.MoonLRArgMp + s.F * lr.MoonLRArgF;
    Sl = Sl + std::sin(a) * (lr.MoonLRCoefL * fL);
    Sr = Sr + std::cos(a) * (lr.MoonLRCoefR * fL);
    const double bArg =
        s.D * b.MoonBArgD + s.M * b.MoonBArgM + s.Mp * b.MoonBArgMp + s.F * b.MoonBArgF;
    Sb = Sb + std::sin(bArg) * (b.MoonBCoefB * fB);
  }
  // Additive terms.
  Sl = Sl + 3958.0 * std::sin(s.A1) + 1962.0 * std::sin(s.Lp - s.F) + 318.0 * std::sin(s.A2);
  Sb = Sb - 2235.0 * std::sin(s.Lp) + 382.0 * std::sin(s.A3) + 175.0 * std::sin(s.A1 - s.F) +
       175.0 * std::sin(s.A1 + s.F) + 127.0 * std::sin(s.Lp - s.Mp) - 115.0 * std::sin(s.Lp + s.Mp);
  s.Sl = Sl;
  s.Sr = Sr;
  s.Sb = Sb;
  Finite(Sl + Sr + Sb);
  return s;
}

void Moon(double T, const EarthAngles &earth, ApparentPlace &place) {
  MoonPlace(T, earth, place, true);
}

void MoonPlanner(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place) {
  MoonPlace(inst.T, earth, place, false);
}

}  // namespace almanac

// Sidereal time and hour angles (Meeus, Astronomical Algorithms, 2nd ed., 12.3 and 12.4).
#include "almanac/hour_angles.h"

#include <cmath>
#include <string>

#include "almanac/angles.h"
#include "almanac/body_codes.h"
#include "almanac/earth_orientation.h"
#include "almanac/sun.h"
#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace almanac {

using numtext::Rad;

namespace {

using numtext::ComputationFault;
using numtext::DegMin;
using numtext::Finite;
using numtext::SplitFloor;

// Sight reduction window's wrap: degrees of 360 or more lose 360.
DegMin SplitWrapped(double x) {
  DegMin p = SplitFloor(x);
  if (p.deg >= 360.0) p.deg = p.deg - 360.0;
  return p;
}

// The planner's wrap: degrees of exactly 360 become 0.
DegMin SplitWrappedPlanner(double x) {
  DegMin p = SplitFloor(x);
  if (p.deg == 360.0) p.deg = 0.0;
  return p;
}

// Mean sidereal time at JD by Meeus 12.4 plus the equation of the equinoxes Dpsi cos(Eps),
// degrees, reduced by floor.
double ApparentSiderealAngle(double jd, double T, const EarthAngles &earth) {
  double gha = 280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * (T * T) -
               T * T * T / 38710000.0;
  gha = gha + earth.Dpsi * std::cos(Rad(earth.Eps));
  Finite(gha);
  return Reduce360Floor(gha);
}

// The GHA of Aries of the noon window and the planner: GMST at 0h UT (Meeus 12.3, in hours)
// plus the UT in sidereal hours, degrees, not reduced, no nutation.
void MeanAriesFromZeroHours(const AlmanacInstant &inst, EarthAngles &earth) {
  const double UTHours = inst.UTSec / 3600.0;
  // Julian centuries of UT to 0h UT of the date.
  const double T0h = (inst.JD - 2451545.0 - UTHours / 24.0) / 36525.0;
  earth.GHAAries =
      15.0 * (6.69737456 + 2400.051336 * T0h + 0.0000258622 * (T0h * T0h) + 1.002737909 * UTHours);
  Finite(earth.GHAAries);
}

// The planner's normalisation of one per-body entry: 60.0' carried, 360 degrees to 0.
void NormalisePlannerEntry(int16_t &deg, double &min) {
  numtext::CarrySixty(deg, min, 1);
  if (deg == 360) deg = 0;
}

void HourAnglesHourCommon(double JDH, double T, EarthAngles &earth, ApparentPlace &place,
                          HourlyValues &hours, bool starIsAries) {
  // SHA, the GHA of Aries at the hour, and the body's GHA there (a star's is taken as Aries').
  place.SHA = 360.0 - place.RA;
  earth.GHAAriesHr = ApparentSiderealAngle(JDH, T, earth);
  if (starIsAries)
    hours.GHAHour = earth.GHAAriesHr;
  else
    hours.GHAHour = place.SHA + earth.GHAAriesHr;
  Finite(hours.GHAHour);
  hours.GHAHour = Reduce360Floor(hours.GHAHour);
}

}  // namespace

void HourAngles(double JD, double T, EarthAngles &earth, ApparentPlace &place, HourlyValues &hours,
                const AltCorrections &alt) {
  const int body = place.BodyNumber;
  // SHA, not reduced; its parts with the carry, not wrapped.
  place.SHA = 360.0 - place.RA;
  Finite(place.SHA);
  const DegMin sha = SplitFloor(place.SHA);
  place.SHADeg = sha.deg;
  place.SHAMin = sha.min;
  // Apparent sidereal time as an angle, the GHA of Aries, and its parts.
  earth.GHAAries = ApparentSiderealAngle(JD, T, earth);
  SetParts(SplitFloor(earth.GHAAries), earth.GHAAriesDeg, earth.GHAAriesMin);
  // The GHA as the page's rounded figures give it.
  if (sight_body::IsStar(body))
    hours.GHARounded = earth.GHAAriesDeg + earth.GHAAriesMin / 60.0;
  else if (sight_body::HasLimbs(body))
    hours.GHARounded =
        place.SHADeg + place.SHAMin / 60.0 + earth.GHAAriesDeg + earth.GHAAriesMin / 60.0;
  hours.GHARounded = Reduce360Floor(hours.GHARounded);
  // A star's total GHA: the exact SHA plus the rounded GHA of Aries.
  if (sight_body::IsStar(body)) hours.TotGHA = place.SHA + hours.GHARounded;
  Finite(hours.TotGHA);
  hours.TotGHA = Reduce360Floor(hours.TotGHA);
  // The GHA of Aries behind the total GHA.
  earth.GHAAriesTot = Reduce360Once(hours.TotGHA - place.SHA);
  SetParts(SplitFloor(earth.GHAAriesTot), earth.GHAAriesTotDeg, earth.GHAAriesTotMin);
  // Local hour angles.
  Finite(alt.DRLo);
  hours.LHA = Reduce360Once(hours.TotGHA - alt.DRLo);
  earth.LHAAries = Reduce360Once(hours.LHA - place.SHA);
  // The parts of the total GHA and of the two local hour angles.
  SetParts(SplitWrapped(hours.TotGHA), hours.TotGHADeg, hours.TotGHAMin);
  SetParts(SplitFloor(hours.LHA), hours.LHADeg, hours.LHAMin);
  SetParts(SplitWrapped(earth.LHAAries), earth.LHAAriesDeg, earth.LHAAriesMin);
}

void HourAnglesHour(double JDH, double T, EarthAngles &earth, ApparentPlace &place,
                    HourlyValues &hours) {
  HourAnglesHourCommon(JDH, T, earth, place, hours, sight_body::IsStar(place.BodyNumber));
}

void HourAnglesHourNoon(double JDH, double T, EarthAngles &earth, ApparentPlace &place,
                        HourlyValues &hours) {
  HourAnglesHourCommon(JDH, T, earth, place, hours, false);
}

void AriesPlanner(const AlmanacInstant &inst, EarthAngles &earth, const AltCorrections &alt,
                  int solarSystemIndex, PlannerBodyParts &parts) {
  // Mean sidereal time from 0h UT, and the body's right ascension entry carried.
  MeanAriesFromZeroHours(inst, earth);
  if (solarSystemIndex < 0 || solarSystemIndex > 57)
    throw ComputationFault("Aries: solar-system index " + std::to_string(solarSystemIndex) +
                           " is out of range");
  const auto i = static_cast<std::size_t>(solarSystemIndex);
  NormalisePlannerEntry(parts.PlannerRADeg[i], parts.PlannerRAMin[i]);
  // Nutation in longitude, without the factor cos(Eps).
  earth.GHAAries = Reduce360Floor(earth.GHAAries + earth.Dpsi);
  // The LHA of Aries, the body's GHA entry carried, and the parts of both angles of Aries.
  Finite(alt.DRLo);
  earth.LHAAries = Reduce360Once(earth.GHAAries - alt.DRLo);
  NormalisePlannerEntry(parts.PlannerGHADeg[i], parts.PlannerGHAMin[i]);
  SetParts(SplitWrappedPlanner(earth.GHAAries), earth.GHAAriesDeg, earth.GHAAriesMin);
  SetParts(SplitWrappedPlanner(earth.LHAAries), earth.LHAAriesDeg, earth.LHAAriesMin);
}

void AriesNoon(const AlmanacInstant &inst, EarthAngles &earth) {
  MeanAriesFromZeroHours(inst, earth);
  earth.GHAAries = Reduce360Floor(earth.GHAAries + earth.Dpsi);
}

void GHADec(const AlmanacInstant &inst, EarthAngles &earth, ApparentPlace &place,
            HourlyValues &hours, bool centreLimb) {
  // The Sun's declination and GHA at one hour (T, Julian centuries of TT; JDH, Julian date).
  const auto atHour = [&](double T, double JDH, double &dec, double &gha) {
    Nutation(T, earth);
    Obliquity(T, earth);
    SunNoon(T, earth, place, centreLimb);
    dec = place.Dec;
    HourAnglesHourNoon(JDH, T, earth, place, hours);
    gha = hours.GHAHour;
  };
  // The whole hour: the Sun's GHA there as worked (the page prints it adjusted, below).
  double ghaAtHour = 0;
  atHour(inst.THr, inst.JDHr, hours.DecHr, ghaAtHour);
  // The next hour, and the GHA's change over the hour.
  atHour(inst.TNext, inst.JDNext, hours.DecNext, hours.GHANext);
  hours.GHAChange = hours.GHANext - ghaAtHour;
  if (hours.GHAChange < 0.0) hours.GHAChange = hours.GHAChange + 360.0;
  // The printed page's hourly GHA, adjusted so that v may be ignored.
  hours.GHAHr = ghaAtHour - (15.0 - hours.GHAChange) / 2.0;
  hours.SunGHA = hours.GHAHr;
  // Parts without the carry, the minutes as (GHA - degrees) 600 at once, not 60 then 10.
  const DegMin gha = numtext::SplitFloorUncarried(hours.SunGHA, numtext::TenthsProduct::SixHundred);
  hours.SunGHADeg = gha.deg;
  hours.SunGHAMin = gha.min;
}

}  // namespace almanac

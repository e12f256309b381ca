// Sidereal time and hour angles: the GHA of Aries (apparent sidereal time as an angle),
// SHA = 360 - RA, the GHA of the body, and the LHA of the body and of Aries at the DR
// longitude, each also split into whole degrees and minutes rounded to 0.1'.
//
// Splitting an angle x (degrees) into parts: degrees = floor(x); minutes = (x - degrees) 60
// to 0.1', half up, multiplied by 60 and then by 10 (numtext::SplitFloor); minutes of exactly
// 60.0 become 0 and add one degree. "Wrapped" parts then lose 360 from degrees of 360 or more
// (sight reduction) or turn degrees of exactly 360 into 0 (planner); other parts are not wrapped.
// To reduce by floor: x outside 0 <= x < 360 loses 360 floor(x/360). To reduce once: x >= 360
// loses 360, then x < 0 gains 360.
//
// Each window keeps its own formulas:
//   sight reduction  HourAngles (the instant) and HourAnglesHour (a whole UT hour), mean
//                    sidereal time by Meeus 12.4 plus Dpsi cos(Eps);
//   noon sight       AriesNoon (GMST from 0h UT by Meeus 12.3 plus UT times 1.002737909,
//                    plus Dpsi), HourAnglesHourNoon and GHADec;
//   sight planner    AriesPlanner, the noon window's formula plus the LHA of Aries and parts.
//
// A 16-bit degrees field that would overflow throws ComputationFault; a non-finite
// angle throws ComputationFault.
#pragma once

#include <array>
#include <cstdint>

#include "almanac/records.h"

namespace almanac {

// Sight reduction window, the instant of the sight.
// Given: JD, the Julian date (UT) of the sidereal time, and T, the Julian centuries its
//   T^2 and T^3 terms take (a star's: the T its place was precessed to, as Stars returns it);
//   place.RA (degrees), earth.Dpsi, earth.Eps (degrees), place.BodyNumber, alt.DRLo and, for
//   a body other than a star (0..57), hours.TotGHA.
// Returned: SHA = 360 - RA (not reduced) with SHADeg, SHAMin (not wrapped); GHAAries
//   (0..360) with its parts (not wrapped);
//   GHARounded (a star: the rounded GHA of Aries; the Sun or the Moon: rounded SHA plus
//   rounded GHA of Aries; a planet: unchanged); TotGHA (a star: SHA + GHARounded; else
//   as given) with parts (wrapped); GHAAriesTot = TotGHA - SHA with parts (not wrapped);
//   LHA = TotGHA - DRLo with parts (not wrapped); LHAAries = LHA - SHA with parts (wrapped).
void HourAngles(double JD, double T, EarthAngles &earth, ApparentPlace &place, HourlyValues &hours,
                const AltCorrections &alt);

// Sight reduction window, a whole UT hour.
// Given: JDH, the hour's Julian date (UT); T, Julian centuries (the hour's own, or for a
//   planet the T of its light-time instant, as Planets returns it); place.RA, earth.Dpsi,
//   earth.Eps, place.BodyNumber.
// Returned: SHA = 360 - RA; GHAAriesHr (0..360); GHAHour (0..360): for a star the GHA of
//   Aries, else SHA + GHAAriesHr.
void HourAnglesHour(double JDH, double T, EarthAngles &earth, ApparentPlace &place,
                    HourlyValues &hours);

// Noon sight window: as HourAnglesHour with GHAHour = SHA + GHAAriesHr always.
void HourAnglesHourNoon(double JDH, double T, EarthAngles &earth, ApparentPlace &place,
                        HourlyValues &hours);

// The sight planner's per-body display values (index 0..57) that its Aries normalises.
struct PlannerBodyParts {
  std::array<int16_t, 58> PlannerRADeg{};
  std::array<double, 58> PlannerRAMin{};
  std::array<int16_t, 58> PlannerGHADeg{};
  std::array<double, 58> PlannerGHAMin{};
};

// Sight planner.
// Given: inst.UTSec, inst.JD, earth.Dpsi, alt.DRLo, solarSystemIndex (the planner's
//   SolarSystemIndex, the entry of parts to normalise, 0..57).
// Returned: GHAAries = 15 (6.69737456 + 2400.051336 T0h + 0.0000258622 T0h^2 + 1.002737909
//   UTHours) + Dpsi, reduced by floor, with UTHours = UTSec/3600 and T0h = (JD - 2451545 -
//   UTHours/24)/36525;
//   LHAAries = GHAAries - DRLo reduced once; the parts of both, wrapped (360 becomes 0);
//   the entry solarSystemIndex of parts with 60.0' carried and 360 degrees turned into 0.
// An index outside 0..57 throws ComputationFault after GHAAries is written.
void AriesPlanner(const AlmanacInstant &inst, EarthAngles &earth, const AltCorrections &alt,
                  int solarSystemIndex, PlannerBodyParts &parts);

// Noon sight window: GHAAries as AriesPlanner, nothing else.
void AriesNoon(const AlmanacInstant &inst, EarthAngles &earth);

// Noon sight window: the Sun's declination and GHA at the whole UT hour and the next hour.
// Given: inst.THr, inst.JDHr, inst.TNext, inst.JDNext, the window's limb option
//   (centreLimb: "Center", for the Sun's semidiameter).
// Runs, for each hour at its T and Julian date: Nutation, Obliquity, SunNoon,
//   HourAnglesHourNoon.
// Returned: DecHr, DecNext (degrees); GHANext; GHAChange = GHANext - GHAHr (+360 when
//   negative); GHAHr adjusted by -(15 - GHAChange)/2 (the printed page's hourly value);
//   SunGHA = that GHAHr, SunGHADeg = floor(SunGHA), SunGHAMin = RoundHalfUpScaled((SunGHA -
//   SunGHADeg) 600, 1) without the carry. Leaves the Sun's place and the Earth's angles of
//   the next hour in the records.
void GHADec(const AlmanacInstant &inst, EarthAngles &earth, ApparentPlace &place,
            HourlyValues &hours, bool centreLimb);

}  // namespace almanac

// The five almanac records. Each window that carries an almanac (sight reduction,
// sight planner, noon sight) owns one instance of each; the almanac routines read and
// write only the instance they are given.
//
// Conventions:
// - double is 64-bit, float the single-precision values; int16_t and int32_t are the
//   16-bit and 32-bit integers the worksheets and the arithmetic expect.
// - Angles between routines are in degrees (south and east negative, west positive),
//   except the fields marked radians; altitudes and their corrections are in
//   arc-minutes; T in Julian centuries of TT from J2000.0; times of day in seconds.
// - A fresh record has every number 0, every text empty and every flag false.
// - Angle helpers (bringing an angle into 0..360 by floor or once, degree/minute display
//   parts) are in "almanac/angles.h".
// - Faults (division by zero, overflow) are thrown as ComputationFault: "numtext/fault.h".
// - Everything of the almanac library lives in namespace almanac.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace almanac {

// The instant of a computation: watch and zone time, zone description, Greenwich date
// and UT, the almanac-page day, Julian dates, Delta T and T. The time-scale routines
// (time_scales.h, and polaris.h for the Polaris epochs) fill it; every other routine takes
// it read-only. A routine that works at another time (an hour of the page, the light-time
// instant of a planet, the T of a precession) takes that time as a parameter or returns it.
struct AlmanacInstant {
  int32_t WT = 0;                     // watch time, seconds of the day
  int16_t WE = 0;                     // watch error, s, negative when the watch is fast
  int32_t ZTSec = 0;                  // zone time, s, not wrapped
  int32_t ZTDaySec = 0;               // zone time wrapped into 0..86400 s
  int16_t ZTh = 0, ZTm = 0, ZTs = 0;  // hours, minutes, seconds of ZTDaySec
  double ZD = 0;                      // zone description, hours, east negative, DST included
  int32_t ZDSec = 0;                  // ZD in seconds
  int16_t LYear = 0;                  // year of the zone date
  int16_t LDayOfYear = 0;             // day of year of the zone date (page day after a page pass)
  bool LLeap = false;                 // LYear is a Gregorian leap year
  int32_t UTSec = 0;         // ZTSec + ZDSec before the day roll-over (43200 in a page pass), s
  int16_t UTh = 0;           // UT whole hours 0..23 after the roll-over
  int32_t UTm = 0, UTs = 0;  // UT minutes and seconds
  double UTHours = 0;        // UTSec / 3600, hours
  int16_t GYear = 0, GDay = 0, GDayOfYear = 0;  // Greenwich year, day of month, day of year
  int16_t GMonth = 0;      // 1..12; 13 or 14 for Jan/Feb after Julian until the next Greenwich
  bool GLeap = false;      // GYear is a Gregorian leap year
  std::string GMonthName;  // "Jan".."Dec"
  int16_t PageDay = 0;     // LDayOfYear mod 3 in the almanac-page pass
  double GDayFrac = 0;     // GDay + UT as a fraction of a day
  double GDayHr = 0, GDayNext = 0;  // GDay + whole UT hour / 24, and + (hour + 1) / 24
  int16_t JDYear = 0;               // year entered in the Julian-date formula
  double JD = 0;                    // Julian date (UT) of the instant
  double JDHr = 0, JDNext = 0;      // Julian date (UT) of the whole UT hour and of the next hour
  double DeltaT = 0;                // TT - UT, s
  // Single-precision step: the decimal year is held as a single, so it keeps 7 significant
  // digits (a step of about 0.0001 year near 2000) and the Delta T polynomial starts from that.
  float DecYear = 0;             // GYear + (GMonth - 0.5) / 12, single precision
  double T = 0;                  // Julian centuries of TT from J2000.0 of JD
  double THr = 0, TNext = 0;     // the same of JDHr and of JDNext
  bool DateInvalidFlag = false;  // the date does not exist
};

// The orientation of the Earth: nutation, obliquity, GHA and LHA of Aries.
struct EarthAngles {
  double Dpsi = 0, Deps = 0;  // nutation in longitude and in obliquity, degrees
  double NutD = 0, NutM = 0, NutMp = 0, NutF = 0, NutOm = 0;  // fundamental arguments, radians
  double Eps0 = 0;                                            // mean obliquity, degrees
  double Eps = 0;                                             // true obliquity Eps0 + Deps, degrees
  double GHAAries = 0;                                        // GHA of Aries, degrees 0..360
  int16_t GHAAriesDeg = 0;
  double GHAAriesMin = 0;
  double GHAAriesHr = 0;  // GHA of Aries at JDH, degrees
  double LHAAries = 0;    // degrees
  int16_t LHAAriesDeg = 0;
  double LHAAriesMin = 0;
  double GHAAriesTot = 0;  // TotGHA - SHA in 0..360, degrees
  int16_t GHAAriesTotDeg = 0;
  double GHAAriesTotMin = 0;
};

// One body's place.
struct ApparentPlace {
  int32_t BodyNumber = 0;   // body code of the sight reduction window
  int16_t PlannerBody = 0;  // body code of the sight planner
  double RA = 0;   // apparent right ascension, degrees 0..360 (a star's may pass 360 a little)
  double Dec = 0;  // apparent declination, degrees, north positive
  double SHA = 0;  // 360 - RA, degrees
  double SHADeg = 0, SHAMin = 0;  // whole degrees and minutes (arcmin) to 0.1' of SHA
  double Lambda = 0;              // apparent ecliptic longitude, radians
  double Beta = 0;                // ecliptic latitude, radians
  double SinDec = 0;              // sine of Dec
  // The Sun's low-precision elements: SunE the eccentricity of the Earth's orbit (a pure
  // number), SunM the mean anomaly, SunC the equation of the centre, SunNu the true anomaly,
  // SunL0 the geometric mean longitude and SunLon the true longitude, all degrees; SunR0 the
  // radius vector, AU.
  double SunE = 0, SunM = 0, SunC = 0, SunNu = 0, SunR0 = 0, SunL0 = 0, SunLon = 0;
  double HelL = 0;                  // heliocentric longitude, radians
  double HelR = 0;                  // heliocentric radius vector, AU
  double Delta = 0;                 // planet's geocentric distance, AU
  double MoonDist = 0;              // Moon's geocentric distance, km
  double LightTime = 0;             // days
  double EarthHelL = 0;             // the Earth's heliocentric longitude (a planet's), radians
  double EarthHelB = 0;             // the Earth's heliocentric latitude, radians
  double EarthHelR = 0;             // the Earth's radius vector, AU
  double SD = 0;                    // semidiameter, arcmin
  double HP = 0;                    // horizontal parallax, arcmin
  double HPMoon = 0;                // the Moon's HP used for its parallax in altitude, arcmin
  double AberPi = 0;                // longitude of the perihelion of the Earth's orbit, radians
  double AberRA = 0, AberDec = 0;   // annual aberration of a star, degrees
  double AberLon = 0, AberLat = 0;  // annual aberration of a planet, degrees
  double NutRA = 0, NutDec = 0;     // nutation of a star, degrees
  double YearsJ2000 = 0;  // Julian years (365.25 days) from JD 2451545.0 to the instant, UT
  double SunRAV = 0, SunDecV = 0;         // degrees
  double VenusRA = 0, VenusDec = 0;       // degrees
  double VenusSD = 0;                     // arcmin
  double VPhGHA = 0, VPhDec = 0;          // arcmin
  double PolSHAMean = 0, PolDecMean = 0;  // degrees
};

// The almanac-page values of a sight: what a student reads off the daily pages and the
// Increments and Corrections pages, and what the sight reduction form prints of them.
// Angles in degrees (declinations north positive), v, d and the corrections in arc-minutes;
// a "Deg"/"Min" pair is the whole degrees and the minutes to 0.1' of the field before it as
// the form prints it (of its magnitude for a declination).
struct HourlyValues {
  // The GHA and declination at the whole UT hour of the sight and at the next hour.
  double GHAHour = 0;             // GHA at the hour HourAnglesHour last worked, 0..360
  double GHAHr = 0, GHANext = 0;  // GHA at the whole hour as the form takes it (for the Sun's
                                  //   page values the page's, adjusted so that v may be
                                  //   ignored) and at the next hour, 0..360
  int16_t GHAHrDeg = 0;           // parts of GHAHr
  double GHAHrMin = 0;
  int16_t GHANextDeg = 0;  // parts of GHANext (the Moon's)
  double GHANextMin = 0;
  double DecHr = 0, DecNext = 0;  // declination at the whole hour and at the next hour (a star:
                                  //   at the sight)
  int16_t DecHrDeg = 0;           // parts of |DecHr|
  double DecHrMin = 0;
  double DecNextDeg = 0;  // parts of |DecNext| (the Moon's)
  double DecNextMin = 0;
  // The almanac page's own values (the page pass: the middle day of the page at 12h UT).
  double DecPgStar = 0;               // a star's declination
  double DecPgHr = 0, DecPgNext = 0;  // declination at the page's whole hour and the next
  double GHAPgHr = 0, GHAPgNext = 0;  // GHA at the page's whole hour and the next, 0..360
  std::array<double, 2> SHAPg{};      // a star's SHA: whole degrees and minutes to 0.1'
  // Increments and corrections.
  double GHAChange = 0;  // GHANext - GHAHr, 0..360 (for a planet's page values the page's,
                         //   GHAPgNext - GHAPgHr)
  double IncrRate = 0;   // GHA per hour the increments table is built on: 15, 15.04106864
                         //   (Aries) or 14 + 19/60 (the Moon)
  double v = 0;          // hourly excess of the GHA change over IncrRate, arcmin to 0.1'
  int16_t vSign = 0;     // sign of v: -1, 0, +1
  double Incr = 0;       // GHA increment for the minutes and seconds of UT
  int16_t IncrDeg = 0;   // parts of Incr
  double IncrMin = 0;
  double vCorr = 0;       // v correction, arcmin
  double TotGHA = 0;      // total GHA at the sight, 0..360
  int16_t TotGHADeg = 0;  // parts of TotGHA, 360 taken off
  double TotGHAMin = 0;
  double LHA = 0;      // TotGHA - DR longitude, 0..360
  int16_t LHADeg = 0;  // parts of LHA
  double LHAMin = 0;
  double d = 0;          // hourly change of declination, arcmin to 0.1', unsigned
  int16_t dSign = 0;     // sense of the d correction: +1 away from the equator, -1 toward
                         //   it or across it, 0 for no correction
  double dCorr = 0;      // d correction, arcmin, unsigned
  double TotDE = 0;      // total declination at the sight
  int16_t TotDEDeg = 0;  // parts of |TotDE|
  double TotDEMin = 0;
  double SightDec = 0;    // the law of cosines' declination: + same name as the DR latitude
  double GHARounded = 0;  // GHA as the page's rounded figures give it (HourAngles), 0..360
  // The noon sight window's hourly GHA of the Sun (the page's) and its parts, unrounded
  // minutes not carried.
  double SunGHA = 0, SunGHADeg = 0, SunGHAMin = 0;
};

// The way from the sextant altitude to Ho. Altitudes and corrections in arc-minutes; a
// "Deg"/"Min" pair is the whole degrees and the minutes to 0.1' of the field before it.
struct AltCorrections {
  double DRLo = 0;      // DR longitude, degrees, west positive
  double IEMin = 0;     // index error minutes, arcmin: as typed (seconds included), or 60' less
                        //   them for a reading off the arc
  double IC = 0;        // index correction, arcmin
  int16_t ICDeg = 0;    // display parts of |IC| as the form prints the index error,
  double ICMin = 0;     //   minutes to 0.1' with 60.0' carried (N°00.0', not (N-1)°60.0')
  double HE = 0;        // height of eye to 0.1 in the unit of its dip rule: feet for a height typed
                        //   in feet or inches, metres for one typed in metres or centimetres
  double HEFt = 0;      // height of eye, feet, unrounded
  double DsDistNm = 0;  // dip-short distance, nautical miles
  int16_t DipDeg = 0;   // parts of the dip (arcmin, >= 0)
  double DipMin = 0;
  double ICDip = 0;      // IC less the dip, arcmin
  int16_t ICDipDeg = 0;  // parts of |ICDip|
  double ICDipMin = 0;
  double hs = 0, hsMin = 0;  // sextant altitude, arcmin; its minutes to 0.1' with 60.0' carried
  int16_t hsDeg = 0;         // whole degrees of hs (after that carry)
  double ha = 0;             // apparent altitude, arcmin (a back sight's taken from 180°)
  int16_t haDeg = 0;         // parts of ha, the degrees toward zero
  double haMin = 0;
  bool BackSight = false;  // ha came over the zenith from the opposite horizon
  double TempC = 0;        // temperature, °C
  double PresMb = 0;       // pressure, mbar
  double Refr = 0;         // refraction, arcmin (the Sun table's main correction where that
                           //   table finishes the correction)
  double StdRefr = 0;      // refraction of the standard atmosphere, arcmin
  double AddlRef = 0;      // additional refraction correction for temperature and pressure, arcmin
  double PA = 0;           // parallax in altitude, arcmin: the one applied and printed (the
                           //   Moon's with the Earth's oblateness in a sight reduction, the Sun
                           //   table's in SR Form)
  double PASpherical = 0;  // HP cos h, arcmin: the parallax on a spherical Earth, from which a
                           //   sight reduction works the Moon's oblateness correction
  double Augm = 0;         // the Moon's augmentation, arcmin
  double MainCorr = 0, AddlCorr = 0;  // main and additional corrections, arcmin
  double TotCorr = 0;                 // total correction, arcmin
  double TotCorrNoPA = 0;             // total correction without the parallax, arcmin
  double Ho = 0;                      // observed altitude, arcmin
  double HoDeg = 0, HoMin = 0;        // parts of Ho: degrees toward zero, minutes to 0.1' signed
                                      //   like Ho (their size on the noon form)
};

}  // namespace almanac

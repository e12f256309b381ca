// Moonrise, moonset and phase.
#include "planner/core/moon_rise_set.h"

#include <array>
#include <cmath>
#include <optional>

#include "almanac/time_scales.h"
#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "planner/core/text_lines.h"

namespace planner {

using numtext::ArcSinChecked;
using numtext::ArcSinTiny;
using numtext::Deg;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::Rad;
using numtext::Sgn;

using numtext::Int;

namespace {

double Frac(double x) { return x - Int(x); }

std::string Pad2(int n) {
  std::string t = std::to_string(n);
  return t.size() < 2 ? "0" + t : t;
}

// The working values of one day's search.
struct Search {
  double sinLat = 0, cosLat = 0, cosZ0 = 0;
  double theta0 = 0;
  double A0 = 0, D0 = 0, A2 = 0, D2 = 0;
  double V0 = 0, V2 = 0;
  bool approximate = false;
  // The approximate method's longitude correction, 4 (15 ZD - DRLo) minutes to the nearest
  // minute with ZD without daylight saving, taken from the Greenwich-meridian times.
  int longitudeMinutes = 0;
  // Added to an approximate time to give the table's zone time on the entered date: the
  // daylight-saving hour, less a day while the day before is searched, plus a day while the
  // day after is (minutes).
  int toTableMinutes = 0;
  bool center = false;
  int riseFound = 0, setFound = 0, eventCount = 0;
  // The altitude function at the last hour's end searched that lies within the entered date,
  // in the table's zone time: it tells whether the Moon is up on a date without an event.
  double dateEndV = 0;
};

// The print position of the next text, chosen by the number of events printed so far.
MoonText PlaceText(int eventCount, std::string text) {
  MoonText t;
  t.Y = kMoonLineY;
  switch (eventCount) {
    case 0: t.X = kLeftMarginTwips; break;
    case 1: t.X = 2650; break;
    case 2: t.X = 5300; break;
    default: t.NextLine = true; break;
  }
  t.Text = std::move(text);
  return t;
}

double AltitudeFunction(const Search &w, double dec, double H) {
  return w.sinLat * std::sin(dec) + w.cosLat * std::cos(dec) * std::cos(H) - w.cosZ0;
}

// A tenth of a degree, brought into 0..360 (360 itself stays).
double TenthOfDegree(double zn) {
  if (zn < 0.0) zn += 360.0;
  if (zn > 360.0) zn -= 360.0;
  return numtext::RoundHalfUp(zn, 1);
}

// The hour angles of hour C at its start and end (radians), with A2 taken past A0.
struct HourAngles {
  double H0 = 0, H2 = 0;
};
HourAngles HourAnglesOf(Search &w, int C) {
  // The sidereal time at the hour's start and end.
  const double K = kRadPerDeg * 15.0 * 1.0027379;
  const double T0 = w.theta0 + C * K, T1 = T0 + K;
  if (w.A2 < w.A0) w.A2 += 2.0 * kPi;
  return {T0 - w.A0, T1 - w.A2};
}

// Minutes taken off a time of the search to give the table's zone time on the entered date:
// nothing for the exact method, whose search is in zone time already.
int ShiftToTable(const Search &w) {
  return w.approximate ? w.longitudeMinutes - w.toTableMinutes : 0;
}

// The altitude function at the end of hour C, kept as the date's last one when that
// end lies within the entered date.
void HourEndAltitude(Search &w, int C, double H2) {
  w.V2 = AltitudeFunction(w, w.D2, H2);
  const int hourEnd = 60 * (C + 1) - ShiftToTable(w);
  if (hourEnd > 0 && hourEnd <= 1440) w.dateEndV = w.V2;
}

// The fraction of the hour at which the parabola through the altitude function
// at the hour's start, middle and end crosses zero, or none when it does not. A straight line
// through the hour when the parabola degenerates.
std::optional<double> CrossingFraction(const Search &w, const HourAngles &h) {
  // The parabola through the altitude function at the hour's start, middle and end.
  const double H1 = (h.H0 + h.H2) / 2.0, D1 = (w.D0 + w.D2) / 2.0;
  const double V1 = AltitudeFunction(w, D1, H1);
  const double a = 2.0 * w.V2 - 4.0 * V1 + 2.0 * w.V0;
  const double b = 4.0 * V1 - 3.0 * w.V0 - w.V2;
  const double q = b * b - 4.0 * a * w.V0;
  if (q < 0.0) return std::nullopt;
  // Its root within the hour.
  const double e = std::sqrt(q);
  if (a == 0.0) {
    if (b == 0.0) return std::nullopt;
    return -w.V0 / b;
  }
  double z = (-b + e) / (2.0 * a);
  if (z > 1.0 || z < 0.0) z = (-b - e) / (2.0 * a);
  return z;
}

// The printed time of the event at fraction z of hour C, in whole minutes of
// the table's zone time (the daylight-saving hour included), to the nearest minute.
int EventZoneMinutes(const Search &w, int C, double z) {
  const double t = C + z + 1.0 / 120.0;
  const numtext::DegMin hm = numtext::SplitFloorWholeMinutesUncarried(t, 0.0);  // minutes cut
  const int n = numtext::ToInteger<int32_t>(60.0 * hm.deg + hm.min);
  return n - ShiftToTable(w);
}

// The upper limb's azimuth at the event, to a tenth of a degree.
double UpperLimbAzimuth(const Search &w, const HourAngles &h, double z, double D1) {
  const double Hz = h.H0 + z * (h.H2 - h.H0);
  const double x = -std::cos(D1) * std::sin(Hz);
  const double y = w.cosLat * std::sin(D1) - w.sinLat * std::cos(D1) * std::cos(Hz);
  double zn = Deg(std::atan(numtext::Divide(x, y)));
  if (y < 0.0) zn += 180.0;
  return TenthOfDegree(zn);
}

// The centre's azimuth on the visible horizon, to a tenth of a degree. Where the Moon
// only grazes that altitude the condition has no solution: it is taken on the meridian.
double CentreAzimuth(const Search &w, double D1, bool rise) {
  const double h0 = Rad(0.365);
  double c = numtext::Divide(std::sin(D1) - std::sin(h0) * w.sinLat, std::cos(h0) * w.cosLat);
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  const double wc = Deg(ArcSinTiny(c));
  return TenthOfDegree(rise ? 90.0 - wc : 270.0 + wc);
}

// The event printed, counted and marked found.
void PrintEvent(Search &w, const MoonEvent &ev, MoonDataResult &r) {
  r.Events.push_back(ev);
  if (ev.Rise)
    w.riseFound = 1;
  else
    w.setFound = 1;
  const int n = ev.ZoneMinutes;
  const std::string text = std::string(ev.Rise ? "Moonrise at ZT " : "Moonset at ZT ") +
                           Pad2(n / 60) + Pad2(n % 60) + ", Zn " +
                           numtext::Format(w.center ? ev.ZnCenter : ev.ZnLimb, "000.0") + "\u00B0";
  r.Texts.push_back(PlaceText(w.eventCount, text));
  ++w.eventCount;
}

// One hour C of the search: a rise or set in it is printed when it falls on the entered date.
void MoonHourEvents(Search &w, int C, MoonDataResult &r) {
  const HourAngles h = HourAnglesOf(w, C);
  // V0 is the end of the hour before; for the first hour, the end of the day before.
  HourEndAltitude(w, C, h.H2);
  if (Sgn(w.V0) == Sgn(w.V2)) return;  // no change of sign, no event
  const std::optional<double> z = CrossingFraction(w, h);
  if (!z) return;
  // An exact zero of the altitude function at an end of the hour names neither a rise nor a
  // set; such a crossing is not printed.
  const bool rise = w.V0 < 0.0 && w.V2 > 0.0;
  const bool set = w.V0 > 0.0 && w.V2 < 0.0;
  // Each date owns the events of its half-open day, 0000 to 2400, by their unrounded time in
  // the table's zone time; an event of the day before or the next day is dropped (the
  // approximate method searches those days for the events its corrections carry onto the
  // date), and one in the day's last half minute prints 2400.
  const double eventMinutes = 60.0 * (C + *z) - ShiftToTable(w);
  if (eventMinutes < 0.0 || eventMinutes >= 1440.0 || !(rise || set)) return;
  const double D1 = (w.D0 + w.D2) / 2.0;
  MoonEvent ev;
  ev.Rise = rise;
  ev.Hour = C;
  ev.Fraction = *z;
  ev.ZoneMinutes = EventZoneMinutes(w, C, *z);
  ev.ZnLimb = UpperLimbAzimuth(w, h, *z, D1);
  ev.ZnCenter = CentreAzimuth(w, D1, rise);
  PrintEvent(w, ev, r);
}

void MoonEventNotes(const Search &w, MoonDataResult &r) {
  std::vector<std::string> notes;
  if (w.riseFound == 0 && w.setFound == 0) {
    if (w.dateEndV < 0.0) notes.push_back("Moon down all day.");
    if (w.dateEndV > 0.0) notes.push_back("Moon up all day.");
  } else {
    if (w.riseFound == 0) notes.push_back("No moonrise this date.");
    if (w.setFound == 0) notes.push_back("No moonset this date.");
  }
  for (std::size_t k = 0; k < notes.size(); ++k) {
    MoonText t = PlaceText(w.eventCount, notes[k]);
    if (k > 0) t.NextLine = true;
    r.Texts.push_back(t);
    if (r.Note.empty()) r.Note = notes[k];
  }
}

}  // namespace

MoonSample MoonLowPrecision(double d) {
  const double twoPi = 2.0 * kPi;
  const double L = Frac(0.606434 + 0.03660110129 * d) * twoPi;
  const double M = Frac(0.374897 + 0.03629164709 * d) * twoPi;
  const double F = Frac(0.259091 + 0.0367481952 * d) * twoPi;
  const double D = Frac(0.827362 + 0.03386319198 * d) * twoPi;
  const double N = Frac(0.347343 - 0.00014709391 * d) * twoPi;
  const double G = Frac(0.993126 + 0.0027377785 * d) * twoPi;
  using std::cos;
  using std::sin;
  const double V =
      0.39558 * sin(F + N) + 0.082 * sin(F) + 0.03257 * sin(M - F - N) + 0.01092 * sin(M + F + N) +
      0.00666 * sin(M - F) - 0.00644 * sin(M + F - 2 * D + N) - 0.00331 * sin(F - 2 * D + N) -
      0.00304 * sin(F - 2 * D) - 0.0024 * sin(M - F - 2 * D - N) + 0.00226 * sin(M + F) -
      0.00108 * sin(M + F - 2 * D) - 0.00079 * sin(F - N) + 0.00078 * sin(F + 2 * D + N);
  const double U = 1 - 0.10828 * cos(M) - 0.0188 * cos(M - 2 * D) - 0.01479 * cos(2 * D) +
                   0.00181 * cos(2 * M - 2 * D) - 0.00147 * cos(2 * M) - 0.00105 * cos(2 * D - G) -
                   0.00075 * cos(M - 2 * D + G);
  const double W = 0.10478 * sin(M) - 0.04105 * sin(2 * F + 2 * N) - 0.0213 * sin(M - 2 * D) -
                   0.01779 * sin(2 * F + N) + 0.01774 * sin(N) + 0.00987 * sin(2 * D) -
                   0.00338 * sin(M - 2 * F - 2 * N) - 0.00309 * sin(G) - 0.0019 * sin(2 * F) -
                   0.00144 * sin(M + N) - 0.00144 * sin(M - 2 * F - N) -
                   0.00113 * sin(M + 2 * F + 2 * N) - 0.00094 * sin(M - 2 * D + G) -
                   0.00092 * sin(2 * M - 2 * D);
  MoonSample m;
  double sn = numtext::Divide(W, numtext::SquareRoot(U - V * V));
  m.RA = L + ArcSinChecked(sn);
  sn = numtext::Divide(V, numtext::SquareRoot(U));
  m.Dec = ArcSinChecked(sn);
  m.Dist = 60.40974 * numtext::SquareRoot(U);
  return m;
}

double Interpolate3(double f0, double f1, double f2, double p) {
  const double a = f1 - f0, b = f2 - f1 - a;
  return f0 + p * (2.0 * a + b * (2.0 * p - 1.0));
}

double LocalSiderealTime(double d, double zoneFraction, double longitudeFraction) {
  const double t = d / 36525.0;
  double s =
      (24110.5 + 8640184.813 * t + 86636.6 * zoneFraction + 86400.0 * longitudeFraction) / 86400.0;
  s = s - Int(s);
  return Rad(s * 360.0);
}

namespace {

using DaySamples = std::array<MoonSample, 3>;

// The day that starts at day count d (0h UT of its date) with the zone and
// longitude fractions: its sidereal time, its three Moon samples and its horizon term.
DaySamples PrepareDay(const PlannerState &s, Search &w, double d, double zoneFraction,
                      double longitudeFraction) {
  // The sidereal time at the day's start, and the day count of its zone time 0000.
  w.theta0 = LocalSiderealTime(d, zoneFraction, longitudeFraction);
  d += zoneFraction;
  // The Moon at the day's start, middle and end.
  DaySamples m;
  for (MoonSample &k : m) {
    k = MoonLowPrecision(d);
    d += 0.5;
  }
  // The right ascensions taken past each other.
  if (!(m[1].RA > m[0].RA)) m[1].RA += 2.0 * kPi;
  if (!(m[2].RA > m[1].RA)) m[2].RA += 2.0 * kPi;
  // The horizon term from the zenith distance at rise and set (by the Moon's distance at the
  // middle of the day), and the latitude.
  const double z0 = Rad(90.567 - numtext::Divide(41.685, m[1].Dist));
  const double lat = Rad(s.DRL);
  w.sinLat = std::sin(lat);
  w.cosLat = std::cos(lat);
  w.cosZ0 = std::cos(z0);
  return m;
}

// The Moon's place at the end of hour C by the day's interpolation.
void HourEnd(Search &w, const DaySamples &m, int C) {
  const double p = (C + 1) / 24.0;
  w.A2 = Interpolate3(m[0].RA, m[1].RA, m[2].RA, p);
  w.D2 = Interpolate3(m[0].Dec, m[1].Dec, m[2].Dec, p);
}

// The altitude function at the end of the day that starts at day count d, worked hour by hour
// as that day's own search works it, with its own horizon term: the value the next day's first
// hour starts from, so that a rise or set at the seam between two days is seen by one of them.
double DayEndAltitude(const PlannerState &s, Search w, double d, double zoneFraction,
                      double longitudeFraction) {
  const DaySamples m = PrepareDay(s, w, d, zoneFraction, longitudeFraction);
  w.A0 = m[0].RA;
  for (int C = 0; C <= 23; ++C) {
    HourEnd(w, m, C);
    const double H2 = HourAnglesOf(w, C).H2;
    w.V2 = AltitudeFunction(w, w.D2, H2);
    w.A0 = w.A2;
  }
  return w.V2;
}

// The search of the day that starts at day count d (0h UT of its date) with the
// zone and longitude fractions, its first hour starting from seamV, the altitude function at
// the end of the day before; each rise and set of the entered date it finds is printed.
void SearchDay(const PlannerState &s, Search &w, double d, double zoneFraction,
               double longitudeFraction, double seamV, MoonDataResult &r) {
  const DaySamples m = PrepareDay(s, w, d, zoneFraction, longitudeFraction);
  // Hour by hour, each from the end of the one before.
  w.A0 = m[0].RA;
  w.D0 = m[0].Dec;
  w.V0 = seamV;
  for (int C = 0; C <= 23; ++C) {
    HourEnd(w, m, C);
    MoonHourEvents(w, C, r);
    w.A0 = w.A2;
    w.D0 = w.D2;
    w.V0 = w.V2;
  }
}

// The Moon's illumination at zone time 1200, waxing or waning, and its line.
void MoonPhaseAtNoon(PlannerState &s, const almanac::ZoneDateInput &zone, double zd,
                     MoonDataResult &r) {
  // The UT of zone noon without daylight saving, at the day's zone time 0000.
  const int16_t utHour = numtext::ToInteger<int16_t>(numtext::RoundHalfEven(zd + 12.0));
  almanac::GreenwichPlanner(s.Inst, zone, 0, {.UTHour = utHour});
  almanac::Delta_T(s.Inst);
  almanac::JulianPlanner(s.Inst);
  // The illuminated fraction then and 1e-8 centuries later.
  MoonIllumination(s, s.Inst.T);
  r.K1 = s.MoonFraction;
  MoonIllumination(s, s.Inst.T + 1e-8);
  r.K2 = s.MoonFraction;
  // The percentage, waxing or waning, and the line.
  r.Percent = numtext::ToInteger<int32_t>(numtext::RoundHalfUp(100.0 * r.K1));
  r.Waxing = r.K2 >= r.K1;
  MoonText phase;
  phase.X = kMoonPhaseX;
  phase.Y = kMoonLineY;
  phase.Text =
      "Moon " + std::to_string(r.Percent) + "% illuminated, " + (r.Waxing ? "waxing" : "waning");
  r.Texts.push_back(phase);
}

}  // namespace

namespace {

// What MoonZoneOf leaves for the search and the phase.
struct MoonZone {
  double zdTable = 0;            // the zone description with the daylight-saving hour, hours
  double zd = 0;                 // without it, hours
  double zoneFraction = 0;       // zdTable / 24, days; 0 for the approximate method
  double longitudeFraction = 0;  // -DRLo / 360, turns east; 0 for the approximate method
};

// False after an invalid date, the flag left clear.
bool MoonDateValid(PlannerState &s, const PlannerInputs &in) {
  almanac::ClearDateInvalid(s.Inst);
  if (almanac::CheckDate(s.Inst, in.Date) != almanac::DateCheck::Invalid) return true;
  almanac::ClearDateInvalid(s.Inst);
  return false;
}

// The position, and the zone description as the twilight table leaves it, daylight saving
// included, at the day's zone time 0000; then without daylight saving.
MoonZone MoonZoneOf(PlannerState &s, const PlannerInputs &in, const almanac::ZoneDateInput &zone,
                    bool approximate) {
  MoonZone z;
  SetPosition(s, LatLong(in));
  almanac::GreenwichPlanner(s.Inst, zone, 0);
  z.longitudeFraction = -s.Alt.DRLo / 360.0;
  z.zdTable = s.Inst.ZD;
  z.zoneFraction = z.zdTable / 24.0;
  if (approximate) z.longitudeFraction = z.zoneFraction = 0.0;
  almanac::GreenwichPlanner(s.Inst, zone, 0, {.SkipDST = true});
  z.zd = s.Inst.ZD;
  return z;
}

// The day count of 0h UT of the date as entered.
double DayCountOfDate(const PlannerState &s, const PlannerInputs &in) {
  return almanac::JulianDate0hUT(s.Inst.LYear, in.Date.Month,
                                 numtext::ToInteger<int16_t>(numtext::Val(in.Date.Day))) -
         2451545.0;
}

// The approximate times are Greenwich-meridian times of the Greenwich day, corrected to
// standard zone time by the longitude and then by the daylight-saving hour. Those corrections
// move the Greenwich day against the date: where they add minutes (west of the zone meridian,
// daylight saving) the end of the day before comes onto the date and the end of the day leaves
// it; where they take minutes off (east of it) the start of the day leaves the date and the
// start of the next day comes onto it. Every Greenwich day that reaches into the date is
// searched, in order, each day's first hour starting from the altitude with which the day
// before ended, and each event is printed on the one date its zone time falls on.
void SearchGreenwichDays(const PlannerState &s, Search &w, double d, const MoonZone &z,
                         MoonDataResult &r) {
  const int daylightSaving =
      numtext::ToInteger<int32_t>(numtext::RoundHalfUp(60.0 * (z.zd - z.zdTable)));
  const int offset = daylightSaving - w.longitudeMinutes;
  bool dayBeforeSearched = false;
  for (int k = -2; k <= 2; ++k) {
    const int start = 1440 * k + offset;  // the Greenwich day's 0000 in zone minutes
    if (start >= 1440 || start + 1440 <= 0) continue;
    const double seamV =
        dayBeforeSearched ? w.V2
                          : DayEndAltitude(s, w, d + k - 1.0, z.zoneFraction, z.longitudeFraction);
    w.toTableMinutes = daylightSaving + 1440 * k;
    SearchDay(s, w, d + k, z.zoneFraction, z.longitudeFraction, seamV, r);
    dayBeforeSearched = true;
  }
}

// The rises and sets of the date and the note that follows them.
void SearchDate(const PlannerState &s, const PlannerInputs &in, const MoonZone &z, bool approximate,
                MoonDataResult &r) {
  Search w;
  w.approximate = approximate;
  if (approximate) {
    w.longitudeMinutes =
        numtext::ToInteger<int32_t>(numtext::RoundHalfUp(4.0 * (15.0 * z.zd - s.Alt.DRLo)));
  }
  w.center = in.CenterZn;
  const double d = DayCountOfDate(s, in);
  if (!approximate) {
    const double seamV = DayEndAltitude(s, w, d - 1.0, z.zoneFraction, z.longitudeFraction);
    SearchDay(s, w, d, z.zoneFraction, z.longitudeFraction, seamV, r);
  } else {
    SearchGreenwichDays(s, w, d, z, r);
  }
  MoonEventNotes(w, r);
}

}  // namespace

MoonDataResult MoonData(PlannerState &s, const PlannerInputs &in, bool approximate) {
  MoonDataResult r;
  const almanac::ZoneDateInput zone = ZoneDateOf(in);
  if (!MoonDateValid(s, in)) return r;
  r.Printed = true;
  const MoonZone z = MoonZoneOf(s, in, zone, approximate);
  if (std::fabs(s.DRL) <= 89.0) {
    r.Searched = true;
    SearchDate(s, in, z, approximate, r);
  }
  MoonPhaseAtNoon(s, zone, z.zd, r);
  return r;
}

}  // namespace planner

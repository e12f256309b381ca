#include "noon/core/lan_time.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/sun.h"
#include "almanac/time_scales.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace noon {

using numtext::Format;
using numtext::Mid;
using numtext::Val;

namespace {

// Instants of the time of LAN are counted in seconds of UT from 0 h UT of the typed date; those
// of the day before and after are negative or past 86400.

// The zone description's seconds as the almanac's Greenwich forms them.
int32_t ZoneSeconds(double zd) { return static_cast<int32_t>(std::lround(zd * 3600.0)); }

// Greenwich date and UT of the instant `ut`, with the zone description the instant holds.
void GreenwichAtUT(const NoonInputs &in, NoonState &s, int32_t ut) {
  const double zd = s.Inst.ZD;
  almanac::GreenwichNoon(s.Inst, DateOf(in), ut - ZoneSeconds(zd), zd);
}

// The same, with the Julian dates and T of the instant.
void AtUT(const NoonInputs &in, NoonState &s, int32_t ut) {
  GreenwichAtUT(in, s, ut);
  almanac::Delta_T(s.Inst);
  almanac::JulianNoon(s.Inst);
}

// The Sun's tabulated GHA at the whole UT hour `hour`, on that hour's own Greenwich date, and
// the GHA difference to LAN, signed here (-180 to 180): the caller picks the hour from its sign.
void BaseHour(const NoonInputs &in, NoonState &s, int32_t hour) {
  almanac::AlmanacInstant &t = s.Inst;
  AtUT(in, s, hour * 3600);
  almanac::Nutation(t, s.Earth);
  almanac::Obliquity(t, s.Earth);
  almanac::AriesNoon(t, s.Earth);
  almanac::SunNoon(t, s.Earth, s.Place, in.Centre());
  almanac::GHADec(t, s.Earth, s.Place, s.Hours, in.Centre());
  LANValues &l = s.LAN;
  l.BaseHourGHA = s.Hours.GHAHr;
  l.GHADifference = l.LANGHA - l.BaseHourGHA;
  l.GHADifference -= 360.0 * std::floor((l.GHADifference + 180.0) / 360.0);
}

// The GHA difference in tenths of a minute as the box prints it.
double PrintedTenths(double ghaDifference) { return numtext::RoundHalfUp(ghaDifference * 600.0); }

// The Sun's apparent GHA at the whole second `ut`, degrees, any value.
double SunGHAAt(const NoonInputs &in, NoonState &s, int32_t ut) {
  AtUT(in, s, ut);
  almanac::Nutation(s.Inst, s.Earth);
  almanac::Obliquity(s.Inst, s.Earth);
  almanac::SunNoon(s.Inst, s.Earth, s.Place, in.Centre());
  almanac::AriesNoon(s.Inst, s.Earth);
  return s.Earth.GHAAries - s.Place.RA;
}

// The Sun's upper transit of the meridian whose GHA is `lanGHA`, nearest `guess` (within about
// twelve hours): stepped by the GHA still to go at 15 degrees an hour until the step is below a
// second, then interpolated between the two whole seconds about it.
double TransitNear(const NoonInputs &in, NoonState &s, double lanGHA, double guess) {
  auto toGo = [&](int32_t ut) {
    double d = lanGHA - SunGHAAt(in, s, ut);
    d -= 360.0 * std::floor((d + 180.0) / 360.0);
    return d;
  };
  auto ut = static_cast<int32_t>(std::lround(guess));
  for (int i = 0; i < 8; ++i) {
    const auto step = static_cast<int32_t>(std::floor(toGo(ut) * 240.0));
    if (step == 0) break;
    ut += step;
  }
  const double a = toGo(ut), b = toGo(ut + 1);
  return ut + (a - b != 0 ? a / (a - b) : 0.0);
}

// The increment of time of a GHA difference, whole seconds: from the difference's printed parts,
// the later second when between two, kept within the seconds that leave LAN on its day.
struct Increment {
  numtext::DegMin diff;  // the GHA difference as printed
  double minutes = 0;    // of time, from the printed parts
  int seconds = 0;
};
Increment IncrementOf(const LANValues &l) {
  Increment r;
  r.diff = numtext::SplitFloor(l.GHADifference, 0.5, kTenths);
  r.minutes = (r.diff.min / 60.0 + r.diff.deg) * 4.0;
  const numtext::DegMin whole = numtext::SplitFloorWholeMinutes(r.minutes);
  r.seconds = static_cast<int>(whole.deg * 60 + whole.min);
  r.seconds = std::clamp(r.seconds, l.IncrFirstSec, std::max(l.IncrFirstSec, l.IncrLastSec));
  return r;
}

// The GHA method for the transit at `transit`, which lies in the day [dayStart, dayEnd) of the
// zone kept: the base is the last whole hour whose tabulated GHA, to 0.1' as printed, LAN has
// reached, on the Greenwich date of that hour. The Sun's hourly change of GHA differs from 15
// degrees by up to 0.3', so the increments may put LAN a second or so to the other side of an
// hour than it lies: where LAN is short of an hour's GHA by less than 0.05', or lies past 15
// degrees from the hour before, it is taken at the hour itself; where the day of the zone kept
// begins or ends at or within the base hour, the time stays within it (its first or last second).
// Returns the time of LAN as worked, whole seconds.
int32_t WorkTransit(const NoonInputs &in, NoonState &s, double transit, int32_t dayStart,
                    int32_t dayEnd) {
  LANValues &l = s.LAN;
  auto hour = static_cast<int32_t>(std::floor(transit / 3600.0));
  BaseHour(in, s, hour);
  const double tenths = PrintedTenths(l.GHADifference);
  if (tenths < 0 && hour * 3600 > dayStart) {
    BaseHour(in, s, hour - 1);
    if (PrintedTenths(l.GHADifference) >= 15 * 600)
      BaseHour(in, s, hour);
    else
      --hour;
  } else if (tenths >= 15 * 600 && (hour + 1) * 3600 < dayEnd) {
    ++hour;
    BaseHour(in, s, hour);
  }
  l.GHADifference = std::max(l.GHADifference, 0.0);
  l.IncrFirstSec = std::clamp(dayStart - hour * 3600, 0, 3599);
  l.IncrLastSec = std::clamp(dayEnd - 1 - hour * 3600, 0, 3599);
  return hour * 3600 + IncrementOf(l).seconds;
}

}  // namespace

almanac::DateInput DateOf(const NoonInputs &in) { return {in.DayText, in.Month, in.YearText}; }

std::optional<std::string> AutoZDCalc(NoonState &s, const NoonInputs &in) {
  const almanac::LongitudeInput lo{in.ZD == ZDMode::Auto, in.LoDegText, in.LoMinText, in.LoName};
  return almanac::AutoZDCalcNoon(s.Inst, lo);
}

void Longitude(NoonState &s, const NoonInputs &in) {
  const double lo = numtext::ReadAngle(in.LoDegText, numtext::CommaToPoint(in.LoMinText),
                                       in.LoName == numtext::Hemisphere::E);
  s.Alt.DRLo = numtext::Finite(lo);
}

namespace {

// The zone boxes read: ZD, their whole hours, and the zone the timepiece keeps.
struct ZoneBoxes {
  double ZD = 0, InUse = 0;
};
ZoneBoxes ReadZoneBoxes(const NoonInputs &in) {
  ZoneBoxes z;
  z.ZD = std::fabs(Val(in.ZDhText));
  z.InUse = z.ZD;
  if (in.ZD == ZDMode::Manual) z.InUse = z.ZD + Val(in.ZDmText) / 60.0;
  if (!in.ZDhText.empty() && in.ZDhText[0] == '-') {
    z.ZD = -z.ZD;
    z.InUse = -z.InUse;
  }
  if (in.DST) {
    z.ZD -= 1;
    z.InUse -= 1;
  }
  return z;
}

}  // namespace

void ZoneInUse(NoonState &s, const NoonInputs &in) {
  const ZoneBoxes z = ReadZoneBoxes(in);
  s.ZDHours = z.ZD;
  s.ZDInUse = z.InUse;
}

namespace {

// The day typed, in the zone the timepiece keeps: its start and end in seconds of UT, and its
// noon.
struct ZoneDay {
  int32_t start = 0, end = 0;
  double Noon() const { return start + 43200.0; }
  bool Holds(double t) const { return t >= start && t < end; }
};

ZoneDay ZoneDayOf(const NoonInputs &in) {
  const int32_t start = ZoneSeconds(ReadZoneBoxes(in).InUse);
  return {start, start + 86400};
}

// The transits on or next to that day: the one nearest its noon, and where that one lies within
// an hour of the day's start or end (or beyond it), the one a day later or earlier. The Sun's
// day is up to half a minute longer or shorter than 24 hours: near midnight two transits may
// fall on one day, or none.
std::vector<double> TransitsAbout(const NoonInputs &in, NoonState &s, const ZoneDay &day) {
  const double lanGHA = s.LAN.LANGHA;
  const double nearNoon = TransitNear(in, s, lanGHA, day.Noon());
  std::vector<double> transits{nearNoon};
  if (nearNoon < day.start + 3600) transits.push_back(TransitNear(in, s, lanGHA, nearNoon + 86400));
  if (nearNoon >= day.end - 3600) transits.push_back(TransitNear(in, s, lanGHA, nearNoon - 86400));
  return transits;
}

// The transit of the day (its index), the one nearer its noon where two fall on it.
std::optional<size_t> TransitOfDay(const std::vector<double> &transits, const ZoneDay &day) {
  std::optional<size_t> onDay;
  for (size_t k = 0; k < transits.size(); ++k) {
    if (!day.Holds(transits[k])) continue;
    if (!onDay || std::fabs(transits[k] - day.Noon()) < std::fabs(transits[*onDay] - day.Noon()))
      onDay = k;
  }
  return onDay;
}

// The transit of the day worked, and the other transit of the day where two fall on it, worked
// first: its zone time is named under the box, and the working the box prints is the chosen
// transit's, worked last.
void WorkTransitOfDay(const NoonInputs &in, NoonState &s, const std::vector<double> &transits,
                      size_t onDay, const ZoneDay &day) {
  LANValues &l = s.LAN;
  for (size_t k = 0; k < transits.size(); ++k) {
    if (k == onDay || !day.Holds(transits[k])) continue;
    const int32_t zt = WorkTransit(in, s, transits[k], day.start, day.end) - day.start;
    l.AnotherLANOnDate = true;
    l.AnotherZTh = zt / 3600;
    l.AnotherZTm = zt % 3600 / 60;
    l.AnotherZTs = zt % 60;
  }
  WorkTransit(in, s, transits[onDay], day.start, day.end);
}

// No transit on the day: the nearest, worked as on its own day (the day before or after), with
// its zone time and its date, the Greenwich date of noon UT of that day.
void WorkNearestTransit(const NoonInputs &in, NoonState &s, const std::vector<double> &transits,
                        const ZoneDay &day) {
  LANValues &l = s.LAN;
  auto outside = [&](double tr) { return tr < day.start ? day.start - tr : tr - day.end; };
  const double nearest =
      *std::min_element(transits.begin(), transits.end(),
                        [&](double a, double b) { return outside(a) < outside(b); });
  const int32_t shift = nearest < day.start ? -1 : 1;
  GreenwichAtUT(in, s, 43200 + shift * 86400);
  l.NearestDay = s.Inst.GDay;
  l.NearestMonth = s.Inst.GMonth;
  l.NearestYear = s.Inst.GYear;
  const int32_t zt =
      WorkTransit(in, s, nearest, day.start + shift * 86400, day.end + shift * 86400) - day.start -
      shift * 86400;
  l.NearestZTh = zt / 3600;
  l.NearestZTm = zt % 3600 / 60;
  l.NearestZTs = zt % 60;
}

// The base hour's GHA as the box prints it (360 degrees shown as 0) and its UT hour.
void BaseHourParts(NoonState &s) {
  LANValues &l = s.LAN;
  numtext::DegMin base = numtext::SplitFloor(l.BaseHourGHA, 0.5, kTenths);
  if (base.deg == 360) base.deg = 0;
  l.BaseHourGHADeg = base.deg;
  l.BaseHourGHAMin = base.min;
  l.LANBaseUTHour = s.Inst.UTh;
}

}  // namespace

std::optional<std::string> LANTimeCalc(const NoonInputs &in, NoonState &s) {
  LANValues &l = s.LAN;
  almanac::ClearDateInvalid(s.Inst);

  // The longitude's own whole-hour zone (the zone box's text under Auto) and the signed
  // longitude; the Sun's GHA at LAN.
  std::optional<std::string> zdText = AutoZDCalc(s, in);
  Longitude(s, in);
  l.LANGHA = in.LoName == numtext::Hemisphere::W ? s.Alt.DRLo : 360.0 - std::fabs(s.Alt.DRLo);

  const ZoneDay day = ZoneDayOf(in);
  const std::vector<double> transits = TransitsAbout(in, s, day);
  const std::optional<size_t> onDay = TransitOfDay(transits, day);
  l.NoLANOnDate = !onDay;
  l.AnotherLANOnDate = false;
  if (onDay)
    WorkTransitOfDay(in, s, transits, *onDay, day);
  else
    WorkNearestTransit(in, s, transits, day);
  BaseHourParts(s);
  return zdText;
}

namespace {

auto hms(int h, int m, int sec) {
  return Format(h, "00") + "-" + Format(m, "00") + "-" + Format(sec, "00");
}

std::string DateText(int day, int month, int year) {
  return std::to_string(day) + " " + numtext::MonthName(month) + " " + std::to_string(year);
}

// The box where no LAN falls on the date typed in the zone kept: that date and zone, and the
// nearest LAN's zone time and date in place of the working.
TextBlock NoLANBox(const NoonInputs &in, const NoonState &s) {
  const LANValues &l = s.LAN;
  const long minutes = std::lround(std::fabs(s.ZDInUse) * 60.0);
  std::string zone = "UT";
  if (minutes != 0) {
    zone = std::string("ZD ") + (s.ZDInUse > 0 ? "+" : "-") + std::to_string(minutes / 60) + " h";
    if (minutes % 60 != 0) zone += " " + std::to_string(minutes % 60) + " m";
  }
  const int day = static_cast<int>(Val(in.DayText)), year = static_cast<int>(Val(in.YearText));
  Worksheet w;
  w.At(10, "TIME OF LAN");
  w.EndLine();
  w.Print("  No LAN on " + DateText(day, in.Month, year));
  w.EndLine();
  w.Print("  in " + zone + ".");
  w.EndLine();
  w.Print("  The nearest: ZT " + hms(l.NearestZTh, l.NearestZTm, l.NearestZTs));
  w.EndLine();
  w.Print("  on " + DateText(l.NearestDay, l.NearestMonth, l.NearestYear) + ".");
  w.EndLine();
  return {kLANBoxTopTwips, w.Lines()};
}

}  // namespace

namespace {

// The GHA of the Sun at LAN: the west longitude, or 360 less the east. Minutes that print as
// 60.0 (360 less a longitude typed with hundredths, 0.04' E) carry.
void LANGHA(const NoonInputs &in, NoonState &s) {
  LANValues &l = s.LAN;
  l.LANGHA = in.LoName == numtext::Hemisphere::W ? s.Alt.DRLo : 360.0 - std::fabs(s.Alt.DRLo);
  const numtext::DegMin lanGHA = numtext::SplitFloor(l.LANGHA, 0.5, kTenths);
  l.LANGHADeg = lanGHA.deg;
  l.LANGHAMin = lanGHA.min;
}

// The increment of time from the rounded parts; the later second when between two. A
// difference of 14 59.9' (59 min 59.6 s) lies beyond the table's last second and short of the
// next hour's GHA (LANTimeCalc has taken the last hour LAN reached): 59 min 59 s. Where the
// day typed begins or ends within the hour, the first or last second of that day.
void LANIncrement(LANValues &l) {
  const Increment incr = IncrementOf(l);
  l.GHADiffDeg = incr.diff.deg;
  l.GHADiffMin = incr.diff.min;
  l.IncrementTime = incr.minutes;
  l.IncrMin = incr.seconds / 60;
  l.IncrSec = incr.seconds % 60;
}

// UT to zone time: the zone's sign reversed (the zone of the boxes, its minutes under Manual).
void ZoneTimeOfLAN(double zone, LANValues &l) {
  l.ZTOfLAN = (l.LANBaseUTHour * 3600.0 + l.IncrMin * 60.0 + l.IncrSec - zone * 3600.0) / 3600.0;
  if (l.ZTOfLAN < 0) l.ZTOfLAN += 24;
  if (l.ZTOfLAN >= 24) l.ZTOfLAN -= 24;
  numtext::Finite(l.ZTOfLAN);
  l.LANZTh = static_cast<int>(numtext::Int(l.ZTOfLAN));
  l.LANZTm = static_cast<int>(numtext::Int((l.ZTOfLAN - l.LANZTh) * 3600.0 / 60.0));
  l.LANZTs =
      static_cast<int>(numtext::RoundHalfEven((l.ZTOfLAN - l.LANZTh) * 3600.0 - 60.0 * l.LANZTm));
  numtext::CarrySixty(l.LANZTm, l.LANZTs, 0);
  numtext::CarrySixty(l.LANZTh, l.LANZTm, 0);
}

// An angle of the box: the degrees right-aligned in three cells.
std::string LANBoxAngle(double deg, double min) {
  const std::string d = Format(deg, "##0");
  return std::string(static_cast<size_t>(3 - Columns(d) > 0 ? 3 - Columns(d) : 0), ' ') + d +
         numtext::kDegree + Format(min, "00.0") + "'";
}

// The box's zone line: the zone's sign, its whole hours (zd, the boxes' hours) and the minutes
// list under Manual.
std::string LANBoxZoneLine(const NoonInputs &in, double zone, double zd) {
  const char *sign = zone > 0 ? "+" : (zone < 0 ? "-" : " ");
  const std::string hours = Format(numtext::Int(std::fabs(zd)), "#0");
  std::string line = std::string("          ZD(") + sign + ")  ";
  line += std::string(static_cast<size_t>(2 - Columns(hours) > 0 ? 2 - Columns(hours) : 0), ' ');
  line += hours;
  if (in.ZD == ZDMode::Manual && in.ZDmText != "00")
    line += "-" + in.ZDmText + "   (rev)";
  else
    line += "      (rev)";
  return line;
}

// The TIME OF LAN box from the worked values.
TextBlock LANBox(const NoonInputs &in, const LANValues &l, double zone, double zd) {
  Worksheet w;
  w.At(10, "TIME OF LAN");
  w.EndLine();
  if (in.LoName == numtext::Hemisphere::W) {
    w.Print("           LoW   ");
  } else {
    w.Print("    360");
    w.Print(numtext::kDegree);
    w.Print(" - LoE   ");
  }
  w.Print(LANBoxAngle(l.LANGHADeg, l.LANGHAMin));
  w.EndLine();
  w.Print("  GHA Sun " + Format(l.LANBaseUTHour, "00") + " h   " +
          LANBoxAngle(l.BaseHourGHADeg, l.BaseHourGHAMin));
  w.EndLine();
  w.Print("GHA Difference   " + LANBoxAngle(l.GHADiffDeg, l.GHADiffMin));
  w.EndLine();
  w.Print("                m " + Format(l.IncrMin, "00") + " s " + Format(l.IncrSec, "00"));
  w.EndLine();
  w.Print("     UT of LAN   " + hms(l.LANBaseUTHour, l.IncrMin, l.IncrSec));
  w.EndLine();
  w.Print(LANBoxZoneLine(in, zone, zd));
  w.EndLine();
  w.Print("     ZT of LAN   " + hms(l.LANZTh, l.LANZTm, l.LANZTs));
  w.EndLine();
  if (l.AnotherLANOnDate) {
    w.Print("  Another LAN: ZT " + hms(l.AnotherZTh, l.AnotherZTm, l.AnotherZTs));
    w.EndLine();
  }
  return {kLANBoxTopTwips, w.Lines()};
}

}  // namespace

TextBlock DisplayLANTime(const NoonInputs &in, NoonState &s) {
  ZoneInUse(s, in);
  LANGHA(in, s);
  if (s.LAN.NoLANOnDate) return NoLANBox(in, s);
  LANIncrement(s.LAN);
  // The zone the box works in: the boxes' hours, with the minutes list under Manual.
  const double zone = in.ZD == ZDMode::Manual ? s.ZDInUse : s.ZDHours;
  ZoneTimeOfLAN(zone, s.LAN);
  return LANBox(in, s.LAN, zone, s.ZDHours);
}

std::string LANTimeText(const NoonState &s) {
  if (s.LAN.NoLANOnDate) return {};
  return Format(s.LAN.LANZTh, "00") + Format(s.LAN.LANZTm, "00") + Format(s.LAN.LANZTs, "00");
}

bool InObservedWindow(double t, bool dst) {
  if (dst) return t >= kObservedFirstDST && t <= kObservedLastDST;
  return t >= kObservedFirst && t <= kObservedLast;
}

ObservedTimeResult ObservedTimeCheck(const NoonInputs &in, NoonState &s) {
  Longitude(s, in);
  AutoZDCalc(s, in);  // the instant's ZD: the longitude's zone
  s.LongitudeZD = s.Inst.ZD;
  switch (in.ZD) {
    case ZDMode::Auto: s.ZDInUse = s.LongitudeZD; break;
    case ZDMode::Manual:
      s.ZDInUse = std::fabs(Val(in.ZDhText)) + Val(in.ZDmText) / 60.0;
      if (!in.ZDhText.empty() && in.ZDhText[0] == '-') s.ZDInUse = -s.ZDInUse;
      break;
    case ZDMode::UT: s.ZDInUse = 0; break;
  }
  if (in.DST) {
    s.LongitudeZD -= 1;
    s.ZDInUse -= 1;
  }
  const std::string &text = in.TimeText;
  s.ObservedZTSec = numtext::ToInteger<int32_t>(3600.0 * Val(Mid(text, 1, 2)) +
                                                60.0 * Val(Mid(text, 3, 2)) + Val(Mid(text, 5, 2)));
  // In the longitude's own zone: under Auto the time itself, under UT the UT less the
  // longitude's zone, under Manual the time plus the difference between the two zones.
  // Taken modulo one day: across the date line the two zones differ by more than twelve hours.
  s.ObservedT = s.ObservedZTSec - (s.LongitudeZD - s.ZDInUse) * 3600.0;
  s.ObservedT -= 86400.0 * std::floor(s.ObservedT / 86400.0);

  ObservedTimeResult r;
  r.Complete = Columns(text) == 6;
  r.InWindow = InObservedWindow(s.ObservedT, in.DST);
  return r;
}

}  // namespace noon

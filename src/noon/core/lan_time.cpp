#include "noon/core/lan_time.h"

#include <algorithm>
#include <cmath>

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

// The Sun's tabulated GHA at the whole UT hour of the zone time `ztSec` of the typed date, with
// the zone description the instant holds.
void BaseHour(const NoonInputs &in, NoonState &s, int32_t ztSec) {
  almanac::AlmanacInstant &t = s.Inst;
  t.ZTSec = ztSec;
  almanac::GreenwichNoon(t, DateOf(in));
  almanac::Delta_T(t);
  almanac::JulianNoon(t);
  almanac::Nutation(t, s.Earth);
  almanac::Obliquity(t, s.Earth);
  almanac::AriesNoon(t, s.Earth);
  almanac::SunNoon(t, s.Earth, s.Place, in.Centre());
  almanac::GHADec(t, s.Earth, s.Place, s.Hours, in.Centre());
  LANValues &l = s.LAN;
  l.BaseHourGHA = s.Hours.GHAHr;
  // Signed here, -180 to 180: the caller picks the hour from its sign.
  l.GHADifference = l.LANGHA - l.BaseHourGHA;
  l.GHADifference -= 360.0 * std::floor((l.GHADifference + 180.0) / 360.0);
}

// The GHA difference in tenths of a minute as the box prints it.
double PrintedTenths(double ghaDifference) { return numtext::RoundHalfUp(ghaDifference * 600.0); }

}  // namespace

almanac::DateInput DateOf(const NoonInputs &in) { return {in.DayText, in.Month, in.YearText}; }

std::optional<std::string> AutoZDCalc(NoonState &s, const NoonInputs &in) {
  const almanac::LongitudeInput lo{in.ZD == ZDMode::Auto, in.LoDegText, in.LoMinText, in.LoName};
  return almanac::AutoZDCalcNoon(s.Inst, s.Alt, lo);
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
  s.Inst.ZD = z.ZD;
  s.ZDInUse = z.InUse;
}

std::optional<std::string> LANTimeCalc(const NoonInputs &in, NoonState &s) {
  almanac::AlmanacInstant &t = s.Inst;
  LANValues &l = s.LAN;
  t.DateInvalidFlag = false;

  // The longitude's own whole-hour zone (no manual minutes, no daylight saving), so that the
  // base instant is noon of that zone whatever the timepiece keeps.
  std::optional<std::string> zdText = AutoZDCalc(s, in);
  Longitude(s, in);
  l.LANGHA = in.LoName == numtext::Hemisphere::W ? s.Alt.DRLo : 360.0 - std::fabs(s.Alt.DRLo);

  // The base instant, 12:00 of the longitude's zone, moved by whole days when need be. The base
  // hour is the last whole UT hour whose GHA, to 0.1' as printed, LAN has reached.
  auto fromNoon = [&](int32_t days) {
    const int32_t noonSec = 43200 + 86400 * days;
    BaseHour(in, s, noonSec);
    // LAN before 12:00: the difference is short of zero; the hour before.
    if (PrintedTenths(l.GHADifference) < 0) {
      BaseHour(in, s, noonSec - 3600);
      // The Sun's hourly change of GHA exceeds 15 degrees by up to 0.3': LAN can lie past 15
      // degrees from the hour before and short of 12:00's GHA by a few tenths, within about a
      // second of time before 12:00. The difference from 12:00 is then taken as none.
      if (PrintedTenths(l.GHADifference) >= 15 * 600) BaseHour(in, s, noonSec);
    }
    // Short of zero by less than 0.05', or as above: LAN at the hour itself, to the second.
    l.GHADifference = std::max(l.GHADifference, 0.0);
  };
  fromNoon(0);
  // The time of LAN belongs to the date typed, counted in the zone the timepiece keeps. Where
  // that zone lies twelve hours or more from the longitude's own (across the date line, or UT
  // near 180 degrees), noon of the longitude's zone on the typed date falls on another day of
  // the kept zone: the noon of the day before or after is taken, which gives the Greenwich date
  // that the typed date and the kept zone give. Elsewhere the two days are one and nothing moves.
  const double lanUT = t.UTSec + l.GHADifference * 240.0;  // seconds from 0 h UT of the typed date
  const double keptZT = lanUT - ReadZoneBoxes(in).InUse * 3600.0;
  const auto days = static_cast<int32_t>(-std::floor(keptZT / 86400.0));
  if (days != 0) fromNoon(days);

  numtext::DegMin base = numtext::SplitFloor(l.BaseHourGHA, 0.5, kTenths);
  if (base.deg == 360) base.deg = 0;
  l.BaseHourGHADeg = base.deg;
  l.BaseHourGHAMin = base.min;
  l.LANBaseUTHour = t.UTh;
  return zdText;
}

TextBlock DisplayLANTime(const NoonInputs &in, NoonState &s) {
  LANValues &l = s.LAN;
  ZoneInUse(s, in);
  const double zd = s.Inst.ZD;
  const bool manual = in.ZD == ZDMode::Manual;

  // Minutes that print as 60.0 (360 less a longitude typed with hundredths, 0.04' E) carry.
  l.LANGHA = in.LoName == numtext::Hemisphere::W ? s.Alt.DRLo : 360.0 - std::fabs(s.Alt.DRLo);
  const numtext::DegMin lanGHA = numtext::SplitFloor(l.LANGHA, 0.5, kTenths);
  l.LANGHADeg = lanGHA.deg;
  l.LANGHAMin = lanGHA.min;
  const numtext::DegMin diff = numtext::SplitFloor(l.GHADifference, 0.5, kTenths);
  l.GHADiffDeg = diff.deg;
  l.GHADiffMin = diff.min;

  // The increment of time from the rounded parts; the later second when between two. A
  // difference of 14 59.9' (59 min 59.6 s) lies beyond the table's last second and short of the
  // next hour's GHA (LANTimeCalc has taken the last hour LAN reached): 59 min 59 s.
  l.IncrementTime = (l.GHADiffMin / 60.0 + l.GHADiffDeg) * 4.0;
  numtext::DegMin incr = numtext::SplitFloorWholeMinutes(l.IncrementTime);
  if (incr.deg >= 60) incr = {59, 59};
  l.IncrMin = static_cast<int>(incr.deg);
  l.IncrSec = static_cast<int>(incr.min);

  // UT to zone time: the zone's sign reversed.
  const double z = manual ? s.ZDInUse : zd;
  l.ZTOfLAN = (l.LANBaseUTHour * 3600.0 + l.IncrMin * 60.0 + l.IncrSec - z * 3600.0) / 3600.0;
  if (l.ZTOfLAN < 0) l.ZTOfLAN += 24;
  if (l.ZTOfLAN >= 24) l.ZTOfLAN -= 24;
  numtext::Finite(l.ZTOfLAN);
  l.LANZTh = static_cast<int>(numtext::Int(l.ZTOfLAN));
  l.LANZTm = static_cast<int>(numtext::Int((l.ZTOfLAN - l.LANZTh) * 3600.0 / 60.0));
  l.LANZTs =
      static_cast<int>(numtext::RoundHalfEven((l.ZTOfLAN - l.LANZTh) * 3600.0 - 60.0 * l.LANZTm));
  numtext::CarrySixty(l.LANZTm, l.LANZTs, 0);
  numtext::CarrySixty(l.LANZTh, l.LANZTm, 0);

  // The angles of the box: the degrees right-aligned in three cells.
  auto angle = [](double deg, double min) {
    const std::string d = Format(deg, "##0");
    return std::string(static_cast<size_t>(3 - Columns(d) > 0 ? 3 - Columns(d) : 0), ' ') + d +
           numtext::kDegree + Format(min, "00.0") + "'";
  };
  auto hms = [](int h, int m, int sec) {
    return Format(h, "00") + "-" + Format(m, "00") + "-" + Format(sec, "00");
  };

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
  w.Print(angle(l.LANGHADeg, l.LANGHAMin));
  w.EndLine();
  w.Print("  GHA Sun " + Format(l.LANBaseUTHour, "00") + " h   " +
          angle(l.BaseHourGHADeg, l.BaseHourGHAMin));
  w.EndLine();
  w.Print("GHA Difference   " + angle(l.GHADiffDeg, l.GHADiffMin));
  w.EndLine();
  w.Print("                m " + Format(l.IncrMin, "00") + " s " + Format(l.IncrSec, "00"));
  w.EndLine();
  w.Print("     UT of LAN   " + hms(l.LANBaseUTHour, l.IncrMin, l.IncrSec));
  w.EndLine();
  {
    const double signed_ = manual ? s.ZDInUse : zd;
    const char *sign = signed_ > 0 ? "+" : (signed_ < 0 ? "-" : " ");
    const std::string hours = Format(numtext::Int(std::fabs(zd)), "#0");
    std::string line = std::string("          ZD(") + sign + ")  ";
    line += std::string(static_cast<size_t>(2 - Columns(hours) > 0 ? 2 - Columns(hours) : 0), ' ');
    line += hours;
    if (manual && in.ZDmText != "00")
      line += "-" + in.ZDmText + "   (rev)";
    else
      line += "      (rev)";
    w.Print(line);
  }
  w.EndLine();
  w.Print("     ZT of LAN   " + hms(l.LANZTh, l.LANZTm, l.LANZTs));
  w.EndLine();
  return {kLANBoxTopTwips, w.Lines()};
}

std::string LANTimeText(const NoonState &s) {
  return Format(s.LAN.LANZTh, "00") + Format(s.LAN.LANZTm, "00") + Format(s.LAN.LANZTs, "00");
}

bool InObservedWindow(double t, bool dst) {
  if (dst) return t >= kObservedFirstDST && t <= kObservedLastDST;
  return t >= kObservedFirst && t <= kObservedLast;
}

ObservedTimeResult ObservedTimeCheck(const NoonInputs &in, NoonState &s) {
  almanac::AlmanacInstant &t = s.Inst;
  Longitude(s, in);
  AutoZDCalc(s, in);  // ZD: the longitude's zone
  switch (in.ZD) {
    case ZDMode::Auto: s.ZDInUse = t.ZD; break;
    case ZDMode::Manual:
      s.ZDInUse = std::fabs(Val(in.ZDhText)) + Val(in.ZDmText) / 60.0;
      if (!in.ZDhText.empty() && in.ZDhText[0] == '-') s.ZDInUse = -s.ZDInUse;
      break;
    case ZDMode::UT: s.ZDInUse = 0; break;
  }
  if (in.DST) {
    t.ZD -= 1;
    s.ZDInUse -= 1;
  }
  const std::string &text = in.TimeText;
  s.ObservedZTSec = numtext::ToInteger<int32_t>(3600.0 * Val(Mid(text, 1, 2)) +
                                                60.0 * Val(Mid(text, 3, 2)) + Val(Mid(text, 5, 2)));
  // In the longitude's own zone: under Auto the time itself, under UT the UT less the
  // longitude's zone, under Manual the time plus the difference between the two zones.
  // Taken modulo one day: across the date line the two zones differ by more than twelve hours.
  s.ObservedT = s.ObservedZTSec - (t.ZD - s.ZDInUse) * 3600.0;
  s.ObservedT -= 86400.0 * std::floor(s.ObservedT / 86400.0);

  ObservedTimeResult r;
  r.Complete = Columns(text) == 6;
  r.InWindow = InObservedWindow(s.ObservedT, in.DST);
  return r;
}

}  // namespace noon

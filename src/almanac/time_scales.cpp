#include "almanac/time_scales.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "almanac/body_codes.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace almanac {

using numtext::Finite;
using numtext::ToInteger;

double JulianDate(int JDYear, int month, double dayFrac) {
  return std::floor(365.25 * (JDYear + 4716)) + std::floor(30.6001 * (month + 1)) + dayFrac -
         1537.5;
}

double Centuries(double jd, double deltaT) { return (jd - 2451545.0 + deltaT / 86400.0) / 36525.0; }

namespace {

// The number a box's text begins with, read as every window reads a box (numtext::Val:
// blanks, an optional sign, digits with at most one point; a text without a leading
// number reads as 0).
double LeadingValue(std::string_view s) { return Finite(numtext::Val(s)); }

// Mid(s, start, len) with start counted from 1, clipped to the text.
std::string_view Mid(std::string_view s, size_t start, size_t len) {
  if (start - 1 >= s.size()) return {};
  return s.substr(start - 1, len);
}

std::string_view Right(std::string_view s, size_t len) {
  return len >= s.size() ? s : s.substr(s.size() - len);
}

constexpr std::string_view kMonthLengthText = "312831303130313130313031";
constexpr std::string_view kMonthLengthTextLeap = "312931303130313130313031";

int MonthLength(std::string_view text, int month) {
  return static_cast<int>(LeadingValue(Mid(text, 2 * static_cast<size_t>(month) - 1, 2)));
}

enum class Copy { Reduction, Planner, Noon };

// The zone date: its year, whether that is a leap year, and its day of the year.
void ZoneDate(AlmanacInstant &t, const DateInput &date) {
  t.LYear = ToInteger<int16_t>(LeadingValue(date.Year));
  t.LLeap = IsLeapYear(t.LYear);
  int dayOfYear = 0;
  for (int k = 1; k < date.Month && k <= 12; ++k) dayOfYear += MonthLength(kMonthLengthText, k);
  if (date.Month >= 3 && t.LLeap) dayOfYear += 1;
  t.LDayOfYear = ToInteger<int16_t>(dayOfYear + LeadingValue(date.Day));
}

// The zone description in seconds and UT = ZT + ZD in seconds. The noon window gives the zone
// description (t.ZD, hours); the other windows' zone boxes give it: the hours' text with its sign,
// the minutes under the Manual option, an hour less with daylight saving (which the planner may
// leave out).
void ZoneToUT(AlmanacInstant &t, const ZoneDateInput *zone, Copy copy, PlannerClock clock) {
  if (copy == Copy::Noon) {
    double sign = t.ZD > 0 ? 1.0 : (t.ZD < 0 ? -1.0 : 0.0);
    t.ZDSec = ToInteger<int32_t>(std::fabs(t.ZD) * (sign * 3600.0));
  } else {
    double zd = std::fabs(LeadingValue(zone->ZDh));
    if (zone->ZDManual) zd += LeadingValue(zone->ZDm) / 60.0;
    if (!zone->ZDh.empty() && zone->ZDh[0] == '-') zd = -zd;
    if (zone->DST && !(copy == Copy::Planner && clock.SkipDST)) zd -= 1.0;
    t.ZD = zd;
    t.ZDSec = ToInteger<int32_t>(t.ZD * 3600.0);
  }
  t.UTSec = ToInteger<int32_t>(static_cast<double>(t.ZTSec) + t.ZDSec);
}

// The almanac-page pass of a sight reduction (not for Polaris): the middle day of the three-day
// page, at 12h UT.
void PageDay(AlmanacInstant &t) {
  t.PageDay = static_cast<int16_t>(t.LDayOfYear % 3);
  if (t.PageDay == 1) t.LDayOfYear += 1;
  if (t.PageDay == 0) t.LDayOfYear -= 1;
  t.UTSec = 43200;
}

// UT hours, minutes and seconds of UTSec: the hours by floor, negative before the roll-over and
// 24 or more after it; or the planner's whole hour.
void UTClock(AlmanacInstant &t, Copy copy, PlannerClock clock) {
  if (copy == Copy::Planner && clock.UTHour) {
    t.UTh = *clock.UTHour;
    t.UTm = 0;
    t.UTs = 0;
    return;
  }
  int64_t h = static_cast<int64_t>(std::floor(t.UTSec / 3600.0));
  t.UTh = ToInteger<int16_t>(static_cast<double>(h));
  int64_t rest = static_cast<int64_t>(t.UTSec) - 3600 * h;
  int64_t m = static_cast<int64_t>(std::floor(rest / 60.0));
  t.UTm = static_cast<int32_t>(m);
  t.UTs = static_cast<int32_t>(rest - 60 * m);
}

// The Greenwich year and day of the year: the zone date's, a day later or earlier where the UT
// hour rolls over midnight, across the year's end.
void GreenwichDayOfYear(AlmanacInstant &t, const DateInput &date) {
  t.GYear = ToInteger<int16_t>(LeadingValue(date.Year));
  t.GDayOfYear = t.LDayOfYear;
  if (t.UTh > 23) {
    t.UTh -= 24;
    t.GDayOfYear += 1;
  }
  if ((t.GDayOfYear == 366 && !t.LLeap) || t.GDayOfYear == 367) {
    t.GDayOfYear = 1;
    t.GYear += 1;
    return;
  }
  if (t.UTh < 0) {
    t.UTh += 24;
    t.GDayOfYear -= 1;
  }
  if (t.GDayOfYear == 0) {
    t.GYear -= 1;
    t.GDayOfYear = IsLeapYear(t.GYear) ? 366 : 365;
  }
}

// The Greenwich month, day of the month and month name from the day of the year.
void GreenwichMonthDay(AlmanacInstant &t) {
  t.GLeap = IsLeapYear(t.GYear);
  const std::string_view monthLengths = t.GLeap ? kMonthLengthTextLeap : kMonthLengthText;
  std::array<int, 13> DayCountdown{};
  DayCountdown[0] = t.GDayOfYear;
  for (int k = 1; k <= 12; ++k) {
    DayCountdown[k] = DayCountdown[k - 1] - MonthLength(monthLengths, k);
    if (DayCountdown[k] < 1) {
      t.GMonth = static_cast<int16_t>(k);
      t.GDay = static_cast<int16_t>(DayCountdown[k - 1]);
      break;
    }
  }
  if (t.GMonth >= 1 && t.GMonth <= 12) t.GMonthName = numtext::MonthName(t.GMonth);
}

// The Greenwich date and UT of the zone time t.ZTSec on the zone date, for each window's copy.
void GreenwichCopy(AlmanacInstant &t, const DateInput &date, const ZoneDateInput *zone,
                   int32_t BodyNumber, Copy copy, Pass pass, PlannerClock clock) {
  ZoneDate(t, date);
  ZoneToUT(t, zone, copy, clock);
  if (copy == Copy::Reduction && pass == Pass::Page && BodyNumber != sight_body::kPolaris)
    PageDay(t);
  t.UTHours = t.UTSec / 3600.0;
  UTClock(t, copy, clock);
  GreenwichDayOfYear(t, date);
  GreenwichMonthDay(t);
}

enum class JulianCopy { Reduction, Noon, Planner };

void JulianCopyOf(AlmanacInstant &t, int32_t BodyNumber, JulianCopy copy, Pass pass) {
  if (copy == JulianCopy::Reduction && pass == Pass::Page && BodyNumber != sight_body::kPolaris) {
    t.UTh = 12;
    t.UTm = 0;
    t.UTs = 0;
  }
  t.GDayFrac = t.GDay + t.UTh / 24.0 + t.UTm / 1440.0 + t.UTs / 86400.0;
  if (copy != JulianCopy::Planner) {
    t.GDayHr = t.GDay + t.UTh / 24.0;
    t.GDayNext = t.GDay + (t.UTh + 1) / 24.0;
  }
  t.JDYear = t.GYear;
  if (t.GMonth < 3) {
    t.JDYear = static_cast<int16_t>(t.GYear - 1);
    t.GMonth += 12;
  }
  t.JD = JulianDate(t.JDYear, t.GMonth, t.GDayFrac);
  t.T = Centuries(t.JD, t.DeltaT);
  if (copy == JulianCopy::Planner) return;
  t.JDHr = JulianDate(t.JDYear, t.GMonth, t.GDayHr);
  t.JDNext = JulianDate(t.JDYear, t.GMonth, t.GDayNext);
  t.THr = Centuries(t.JDHr, t.DeltaT);
  t.TNext = Centuries(t.JDNext, t.DeltaT);
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

DateCheck CheckDate(AlmanacInstant &t, const DateInput &in) {
  if (in.Day.empty() || in.Month == 0 || in.Year.empty() || in.Year.size() != 4)
    return DateCheck::Incomplete;
  double day = LeadingValue(in.Day);
  int year = static_cast<int>(LeadingValue(in.Year));
  bool exists = in.Month >= 1 && in.Month <= 12 && day >= 1 && day == std::floor(day);
  if (exists) {
    std::string_view lengths = IsLeapYear(year) ? kMonthLengthTextLeap : kMonthLengthText;
    exists = day <= MonthLength(lengths, in.Month);
  }
  if (exists) return DateCheck::Valid;
  t.DateInvalidFlag = true;
  return DateCheck::Invalid;
}

void ClearDateInvalid(AlmanacInstant &t) { t.DateInvalidFlag = false; }

namespace {

// The automatic zone description: the longitude's zone in whole hours, negative east; returns
// whether the longitude is east.
bool AutoZD(AlmanacInstant &t, const LongitudeInput &in) {
  t.ZD = numtext::ZoneOfLongitude(ZoneLongitude(in), in.Lo);
  return in.Lo == numtext::Hemisphere::E;
}

std::string ZDText(double ZD, bool east) {
  std::string text = east ? "-" : "+";
  text += std::to_string(static_cast<long long>(std::fabs(ZD)));
  return text;
}

}  // namespace

double ZoneLongitude(const LongitudeInput &in) {
  return LeadingValue(in.LoDeg) + LeadingValue(in.LoMin) / 60.0;
}

std::optional<std::string> AutoZDCalc(AlmanacInstant &t, const LongitudeInput &in) {
  if (!in.ZDAuto) return std::nullopt;
  bool east = AutoZD(t, in);
  return ZDText(t.ZD, east);
}

std::optional<std::string> AutoZDCalcNoon(AlmanacInstant &t, const LongitudeInput &in) {
  bool east = AutoZD(t, in);
  if (!in.ZDAuto) return std::nullopt;
  return ZDText(t.ZD, east);
}

WatchError ParseWatchError(std::string_view text) {
  if (text == "fast") return WatchError::Fast;
  if (text == "slow") return WatchError::Slow;
  throw std::invalid_argument("no watch error side is named \"" + std::string(text) + "\"");
}

void ZoneTime(AlmanacInstant &t, const WatchInput &in) {
  std::string_view time = in.Time;
  t.WT = ToInteger<int32_t>(3600.0 * LeadingValue(Mid(time, 1, 2)) +
                            60.0 * LeadingValue(Mid(time, 3, 2)) + LeadingValue(Right(time, 2)));
  double we = 60.0 * LeadingValue(in.WEMin) + LeadingValue(in.WESec);
  if (in.WE == WatchError::Fast) we = -we;
  t.WE = ToInteger<int16_t>(we);
  t.ZTSec = t.WT + t.WE;
  int32_t day = t.ZTSec;
  if (day > 86400) day -= 86400;
  if (day < 0) day += 86400;
  t.ZTDaySec = day;
  t.ZTh = ToInteger<int16_t>(std::floor(day / 3600.0));
  t.ZTm = ToInteger<int16_t>(std::floor((day - 3600.0 * t.ZTh) / 60.0));
  t.ZTs = static_cast<int16_t>(day - 3600 * t.ZTh - 60 * t.ZTm);
}

void Greenwich(AlmanacInstant &t, const ZoneDateInput &in, int32_t BodyNumber, Pass pass) {
  GreenwichCopy(t, in.Date, &in, BodyNumber, Copy::Reduction, pass, {});
}

void GreenwichPlanner(AlmanacInstant &t, const ZoneDateInput &in, int32_t ztSec,
                      PlannerClock clock) {
  t.ZTSec = ztSec;
  GreenwichCopy(t, in.Date, &in, 0, Copy::Planner, Pass::Sight, clock);
}

void GreenwichNoon(AlmanacInstant &t, const DateInput &in, int32_t ztSec, double zd) {
  t.ZTSec = ztSec;
  t.ZD = zd;
  GreenwichCopy(t, in, nullptr, 0, Copy::Noon, Pass::Sight, {});
}

void Delta_T(AlmanacInstant &t) {
  t.DecYear = static_cast<float>(t.GYear + (t.GMonth - 0.5) / 12.0);
  const double Y = t.DecYear;
  const int year = t.GYear;
  // Single-precision step: the polynomial's own argument (the years from its epoch, or their
  // hundreds) is rounded to a single, as DecYear is, before the powers are formed in double.
  auto single = [](double x) { return static_cast<double>(static_cast<float>(x)); };
  if (year >= 1900 && year <= 1920) {
    double u = single(Y - 1900);
    t.DeltaT =
        -2.79 + 1.494119 * u - 0.0598939 * u * u + 0.0061966 * u * u * u - 0.000197 * u * u * u * u;
  } else if (year >= 1921 && year <= 1941) {
    double u = single(Y - 1920);
    t.DeltaT = 21.2 + 0.84493 * u - 0.0761 * u * u + 0.0020936 * u * u * u;
  } else if (year >= 1942 && year <= 1961) {
    double u = single(Y - 1950);
    t.DeltaT = 29.07 + 0.407 * u - u * u / 233 + u * u * u / 2547;
  } else if (year >= 1962 && year <= 1986) {
    double u = single(Y - 1975);
    t.DeltaT = 45.45 + 1.067 * u - u * u / 260 - u * u * u / 718;
  } else if (year >= 1987 && year <= 2005) {
    double u = single(Y - 2000);
    t.DeltaT = 63.86 + 0.3345 * u - 0.060374 * u * u + 0.0017275 * u * u * u +
               0.000651814 * u * u * u * u + 0.00002373599 * u * u * u * u * u;
  } else if (year >= 2006 && year <= 2050) {
    double u = single(Y - 2000);
    t.DeltaT = 62.92 + 0.32217 * u + 0.005589 * u * u;
  } else if (year >= 2051 && year <= 2100) {
    double u = single((Y - 1820) / 100);
    t.DeltaT = -20 + 32 * u * u - 0.5628 * (2150 - Y);
  }
}

void Julian(AlmanacInstant &t, int32_t BodyNumber, Pass pass) {
  JulianCopyOf(t, BodyNumber, JulianCopy::Reduction, pass);
}

void JulianNoon(AlmanacInstant &t) { JulianCopyOf(t, 0, JulianCopy::Noon, Pass::Sight); }

void JulianPlanner(AlmanacInstant &t) { JulianCopyOf(t, 0, JulianCopy::Planner, Pass::Sight); }

std::int64_t UTSeconds(const AlmanacInstant &t) {
  const std::int64_t y = t.GYear - 1;
  const std::int64_t days = 365 * y + y / 4 - y / 100 + y / 400 + (t.GDayOfYear - 1);
  return 86400 * days + 3600 * std::int64_t{t.UTh} + 60 * std::int64_t{t.UTm} + t.UTs;
}

double JulianDate0hUT(int year, int month, int day) {
  int jdYear = year;
  if (month < 3) {
    jdYear -= 1;
    month += 12;
  }
  return JulianDate(jdYear, month, day);
}

}  // namespace almanac

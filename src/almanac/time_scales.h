// Time scales and zone description: from the date, watch time, watch error, zone
// description and DR longitude a window shows to the instant every almanac routine works
// on (zone time, UT, Greenwich date, Julian dates, Delta T and T).
//
// Calling order: ZoneTime (or the zone time GreenwichNoon is given), Greenwich, Delta_T,
// Julian. Delta_T needs the month as Greenwich leaves it (1..12); Julian needs DeltaT.
//
// The sight reduction window uses CheckDate, AutoZDCalc, ZoneTime, Greenwich, Delta_T and
// Julian; the sight planner CheckDate, AutoZDCalc, GreenwichPlanner, Delta_T and
// JulianPlanner; the noon sight window CheckDate, AutoZDCalcNoon, GreenwichNoon, Delta_T
// and JulianNoon.
//
// The inputs are the texts of the window's controls as typed; a number is read from the
// leading numeric characters of a text, an empty text reading as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/records.h"
#include "numtext/numtext.h"

namespace almanac {

// The message a window shows when CheckDate finds a date that does not exist.
inline constexpr const char *kInvalidDateMessage = "Invalid date";

// The date as the window shows it.
struct DateInput {
  std::string Day;   // text of the day list cboDay, "1".."31"; empty when none is chosen
  int Month = 0;     // number of the month chosen in cboMonth, 1..12; 0 when none is chosen
  std::string Year;  // text of the year box txtYear
};

// The date with the zone description, as Greenwich reads them.
struct ZoneDateInput {
  DateInput Date;
  std::string ZDh;        // text of txtZDh: "+5", "-10", "0" ...
  bool ZDManual = false;  // the Manual option optZDManual is on
  std::string ZDm;        // text of the minutes list cboZDm: "00", "30", "45"
  bool DST = false;       // the daylight-saving box chkDST is ticked
};

// Whether the watch is fast or slow on zone time (cboWE): a fast watch error is subtracted.
enum class WatchError { Fast, Slow };

// The side a watch-error list's text names: "fast" or "slow". Any other text is a programming
// fault: std::invalid_argument.
WatchError ParseWatchError(std::string_view text);

// The watch as the sight reduction window shows it.
struct WatchInput {
  std::string Time;                  // txtTime, "hhmmss"
  std::string WEMin;                 // txtWEMin, watch error minutes
  std::string WESec;                 // txtWESec, watch error seconds
  WatchError WE = WatchError::Fast;  // cboWE
};

// The DR longitude and the zone-description mode as AutoZDCalc reads them.
struct LongitudeInput {
  bool ZDAuto = false;                              // the Auto option optZDAuto is on
  std::string LoDeg;                                // txtLoDeg
  std::string LoMin;                                // txtLoMin
  numtext::Hemisphere Lo = numtext::Hemisphere::W;  // cboLo: W or E
};

// The instant a sight reduction works at: the sight's own, or the almanac page's (the middle
// day of the three-day page at 12h UT, whose values a student reads off the printed page).
enum class Pass { Sight, Page };

// How the sight planner's Greenwich reads the clock.
struct PlannerClock {
  bool SkipDST = false;  // the daylight-saving hour is left out of the zone description
  // The UT whole hour the caller works at (minutes and seconds 0) in place of the zone time's
  // UT; it may pass 23 or fall below 0, and the day roll-over then works on it. UTSec and
  // UTHours still come from the zone time.
  std::optional<int16_t> UTHour = std::nullopt;
};

// Gregorian leap year.
bool IsLeapYear(int year);

enum class DateCheck {
  Incomplete,  // a list is empty or the year is not four characters: nothing checked
  Valid,
  Invalid,  // the day does not exist in that month of that year
};

// Checks that the date exists. On Invalid it sets DateInvalidFlag to true (it never sets
// it to false) and the window shows kInvalidDateMessage.
DateCheck CheckDate(AlmanacInstant &t, const DateInput &in);

// Lowers DateInvalidFlag: before a date is checked afresh, or once its refusal is shown.
void ClearDateInvalid(AlmanacInstant &t);

// The longitude the zone description is worked from: degrees + minutes/60 of the boxes,
// without sign (each box read as its leading number).
double ZoneLongitude(const LongitudeInput &in);

// Zone description from the longitude alone. Only with Auto on: ZD := RoundHalfUp(
// ZoneLongitude/15), negative east. Returns the text for txtZDh ("+5", "-1", "+0", "-0")
// under Auto, nothing otherwise (and then writes nothing). The sight reduction window and
// the planner use it; the planner also gives txtZDh the LockedBackColor whenever a text comes
// back.
std::optional<std::string> AutoZDCalc(AlmanacInstant &t, const LongitudeInput &in);

// The noon sight window's copy: ZD is computed whatever the option; the text for txtZDh is
// returned only under Auto.
std::optional<std::string> AutoZDCalcNoon(AlmanacInstant &t, const LongitudeInput &in);

// Watch time and watch error to zone time: WT, WE, ZTSec (not wrapped), ZTDaySec (wrapped
// into 0..86400) and ZTh, ZTm, ZTs.
void ZoneTime(AlmanacInstant &t, const WatchInput &in);

// Zone date and zone time (ZTSec) to UT and the Greenwich date: LYear, LLeap, LDayOfYear,
// ZD, ZDSec, UTSec, UTHours, UTh, UTm, UTs, GYear, GLeap, GDayOfYear, GMonth, GDay,
// GMonthName. The page pass, for a body other than Polaris (BodyNumber 0), takes the
// almanac page's instant: PageDay, the middle day of the three-day page, UTSec = 43200.
void Greenwich(AlmanacInstant &t, const ZoneDateInput &in, int32_t BodyNumber, Pass pass);

// The sight planner's copy, at the zone time ztSec (seconds, not wrapped), which it writes
// into ZTSec: no almanac-page pass; the clock says whether the daylight-saving hour is left
// out and whether the UT is a whole hour the caller gives.
void GreenwichPlanner(AlmanacInstant &t, const ZoneDateInput &in, int32_t ztSec,
                      PlannerClock clock = {});

// The noon sight window's copy, at the zone time ztSec (seconds, not wrapped) in the zone
// description zd (hours, east negative, daylight saving included) that the window works in:
// writes ZTSec and ZD from them, ZDSec := |ZD| * (sign(ZD) * 3600) rounded; no almanac-page
// pass.
void GreenwichNoon(AlmanacInstant &t, const DateInput &in, int32_t ztSec, double zd);

// Delta T = TT - UT (seconds) by the polynomials of Espenak and Meeus (2006), chosen by
// the whole Greenwich year; DecYear = GYear + (GMonth - 0.5)/12 in single precision. A
// Greenwich year of 1900 takes the polynomial of 1901-1920 and 2100 that of 2051-2099;
// outside 1900..2100 DeltaT is left unchanged.
void Delta_T(AlmanacInstant &t);

// The Julian date (UT) of a Greenwich date: the year and month as the Julian date takes them
// (January and February as months 13 and 14 of the year before), and the day of the month
// with its fraction (Meeus, Astronomical Algorithms, ch. 7, with the Gregorian correction
// folded into the constant: valid from March 1900 to February 2100).
double JulianDate(int JDYear, int month, double dayFrac);

// Julian centuries of TT from J2000.0 at the Julian date jd (UT), Delta T in seconds.
double Centuries(double jd, double deltaT);

// Julian dates and T of the instant, of its whole UT hour and of the next hour. In January
// and February GMonth becomes 13 or 14 until the next Greenwich. The page pass, for
// BodyNumber not 0, first sets the UT to 12h 0m 0s.
void Julian(AlmanacInstant &t, int32_t BodyNumber, Pass pass);

// The noon sight window's copy: as Julian without the almanac-page step.
void JulianNoon(AlmanacInstant &t);

// The sight planner's copy: GDayFrac, JDYear, GMonth, JD and T of the one instant only.
void JulianPlanner(AlmanacInstant &t);

// The Julian date (UT) of 0h UT of a Greenwich date (year, month 1..12, day of the month),
// as JulianPlanner forms it.
double JulianDate0hUT(int year, int month, int day);

// The instant as a count of whole seconds of UT from 0h UT on 1 January of the year 1 (proleptic
// Gregorian calendar), from its Greenwich year, day of the year and UT clock as Greenwich leaves
// them: exact, so that instants compare and subtract without rounding.
std::int64_t UTSeconds(const AlmanacInstant &t);

}  // namespace almanac

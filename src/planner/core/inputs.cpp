// The sight planner's inputs and their range rules.
#include "planner/core/inputs.h"

#include <cmath>

#include "numtext/bounds.h"
#include "numtext/numtext.h"

namespace planner {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Length(const std::string &text) { return static_cast<int>(text.size()); }

// Hours and minutes of a "hhmm" text, to the desired time's seconds: Val of characters 1-2 and
// 3-4.
double TimeHours(const std::string &text) { return numtext::Val(text.substr(0, 2)); }
double TimeMinutes(const std::string &text) {
  // A text of two characters or fewer has no minutes: "7" is 7 hours, and "0730" is 7 h 30 min.
  return text.size() > 2 ? numtext::Val(text.substr(2, 2)) : 0.0;
}

// A box bounded above (HighestValue) holds a value above its bound.
bool AboveBound(PlannerBox box, double v) {
  const std::optional<double> highest = HighestValue(box);
  // A box with no upper bound is never above it.
  return highest && v > *highest;
}

// A year outside the years a date takes.
bool YearOutside(double year) { return year < numtext::kFirstYear || year > numtext::kLastYear; }

// Zone hours outside those a zone description takes.
bool ZoneOutside(double hours) {
  return hours < numtext::kLowestZone || hours > numtext::kHighestZone;
}

}  // namespace

std::optional<double> HighestValue(PlannerBox box) {
  switch (box) {
    case PlannerBox::MinimumAltitude:
    case PlannerBox::LDeg: return 90;
    case PlannerBox::LoDeg: return 180;
    case PlannerBox::LMin:
    case PlannerBox::LoMin: return numtext::kMaxMinutes;
    case PlannerBox::LowAz:
    case PlannerBox::HighAz: return numtext::kMaxAzimuth;
    case PlannerBox::Year:
    case PlannerBox::ZDh:
    case PlannerBox::Time: return std::nullopt;
  }
  // Reached only by a value outside the enumerators.
  return std::nullopt;
}

int MaxLength(PlannerBox box) {
  switch (box) {
    case PlannerBox::Year: return 4;
    case PlannerBox::LDeg: return 2;
    case PlannerBox::LMin: return 4;
    case PlannerBox::LoDeg: return 3;
    case PlannerBox::LoMin: return 4;
    case PlannerBox::ZDh: return 3;
    case PlannerBox::Time: return 4;
    case PlannerBox::MinimumAltitude: return 2;
    case PlannerBox::LowAz: return 3;
    case PlannerBox::HighAz: return 3;
  }
  return 0;
}

std::string ToolTip(PlannerBox box) {
  if (const std::optional<double> highest = HighestValue(box))
    return numtext::RangeWords(0, *highest);
  if (box == PlannerBox::ZDh) return numtext::ZoneHoursWords();
  // The year and the clock time carry the tips of their box families.
  return {};
}

bool KeyAccepted(PlannerBox box, char key, const std::string &text, int selStart, int selLength) {
  // Backspace and digits pass in every box, before the box-specific rules.
  if (key == 8) return true;  // Backspace
  if (IsDigit(key)) return true;
  switch (box) {
    case PlannerBox::LMin:
    case PlannerBox::LoMin: {
      if (key != '.') return false;
      const auto point = text.find('.');
      if (point == std::string::npos) return true;
      const int p = static_cast<int>(point);
      // A second point is refused unless the selection covers the existing one. With "12.5" and a
      // selection starting at 2 of length 1, p = 2 lies in [2, 3) and the key passes.
      return p >= selStart && p < selStart + selLength;  // the point is being replaced
    }
    // A sign is taken only as the first character of the zone box.
    case PlannerBox::ZDh: return (key == '-' || key == '+') && selStart == 0;
    default: return false;
  }
}

ChangeEffect OnChange(PlannerBox box, const std::string &text, ZoneOption zone) {
  ChangeEffect e;
  const double v = numtext::Val(text);
  switch (box) {
    case PlannerBox::MinimumAltitude:
    case PlannerBox::LowAz:
    case PlannerBox::HighAz:
    case PlannerBox::LMin:
    case PlannerBox::LoMin:
      e.OutOfRange = AboveBound(box, v);
      e.RunAutoZD = box == PlannerBox::LoMin;
      break;
    case PlannerBox::Year:
      // The year is range-tested only once four characters are typed, so a partial year is not
      // flagged while it is being entered.
      e.OutOfRange = Length(text) == 4 && YearOutside(v);
      e.RunCheckDate = true;
      break;
    case PlannerBox::Time:
      // An empty text falls through to RunWarning, and only a partial, non-empty time hides the
      // indicator.
      if (numtext::ClockTimeOutOfRange(text, MaxLength(box)))
        e.OutOfRange = true;
      else if (!text.empty() && Length(text) < MaxLength(box))
        e.Indicator = IndicatorAction::Hide;
      else
        e.Indicator = IndicatorAction::RunWarning;
      break;
    case PlannerBox::LDeg:
    case PlannerBox::LoDeg: {
      // Both degree boxes have a bound (90 and 180), so the dereference holds. "90" empties and
      // locks the minutes, while "91" keeps them enabled and is out of range.
      const double limit = *HighestValue(box);
      if (v == limit)
        e.Minutes = MinutesBoxAction::EmptyAndLock;
      else if (v < limit)
        e.Minutes = MinutesBoxAction::EnableNormal;
      else
        e.Minutes = MinutesBoxAction::EnableKeep;
      e.OutOfRange = v > limit;
      e.RunAutoZD = box == PlannerBox::LoDeg;
      break;
    }
    case PlannerBox::ZDh:
      // Under Auto and UT the zone box is locked and its value is not range-tested.
      if (zone == ZoneOption::Manual) {
        e.OutOfRange = ZoneOutside(v);
        e.Colour = BackColour::Normal;
      } else {
        e.Colour = BackColour::Locked;
      }
      break;
  }
  // Runs last, so an error colour overrides the Normal colour set for a manual zone.
  if (e.OutOfRange) e.Colour = BackColour::Error;
  return e;
}

bool ValidationRefuses(PlannerBox box, const std::string &text) {
  const double v = numtext::Val(text);
  switch (box) {
    // Unlike OnChange, the year is refused unless it is exactly four characters and within the
    // years a date takes.
    case PlannerBox::Year: return Length(text) != 4 || YearOutside(v);
    case PlannerBox::Time: return numtext::ClockTimeKeepsFocus(text, MaxLength(box));
    case PlannerBox::ZDh: return ZoneOutside(v);
    default: return AboveBound(box, v);
  }
}

LatLongResult LatLong(const PlannerInputs &in) {
  LatLongResult r;
  // The commas are turned into points before reading, so "30,5" and "30.5" give the same minutes.
  r.LMinText = numtext::CommaToPoint(in.LMin);
  r.LoMinText = numtext::CommaToPoint(in.LoMin);
  r.DRL = numtext::ReadAngle(in.LDeg, r.LMinText);
  // A latitude of exactly 90 is kept just off the pole before the south sign is applied.
  if (r.DRL == 90.0) r.DRL = 89.999999999;
  if (in.L == numtext::Hemisphere::S) r.DRL = -r.DRL;
  r.DRLo = numtext::ReadAngle(in.LoDeg, r.LoMinText, in.Lo == numtext::Hemisphere::E);
  return r;
}

almanac::ZoneDateInput ZoneDateOf(const PlannerInputs &in) {
  almanac::ZoneDateInput z;
  z.Date = in.Date;
  // UT forces a zone of "0" and no daylight saving, whatever the boxes hold.
  z.ZDh = in.Zone == ZoneOption::UT ? std::string("0") : in.ZDh;
  z.ZDManual = in.Zone == ZoneOption::Manual;
  z.ZDm = in.ZDm;
  z.DST = in.Zone != ZoneOption::UT && in.DST;
  return z;
}

std::optional<std::string> AutoZoneText(const PlannerInputs &in, almanac::AlmanacInstant &t) {
  almanac::LongitudeInput lo;
  lo.ZDAuto = in.Zone == ZoneOption::Auto;
  lo.LoDeg = in.LoDeg;
  lo.LoMin = in.LoMin;
  lo.Lo = in.Lo;
  return almanac::AutoZDCalc(t, lo);
}

std::string MonthText(int month) { return numtext::MonthName(month); }

int32_t DesiredZoneSeconds(const std::string &time) {
  // For example, "0730" gives 3600 * 7 + 60 * 30 = 27000 seconds, rounded to the nearest whole
  // second.
  return static_cast<int32_t>(std::nearbyint(3600.0 * TimeHours(time) + 60.0 * TimeMinutes(time)));
}

}  // namespace planner

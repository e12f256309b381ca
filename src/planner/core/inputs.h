// The sight planner's inputs: the boxes and lists the student fills in (date, DR position,
// zone description, desired time, minimum altitude and azimuth range), the rules each box
// applies while it is typed in and when the focus leaves it, and the DR position as decimal
// degrees for every planner computation.
#pragma once

#include <optional>
#include <string>

#include "almanac/records.h"
#include "almanac/time_scales.h"
#include "numtext/numtext.h"

namespace planner {

// The zone-description options of the window: Auto (optZDAuto), Manual (optZDManual),
// UT (optZDUT).
enum class ZoneOption { Auto, Manual, UT };

// The window's inputs as typed (texts of the boxes, the selected list texts and options).
struct PlannerInputs {
  almanac::DateInput Date;                          // cboDay, cboMonth, txtYear
  std::string LDeg, LMin;                           // txtLDeg, txtLMin
  numtext::Hemisphere L = numtext::Hemisphere::N;   // cboL: N or S
  std::string LoDeg, LoMin;                         // txtLoDeg, txtLoMin
  numtext::Hemisphere Lo = numtext::Hemisphere::W;  // cboLo: W or E
  ZoneOption Zone = ZoneOption::Auto;
  std::string ZDh;                     // txtZDh
  std::string ZDm = "00";              // cboZDm: "00", "30", "45"
  bool DST = false;                    // chkDST
  std::string Time;                    // txtTime, "hhmm"
  std::string MinimumAltitude = "15";  // txtMinimumAltitude
  std::string LowAz = "0";             // txtLowAz
  std::string HighAz = "360";          // txtHighAz
  bool CenterZn = false;               // optCenter selected (else optLimb, "Upper Limb")
};

// The boxes of the window that carry a range rule.
enum class PlannerBox { Year, LDeg, LMin, LoDeg, LoMin, ZDh, Time, MinimumAltitude, LowAz, HighAz };

// Maximum length of each box.
int MaxLength(PlannerBox box);

// The highest value of a box bounded above alone, which its range test and its tip read: the
// latitude and the minimum altitude 90, the longitude 180, their minutes 59.9, the azimuths 360.
// None for the year and the zone description (bounded both ways, by the years a date takes and
// the zone hours, numtext/bounds.h) and the time.
std::optional<double> HighestValue(PlannerBox box);

// The words of the tool tip of each box, stating its range ("Range 0 to 90", "Range -14 to +12.
// Lo E is -."); none (empty) for the year and the time, whose boxes' families give theirs.
std::string ToolTip(PlannerBox box);

// Key filter: true when the key may be typed into the box (Backspace, code 8, always passes;
// a refused key is discarded with a beep). selStart and selLength describe the selection
// before the key, text is the box's text.
bool KeyAccepted(PlannerBox box, char key, const std::string &text, int selStart, int selLength);

// What a degrees box's change does to its minutes box (txtLDeg -> txtLMin, txtLoDeg ->
// txtLoMin).
enum class MinutesBoxAction {
  None,          // not a degrees box
  EnableNormal,  // enabled, NormalBackColor (degrees below the limit)
  EnableKeep,    // enabled, colour left as it was (degrees above the limit)
  EmptyAndLock,  // emptied, disabled, LockedBackColor (degrees at the limit)
};

enum class BackColour { Normal, Error, Locked };

// What a time box's change asks of the day/twilight/night indicator.
enum class IndicatorAction { None, Hide, RunWarning };

// The effect of a box's change handler.
struct ChangeEffect {
  bool OutOfRange = false;                 // ErrorBackColor and the message box "Out of Range"
  BackColour Colour = BackColour::Normal;  // the box's background after the handler
  MinutesBoxAction Minutes = MinutesBoxAction::None;
  bool RunAutoZD = false;                             // AutoZDCalc runs (txtLoDeg, txtLoMin)
  bool RunCheckDate = false;                          // CheckDate runs (txtYear)
  IndicatorAction Indicator = IndicatorAction::None;  // txtTime
};

// The change handler of a box holding `text`, with the zone option selected.
ChangeEffect OnChange(PlannerBox box, const std::string &text, ZoneOption zone);

// The validation handler: true when the focus must stay in the box (Cancel).
bool ValidationRefuses(PlannerBox box, const std::string &text);

inline constexpr const char *kOutOfRangeMessage = "Out of Range";

// LatLong: the DR position in decimal degrees.
struct LatLongResult {
  std::string LMinText, LoMinText;  // minutes texts with "," turned into "."
  double DRL = 0;                   // latitude, south negative; exactly 90 becomes 89.999999999
  double DRLo = 0;                  // longitude, west positive, east negative
};
LatLongResult LatLong(const PlannerInputs &in);

// The date and zone description as Greenwich reads them.
almanac::ZoneDateInput ZoneDateOf(const PlannerInputs &in);

// The zone-description text Auto writes into txtZDh ("+5", "-3", "+0"), or nothing under
// Manual and UT (AutoZDCalc). Under Auto it also sets the instant's ZD.
std::optional<std::string> AutoZoneText(const PlannerInputs &in, almanac::AlmanacInstant &t);

// The month list's text of month 1..12 ("Jan".."Dec"); empty for no month.
std::string MonthText(int month);

// The desired zone time of txtTime in seconds: 3600 Val(hh) + 60 Val(mm).
int32_t DesiredZoneSeconds(const std::string &time);

}  // namespace planner

// The zone time of local apparent noon (LAN) by the GHA method: the GHA the Sun must have at
// LAN is the west longitude (or 360 less the east one); the tabulated GHA of the Sun at a whole
// UT hour just before is taken from the almanac; the difference turned into minutes and seconds
// of time (15 degrees an hour, 4 minutes a degree) is added to the hour, and UT is turned into
// zone time. Also the window's readers of its longitude and zone description, and the test of a
// typed Observed ZT of LAN.
#pragma once

#include <optional>
#include <string>

#include "almanac/time_scales.h"
#include "noon/core/noon_state.h"
#include "noon/core/worksheet.h"

namespace noon {

// Where the TIME OF LAN box is printed.
inline constexpr int kLANBoxTopTwips = 2400;

// The acceptance window of an Observed ZT of LAN in the longitude's own zone, seconds of the day:
// 11:13:28 to 12:44:27, or 12:13:28 to 13:44:27 with daylight saving (limits included).
inline constexpr double kObservedFirst = 40408, kObservedLast = 45867;
inline constexpr double kObservedFirstDST = 44008, kObservedLastDST = 49467;

// The date as the almanac reads it.
almanac::DateInput DateOf(const NoonInputs &in);

// The zone description of the DR longitude alone: ZD := RoundHalfUp(degrees + minutes/60,
// without sign, / 15) hours, negative east. Under Auto returns the text for txtZDh
// ("+5", "-8", "+0").
std::optional<std::string> AutoZDCalc(NoonState &s, const NoonInputs &in);

// DRLo := degrees + minutes/60 of the DR longitude boxes (a comma read as the point), east
// negative.
void Longitude(NoonState &s, const NoonInputs &in);

// ZDHours and ZDInUse from the zone boxes: ZDHours := |hours|, ZDInUse := ZDHours plus the
// minutes list under Manual, both negated for an hours text beginning with "-", less one hour
// each with daylight saving.
void ZoneInUse(NoonState &s, const NoonInputs &in);

// The time of LAN (the date has been checked): the longitude's zone and the signed longitude,
// and the Sun's upper transit that falls on the typed date in the zone the timepiece keeps (the
// zone boxes), worked by the GHA method from the almanac hour of the Greenwich date of that
// transit: the tabulated GHA of the Sun at the last whole UT hour whose GHA, to 0.1', LAN has
// reached, the GHA difference (0 to 15 degrees), LANBaseUTHour, and the seconds of the
// increment that keep the time on the typed date. Where LAN lies past 15 degrees from an hour
// yet short of the next hour's GHA (an hourly change above 15 degrees, LAN within about a second
// before the hour), the later hour is the base and the difference 0. The Sun's day differs from
// 24 hours by up to half a minute: where two transits fall on the day (near both its midnights)
// the one nearer its noon is taken and the other's zone time kept (AnotherLANOnDate); where none
// does, NoLANOnDate is set with the nearest LAN's
// zone time (as worked on its own day) and date. Returns the text that the zone hours box shows
// under Auto.
std::optional<std::string> LANTimeCalc(const NoonInputs &in, NoonState &s);

// The TIME OF LAN box from the values of LANTimeCalc and the zone boxes as they stand: the
// increment of time (below an hour: 14 59.9' gives the last second, 59 min 59 s; within the
// seconds that keep LAN on the typed date), the UT and the zone time of LAN (LANZTh, LANZTm,
// LANZTs), printed from kLANBoxTopTwips; with a second LAN on the date, a last line names its
// zone time. With no LAN on the typed date, the box says so and names the nearest LAN in place of
// the working.
TextBlock DisplayLANTime(const NoonInputs &in, NoonState &s);

// The zone time of LAN as the Observed ZT of LAN box takes it: "hhmmss"; empty with no LAN on
// the typed date.
std::string LANTimeText(const NoonState &s);

// The test of an Observed ZT of LAN once a time of LAN has been computed: LongitudeZD (the
// longitude's zone) and ZDInUse (the timepiece's), daylight saving taken off both;
// ObservedZTSec; and ObservedT, the observed time in the longitude's own zone. Leaves DRLo as
// Longitude does (west positive) and the instant's ZD as AutoZDCalc does.
struct ObservedTimeResult {
  bool Complete = false;  // six characters
  bool InWindow = false;  // ObservedT lies in the acceptance window of the DST state
};
ObservedTimeResult ObservedTimeCheck(const NoonInputs &in, NoonState &s);

// Whether t (seconds, in the longitude's zone) lies in the acceptance window.
bool InObservedWindow(double t, bool dst);

}  // namespace noon

// Latitude by the meridian altitude of the Sun, and longitude from the observed zone time of
// local apparent noon, with the worksheet the window prints.
//
// The declination is taken from the almanac at the whole UT hour of the observed time and the
// next hour, with the d correction for the minutes of UT; the sextant altitude is corrected to
// Ho; the zenith distance z = 90 - Ho is combined with the declination by the Sun's bearing at
// noon, or by comparison with a DR latitude. At LAN the Sun's GHA is the observer's west
// longitude, so the Sun's GHA at the observed time gives the longitude.
#pragma once

#include <optional>
#include <string>

#include "noon/core/meridian_diagram.h"
#include "noon/core/noon_state.h"
#include "noon/core/worksheet.h"

namespace noon {

// Where the worksheet and the longitude line are printed.
inline constexpr int kNoonSheetTopTwips = 4500;
inline constexpr int kLongitudeLineTopTwips = 8300;

// The latitude rule. Given the declination `totDE` (degrees, south negative), the zenith
// distance as printed (whole degrees and minutes to 0.1'), the At LAN choice and the DR latitude
// (degrees, read only with AtLAN::DRL). The Sun bears south when the DR latitude is at or
// north of the declination.
struct LatitudeResult {
  bool SunBearsNorth = false, SunBearsSouth = false;
  int Case = 0;        // 1..6 of the rule, 0 when the Sun's bearing is unknown
  double NoonLat = 0;  // degrees, south negative
  double NoonLatDeg = 0, NoonLatMin = 0;
  std::string Name;  // "N", "S", or " " for the equator
  std::string Op;    // "+" or "-"
  double LDiff = 0;  // |NoonLat - DRL| in arc-minutes
};
LatitudeResult LatCalc(double totDE, double zenithDistDeg, double zenithDistMin, AtLAN at,
                       double drl);

// The DR latitude as typed: degrees + minutes/60 (a comma read as the point), south negative.
double Latitude(const NoonInputs &in);

// The longitude by the Sun's GHA at the observed time (degrees, any value): that GHA brought
// into 0..360 named W, or its complement to 360 named E when it is above 180; no name for
// 0°00.0' and 180°00.0'.
struct ObservedLongitude {
  double Lo = 0, Deg = 0, Min = 0;
  std::string Name;
};
ObservedLongitude LongitudeFromGHA(double gha);

// The almanac instant of the Observed ZT of LAN (UT = ZT + ZDInUse) and the Sun's longitude
// from it: ObservedLo and its parts. The instant's THr and TNext are the hours of the
// declination.
void LongitudeFromObservedLAN(const NoonInputs &in, NoonState &s);

// The Noon Sight command.
struct NoonSightResult {
  // A refusal: the message, and nothing computed further or displayed.
  enum class Stop { None, InvalidDate, NoAtLAN, DsDistanceZero };
  Stop Refusal = Stop::None;
  std::string RefusalMessage;
  // The dip-short distance lay beyond the natural horizon: the window shows
  // kDsBeyondHorizonMessage, selects the natural horizon and empties the distance box; the
  // natural horizon was used.
  bool DsBeyondHorizon = false;
  // The index error is read off the arc with 0 degrees: after the computation the window shows
  // kIEReadingZeroMessage and displays nothing.
  bool IEReadingZero = false;

  // What a finished noon sight prints and draws (Refusal None).
  TextBlock LANBox;     // the TIME OF LAN box, for the date and longitude as they stand
  TextBlock Worksheet;  // the ALTITUDE, latitude and ALMANAC - Dec boxes
  MeridianDiagram Diagram;
  TextBlock LongitudeLine;  // "Lo by obs. ZT of LAN ..."
};
NoonSightResult NoonSight(const NoonInputs &in, NoonState &s);

// The worksheet laid out from the values of the latest noon sight (the inputs as it used
// them); it works nothing out itself.
TextBlock DisplayNoonSight(const NoonInputs &in, const NoonState &s);

// The longitude line: column 38 of the line at kLongitudeLineTopTwips.
TextBlock DisplayObservedLANLongitude(const NoonState &s);

}  // namespace noon

// The noon sight window's inputs as its controls hold them, and what the window keeps between
// its commands while it is open: its own almanac records, the zone description of the timepiece,
// the time of local apparent noon (LAN) and the noon sight's results.
//
// Units: angles in degrees (south and east negative) unless said; altitudes in arc-minutes;
// times of day in seconds; zone descriptions in hours, west positive.
#pragma once

#include <cstdint>
#include <string>

#include "almanac/altitude_correction.h"
#include "almanac/records.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace noon {

// The noon worksheets split their angles with the tenths of a minute counted as
// 10 (x - degrees) 60, in that order.
inline constexpr numtext::TenthsProduct kTenths = numtext::TenthsProduct::TenThenSixty;

// Messages of the window: the altitude panel's (almanac's) and its own.
using almanac::kDsBeyondHorizonMessage;
using almanac::kDsDistanceZeroMessage;
using almanac::kIEReadingZeroMessage;
using almanac::kLimbHorizonCaution;
using almanac::kOutOfRangeMessage;
inline constexpr const char *kNoAtLANMessage = "You must select a sun azimuth or DR L at LAN.";

using almanac::ZDMode;

// The "At LAN (select one)" frame: none chosen, the Sun to the north, to the south, or a DR
// latitude to compare with.
enum class AtLAN { None, SunNorth, SunSouth, DRL };

// The form of the latitude box and of the meridian diagram.
enum class NoonForm { New, Old };

// The window's inputs: box texts as typed, list items as their texts (blanks included), options
// as values; the altitude panel in its own record (its Ds unit starts at "feet" here).
struct NoonInputs : almanac::AltitudeBoxes {
  NoonInputs() { DsUnit = almanac::DistanceUnit::Feet; }

  std::string DayText;               // cboDay: "1 " .. "9 ", "10" .. "31"
  int Month = 0;                     // item data of cboMonth, 1..12
  std::string YearText;              // txtYear
  std::string LoDegText, LoMinText;  // txtLoDeg, txtLoMin (a comma may stand for the point)
  numtext::Hemisphere LoName = numtext::Hemisphere::W;   // cboLo: W or E
  ZDMode ZD = ZDMode::Auto;                              // optZDAuto, optZDManual, optZDUT
  std::string ZDhText = "+0";                            // txtZDh as it stands
  std::string ZDmText = "00";                            // cboZDm: "00", "30", "45"
  bool DST = false;                                      // chkDST
  std::string TimeText;                                  // txtTime: the Observed ZT of LAN, hhmmss
  AtLAN At = AtLAN::None;                                // optAzN, optAzS, optDRL
  std::string DRLDegText, DRLMinText;                    // txtDRLDeg, txtDRLMin
  numtext::Hemisphere DRLName = numtext::Hemisphere::N;  // cboDRL: N or S
  NoonForm Form = NoonForm::New;                         // optNew or optOld

  // The Sun's centre is observed, not a limb: its semidiameter is taken as 0.
  bool Centre() const { return Limb == almanac::Limb::Center; }
};

// The time of LAN by the GHA method, and its worksheet's parts.
struct LANValues {
  double LANGHA = 0;  // GHA of the Sun at LAN: the west longitude, or 360 - east
  double LANGHADeg = 0, LANGHAMin = 0;
  double BaseHourGHA = 0;  // tabulated GHA of the Sun at the base instant's whole UT hour
  double BaseHourGHADeg = 0, BaseHourGHAMin = 0;
  double GHADifference = 0;  // LANGHA - BaseHourGHA, 0 <= x < 15: the last UT hour before LAN
  double GHADiffDeg = 0, GHADiffMin = 0;
  double IncrementTime = 0;  // minutes of time for the GHA difference
  int IncrMin = 0, IncrSec = 0;
  int LANBaseUTHour = 0;  // UT hour (0..23) of the base instant
  // The seconds of the increment that keep the time of LAN on the date typed in the zone the
  // timepiece keeps: the whole hour, or less where that day starts or ends within the base hour.
  int IncrFirstSec = 0, IncrLastSec = 3599;
  double ZTOfLAN = 0;  // zone time of LAN, hours, 0 <= x < 24
  int LANZTh = 0, LANZTm = 0, LANZTs = 0;

  // No LAN falls on the date typed in the zone the timepiece keeps (the Sun crosses the meridian
  // just before that day begins and just after it ends): no time of LAN, and the nearest LAN in
  // its place, its zone time and its date.
  bool NoLANOnDate = false;
  int NearestZTh = 0, NearestZTm = 0, NearestZTs = 0;
  int NearestDay = 0, NearestMonth = 0, NearestYear = 0;

  // Two LANs fall on the date typed (the Sun crosses the meridian just after that day begins and
  // again just before it ends): the time of LAN is the one nearer the day's noon, and the other
  // is named by its zone time, as the GHA method works it.
  bool AnotherLANOnDate = false;
  int AnotherZTh = 0, AnotherZTm = 0, AnotherZTs = 0;
};

// The noon sight's results.
struct NoonValues {
  double DecHrDeg = 0, DecHrMin = 0;            // |DecHr| as printed
  double ZenithDist = 0;                        // (5400' - Ho)/60, degrees
  double ZenithDistDeg = 0, ZenithDistMin = 0;  // as the latitude rule uses it (floor form)
  // As printed: |ZenithDist| in degrees and minutes, `negative` when Ho passes 90 degrees.
  numtext::DegMin ZenithDistShown;
  double DRL = 0;  // DR latitude, read only with "DR L was"
  bool SunBearsNorth = false, SunBearsSouth = false;
  double NoonLat = 0;  // the latitude found, south negative
  double NoonLatDeg = 0, NoonLatMin = 0;
  std::string NoonLatName;  // "N", "S" or " "
  std::string NoonLatOp;    // "+" or "-", between declination and z
  double LDiff = 0;         // |NoonLat - DRL| in arc-minutes (miles)
  int ObservedUTHour = 0;   // whole UT hour of the observed time
  double SD = 0;            // semidiameter the altitude correction used
  // The dip as the worksheet prints it, for the horizon as used (natural and dip short only):
  // minutes, and whole degrees and minutes where it reaches a degree.
  double Dip = 0, DipDeg = 0, DipMin = 0;
  double ObservedLo = 0;  // longitude by the observed time, 0..180
  double ObservedLoDeg = 0, ObservedLoMin = 0;
  std::string ObservedLoName;  // "W", "E", or empty for 0 and 180 degrees
};

// What the window keeps while it is open (it starts afresh at every opening).
struct NoonState {
  almanac::AlmanacInstant Inst;
  almanac::EarthAngles Earth;
  almanac::ApparentPlace Place;
  almanac::HourlyValues Hours;
  almanac::AltCorrections Alt;  // Alt.DRLo: the DR longitude, west positive (Longitude)

  // The timepiece's zone description, hours, east negative: ZD hours, manual minutes, sign and
  // daylight saving. Every zone time of the window converts to UT as UT = ZT + ZDInUse.
  double ZDInUse = 0;
  // The zone boxes' hours alone, east negative, less an hour with daylight saving (ZoneInUse):
  // the zone description the instant of an observed time is worked in, the observed time moved
  // by ZDHours - ZDInUse into it.
  double ZDHours = 0;
  // Get Zone Time of LAN has run since the window opened: from then on a typed Observed ZT of
  // LAN must lie near the time of noon.
  bool LANComputedFlag = false;
  int32_t ObservedZTSec = 0;  // the Observed ZT of LAN, hh 3600 + mm 60 + ss
  double ObservedT = 0;       // the same converted to the longitude's own zone, seconds
  double LongitudeZD = 0;     // that zone: the DR longitude's whole hours, east negative, less
                              //   an hour with daylight saving

  LANValues LAN;
  NoonValues Noon;
};

}  // namespace noon

// The reduction of one sight, from the inputs as the sight reduction window holds them to
// intercept and azimuth (or latitude by Polaris), with the printed form, the box under it and
// the time diagram. The window reads its boxes into SightInputs, calls ReduceSight inside its
// command guard, shows the messages the result names and prints the text blocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/altitude_correction.h"
#include "almanac/body_codes.h"
#include "almanac/increments.h"
#include "almanac/records.h"
#include "almanac/time_scales.h"
#include "sight/core/law_of_cosines.h"
#include "sight/core/polaris.h"
#include "sight/core/projection.h"
#include "sight/core/saved_sights.h"
#include "sight/core/time_diagram.h"
#include "sight/core/worksheet.h"

namespace sight {

// What a Polaris sight gives (cboPolaris): the latitude by its altitude, or a full reduction
// to an intercept like any other star's; and the list's texts.
enum class PolarisReduction { Latitude, Full };
inline constexpr const char *kPolarisLatitude = "Latitude by altitude of Polaris";
inline constexpr const char *kPolarisFull = "Full reduction of Polaris sight";

// The reduction a Polaris list's text names. Any other text is a programming fault:
// std::invalid_argument.
PolarisReduction ParsePolarisReduction(std::string_view text);

// Messages of the reduction: the altitude panel's (almanac's) and the Polaris tables' range.
using almanac::kDsBeyondHorizonMessage;
using almanac::kDsDistanceZeroMessage;
using almanac::kIEReadingZeroMessage;
using almanac::kLimbHorizonCaution;
using almanac::kOutOfRangeMessage;
inline constexpr const char *kPolarisRangeMessage =
    "Approximate latitude exceeds range of Nautical Almanac Polaris Tables.  Calculation aborted.";

using almanac::ZDMode;

// One sight as the window's boxes, lists and options hold it: box texts as typed, list items
// as their texts (blanks included), options as values; the altitude panel in its own record.
struct SightInputs : almanac::AltitudeBoxes {
  std::string DayText;                                 // cboDay: "1 " .. "9 ", "10" .. "31"
  int Month = 0;                                       // item data of cboMonth, 1..12
  std::string MonthText;                               // cboMonth: "Jan" .. "Dec"
  std::string YearText;                                // txtYear
  std::string TimeText;                                // txtTime, hhmmss
  std::string WEMinText, WESecText;                    // txtWEMin, txtWESec
  almanac::WatchError WE = almanac::WatchError::Fast;  // cboWE
  ZDMode ZD = ZDMode::Auto;                            // optZDAuto, optZDManual, optZDUT
  std::string ZDhText;                                 // txtZDh as it stands (Auto and UT write it)
  std::string ZDmText = "00";                          // cboZDm: "00", "30", "45"
  bool DST = false;                                    // chkDST
  std::string SightNoText;                             // txtSightNo
  std::string BodyName = "Sun";                        // text of cboBody
  int BodyItem = almanac::sight_body::kSunLowerLimb;   // item data of cboBody (lower-limb code)
  almanac::AlmanacValues SunValues = almanac::AlmanacValues::Page;      // cboSun
  almanac::AlmanacValues StarsValues = almanac::AlmanacValues::Page;    // cboStars
  almanac::AlmanacValues PlanetsValues = almanac::AlmanacValues::Page;  // cboPlanets
  PolarisReduction Polaris = PolarisReduction::Latitude;                // cboPolaris
  std::string LDegText, LMinText;                                       // txtLDeg, txtLMin
  numtext::Hemisphere LName = numtext::Hemisphere::N;                   // cboL: N or S
  std::string LoDegText, LoMinText;                                     // txtLoDeg, txtLoMin
  numtext::Hemisphere LoName = numtext::Hemisphere::W;                  // cboLo: W or E
};

// What the window keeps of its reductions for the whole run: the almanac records and the
// public values the other windows read.
struct SightState {
  almanac::AlmanacInstant Inst;
  almanac::EarthAngles Earth;
  almanac::ApparentPlace Place;
  almanac::HourlyValues Hours;
  almanac::AltCorrections Alt;
  double Lat = 0;                 // DR latitude, degrees, south negative
  std::string LMinStr, LoMinStr;  // DR minutes as read, a comma turned into a point
  LocResult Loc;                  // Hc, Z, ZN, intercept, the law of cosines' declination
  EPResult EP;
  PolarisCorrections PolarisCorr;
  PolarisLatitudeResult PolarisLat;
};

// A message that lets the reduction go on.
struct Warning {
  enum class Kind {
    TemperatureOutOfRange,  // txtTemperature turns red; "Out of Range"
    PressureOutOfRange,     // txtPressure turns red; "Out of Range"
    DsBeyondHorizon,        // natural horizon selected, the Ds box emptied
  };
  Kind kind;
  std::string Text;
};

enum class ReduceStop {
  None,
  InvalidDate,        // "Invalid date"
  IEReadingZero,      // kIEReadingZeroMessage
  DsDistanceZero,     // kDsDistanceZeroMessage; the focus goes to txtDsDist
  PolarisOutOfRange,  // kPolarisRangeMessage; the printed output is cleared
};

// The values the meridian projection draws from: MeridianDiagramInput (sight/core/projection.h).

struct ReduceResult {
  ReduceStop Stop = ReduceStop::None;
  std::string StopMessage;           // the message of the stop, empty when none
  std::vector<Warning> Warnings;     // in the order they are shown, before the output
  bool HorizonSetToNatural = false;  // select optHorizonNatural and empty txtDsDist
  bool PolarisLatitude = false;      // the latitude road was taken
  bool ClearOutput = false;          // the printed output is to be cleared (Polaris range)

  // A finished reduction (Stop == None): the form, the box under it, the diagram.
  TextBlock Form;                      // the sight reduction form
  TextBlock Box;                       // the law-of-cosines box, or the Polaris box
  bool ShowEqT = true;                 // cmdEqT visible
  std::optional<TimeDiagram> Diagram;  // none for latitude by Polaris
  bool OfferSave = false;              // cmdSave and cmdMerDiag shown (not after Polaris)
  SavedSight Snapshot;                 // what Save for Fix stores for this reduction
  MeridianDiagramInput MeridianDiagram;
};

// Reduces the sight. Stops with a message for a date that does not exist, an off-the-arc
// reading of 0 degrees and a dip-short horizon without distance; warns of temperature and
// pressure out of range and of a dip-short distance beyond the horizon. Latitude by Polaris
// stops with a message when Ho exceeds the Polaris tables. Computation faults of the almanac
// are thrown (the window's command guard shows them).
ReduceResult ReduceSight(const SightInputs &in, SightState &state);

// The body code of the sight: the list's item, or the upper-limb code of the Sun or Moon.
int SightBodyNumber(const SightInputs &in);

// Whether the limb and horizon chosen call for the caution kLimbHorizonCaution: the Sun or the
// Moon with Center on a natural or dip-short horizon, or with Lower or Upper
// on a bubble horizon.
bool LimbHorizonCaution(int bodyNumber, almanac::Limb limb, almanac::Horizon horizon);

// The altitude controls as the almanac reads them from the inputs.
almanac::AltitudeControls AltitudeControlsOf(const SightInputs &in);

}  // namespace sight

// The records of one sight reduction: the sight as the sight reduction window's boxes, lists
// and options hold it (SightInputs), and what the window keeps of its reductions for the whole
// run (SightState). The reduction (reduction.h) fills them and the printed form (sight_form.h)
// reads them.
#pragma once

#include <string>

#include "almanac/altitude_correction.h"
#include "almanac/body_codes.h"
#include "almanac/increments.h"
#include "almanac/records.h"
#include "almanac/time_scales.h"
#include "numtext/numtext.h"
#include "sight/core/law_of_cosines.h"
#include "sight/core/polaris.h"

namespace sight {

// What a Polaris sight gives (cboPolaris): the latitude by its altitude, or a full reduction
// to an intercept like any other star's; and the list's texts.
enum class PolarisReduction { Latitude, Full };
inline constexpr const char *kPolarisLatitude = "Latitude by altitude of Polaris";
inline constexpr const char *kPolarisFull = "Full reduction of Polaris sight";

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

// The altitude controls as the almanac reads them from the inputs.
inline almanac::AltitudeControls AltitudeControlsOf(const SightInputs &in) {
  return almanac::AltitudeControlsFromTexts(in);
}

}  // namespace sight

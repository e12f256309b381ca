// The sight planner's bodies at the desired zone time: the Sun, the Moon, Venus, Mars,
// Jupiter, Saturn, Polaris and the 57 navigational stars, with altitude and azimuth from the
// DR position (centre of the body on the celestial horizon: no refraction, no dip), the
// star-finder values of the solar-system bodies, the planets' computed magnitudes and the
// stars' tabulated ones, and the three lists of visible bodies by magnitude class.
//
// Body codes (PlannerBody): almanac::planner_body. SSIndex is the solar-system index of the
// code (1 Sun .. 6 Saturn).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "almanac/body_codes.h"
#include "almanac/hour_angles.h"
#include "almanac/records.h"
#include "almanac/sun.h"
#include "planner/core/inputs.h"

namespace planner {

// The planner's body names, by code.
extern const std::array<const char *, almanac::planner_body::kCount> BodyNames;

// A magnitude as the lists hold it: a text (" 2.1", " 0.1-1.2", "87% ill.") or, for three
// stars, a number.
struct MagEntry {
  std::string Text;
  bool IsNumber = false;
  double Number = 0;
  // The text shown and read: the text, or the number with one decimal ("-0.3").
  std::string Shown() const;
};

// The star-finder values of one solar-system body (GHADec).
struct SSValues {
  double SHA = 0;                 // 360 - RA, rounded to 0.1 degree
  double GHA = 0;                 // GHAAries - RA in 0..360, unrounded
  double RA = 0;                  // degrees to 0.1
  double RADeg = 0, RAMin = 0;    // whole degrees and minutes to 0.1' (60.0' carried)
  std::string DecName;            // "N", "S" or " "
  double Dec = 0;                 // |Dec| to 0.1 degree
  double GHADeg = 0, GHAMin = 0;  // 60.0' carried, 360 degrees turned into 0
};

// One entry of a visible-body list.
struct ListEntry {
  std::string Name;
  MagEntry Mag;
  double Zn = 0;       // ZnRound; after Sorting the value of ZnText
  std::string ZnText;  // "000".."360" after Sorting, empty before
  int Hc = 0;          // HcRound, at least 1
  double ZnRange = 0;  // range azimuth of the last display
};

struct VisibleList {
  std::size_t Capacity = 0;
  std::vector<ListEntry> Entries;
};

// One helper-star group entry (all 0 when it holds no helper).
struct HelperEntry {
  double Mag = 0, Zn = 0, Hc = 0, ZnRange = 0;
};

// The planner's working values: its own almanac records, the DR position, the flags and the
// per-body data, kept from one computation to the next as the window keeps them.
struct PlannerState {
  almanac::AlmanacInstant Inst;
  almanac::EarthAngles Earth;
  almanac::ApparentPlace Place;
  almanac::AltCorrections Alt;  // Alt.DRLo is the DR longitude the almanac reads
  almanac::PlannerBodyParts Parts;
  double DRL = 0;  // DR latitude, degrees, south negative
  int SSIndex = 0;
  // Body last computed.
  double HcRad = 0;
  int HcRound = 0;
  double ZnTenth = 0, ZnRound = 0;
  // Single-precision step: the magnitude as its box shows it, held as a single and compared
  // with the class limits 1.55 and 2.55 as singles, so a magnitude shown as 1.55 or 2.55
  // equals its limit and joins no list.
  float MagValue = 0;
  double PhaseAngle = 0;
  int MoonPercent = 0;      // MoonIllumination, whole percent
  double MoonFraction = 0;  // MoonIllumination, 0..1
  std::array<MagEntry, almanac::planner_body::kCount> MagTexts{};
  std::array<SSValues, 7> SS{};  // by SSIndex, 1..6 used
  VisibleList First{27, {}}, Second{34, {}}, Third{6, {}};
  std::array<std::array<HelperEntry, 71>, 5> HelperGroups{};  // groups 1..4 used
};

// The run of the lists, the star finder data and the charts (ComputeBodies, SunMoonFix): the
// bodies above the horizon only.
inline constexpr almanac::PlannerRun kListRun{.Twilight = false, .List = true};

// Sets the planner's DR position (LatLong) into the state.
void SetPosition(PlannerState &s, const LatLongResult &pos);

// The instant of the zone time zt (seconds) on the entered date: GreenwichPlanner, Delta_T,
// JulianPlanner (no Earth orientation).
void PlannerInstant(PlannerState &s, const almanac::ZoneDateInput &zone, int32_t zt);

// How AltAz rounds ZnRound: to whole degrees, or to 0.1 degree as ZnTenth (the Sun's azimuth
// at its rising and setting, SRSSAz).
enum class ZnRounding { Degree, Tenth };

// Altitude and azimuth of the body whose RA and Dec the place holds (AltAz). In a twilight run
// (run.Twilight) a body below the horizon gets its azimuth and rounded altitude too; otherwise
// its HcRound is -1 and the azimuths are left as they were.
void AltAz(PlannerState &s, almanac::PlannerRun run, ZnRounding rounding);

// The star-finder values of the body at SSIndex (GHADec).
void GHADec(PlannerState &s);

// The Moon's phase from the Moon series at T, Julian centuries of TT (MoonIllumination).
void MoonIllumination(PlannerState &s, double T);

// A planet's magnitude text after PlanetsPlanner: tFirstPass is the T its first light-time
// pass took tau from (PlanetsPlanner's firstT), tLastPass the T it returned (its light-time
// instant), both Julian centuries.
void PlanetMagnitude(PlannerState &s, double tFirstPass, double tLastPass);

// The text of a magnitude m (already to 0.1): " 1.2", "-2.3", " 0.0".
std::string MagnitudeText(double m);

// The stars' magnitudes by the Greenwich year (the later list from 2006).
void SetStarMagnitudes(PlannerState &s);

// Appends the body just computed to a list (First, Second, Third).
void AddToList(PlannerState &s, VisibleList &list);

// Bodies 58..63 (SolarSystem) and 0..57 (Stars1), in `run`: the Sun's place asked for and the
// bodies' altitudes and azimuths worked in it.
void SolarSystem(PlannerState &s, almanac::PlannerRun run);
void Stars1(PlannerState &s, almanac::PlannerRun run);

// A helper star of the catalogue: J2000.0 mean place without proper motion.
struct HelperStar {
  int RAh, RAm;
  double RAs;
  int DecDeg, DecMin;
  double DecSec;
  double Magnitude;
};

}  // namespace planner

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
#include "sight/core/projection.h"
#include "sight/core/saved_sights.h"
#include "sight/core/sight_records.h"
#include "sight/core/time_diagram.h"
#include "sight/core/worksheet.h"

namespace sight {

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
  std::string StopMessage;        // the message of the stop, empty when none
  std::vector<Warning> Warnings;  // in the order they are shown, before the output
  bool PolarisLatitude = false;   // the latitude road was taken
  bool ClearOutput = false;       // the printed output is to be cleared (Polaris range)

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

}  // namespace sight

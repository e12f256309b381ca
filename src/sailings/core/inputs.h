// The sailings' inputs: what the sailings window's boxes, lists and options hold, named by what
// they give (the sailing and its function, the positions, the course and the run, the options),
// and the inputs a refusal names for the student to mend.
//
// Conventions: the boxes as typed (texts); a side as its hemisphere.
#pragma once

#include <string>

#include "numtext/bounds.h"
#include "numtext/numtext.h"

namespace sailings {

using numtext::Hemisphere;

enum class Sailing { MidLat, MercatorE, MercatorS, AccurateRhumb, GreatCircle };

// A position as typed: the degree and minute boxes of the latitude and of the longitude, each
// with the side its list names.
struct TypedPosition {
  std::string latDeg, latMin;
  Hemisphere latSide = Hemisphere::N;
  std::string lonDeg, lonMin;
  Hemisphere lonSide = Hemisphere::W;
};

// A latitude as typed: degrees, minutes and its side.
struct TypedLatitude {
  std::string deg, min;
  Hemisphere side = Hemisphere::N;
};

// What the sailings window gives a command: the sailing and its function, the positions, the
// run and the options, as typed.
struct SailingsInputs {
  Sailing sailing = Sailing::MidLat;
  // The function: each group keeps its selection while the other is in use.
  bool rhumbDestination = false, rhumbCourseDistance = true, setAndDrift = false;  // rhumb line
  bool gcInitialCourse = true, gcDestination = false;                              // great circle
  // Composite sailing, by the crossings of the limit (method 1) or by vertices on it (method 2).
  bool composite = false, byCrossings = false, byVertices = false;
  bool driftFromPriorFix = false;  // the drift angle from a prior fix
  bool chosenMidLat = false;       // a mid-latitude chosen for a CLS SAPS plot

  // The start (the DR position under Set and Drift) and the destination (the fix under Set and
  // Drift). The lists are read once each: the limit's and the prior fix longitude's show bare
  // letters, the others a letter and a blank.
  TypedPosition start, destination;
  // Course (degrees true) and distance (nautical miles); the run as log readings, speed
  // (knots), clock times "hhmm" or hours and minutes.
  std::string course, distance, logStart, logEnd, speed, clockStart, clockEnd, runHours, runMinutes;
  TypedLatitude midLat;  // minutes as the list shows them
  TypedPosition priorFix;
  TypedLatitude latLimit;  // the composite sailing's limiting latitude

  bool Rhumb() const { return sailing != Sailing::GreatCircle; }
  bool Mercator() const { return sailing == Sailing::MercatorE || sailing == Sailing::MercatorS; }
};

// The distance box's bound (nautical miles), half the Earth's circumference.
inline constexpr double kMaxDistance = 10800;
// The log boxes' bound (nautical miles), as every window with log boxes reads it.
using numtext::kMaxLogReading;
// The speed box's bound (knots), as every window with a speed box reads it.
using numtext::kMaxSpeed;

// The command that reads the inputs: Calculate, by the selected sailing and function, or the
// simplified traverse table (a destination by mid-latitude sailing, from the start and the run).
enum class Command { Calculate, TraverseTable };

// An input a command refused, named for the box where the student mends it: a latitude or a
// longitude of the start (the DR position under Set and Drift), of the second position (the
// destination, or the fix) or of the prior fix, the chosen mid-latitude, the course, the distance,
// a log reading, the speed, the run time or a clock time.
enum class Input {
  StartLatitude,
  StartLongitude,
  SecondLatitude,
  SecondLongitude,
  PriorFixLatitude,
  PriorFixLongitude,
  ChosenMidLatitude,
  Course,
  Distance,
  LogStart,
  LogEnd,
  Speed,
  RunTime,
  ClockStart,
  ClockEnd,
};

}  // namespace sailings

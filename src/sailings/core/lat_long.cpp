// Reading the route inputs, the CLS SAPS checks, and the meridional parts.
#include "sailings/core/lat_long.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/messages.h"

namespace sailings {

using detail::Typed;
using numtext::Rad;
using numtext::Sgn;

namespace {

// A latitude or longitude as typed (degrees) in the whole tenths of a minute it was typed in:
// typed figures are compared so, an exact limit falling where the figures put it and not either
// side by the rounding of their binary degrees.
long long TypedTenths(double degrees) { return std::llround(degrees * 600.0); }

// A position as typed (degrees, south and east negative).
Fix TypedFix(const TypedPosition &p) {
  return {Typed(p.latDeg, p.latMin, p.latSide), Typed(p.lonDeg, p.lonMin, p.lonSide)};
}

// The checks of a mid-latitude chosen for a CLS SAPS plot: the route's ends (`line`) within a
// degree of latitude and of longitude of each other when both are given, then the chosen
// mid-latitude (`chosenMidLat`, degrees, read once those pass) against the ends. True, after the
// message, when it is refused.
bool ChosenMidLatRefused(const SailingsInputs &in, const RouteLine &line, double &chosenMidLat,
                         Printout &out) {
  const bool fixedEnds = in.rhumbCourseDistance || in.setAndDrift;
  // Exactly 1 degree (600 tenths) passes.
  if (fixedEnds && std::llabs(TypedTenths(line.startLat) - TypedTenths(line.destLat)) > 600) {
    out.Message(kMsgMaxDiffLat);
    return true;
  }
  // The difference of longitude the short way, across 180° too.
  long long dlo = std::llabs(TypedTenths(line.startLon) - TypedTenths(line.destLon));
  if (dlo > 108000) dlo = 216000 - dlo;
  if (fixedEnds && dlo > 600) {
    out.Message(kMsgMaxDiffLo);
    return true;
  }
  chosenMidLat = Typed(in.midLat.deg, in.midLat.min, in.midLat.side);
  return TestML(in, line, chosenMidLat, out);
}

bool Blank(std::initializer_list<const std::string *> boxes) {
  return std::ranges::all_of(boxes, [](const std::string *b) { return b->empty(); });
}

}  // namespace

namespace detail {

std::optional<BlankPosition> MissingPosition(const SailingsInputs &in, Command command) {
  auto blank = [](Position which, const TypedPosition &p) -> std::optional<BlankPosition> {
    const bool lat = Blank({&p.latDeg, &p.latMin}), lon = Blank({&p.lonDeg, &p.lonMin});
    if (lat && lon) return BlankPosition{which, PositionPart::Whole};
    if (lat) return BlankPosition{which, PositionPart::Latitude};
    if (lon) return BlankPosition{which, PositionPart::Longitude};
    return std::nullopt;
  };
  if (auto start = blank(Position::Start, in.start)) return start;
  if (command == Command::TraverseTable) return std::nullopt;
  const bool second = in.Rhumb() ? in.rhumbCourseDistance || in.setAndDrift : in.gcInitialCourse;
  if (second) {
    if (auto destination = blank(Position::Second, in.destination)) return destination;
  }
  const bool priorFix = in.Rhumb() && in.setAndDrift && in.driftFromPriorFix;
  if (priorFix) return blank(Position::PriorFix, in.priorFix);
  return std::nullopt;
}

Input InputOf(BlankPosition blank) {
  const bool lon = blank.part == PositionPart::Longitude;
  switch (blank.position) {
    case Position::Start: return lon ? Input::StartLongitude : Input::StartLatitude;
    case Position::Second: return lon ? Input::SecondLongitude : Input::SecondLatitude;
    case Position::PriorFix: return lon ? Input::PriorFixLongitude : Input::PriorFixLatitude;
  }
  return Input::StartLatitude;
}

std::optional<Input> AskForMissingPosition(const SailingsInputs &in, Command command,
                                           Printout &out) {
  const std::optional<BlankPosition> missing = MissingPosition(in, command);
  if (!missing) return std::nullopt;
  const bool setAndDrift = command == Command::Calculate && in.Rhumb() && in.setAndDrift;
  // The messages of each position: the whole of it, its latitude, its longitude.
  struct Asked {
    const char *whole, *lat, *lon;
  };
  const Asked start =
      setAndDrift
          ? Asked{kMsgEnterDRPosition, kMsgEnterDRLatitude, kMsgEnterDRLongitude}
          : Asked{kMsgEnterInitialPosition, kMsgEnterInitialLatitude, kMsgEnterInitialLongitude};
  const Asked second =
      setAndDrift ? Asked{kMsgEnterFix, kMsgEnterFixLatitude, kMsgEnterFixLongitude}
                  : Asked{kMsgEnterFinalPosition, kMsgEnterFinalLatitude, kMsgEnterFinalLongitude};
  const Asked priorFix{kMsgEnterPriorFix, kMsgEnterPriorFixLatitude, kMsgEnterPriorFixLongitude};
  const Asked &asked = missing->position == Position::Start    ? start
                       : missing->position == Position::Second ? second
                                                               : priorFix;
  out.Cls();
  switch (missing->part) {
    case PositionPart::Whole: out.Message(asked.whole); break;
    case PositionPart::Latitude: out.Message(asked.lat); break;
    case PositionPart::Longitude: out.Message(asked.lon); break;
  }
  return InputOf(*missing);
}

}  // namespace detail

void ReadPositions(const SailingsInputs &in, SailingsState &s) {
  s.MidLatRefused = false;
  const Fix start = TypedFix(in.start), destination = TypedFix(in.destination);
  s.Line.startLat = start.lat;
  s.Line.startLon = start.lon;
  s.Line.destLat = destination.lat;
  s.Line.destLon = destination.lon;
  s.FixLeg.reset();
  s.PriorFix = TypedFix(in.priorFix);
}

void LatLong(const SailingsInputs &in, SailingsState &s, Printout &out) {
  ReadPositions(in, s);
  if (in.sailing == Sailing::MidLat && in.chosenMidLat &&
      ChosenMidLatRefused(in, s.Line, s.ChosenMidLat, out))
    s.MidLatRefused = true;
}

bool TestML(const SailingsInputs &in, const RouteLine &line, double chosenMidLat, Printout &out) {
  // A one-degree sheet reaches half a degree (300 tenths of a minute) either side of its
  // mid-latitude; exactly half a degree passes.
  const long long mid = TypedTenths(chosenMidLat);
  const bool startOff = std::llabs(TypedTenths(line.startLat) - mid) > 300;
  const bool endOff = std::llabs(TypedTenths(line.destLat) - mid) > 300;
  if (startOff || (endOff && !in.rhumbDestination)) {
    out.Message(kMsgUnacceptableML);
    out.Cls();
    return true;
  }
  return false;
}

// Meridional parts by the series of the figure of the Earth:
//   M = 7915.704468 log10 tan(45° + L/2) - a sin L - b sin^3 L - c sin^5 L   (minutes of arc)
// with a, b, c of the Clarke 1866 spheroid or of the WGS72 ellipsoid. At a pole they are
// unbounded (the tangent of a right angle): infinite, not the figure that the tangent of the
// right angle rounded in binary would give.
double MeridionalPart(double latDeg, bool clarke) {
  if (std::fabs(latDeg) == 90) return HUGE_VAL;
  const double a = clarke ? 23.268932 : 23.0133633;
  const double b = clarke ? 0.0525 : 0.051353;
  const double c = clarke ? 0.000213 : 0.000206;
  const double l = std::fabs(latDeg);
  const double sl = std::sin(Rad(l));
  return 7915.704468 * numtext::MeridionalLog10(l) - a * sl - b * std::pow(sl, 3.0) -
         c * std::pow(sl, 5.0);
}

MeridionalPartsOf MeridionalParts(Sailing sailing, double startLat, double destLat) {
  const bool clarke = sailing == Sailing::MercatorS;
  MeridionalPartsOf m;
  m.start = MeridionalPart(startLat, clarke);
  m.destination = MeridionalPart(destLat, clarke);
  if (Sgn(startLat) == Sgn(destLat))
    m.difference = std::fabs(m.destination - m.start);
  else
    m.difference = std::fabs(m.start) + std::fabs(m.destination);
  return m;
}

}  // namespace sailings

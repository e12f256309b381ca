// Calculate: the selected sailing and function worked from the inputs, and the route it hands on
// to the windows that list the points along it.
#include "sailings/core/sailings.h"

#include <cmath>
#include <optional>

#include "sailings/core/composite.h"
#include "sailings/core/great_circle.h"
#include "sailings/core/lat_long.h"
#include "sailings/core/messages.h"
#include "sailings/core/rhumb.h"
#include "sailings/core/run.h"

namespace sailings {

SailingsInputs Calculated::Worked(const SailingsInputs &in) const {
  return compositeDropped ? WithoutComposite(in) : in;
}

Calculated Calculate(const SailingsInputs &in, SailingsState &s, Printout &out) {
  s.SamePositions = false;
  s.PrintedLine.reset();
  ReadPositions(in, s);
  if (const std::optional<Input> blank = detail::AskForMissingInput(in, Command::Calculate, out))
    return {.refused = blank};
  LatLong(in, s, out);
  if (s.MidLatRefused) return {.refused = Input::ChosenMidLatitude};
  if ((in.Mercator() || in.sailing == Sailing::AccurateRhumb) && std::fabs(s.Line.startLat) == 90) {
    out.Message(kMsgRhumbFromPole);
    return {.refused = Input::StartLatitude};
  }
  if (DistanceRefused(in)) {
    out.Cls();
    out.Message(kMsgOutOfRange);
    return {.refused = Input::Distance};
  }
  if (in.driftFromPriorFix) s.DriftFromFix = DriftAngle(s.PriorFix, s.Line, s.Rhumb);
  if (in.Rhumb()) {
    const std::optional<Input> refused = RhumbLineSailing(in, s, out);
    // The chosen mid-latitude's sheet may refuse the route only once it is worked.
    if (s.MidLatRefused) return {.refused = Input::ChosenMidLatitude};
    return {.refused = refused};
  }
  // The composite option is one of the initial course and distance.
  if (in.gcInitialCourse && in.composite)
    return {.compositeDropped = CompositeSailing(in, s, out), .refused = std::nullopt};
  GreatCircleSailing(in, s, out);
  return {};
}

RouteInputs::RouteInputs(const SailingsInputs &in)
    : sailing(in.sailing),
      rhumbDestination(in.rhumbDestination),
      gcDestination(in.gcDestination),
      composite(in.composite),
      byCrossings(in.byCrossings),
      byVertices(in.byVertices),
      start(in.start),
      destination(in.destination),
      course(in.course),
      latLimit(in.latLimit) {}

std::optional<Route> PrintedRoute(const SailingsInputs &in, const SailingsState &s) {
  if (!s.PrintedLine || s.MidLatRefused) return std::nullopt;
  Route r;
  r.in = in;
  r.line = s.PrintedLine->line;
  r.angle = s.PrintedLine->angle;
  r.reachLon = s.Composite.reachLon;
  r.leaveLon = s.Composite.leaveLon;
  r.parallelDist = s.Composite.parallelDist;
  r.latLimit = s.LatLimit;
  r.startOnLimit = s.Composite.startOnLimit;
  r.destOnLimit = s.Composite.destOnLimit;
  r.arrival = s.Arrival;
  return r;
}

}  // namespace sailings

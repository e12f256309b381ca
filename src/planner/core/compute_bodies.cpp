// The body computation at the desired zone time.
#include "planner/core/compute_bodies.h"

#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "planner/core/helpers.h"
#include "planner/core/lists.h"

namespace planner {

// Order matters: obliquity and nutation precede AriesPlanner on the same Earth angles. SolarSystem
// precedes Stars1, which keeps First. Sorting sees full lists, and PlannerBody is set before
// Helpers.
void ComputeBodies(PlannerState &s, const almanac::ZoneDateInput &zone, const std::string &time,
                   const std::vector<HelperStar> &helpers, almanac::PlannerRun run) {
  PlannerInstant(s, zone, DesiredZoneSeconds(time));
  almanac::Obliquity(s.Inst, s.Earth);
  almanac::Nutation(s.Inst, s.Earth);
  almanac::AriesPlanner(s.Inst, s.Earth, s.Alt, s.SSIndex, s.Parts);
  SolarSystem(s, run);
  Stars1(s, run);
  Sorting(s);
  s.Place.PlannerBody = almanac::planner_body::kPolaris;
  Helpers(s, helpers, run);
}

}  // namespace planner

#include "sight/core/time_diagram.h"

#include "almanac/body_codes.h"
#include "almanac/hour_angles.h"
#include "almanac/sun.h"

namespace sight {

TimeDiagram DisplayTimeDiagram(almanac::AlmanacInstant &inst, almanac::EarthAngles &earth,
                               almanac::ApparentPlace &place, almanac::HourlyValues &hours,
                               const almanac::AltCorrections &alt) {
  TimeDiagram d;
  const int body = place.BodyNumber;
  const double lo = alt.DRLo;
  d.Rays.push_back({90.0, false, ""});        // upper branch of the observer's meridian
  d.Rays.push_back({270.0, true, ""});        // lower branch
  d.Rays.push_back({-lo - 90.0, true, "g"});  // lower branch of Greenwich
  d.Rays.push_back({90.0 - lo, false, "G"});  // upper branch of Greenwich
  namespace b = almanac::sight_body;
  if (b::IsStar(body)) d.Rays.push_back({90.0 - lo + earth.GHAAries, false, "V"});  // Aries
  if (!b::IsSun(body)) {
    const char *symbol = b::IsStar(body) ? "*" : (b::IsPlanet(body) ? "P" : "(");
    d.Rays.push_back({hours.LHA + 90.0, false, symbol});
    // The mean Sun at the sight's instant: its GHA is 15 UT + 180 degrees.
    inst.T = inst.TSight;
    almanac::Sun(inst, earth, place);
    almanac::HourAngles(inst, earth, place, hours, alt);
    d.Rays.push_back({-lo - 90.0 + 15.0 * inst.UTHours, false, "O"});
  } else {
    d.Rays.push_back({hours.LHA + 90.0, false, "o"});  // the apparent Sun
  }
  return d;
}

}  // namespace sight

// A stored place as the celestial windows take it (PlaceFields), and the windows that take it
// (PlaceTarget): the favourite places window hands the place of a line to each of them.
//
// Qt-free and header-only: the favourite places core builds the record, and every window that
// receives a place implements the interface.
#pragma once

#include <optional>
#include <string>

namespace places {

// The horizon a stored place selects.
enum class PlaceHorizon { Natural, Artificial, DipShort };

// The unit of a stored dip-short distance.
enum class PlaceDistanceUnit { Feet, Yards, Metres, StatuteMiles, NauticalMiles };

// The zone description a stored place selects.
enum class PlaceZone { Automatic, Universal, Manual };

// A place line taken apart: the texts and choices it writes into the celestial windows.
struct PlaceFields {
  // Text fields exactly as they stand, leading blanks included (possibly shorter or empty);
  // single-byte text (ISO 8859-1), as the file stores it.
  std::string LatDeg, LatMin, LoDeg, LoMin, MinZn, MaxZn, DsDist;
  bool North = false;                       // column 46 is "N" or "n"; otherwise south
  bool West = false;                        // column 59 is "W" or "w"; otherwise east
  std::optional<PlaceHorizon> Horizon;      // none for an unrecognised code
  std::optional<PlaceDistanceUnit> DsUnit;  // dip short only: the unit, when recognised
  PlaceZone Zone = PlaceZone::Automatic;
  std::string ZoneHours;  // manual: the hours written plainly ("-5", "12", "5.5")
};

// A window that takes a stored place: its ApplyPlace writes the place into its own boxes, lists
// and options, as the student would, so that their handlers run (a text set runs the box's change
// handler, a list item chosen or an option selected its click handler). The window writes what
// it has of the place: its position, azimuth range, horizon and zone description.
class PlaceTarget {
 public:
  virtual ~PlaceTarget() = default;
  virtual void ApplyPlace(const PlaceFields &place) = 0;
};

}  // namespace places

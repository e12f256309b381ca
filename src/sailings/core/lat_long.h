// Reading the route's positions (lat_long.cpp): the positions as typed, the checks of a chosen
// mid-latitude, the positions a command needs left blank, and the meridional parts.
#pragma once

#include <optional>

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// Reads the route's ends and the prior fix from the inputs (clears MidLatRefused and drops the
// leg from the prior fix).
void ReadPositions(const SailingsInputs &in, SailingsState &s);
// Reads the positions, the chosen mid-latitude and the prior fix from the inputs, with the
// checks of the chosen mid-latitude.
void LatLong(const SailingsInputs &in, SailingsState &s, Printout &out);
// The check that the route's latitudes lie on a one-degree plotting sheet about the chosen
// mid-latitude (degrees): true, after the message, when they do not. The latitudes are typed
// figures, compared in the whole tenths of a minute they were typed in.
bool TestML(const SailingsInputs &in, const RouteLine &line, double chosenMidLat, Printout &out);

// Meridional parts of a latitude (minutes of arc of the equator, never negative) on the Clarke
// 1866 spheroid (`clarke`) or the WGS72 ellipsoid; infinite at a pole.
double MeridionalPart(double latDeg, bool clarke);
// The meridional parts of the start's and the destination's latitudes (degrees) and their
// difference for the Mercator sailing `sailing` (Clarke 1866 for MercatorS, else WGS72).
MeridionalPartsOf MeridionalParts(Sailing sailing, double startLat, double destLat);

namespace detail {

// The positions a function reads: the start (the DR position under Set and Drift), the second
// position (the destination, or the fix under Set and Drift) and the prior fix.
enum class Position { Start, Second, PriorFix };
// What of a position was left blank: all four of its boxes, or the degrees and the minutes of its
// latitude, or of its longitude.
enum class PositionPart { Whole, Latitude, Longitude };
struct BlankPosition {
  Position position = Position::Start;
  PositionPart part = PositionPart::Whole;
};
// The first position the command (for Calculate, the selected function) needs with its latitude
// or its longitude blank (both the degrees and the minutes empty; the latitude first); none when
// each of them has some text (a typed 0 counts). An empty degrees or minutes box beside a typed
// one still reads 0.
std::optional<BlankPosition> MissingPosition(const SailingsInputs &in, Command command);
// The input asked for by a blank position: its latitude, or its longitude when only that is blank.
Input InputOf(BlankPosition blank);
// Clears the results and asks for the missing position: the input asked for, none when no
// position is missing (and something is to be computed).
std::optional<Input> AskForMissingPosition(const SailingsInputs &in, Command command,
                                           Printout &out);

}  // namespace detail
}  // namespace sailings

// The small deviation table: for the compass headings 0, 45, ..., 315 the magnetic heading the
// student observed; the deviation at each, westerly positive; the interpolation of a deviation
// for any compass or magnetic heading; and the lines of its file, Deviation_Table.txt.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace piloting {

// Rows 0 to 7 are the compass headings 45 x row; row 8 (compass 360) is row 0 one turn on.
inline constexpr int kDeviationRows = 8;

// Deviation in whole degrees at compass heading 45 x i, westerly positive; entry 8 equals
// entry 0. An entry is 0 while its row is empty.
using DeviationTable = std::array<std::int16_t, kDeviationRows + 1>;

// The fixed compass heading of row i, as the table shows it ("  0", " 45", ..., "360").
std::string CompassRowText(int row);
inline int CompassRowHeading(int row) { return 45 * row; }

// The largest magnetic heading a row can hold.
inline constexpr int kLargestMagneticHeading = 359;

// Whether a row's magnetic heading is one: none for an empty row, and none above 359 (a figure
// out of range is no observation either).
bool HasObservation(std::optional<double> magnetic);

// The magnetic heading a row stands for in the interpolation: as typed, but on the north row a
// heading above 180 lies just west of north, one turn back (357 stands for -3).
double RowMagneticHeading(int row, double magnetic);

// Recomputes entry `row` (0 to 8) from the row's compass heading and the magnetic heading typed
// for it: compass - magnetic to the nearest whole degree, halves to the even one, with the north
// row's heading as the interpolation takes it: 357 gives 3 (westerly), while 3 gives -3
// (easterly). A row without an observation (empty, or a heading above 359) has no deviation:
// entry 0. Entry 8 follows entry 0. Returns the new entry, none for a row without an
// observation.
std::optional<std::int16_t> UpdateDeviation(DeviationTable &table, int row,
                                            std::optional<double> magnetic);

// The magnetic headings typed in rows 0 to 7, none for an empty row; one out of range is kept as
// typed, and is no observation (HasObservation).
using MagneticColumn = std::array<std::optional<double>, kDeviationRows>;

// A deviation above this many degrees is not a realistic entry: the table flags the row.
inline constexpr int kLargestRealisticDeviation = 7;

// What the deviation column shows for an entry: its magnitude, and its name "E" for an
// easterly (negative) deviation, else "W".
std::string DeviationMagnitudeText(std::int16_t deviation);
std::string DeviationNameText(std::int16_t deviation);

// ---- Interpolation ----------------------------------------------------------------------------

// The heading an interpolation is worked from.
enum class HeadingFrom { Compass, Magnetic };

// The interval of the table a heading lies in, and the rows it needs that hold no observation.
struct DeviationInterval {
  HeadingFrom Kind = HeadingFrom::Compass;
  double Typed = 0;    // the heading as given
  double Heading = 0;  // the same heading, taken within the turn the interval's ends lie in
  int Start = 0;       // the row at the start of the interval, 0 to 7
  int End = 1;         // the table entry at its end, 1 to 8 (8 is the north row one turn on)
  double StartHeading = 0, EndHeading = 45;  // the headings of its ends, on the same turn
  // Rows 0 to 7, ascending, that the interval needs and that hold no observation: left empty, or
  // holding a magnetic heading out of range. No deviation is worked while there is one (an empty
  // row is not a deviation of 0).
  std::vector<int> Missing;
};

// Finds the interval for a heading, and the rows it needs, from the rows typed.
//
// Compass: the fixed 45-degree grid; the two rows around the heading, or the row a heading on a
// row (0, 45, ..., 315) is, the other end having no weight there. None at 360 or more.
//
// Magnetic: the rows that hold an observation are scanned as they stand (not sorted) within the
// turn that starts at the first of them, the north row where it holds one (counted one turn back
// above 180). The heading is taken within that turn; the interval ends at the first observed row
// whose heading is the heading or more, and starts at the observed row before it. It is the last
// interval, from the last observed row across north to the first one turn on, when the last
// observed row's heading is the heading or less (so a heading below the north row's, or past it
// one turn on, lies across north, never beyond the north row). On a heading at the start of the
// turn the interval is the first one, at its start. The rows between the two ends hold no
// observation: where their magnetic headings would stand is not known, so neither is the side of
// them the heading lies on, and each is needed; a heading equal to an end's heading needs that
// row alone. A card with one observed row needs the seven others, one with none the north row.
std::optional<DeviationInterval> FindInterval(HeadingFrom from, double heading,
                                              const MagneticColumn &typed);

// A deviation interpolated for a heading, and the other heading that follows.
struct DeviationInterpolation {
  double Deviation = 0;          // rounded to whole degrees, halves away from zero
  std::string DeviationText;     // its magnitude ("2")
  std::string DeviationName;     // "W " for 0 or more, "E " below
  std::string OtherHeadingText;  // the other heading, wrapped into 0..359, "00#"
};

// The deviation at the interval's heading, straight between the deviations of its ends, and the
// other heading (magnetic from compass, or compass from magnetic). An interval whose two ends
// have the same heading has no slope: the deviation is that of its start.
DeviationInterpolation Interpolate(const DeviationInterval &interval, const DeviationTable &table);

// ---- The file ---------------------------------------------------------------------------------

inline constexpr const char *kDeviationFileName = "Deviation_Table.txt";

// The file's lines for the magnetic boxes of rows 0 to 7, as typed.
std::vector<std::string> DeviationFileLines(const std::array<std::string, kDeviationRows> &rows);

// Reads lines 1 to 8 of the file into rows 0 to 7, tolerating what an editor leaves: blanks
// around a number, blank lines at the end. A line of one to three digits gives its row; an empty
// or blank line, or a line the file does not have, leaves its row empty; any other line leaves its
// row empty and is named in BadLines. A line after the eighth is no row: it is not read. A
// heading above 359 gives its row as it stands (as one typed there would) and is named in
// OutOfRangeLines.
struct DeviationFileRead {
  std::array<std::string, kDeviationRows> Rows;
  std::vector<int> BadLines;         // line numbers, counted from 1
  std::vector<int> OutOfRangeLines;  // line numbers, counted from 1
};
DeviationFileRead ReadDeviationFile(const std::vector<std::string> &lines);

// Whether two sets of rows (magnetic headings as typed, empty for no observation) give different
// tables: a row that is empty in one and not the other, or whose headings differ as numbers. A
// row typed back to what it held ("42" for "42", or for "042") is no change.
bool DeviationRowsDiffer(const std::array<std::string, kDeviationRows> &a,
                         const std::array<std::string, kDeviationRows> &b);

}  // namespace piloting

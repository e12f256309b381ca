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

// Recomputes entry `row` (0 to 8) from the row's compass heading and the magnetic heading typed
// for it: compass - magnetic to the nearest whole degree, halves to the even one. On the north
// row a magnetic heading above 180 lies just west of north: 357 gives 3 (westerly), while 3
// gives -3 (easterly). A row without an observation (empty, or a heading above 359) has no
// deviation: entry 0. Entry 8 follows entry 0. Returns the new entry, none for a row without an
// observation.
std::optional<std::int16_t> UpdateDeviation(DeviationTable &table, int row,
                                            std::optional<double> magnetic);

// The rows, 0 to 7, among `needed` (row 8 stands for row 0) that hold no observation: left empty,
// or holding a magnetic heading out of range. No deviation is worked from such a row, and an
// interpolation that needs one gives nothing: an empty row is not a deviation of 0.
using MagneticColumn = std::array<std::optional<double>, kDeviationRows>;
std::vector<int> RowsWithoutObservation(const MagneticColumn &typed,
                                        const std::vector<int> &needed);
// The rows an interpolation for a compass heading works from: the two at the ends of its interval,
// or the one row a heading on a row (0, 45, ..., 315) is, the other end having no weight there
// (none at 360 or more).
std::vector<int> RowsForCompass(double compass);
// The rows an interpolation for a magnetic heading works from, in the order it reads them: the
// north row, which starts the turn the heading is taken in; row 7, whose heading decides whether
// the heading lies in the last interval, across north; and otherwise the rows from north on up to
// the first whose heading is the heading or more, with the two ends of the interval found. The
// list stops at the first row without an observation: where that row's heading would stand is
// not known, so neither is the interval.
std::vector<int> RowsForMagnetic(double magnetic, const MagneticColumn &typed);

// The magnetic headings the rows stand for in the interpolation: as typed, and for a row without
// an observation its compass heading (a placeholder: no interpolation that needs the row is
// worked).
std::array<double, kDeviationRows> RowMagneticHeadings(const MagneticColumn &typed);

// A deviation above this many degrees is not a realistic entry: the table flags the row.
inline constexpr int kLargestRealisticDeviation = 7;

// What the deviation column shows for an entry: its magnitude, and its name "E" for an
// easterly (negative) deviation, else "W".
std::string DeviationMagnitudeText(std::int16_t deviation);
std::string DeviationNameText(std::int16_t deviation);

// ---- Interpolation ----------------------------------------------------------------------------

// A deviation interpolated for a heading, and the other heading that follows.
struct DeviationInterpolation {
  int RowIndex = 0;              // the table row at the start of the interval used
  double Deviation = 0;          // rounded to whole degrees, halves away from zero
  std::string DeviationText;     // its magnitude ("2")
  std::string DeviationName;     // "W " for 0 or more, "E " below
  std::string OtherHeadingText;  // the other heading, wrapped into 0..359, "00#"
};

// For a compass heading (from the table's fixed 45-degree grid); none at 360 or more.
std::optional<DeviationInterpolation> DevInterpC(double compass, const DeviationTable &table);

// For a magnetic heading, between the magnetic headings of the rows as they stand (not sorted;
// the north row above 180 counts one turn back, -3 for 357). The heading is taken within the
// turn from the north row: one below the north row's, or above row 7's, falls in the last
// interval, which runs across north to the north row one turn on; one at or beyond the north
// row one turn on falls in the first. An interval whose two magnetic headings are equal has no
// slope: the deviation is that of the row at its start.
DeviationInterpolation DevInterpM(double magnetic, const std::array<double, kDeviationRows> &rows,
                                  const DeviationTable &table);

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

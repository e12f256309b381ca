#include "piloting/core/deviation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "numtext/numtext.h"
#include "piloting/core/tvmdc.h"

namespace piloting {
namespace {

// Nearest whole degree, halves away from zero, with the small excess over the half.
double R(double x) { return numtext::RoundHalfAway(x, 0, numtext::kHalfUpPast1e12); }

// The heading written after an interpolation: below 0 plus 360, then 360 or more less 360.
std::string W(double heading) {
  if (heading < 0) heading += 360;
  if (heading >= 360) heading -= 360;
  return numtext::Format(heading, "00#");
}

DeviationInterpolation Finish(int row, double deviation, double otherHeading) {
  DeviationInterpolation r;
  r.RowIndex = row;
  r.Deviation = deviation;
  r.DeviationText = numtext::Format(std::fabs(deviation), "0");
  r.DeviationName = deviation >= 0 ? "W " : "E ";
  r.OtherHeadingText = W(otherHeading);
  return r;
}

bool IsDigits(const std::string &s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string CompassRowText(int row) {
  std::string s = std::to_string(CompassRowHeading(row));
  while (s.size() < 3) s.insert(s.begin(), ' ');
  return s;
}

bool HasObservation(std::optional<double> magnetic) {
  return magnetic && *magnetic <= kLargestMagneticHeading;
}

std::optional<std::int16_t> UpdateDeviation(DeviationTable &table, int row,
                                            std::optional<double> magnetic) {
  std::int16_t &d = table.at(static_cast<size_t>(row));
  d = 0;
  const bool observed = HasObservation(magnetic);
  if (observed) {
    d = static_cast<std::int16_t>(numtext::RoundHalfEven(CompassRowHeading(row) - *magnetic));
    if (row == 0 && *magnetic > 180) d = static_cast<std::int16_t>(360 - std::abs(d));
  }
  table[kDeviationRows] = table[0];
  if (!observed) return std::nullopt;
  return d;
}

std::vector<int> RowsWithoutObservation(const MagneticColumn &typed,
                                        const std::vector<int> &needed) {
  std::vector<int> out;
  for (const int n : needed) {
    const int row = n % kDeviationRows;
    if (!HasObservation(typed.at(static_cast<std::size_t>(row))) &&
        std::find(out.begin(), out.end(), row) == out.end())
      out.push_back(row);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int> RowsForCompass(double compass) {
  if (!(compass >= 0 && compass < 360)) return {};
  const int row = static_cast<int>(numtext::Int(compass / 45));
  // On a row the interval's other end has no weight.
  if (compass == CompassRowHeading(row)) return {row};
  return {row, row + 1};
}

std::vector<int> RowsForMagnetic(double magnetic, const MagneticColumn &typed) {
  const auto observed = [&](int row) { return HasObservation(typed[static_cast<size_t>(row)]); };
  const int last = kDeviationRows - 1;
  std::vector<int> rows = {0};
  if (!observed(0)) return rows;
  rows.push_back(last);
  if (!observed(last)) return rows;
  // The heading within the turn from the north row, as the interpolation takes it.
  double north = *typed[0];
  if (north > 180) north -= 360;
  double M = magnetic;
  if (std::isfinite(M)) {
    M = north + std::fmod(M - north, 360.0);
    if (M < north) M += 360;
  }
  // In the last interval: row 7 and the north row one turn on.
  if (*typed[last] <= M) return rows;
  // On the north row the interval is the first, whatever the rows beyond: its far end is row 1.
  if (north >= M) {
    rows.push_back(1);
    return rows;
  }
  for (int k = 1; k < last; ++k) {
    rows.push_back(k);
    if (!observed(k) || *typed[static_cast<size_t>(k)] >= M) break;
  }
  return rows;
}

std::array<double, kDeviationRows> RowMagneticHeadings(const MagneticColumn &typed) {
  std::array<double, kDeviationRows> rows{};
  for (int i = 0; i < kDeviationRows; ++i)
    rows[static_cast<size_t>(i)] = HasObservation(typed[static_cast<size_t>(i)])
                                       ? *typed[static_cast<size_t>(i)]
                                       : CompassRowHeading(i);
  return rows;
}

std::string DeviationMagnitudeText(std::int16_t deviation) {
  return std::to_string(std::abs(static_cast<int>(deviation)));
}

std::string DeviationNameText(std::int16_t deviation) { return deviation < 0 ? "E" : "W"; }

std::optional<DeviationInterpolation> DevInterpC(double compass, const DeviationTable &table) {
  const double C = compass;
  if (C >= 360) return std::nullopt;
  const int row = static_cast<int>(numtext::Int(C / 45));
  const double C0 = CompassRowHeading(row), C1 = CompassRowHeading(row + 1);
  const int slope = table[row + 1] - table[row];
  const double d = (C - C0) * slope / (C1 - C0);
  const double deviation = R(table[row] + d);
  return Finish(row, deviation, C - deviation);
}

DeviationInterpolation DevInterpM(double magnetic, const std::array<double, kDeviationRows> &rows,
                                  const DeviationTable &table) {
  std::array<double, kDeviationRows + 1> T{};
  for (int i = 0; i < kDeviationRows; ++i) T[i] = rows[i];
  if (T[0] > 180) T[0] -= 360;

  // The heading is taken within the turn that starts at the north row: a heading below the
  // north row's (a north row with an easterly deviation) lies in the last interval, from row 7
  // to the north row one turn on, and one at or past the north row one turn on (a westerly
  // deviation there) in the first. Every heading is interpolated between the two rows around it
  // across north, never extrapolated beyond the north row.
  double M = magnetic;
  if (std::isfinite(M)) {
    M = T[0] + std::fmod(M - T[0], 360.0);
    if (M < T[0]) M += 360;
  }

  int k = 0;
  while (k < kDeviationRows - 1 && T[k] < M) ++k;
  int row = k > 0 ? k - 1 : 0;
  if (T[kDeviationRows - 1] <= M) row = kDeviationRows - 1;

  const double from = T[row];
  const double to = row < kDeviationRows - 1 ? T[row + 1] : T[0] + 360;
  const int slope = table[row + 1] - table[row];
  // Equal magnetic headings at both ends leave the interval without a slope.
  const double d = to != from ? (M - from) * slope / (to - from) : 0.0;
  const double deviation = R(table[row] + d);
  return Finish(row, deviation, magnetic + deviation);
}

std::vector<std::string> DeviationFileLines(const std::array<std::string, kDeviationRows> &rows) {
  return {rows.begin(), rows.end()};
}

DeviationFileRead ReadDeviationFile(const std::vector<std::string> &lines) {
  DeviationFileRead r;
  // Lines 1 to 8 are the rows; what follows them is no row, and is not read.
  const std::size_t rows = std::min(lines.size(), static_cast<std::size_t>(kDeviationRows));
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string &line = lines[i];
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;  // empty or blank: an empty row, or nothing
    const std::size_t last = line.find_last_not_of(" \t");
    const std::string number = line.substr(first, last - first + 1);
    if (number.size() <= 3 && IsDigits(number)) {
      r.Rows[i] = number;
      if (std::stoi(number) > kLargestMagneticHeading)
        r.OutOfRangeLines.push_back(static_cast<int>(i + 1));
    } else
      r.BadLines.push_back(static_cast<int>(i + 1));
  }
  return r;
}

bool DeviationRowsDiffer(const std::array<std::string, kDeviationRows> &a,
                         const std::array<std::string, kDeviationRows> &b) {
  // A row's text as the box reads it: none when empty, else its leading digits as a number.
  const auto heading = [](const std::string &row) -> std::optional<long> {
    if (row.empty()) return std::nullopt;
    long n = 0;
    for (const char c : row) {
      if (c < '0' || c > '9') break;
      n = n * 10 + (c - '0');
    }
    return n;
  };
  for (int i = 0; i < kDeviationRows; ++i)
    if (heading(a[static_cast<std::size_t>(i)]) != heading(b[static_cast<std::size_t>(i)]))
      return true;
  return false;
}

}  // namespace piloting

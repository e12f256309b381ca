#include "piloting/core/deviation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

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

DeviationInterpolation Finish(double deviation, double otherHeading) {
  DeviationInterpolation r;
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

double RowMagneticHeading(int row, double magnetic) {
  return row == 0 && magnetic > 180 ? magnetic - 360 : magnetic;
}

std::optional<std::int16_t> UpdateDeviation(DeviationTable &table, int row,
                                            std::optional<double> magnetic) {
  std::int16_t &d = table.at(static_cast<size_t>(row));
  d = 0;
  const bool observed = HasObservation(magnetic);
  if (observed)
    d = static_cast<std::int16_t>(
        numtext::RoundHalfEven(CompassRowHeading(row) - RowMagneticHeading(row, *magnetic)));
  table[kDeviationRows] = table[0];
  if (!observed) return std::nullopt;
  return d;
}

std::string DeviationMagnitudeText(std::int16_t deviation) {
  return std::to_string(std::abs(static_cast<int>(deviation)));
}

std::string DeviationNameText(std::int16_t deviation) { return deviation < 0 ? "E" : "W"; }

namespace {

std::optional<DeviationInterval> CompassInterval(double compass, const MagneticColumn &typed) {
  if (!(compass >= 0 && compass < 360)) return std::nullopt;
  DeviationInterval iv;
  iv.Kind = HeadingFrom::Compass;
  iv.Typed = iv.Heading = compass;
  iv.Start = static_cast<int>(numtext::Int(compass / 45));
  iv.End = iv.Start + 1;
  iv.StartHeading = CompassRowHeading(iv.Start);
  iv.EndHeading = CompassRowHeading(iv.End);
  const auto need = [&](int row) {
    if (!HasObservation(typed[static_cast<std::size_t>(row)])) iv.Missing.push_back(row);
  };
  need(iv.Start);
  // On a row the interval's other end has no weight.
  if (compass != iv.StartHeading) need(iv.End % kDeviationRows);
  std::sort(iv.Missing.begin(), iv.Missing.end());
  return iv;
}

// The rows that hold an observation, in row order, and the magnetic heading of each as the scan
// takes it (the north row counted one turn back above 180).
struct ObservedRows {
  std::vector<int> rows;
  std::array<double, kDeviationRows> T{};
  double at(int row) const { return T[static_cast<std::size_t>(row)]; }
};

ObservedRows ObservedHeadings(const MagneticColumn &typed) {
  ObservedRows o;
  for (int i = 0; i < kDeviationRows; ++i)
    if (HasObservation(typed[static_cast<std::size_t>(i)])) {
      o.rows.push_back(i);
      o.T[static_cast<std::size_t>(i)] = RowMagneticHeading(i, *typed[static_cast<std::size_t>(i)]);
    }
  return o;
}

// The heading within the turn that starts at the heading `first`; a heading that is no finite
// number is left as it is.
double HeadingWithinTurn(double magnetic, double first) {
  double M = magnetic;
  if (std::isfinite(M)) {
    M = first + std::fmod(M - first, 360.0);
    if (M < first) M += 360;
  }
  return M;
}

// The observed rows at the start and the end of the interval the heading M (within the turn) lies
// in: the last interval, from the last observed row across north to the first, unless a row
// before the last has the heading or more.
std::pair<int, int> EndRows(const ObservedRows &o, double M) {
  const int first = o.rows.front(), last = o.rows.back();
  int start = last, end = first;  // the last interval, across north
  if (o.at(last) > M) {
    // The first observed row (but the last) whose heading is the heading or more; the last when
    // none is. On the first row itself the interval is the first one, at its start.
    auto k =
        std::find_if(o.rows.begin(), o.rows.end() - 1, [&](int row) { return o.at(row) >= M; });
    if (k == o.rows.begin()) ++k;
    start = *(k - 1);
    end = *k;
  }
  return {start, end};
}

DeviationInterval MagneticInterval(double magnetic, const MagneticColumn &typed) {
  DeviationInterval iv;
  iv.Kind = HeadingFrom::Magnetic;
  iv.Typed = magnetic;
  const ObservedRows observed = ObservedHeadings(typed);
  // No observation: no turn to take the heading in. The north row is asked for.
  if (observed.rows.empty()) {
    iv.Missing = {0};
    return iv;
  }
  const double M = HeadingWithinTurn(magnetic, observed.at(observed.rows.front()));
  iv.Heading = M;

  const auto [start, end] = EndRows(observed, M);
  const bool acrossNorth = end <= start;
  iv.Start = start;
  iv.End = acrossNorth && end == 0 ? kDeviationRows : end;
  iv.StartHeading = observed.at(start);
  iv.EndHeading = acrossNorth ? observed.at(end) + 360 : observed.at(end);

  // The rows between the ends, none of them observed (with one observed row, the seven others),
  // unless the heading is an end's own.
  if (M != iv.StartHeading && M != iv.EndHeading)
    for (int row = (start + 1) % kDeviationRows; row != end; row = (row + 1) % kDeviationRows)
      iv.Missing.push_back(row);
  std::sort(iv.Missing.begin(), iv.Missing.end());
  return iv;
}

}  // namespace

std::optional<DeviationInterval> FindInterval(HeadingFrom from, double heading,
                                              const MagneticColumn &typed) {
  if (from == HeadingFrom::Compass) return CompassInterval(heading, typed);
  return MagneticInterval(heading, typed);
}

DeviationInterpolation Interpolate(const DeviationInterval &iv, const DeviationTable &table) {
  const double from = iv.StartHeading, to = iv.EndHeading;
  const int slope =
      table[static_cast<std::size_t>(iv.End)] - table[static_cast<std::size_t>(iv.Start)];
  // Equal headings at both ends leave the interval without a slope.
  const double d = to != from ? (iv.Heading - from) * slope / (to - from) : 0.0;
  const double deviation = R(table[static_cast<std::size_t>(iv.Start)] + d);
  return Finish(deviation,
                iv.Kind == HeadingFrom::Compass ? iv.Typed - deviation : iv.Typed + deviation);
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

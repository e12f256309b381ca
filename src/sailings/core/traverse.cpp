// The arrival position by the simplified traverse table, worked as by hand: every factor to one
// decimal, the differences of latitude and longitude to whole minutes before they are applied,
// the answer in whole minutes.
#include "sailings/core/traverse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/lat_long.h"
#include "sailings/core/messages.h"
#include "sailings/core/run.h"

namespace sailings {

using detail::AskForMissingInput;
using detail::DistanceBeyondBound;
using detail::DistanceRun;
using detail::ElapsedTime;
using detail::Typed;
using numtext::Format;
using numtext::kDegree;
using numtext::Rad;
using numtext::Sgn;
using numtext::Val;

namespace {

// A factor of the table in tenths: the cosine to 0.1, half up. Single-precision step: the cosine
// and its tenfold product are singles, as the table rounds them (.7 for cos 45 is 7).
int FactorTenths(double cosine) {
  return static_cast<int>(
      numtext::RoundHalfUp(static_cast<double>(static_cast<float>(cosine) * 10.0f)));
}

// A figure as the student writes it down: its 15-significant-digit decimal form to at most 9
// places, held exactly as `units` x 10^-`places` (40.5 is 405 x 10^-1; a negative figure has
// negative units). Typed figures have a few places; a distance from speed and time may have more.
struct Decimal {
  long long units = 0;
  int places = 0;
};

long long PowerOfTen(int places) {
  long long scale = 1;
  for (int k = 0; k < places; ++k) scale *= 10;
  return scale;
}

// numerator / denominator to the nearest whole number, a half going up (both at or above 0,
// the denominator above 0).
long long WholeHalfUp(long long numerator, long long denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

// The decimal form of x, finite and below 1E+9 in magnitude.
Decimal DecimalOf(double x) {
  constexpr int kMostPlaces = 9;
  Decimal d;
  if (x == 0) return d;
  if (!std::isfinite(x) || std::fabs(x) >= 1E+9)
    throw numtext::ComputationFault("a figure of the table has no decimal form");
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 14);
  const char *p = text;
  for (; p != written.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.units = d.units * 10 + (*p - '0');
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), written.ptr, exponent);
  d.places = 14 - exponent;
  if (d.places > kMostPlaces) {
    d.units = WholeHalfUp(d.units, PowerOfTen(d.places - kMostPlaces));
    d.places = kMostPlaces;
  }
  for (; d.places > 0 && d.units % 10 == 0; --d.places) d.units /= 10;
  for (; d.places < 0; ++d.places) d.units *= 10;
  if (x < 0) d.units = -d.units;
  return d;
}

// A product of the table, factor x distance, in tenths (nautical miles or minutes) half up,
// worked in decimals as by hand: .7 x 40.5 = 28.35, which is 28.4.
long long ProductTenths(int factorTenths, const Decimal &distance) {
  // Tenths of the product: factorTenths x units / 10^places.
  if (distance.units <= 0) return 0;
  return WholeHalfUp(factorTenths * distance.units, PowerOfTen(distance.places));
}

// Whole minutes of a figure held in tenths, half up: 36.5 is 37.
int WholeOfTenths(long long tenths) { return static_cast<int>(WholeHalfUp(tenths, 10)); }

// A latitude or longitude in minutes of arc, added up as by hand: 40°00.5' and 70' make
// 41°10.5', which is 41°11' in whole minutes.
Decimal MinutesOf(double degrees) { return DecimalOf(degrees * 60.0); }
Decimal PlusWholeMinutes(Decimal m, long long minutes) {
  m.units += minutes * PowerOfTen(m.places);
  return m;
}
double DegreesOf(const Decimal &m) {
  return static_cast<double>(m.units) / static_cast<double>(PowerOfTen(m.places)) / 60.0;
}
// The magnitude in whole minutes, half up, as whole degrees and minutes (60 carried).
void SplitWholeMinutesOf(const Decimal &m, int &deg, double &min) {
  const long long whole = WholeHalfUp(std::llabs(m.units), PowerOfTen(m.places));
  deg = static_cast<int>(whole / 60);
  min = static_cast<double>(whole % 60);
}

std::string WholeDegMin(int deg, double min) {
  return Format(deg, "0") + kDegree + Format(min, "00") + "'";
}

std::string LatLetter(double l) { return std::fabs(l) < 0.01 ? "" : (l > 0 ? "N" : "S"); }
std::string LoLetter(double lo) {
  if (std::fabs(lo) < 0.01 || std::fabs(lo) > 179.999) return "";
  return lo > 0 ? "W" : "E";
}

// a - b worked in decimals, as the student subtracts the figures written down (360 - 353.6 is
// 6.4), as the double nearest the decimal result.
double DecimalDifference(double a, double b) {
  const Decimal da = DecimalOf(a), db = DecimalOf(b);
  const int places = std::max(da.places, db.places);
  const long long units =
      da.units * PowerOfTen(places - da.places) - db.units * PowerOfTen(places - db.places);
  return static_cast<double>(units) / static_cast<double>(PowerOfTen(places));
}

// The quadrantal course: the angle from the meridian with the letters of its quadrant, worked in
// the decimals the course was typed with. Returns the angle (degrees).
double QuadrantalCourse(double c, TraverseTable &table) {
  double angle = 0;
  auto quadrant = [&](double fromMeridian, const char *ns, const char *ew) {
    angle = fromMeridian;
    table.courseNS = ns;
    table.courseEW = ew;
  };
  if (c >= 0 && c < 90)
    quadrant(c, "N", "E");
  else if (c >= 90 && c < 180)
    quadrant(DecimalDifference(180, c), "S", "E");
  else if (c >= 180 && c < 270)
    quadrant(DecimalDifference(c, 180), "S", "W");
  else if (c >= 270 && c < 360)
    quadrant(DecimalDifference(360, c), "N", "W");
  return angle;
}

// The worksheet's lines 1 to 4 (C and its factor, the complement and its factor, the difference
// of latitude, the departure): the difference of latitude and the departure from the factors of C
// and of its complement. Each product is worked in decimals and rounded once to 0.1, and the whole
// minutes come from the tenths printed. Returns the departure in tenths of a mile.
long long LatitudeAndDeparture(const RouteLine &line, TraverseTable &table, Printout &out) {
  const Decimal distance = DecimalOf(line.distance);

  // The difference of latitude from the factor of C, printed beside C on line 1.
  const int factorC = FactorTenths(std::cos(Rad(table.courseAngle)));
  table.courseFactor = static_cast<float>(factorC / 10.0);
  const long long latTenths = ProductTenths(factorC, distance);
  table.dLat = static_cast<double>(latTenths) / 10.0;
  table.dLatMin = WholeOfTenths(latTenths);
  out.Print({Tab(30), Txt("1. C = "), Txt(table.courseNS), Txt(numtext::Str(table.courseAngle)),
             Txt(kDegree), Txt(" "), Txt(table.courseEW), Txt("    factor (C) = "),
             Txt(numtext::PrintTextSingle(table.courseFactor))});

  // The departure from the factor of the complement, printed beside it on line 2.
  // Worked in decimals. Single-precision step: the complement is rounded to a single before its
  // cosine is taken.
  table.compCourse = static_cast<float>(DecimalDifference(90, table.courseAngle));
  const int factorCompC = FactorTenths(std::cos(Rad(table.compCourse)));
  table.compCourseFactor = static_cast<float>(factorCompC / 10.0);
  const long long depTenths = ProductTenths(factorCompC, distance);
  table.departure = static_cast<float>(static_cast<double>(depTenths) / 10.0);
  out.Print({Tab(30), Txt("2. Complement C = "), Txt(numtext::StrSingle(table.compCourse)),
             Txt(kDegree), Txt("    factor (Comp C) = "),
             Txt(numtext::PrintTextSingle(table.compCourseFactor))});
  out.Print({Tab(30), Txt("3. Diff Lat = "), Txt(numtext::Str(table.dLat)), Txt("' rounded to "),
             Txt(numtext::Str(table.dLatMin)), Txt("'")});
  out.Print({Tab(30), Txt("4. Departure = "), Txt(numtext::PrintTextSingle(table.departure)),
             Txt(" nm")});
  return depTenths;
}

// The worksheet's lines 5 and 6: the arrival latitude `l2` in whole minutes, the mid-latitude and
// its factor. Returns the factor in tenths.
int ArrivalAndMidLatitude(RouteLine &line, DisplayedPosition &arrival, TraverseTable &table,
                          const Decimal &l1, const Decimal &l2, Printout &out) {
  // The arrival latitude in whole minutes (line 5).
  arrival.south = line.destLat < 0;
  SplitWholeMinutesOf(l2, arrival.latDeg, arrival.latMin);
  const std::string l2Letter = LatLetter(line.destLat);
  if (l2Letter.empty()) line.destLat = 0;
  out.Print(
      {Tab(30), Txt("5. L2 = "), Txt(WholeDegMin(arrival.latDeg, arrival.latMin)), Txt(l2Letter)});
  line.destLat = Sgn(line.destLat) * (arrival.latDeg + arrival.latMin / 60.0);
  const double lm = (line.startLat + line.destLat) / 2.0;

  // The mid-latitude and its factor (line 6). The mean of L1 and the printed L2 is taken to 0.1'
  // in decimals (40°00.1' and 41°10' give 40°35.05', which is 40°35.1').
  const int factor = FactorTenths(std::fabs(std::cos(Rad(lm))));
  table.midLatFactor = static_cast<float>(factor / 10.0);
  const long long scale = PowerOfTen(l1.places);
  const long long twiceLm =
      l1.units +
      Sgn(line.destLat) * (arrival.latDeg * 60LL + static_cast<long long>(arrival.latMin)) * scale;
  const long long lmTenths = WholeHalfUp(std::llabs(twiceLm) * 10, 2 * scale);
  table.midLatDeg = static_cast<int>(lmTenths / 600);
  table.midLatMin = static_cast<float>(static_cast<double>(lmTenths % 600) / 10.0);
  table.midLatMinWhole = WholeOfTenths(lmTenths % 600);
  const std::string lmLetter = lm >= 0 ? "N" : "S";
  int roundedDeg = table.midLatDeg, roundedMin = table.midLatMinWhole;
  numtext::CarrySixty(roundedDeg, roundedMin, 0);
  out.Print({Tab(30), Txt("6. Mid Lat = "), Txt(Format(table.midLatDeg, "0") + kDegree),
             Txt(numtext::FormatSingle(table.midLatMin, "00.0") + "'"), Txt(lmLetter)},
            true);
  out.Print({Txt(" rounded to "), Txt(WholeDegMin(roundedDeg, roundedMin)), Txt(lmLetter)}, true);
  out.Print(
      {Tab(33), Txt("factor (Mid-Lat) = "), Txt(numtext::PrintTextSingle(table.midLatFactor))});
  return factor;
}

// The worksheet's line 7: the difference of longitude from the departure and the factor of the
// mid-latitude (both in tenths), divided in decimals as by hand and rounded once to 0.1'.
void DifferenceOfLongitude(TraverseTable &table, long long depTenths, int factorTenths,
                           Printout &out) {
  if (factorTenths == 0) throw numtext::ComputationFault(numtext::kDivisionByZero);
  // Dep / factor = depTenths / factorTenths minutes: in tenths, 10 depTenths / factorTenths.
  const long long dloTenths = WholeHalfUp(10 * depTenths, factorTenths);
  table.dLon = static_cast<double>(dloTenths) / 10.0;
  table.dLonMin = WholeOfTenths(dloTenths);
  out.Print({Tab(30), Txt("7. Diff Lo = "), Txt(numtext::Str(table.dLon)), Txt("' rounded to "),
             Txt(numtext::Str(table.dLonMin)), Txt("'")});
}

// The worksheet's line 8: the arrival longitude `lo2` in whole minutes (into `arrival`; `line`'s
// destination longitude set to 0 below 0.01 degree), then the answer, and the run time or
// distance worked from the other boxes.
void ArrivalLongitude(const SailingsInputs &in, const RunTime &run, RouteLine &line,
                      DisplayedPosition &arrival, const Decimal &lo2, Printout &out) {
  arrival.east = line.destLon < 0;
  SplitWholeMinutesOf(lo2, arrival.lonDeg, arrival.lonMin);
  const std::string lo2Letter = LoLetter(line.destLon);
  if (std::fabs(line.destLon) < 0.01) line.destLon = 0;
  out.Print({Tab(30), Txt("8. Lo2 = "), Txt(WholeDegMin(arrival.lonDeg, arrival.lonMin)),
             Txt(lo2Letter)});

  out.Print({Tab(30), Txt("Answer:  Arrival Position = L2 "),
             Txt(WholeDegMin(arrival.latDeg, arrival.latMin)), Txt(LatLetter(line.destLat)),
             Txt("  Lo2 "), Txt(WholeDegMin(arrival.lonDeg, arrival.lonMin)), Txt(lo2Letter),
             Txt(" by Simplified Traverse Table")});

  // The run time of a run by the clock and the distance it gives share the line below the answer:
  // the page has one line free above the bottom row of buttons.
  const bool runTime =
      !in.clockStart.empty() && in.runHours.empty() && in.runMinutes.empty() && in.distance.empty();
  if (runTime)
    out.Print({Tab(30), Txt("Run Time  "), Txt(Format(run.hours, "##0")), Txt("h"),
               Txt(Format(run.minutes, "00")), Txt("m")},
              in.distance.empty());
  if (in.distance.empty())
    out.Print({Tab(runTime ? 50 : 30), Txt("Distance   "), Txt(Format(line.distance, "##0.0")),
               Txt(" nm")});
}

}  // namespace

std::optional<Input> Traverse(const SailingsInputs &in, SailingsState &s, Printout &out) {
  // The table takes the mean latitude of the run: no chosen mid-latitude, no sheet checks.
  ReadPositions(in, s);
  if (const std::optional<Input> blank = AskForMissingInput(in, Command::TraverseTable, out))
    return blank;

  if (DistanceBeyondBound(in)) {
    out.Cls();
    out.Message(kMsgOutOfRange);
    return Input::Distance;
  }
  if (const std::optional<Input> refused = ElapsedTime(in, s.Run, out)) return refused;
  if (const std::optional<Input> refused = DistanceRun(in, s.Run, s.Line.distance, out))
    return refused;

  const double c = Val(in.course);
  s.Table.courseAngle = QuadrantalCourse(c, s.Table);

  out.Cls();
  out.MoveY(4600);

  const long long depTenths = LatitudeAndDeparture(s.Line, s.Table, out);

  if (c > 90 && c < 270) s.Table.dLatMin = -s.Table.dLatMin;
  const Decimal l1 = MinutesOf(s.Line.startLat);
  const Decimal l2 = PlusWholeMinutes(l1, s.Table.dLatMin);
  s.Line.destLat = DegreesOf(l2);
  if (std::fabs(s.Line.destLat) >= 85) {
    out.Message(kMsgTraverseTooHigh);
    return std::nullopt;
  }

  const int midLatFactor = ArrivalAndMidLatitude(s.Line, s.Arrival, s.Table, l1, l2, out);
  DifferenceOfLongitude(s.Table, depTenths, midLatFactor, out);

  if (c > 0 && c < 180) s.Table.dLonMin = -s.Table.dLonMin;
  // Whole turns off, then across 180 (in minutes: 21600 a turn).
  Decimal lo2 = PlusWholeMinutes(MinutesOf(s.Line.startLon), s.Table.dLonMin);
  const long long scale = PowerOfTen(lo2.places), turn = 21600 * scale;
  lo2.units %= turn;
  if (std::llabs(lo2.units) > turn / 2)
    lo2.units = -Sgn(lo2.units) * (turn - std::llabs(lo2.units));
  s.Line.destLon = DegreesOf(lo2);

  ArrivalLongitude(in, s.Run, s.Line, s.Arrival, lo2, out);
  return std::nullopt;
}

}  // namespace sailings

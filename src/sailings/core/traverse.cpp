// The arrival position by the simplified traverse table, worked as by hand: every factor to one
// decimal, the differences of latitude and longitude to whole minutes before they are applied,
// the answer in whole minutes.
#include <cmath>

#include "numtext/fault.h"
#include "sailings/core/detail.h"
#include "sailings/core/sailings.h"

namespace sailings {

using namespace detail;
using numtext::Format;
using numtext::kDegree;

namespace {

// A single-precision figure to 0.1, half up. Written out: the tenfold product is taken in
// single precision, as the table rounds it.
double TenthOfSingle(float x) {
  return numtext::RoundHalfUpScaled(static_cast<double>(x * 10.0f), 1);
}

// A factor of the table: the cosine in single precision, to 0.1.
float Factor(double cosine) {
  return static_cast<float>(TenthOfSingle(static_cast<float>(cosine)));
}

std::string WholeDegMin(int deg, double min) {
  return Format(deg, "0") + kDegree + Format(min, "00") + "'";
}

std::string LatLetter(double l) { return std::fabs(l) < 0.01 ? "" : (l > 0 ? "N" : "S"); }
std::string LoLetter(double lo) {
  if (std::fabs(lo) < 0.01 || std::fabs(lo) > 179.999) return "";
  return lo > 0 ? "W" : "E";
}

// The quadrantal course: the angle from the meridian with the letters of its quadrant.
void QuadrantalCourse(double c, SailingsState &s) {
  double angle = 0;
  auto quadrant = [&](double fromMeridian, const char *ns, const char *ew) {
    angle = fromMeridian;
    s.CourseNS = ns;
    s.CourseEW = ew;
  };
  if (c >= 0 && c < 90)
    quadrant(c, "N", "E");
  else if (c >= 90 && c < 180)
    quadrant(180.0 - c, "S", "E");
  else if (c >= 180 && c < 270)
    quadrant(c - 180.0, "S", "W");
  else if (c >= 270 && c < 360)
    quadrant(360.0 - c, "N", "W");
  s.CourseAngle = angle;
}

// Steps 1 to 4: the difference of latitude and the departure from the factors of C and of its
// complement.
void LatitudeAndDeparture(SailingsState &s, Printout &out) {
  // 1. Difference of latitude from the factor of C.
  s.TravFactor = Factor(std::cos(Rad(s.CourseAngle)));
  s.LatDiff = s.TravFactor * s.Distance;
  s.LatDiff = numtext::RoundHalfUp(s.LatDiff, 1);
  s.DLatMin = static_cast<int>(numtext::RoundHalfUp(s.LatDiff));
  out.Print({Tab(30), Txt("1. C = "), Txt(s.CourseNS), Txt(numtext::Str(s.CourseAngle)),
             Txt(kDegree), Txt(" "), Txt(s.CourseEW), Txt("    factor (C) = "),
             Txt(numtext::PrintTextSingle(s.TravFactor))});

  // 2. Departure from the factor of the complement.
  s.CompC = static_cast<float>(90.0 - s.CourseAngle);
  s.TravFactor = Factor(std::cos(Rad(s.CompC)));
  s.Dep = static_cast<float>(s.TravFactor * s.Distance);
  s.Dep = static_cast<float>(TenthOfSingle(s.Dep));
  out.Print({Tab(30), Txt("2. Complement C = "), Txt(numtext::StrSingle(s.CompC)), Txt(kDegree),
             Txt("    factor (Comp C) = "), Txt(numtext::PrintTextSingle(s.TravFactor))});
  out.Print({Tab(30), Txt("3. Diff Lat = "), Txt(numtext::Str(s.LatDiff)), Txt("' rounded to "),
             Txt(numtext::Str(s.DLatMin)), Txt("'")});
  out.Print({Tab(30), Txt("4. Departure = "), Txt(numtext::PrintTextSingle(s.Dep)), Txt(" nm")});
}

// Steps 5 and 6: the arrival latitude in whole minutes, the mid-latitude and its factor.
void ArrivalAndMidLatitude(SailingsState &s, Printout &out) {
  // 5. Arrival latitude in whole minutes.
  s.L2South = s.L2 < 0;
  SetParts(numtext::SplitWholeMinutes(std::fabs(s.L2)), s.L2Deg, s.L2Min);
  const std::string l2Letter = LatLetter(s.L2);
  if (l2Letter.empty()) s.L2 = 0;
  out.Print({Tab(30), Txt("5. L2 = "), Txt(WholeDegMin(s.L2Deg, s.L2Min)), Txt(l2Letter)});
  s.L2 = Sgn(s.L2) * (s.L2Deg + s.L2Min / 60.0);
  s.Lm = (s.L1 + s.L2) / 2.0;

  // 6. Mid-latitude and its factor.
  s.TravFactor = Factor(std::fabs(std::cos(Rad(s.Lm))));
  s.LmDeg = static_cast<int>(Int(std::fabs(s.Lm)));
  s.LmMin = static_cast<float>((std::fabs(s.Lm) - s.LmDeg) * 60.0);
  s.LmMin = static_cast<float>(TenthOfSingle(s.LmMin));
  if (s.LmMin == 60.0f) {
    s.LmMin = 0;
    s.LmDeg += 1;
  }
  s.LmMinR = static_cast<int>(numtext::RoundHalfUp(s.LmMin));
  const std::string lmLetter = s.Lm >= 0 ? "N" : "S";
  const int roundedDeg = s.LmMinR == 60 ? s.LmDeg + 1 : s.LmDeg;
  const int roundedMin = s.LmMinR == 60 ? 0 : s.LmMinR;
  out.Print({Tab(30), Txt("6. Mid Lat = "), Txt(Format(s.LmDeg, "0") + kDegree),
             Txt(numtext::FormatSingle(s.LmMin, "00.0") + "'"), Txt(lmLetter)},
            true);
  out.Print({Txt(" rounded to "), Txt(WholeDegMin(roundedDeg, roundedMin)), Txt(lmLetter)}, true);
  out.Print({Tab(33), Txt("factor (Mid-Lat) = "), Txt(numtext::PrintTextSingle(s.TravFactor))});
}

// Step 7: the difference of longitude from the departure.
void DifferenceOfLongitude(SailingsState &s, Printout &out) {
  if (s.TravFactor == 0) throw numtext::ComputationFault(numtext::kDivisionByZero);
  const float ratio = s.Dep / s.TravFactor;
  s.DLo = TenthOfSingle(ratio);
  s.DLoMin = static_cast<int>(numtext::RoundHalfUp(std::fabs(s.DLo))) * Sgn(s.DLo);
  out.Print({Tab(30), Txt("7. Diff Lo = "), Txt(numtext::Str(std::fabs(s.DLo))),
             Txt("' rounded to "), Txt(numtext::Str(std::abs(s.DLoMin))), Txt("'")});
}

// Step 8: the arrival longitude in whole minutes, the answer, and the run time or distance
// worked from the other boxes.
void ArrivalLongitude(const SailingsInputs &in, SailingsState &s, Printout &out) {
  s.Lo2East = s.Lo2 < 0;
  SetParts(numtext::SplitWholeMinutes(std::fabs(s.Lo2)), s.Lo2Deg, s.Lo2Min);
  const std::string lo2Letter = LoLetter(s.Lo2);
  if (std::fabs(s.Lo2) < 0.01) s.Lo2 = 0;
  out.Print({Tab(30), Txt("8. Lo2 = "), Txt(WholeDegMin(s.Lo2Deg, s.Lo2Min)), Txt(lo2Letter)});

  out.Print({Tab(30), Txt("Answer:  Arrival Position = L2 "), Txt(WholeDegMin(s.L2Deg, s.L2Min)),
             Txt(LatLetter(s.L2)), Txt("  Lo2 "), Txt(WholeDegMin(s.Lo2Deg, s.Lo2Min)),
             Txt(lo2Letter), Txt(" by Simplified Traverse Table")});

  if (!in.txtTime1.empty() && in.txtTimeh.empty() && in.txtTimem.empty() && in.txtDist.empty())
    out.Print({Tab(30), Txt("Run Time  "), Txt(Format(s.RunH, "##0")), Txt("h"),
               Txt(Format(s.RunM, "00")), Txt("m")});
  if (in.txtDist.empty())
    out.Print({Tab(30), Txt("Distance   "), Txt(Format(s.Distance, "##0.0")), Txt(" nm")});
}

}  // namespace

void Traverse(const SailingsInputs &in, SailingsState &s, Printout &out) {
  // The table takes the mean latitude of the run: no chosen mid-latitude, no sheet checks.
  ReadPositions(in, s);

  if (!ElapsedTime(in, s, out) || !DistanceRun(in, s, out)) return;

  const double c = Val(in.txtCourse);
  QuadrantalCourse(c, s);

  out.Cls();
  out.MoveY(4600);

  LatitudeAndDeparture(s, out);

  if (c > 90 && c < 270) s.DLatMin = -s.DLatMin;
  s.L2 = s.L1 + s.DLatMin / 60.0;
  if (std::fabs(s.L2) >= 85) {
    out.Message(kMsgTraverseTooHigh);
    return;
  }

  ArrivalAndMidLatitude(s, out);
  DifferenceOfLongitude(s, out);

  if (c > 0 && c < 180) s.DLoMin = -s.DLoMin;
  s.Lo2 = s.Lo1 + s.DLoMin / 60.0;
  if (s.Lo2 >= 360 || s.Lo2 <= -360) s.Lo2 = std::fmod(s.Lo2, 360.0) + 0.0;
  if (std::fabs(s.Lo2) > 180) s.Lo2 = -Sgn(s.Lo2) * (360.0 - std::fabs(s.Lo2));

  ArrivalLongitude(in, s, out);
}

}  // namespace sailings

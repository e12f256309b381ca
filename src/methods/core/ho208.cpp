#include "methods/core/ho208.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"
#include "numtext/deg_min.h"

namespace methods {

namespace {

// The meridian angle t, the LHA to the whole degree within 180, and the assumed position; the
// declination's magnitude and the latitude's name as the method uses them. False, with the
// refusal, for an LHA of 0 or 180 degrees.
bool MeridianAngle(const Inputs &in, const DecimalValues &v, double lha, HO208Values &h) {
  const double asmLHA = AsmLHAOfTypedMinutes(lha);
  if (asmLHA == 0 || asmLHA == 180 || asmLHA == 360) {
    h.Refusal = kHO208LHARefused;
    return false;
  }
  h.MerAngle = lha <= 180 ? asmLHA : 360 - asmLHA;
  h.Asm = AssumedPositionTyped(in, v, AssumedRules::HO208, asmLHA);
  h.H208d = std::fabs(Val(in.DecDeg) + v.DecMin / 60.0);

  // On the equator the latitude takes the declination's name (the list is left as it is).
  const bool equator = std::fabs(h.Asm.AsmL) <= 0.5;
  h.LatName = equator ? in.DecName : in.LName;
  return true;
}

// b, the declination of F, the foot of the perpendicular from the assumed zenith to the body's
// hour circle, with its name (the name of Z' too).
void FootOfPerpendicular(HO208Values &h) {
  const double t = h.MerAngle;
  const numtext::DegMin b = numtext::SplitMagnitude(
      std::atan(std::cos(t * kRadPerDeg) / std::tan(h.Asm.AsmL * kRadPerDeg)) / kRadPerDeg);
  h.H208bDeg = static_cast<int>(b.deg);
  h.H208bMin = b.min;
  h.H208b = std::fabs(b.deg + b.min / 60.0);
  // (On the equator too: there the latitude has the declination's name, and a meridian angle
  // above 90 puts the body below the celestial horizon.)
  h.H208bName = t <= 90 ? h.LatName : OtherName(h.LatName);
  h.H208ZPrimeName = h.H208bName;
}

// R, the perpendicular, with the table values A and C, and Z', the angle at the assumed zenith
// between the meridian and the perpendicular.
void Perpendicular(HO208Values &h) {
  const double t = h.MerAngle;
  const double asmL = h.Asm.AsmL;
  h.H208R = ArcSin(UnitBounded(std::sin(t * kRadPerDeg) * std::cos(asmL * kRadPerDeg)));
  h.H208R = OffZero(h.H208R, kRadPerDeg);
  // Single-precision step: the whole table values A and C are held as singles (exact).
  h.H208A = static_cast<float>(RoundHalfUp(100000.0 * std::log10(1.0 / std::cos(h.H208R))));
  h.H208C =
      static_cast<float>(RoundHalfUp(1000.0 * std::fabs(std::log10(1.0 / std::sin(h.H208R)))));
  h.H208ZPrime = numtext::RoundHalfUp(
      std::fabs(std::atan(1.0 / (std::tan(t * kRadPerDeg) * std::sin(asmL * kRadPerDeg)))) /
          kRadPerDeg,
      1);
}

// d+b, the arc from F to the body along its hour circle (the sum or the difference of d and b by
// their names), at the whole minute, with its name and the table value B, then A+B; d takes its
// sign for a contrary name. False, with the refusal, for d+b of 0.
bool DPlusB(const Inputs &in, HO208Values &h) {
  // Single-precision step: d~b is rounded to a single, then set to its whole minute as a single,
  // and its sine is taken from the single; the whole table value B is held as a single (exact).
  const double db = h.H208bName == in.DecName ? h.H208d + h.H208b : h.H208d - h.H208b;
  h.H208DB = static_cast<float>(std::fabs(db));
  h.H208DBName = h.H208b <= h.H208d ? in.DecName : h.H208bName;
  const numtext::DegMin dbParts = numtext::SplitMagnitude(h.H208DB);
  h.H208DBDeg = static_cast<int>(dbParts.deg);
  h.H208DBMin = dbParts.min;
  h.H208DB = static_cast<float>(dbParts.deg + dbParts.min / 60.0);
  if (h.H208DBDeg == 0 && h.H208DBMin == 0) {
    h.Refusal = kHO208DBRefused;
    return false;
  }
  const double dbr = static_cast<double>(h.H208DB) * kRadPerDeg;

  h.H208B = static_cast<float>(RoundHalfUp(100000.0 * std::log10(1.0 / std::sin(dbr))));
  if (h.LatName != in.DecName) h.H208d = -h.H208d;
  h.H208AB = h.H208A + h.H208B;
  return true;
}

// Hc from d~b and R, to 0.1', negative below the celestial horizon.
void ComputedAltitude(HO208Values &h) {
  const double dbr = static_cast<double>(h.H208DB) * kRadPerDeg;
  const double x = std::sin(dbr) * std::cos(h.H208R);
  const double hc = x == 1.0 ? 90.0 : ArcSinTinyQuotient(x) / kRadPerDeg;
  const numtext::DegMin hcParts = numtext::SplitMagnitude(hc);
  h.HcDeg = static_cast<int>(hcParts.deg);
  h.HcMin = hcParts.min;
  h.Hc = h.HcDeg + h.HcMin / 60.0;
  if (h.LatName != h.H208DBName) h.Hc = -h.Hc;
  h.Htot = h.Hc;
}

// The table value D, C+D, and Z'', the angle at the body's side of the perpendicular, with its
// name.
void SecondAzimuthAngle(HO208Values &h) {
  const double dbr = static_cast<double>(h.H208DB) * kRadPerDeg;
  const double cot = std::cos(dbr) / std::sin(dbr);
  if (h.H208DB == 90.0f) {
    h.H208D = 0;
  } else {
    // Single-precision step: the whole D value is held as a single (exact).
    h.H208D = static_cast<float>(RoundHalfUp(1000.0 * std::log10(std::fabs(cot))));
    if (h.H208D < 0) h.H208D += 10000;
  }
  h.H208CD = h.H208C + h.H208D;
  if (h.H208CD > 10000) h.H208CD -= 10000;

  h.H208ZSecond =
      numtext::RoundHalfUp(std::fabs(std::atan(cot / std::sin(h.H208R))) / kRadPerDeg, 1);
  if (h.H208b + h.H208d < 0) h.H208ZSecond = 180 - h.H208ZSecond;
  h.H208ZName = h.H208DB > 90.0f ? OtherName(h.H208DBName) : h.H208DBName;
}

// Z from Z' and Z'', and the true azimuth ZN.
void Azimuth(double lha, HO208Values &h) {
  const double t = h.MerAngle;
  h.Z = h.H208ZName == h.H208ZPrimeName ? h.H208ZPrime + h.H208ZSecond
                                        : std::fabs(h.H208ZPrime - h.H208ZSecond);
  if (h.Hc < 0) {
    // Below the celestial horizon the names no longer tell how Z' and Z'' combine. Z is then
    // taken from the two angles at the zenith with their sides: from the pole to F (the foot of
    // the perpendicular) and from F to the body, along the body's hour circle.
    const double pf = t <= 90 ? h.H208b : 180 - h.H208b;  // pole of the latitude's name to F
    const double s = (90 - h.H208d) - pf;                 // F to the body, away from the pole
    double toBody = numtext::RoundHalfUp(
        std::fabs(std::atan(std::tan(s * kRadPerDeg) / std::sin(h.H208R))) / kRadPerDeg, 1);
    if (std::fabs(s) > 90) toBody = 180 - toBody;
    const double toPole = t <= 90 ? h.H208ZPrime : 180 - h.H208ZPrime;
    const double z = s >= 0 ? toPole + toBody : std::fabs(toPole - toBody);
    h.Z = z > 180 ? 360 - z : z;
  }
  h.ZN = TrueAzimuth(h.Z, lha, h.LatName);
}

}  // namespace

HO208Values HO208(const Inputs &in, const DecimalValues &v) {
  HO208Values h;
  // Whole turns off, however large the typed GHA.
  const double lha = Turns(v.GHA - v.Lo);
  if (!MeridianAngle(in, v, lha, h)) return h;
  FootOfPerpendicular(h);
  Perpendicular(h);
  if (!DPlusB(in, h)) return h;
  ComputedAltitude(h);
  SecondAzimuthAngle(h);
  Azimuth(lha, h);

  const double sign = h.Hc < 0 ? -1.0 : 1.0;
  h.Intercept = (v.HoDeg * 60.0 + v.HoMin) - (h.HcDeg * 60.0 + h.HcMin) * sign;
  return h;
}

namespace {

int LenOf(double x) { return Len(Str(x)); }

// An angle whose degree sign stands in column p - 1: whole degrees, or with minutes.
void AngleAt(Sheet &w, int p, double deg, const std::string &degText, const std::string &rest) {
  w.Tab(p - LenOf(deg));
  w.Print(degText + kDegree + rest);
}

std::string Minutes(double min) { return Format(min, "00.0") + "'"; }

// A table value in format "0" that ends in column c - 2 (B, A+B at 57, D, C+D at 77).
void TableValue(Sheet &w, int c, double x) {
  w.Tab(c - (x < 1 ? 4 : LenOf(x) + 2));
  w.Print(Format(x, "0"));
}

// Z', Z'' or Z in format "0.0" ending in column 93.
void AzimuthValue(Sheet &w, double x) {
  int width = LenOf(x);
  if (x < 1)
    width = 4;
  else if (x == Int(x))
    width += 2;
  w.Tab(95 - width);
  w.Print(Format(x, "0.0") + kDegree);
}

// Lines 1 to 3: the GHA, the assumed longitude and the assumed LHA.
void HourAngleRows(Sheet &w, const Inputs &in, const AssumedPosition &a) {
  w.Print("GHA");
  TypedGHA(w, 16, in);
  w.EndLine();

  AsmLoLine(w, 16, a);
  w.EndLine();

  w.Print("Asm LHA");
  AngleAt(w, 16, a.AsmLHA, Format(a.AsmLHA, "0"), "");
  w.EndLine();
}

// Line 4: the meridian angle t, west or east, and the declination d.
void MeridianAngleRow(Sheet &w, const Inputs &in, const DecimalValues &v, const HO208Values &h,
                      bool west) {
  w.Print("t");
  AngleAt(w, 16, h.MerAngle, Format(h.MerAngle, "0"), west ? "W" : "E");
  w.At(25, "d");
  const double decDeg = Val(in.DecDeg);
  AngleAt(w, 31, decDeg, Format(decDeg, "0"), Minutes(v.DecMin) + HemisphereText(in.DecName));
  w.EndLine();
}

// Line 5: the assumed latitude, b, A, C and Z'; line 6: d+b, B and D.
void FootOfPerpendicularRows(Sheet &w, const HO208Values &h) {
  // The assumed latitude in whole degrees: 0 for the 1E-10 that stands for the equator.
  const double asmL = std::fabs(Int(h.Asm.AsmL));
  w.Print("Asm L ");
  AngleAt(w, 16, asmL, Format(asmL, "#0"), HemisphereText(h.LatName));
  w.At(25, "b");
  AngleAt(w, 31, h.H208bDeg, Format(h.H208bDeg, "0"),
          Minutes(h.H208bMin) + HemisphereText(h.H208bName));
  w.Print("   ->");
  w.At(45, "A");
  w.Tab(55 - LenOf(h.H208A));
  w.Print(numtext::FormatSingle(h.H208A, "0"));
  w.At(65, "C");
  w.Tab(75 - LenOf(h.H208C));
  w.Print(numtext::FormatSingle(h.H208C, "0"));
  w.At(85, "Z'");
  AzimuthValue(w, h.H208ZPrime);
  w.Print(" " + HemisphereText(h.H208ZPrimeName));

  w.At(23, "d+b");  // a new line: the print position is past column 23
  AngleAt(w, 31, h.H208DBDeg, Format(h.H208DBDeg, "0"),
          Minutes(h.H208DBMin) + HemisphereText(h.H208DBName));
  w.Print("   ->");
  w.At(45, "B");
  TableValue(w, 57, h.H208B);
  w.At(65, "D");
  TableValue(w, 77, h.H208D);
  w.EndLine();
}

// Line 7: Hc, A+B, C+D and Z''.
void ComputedAltitudeRow(Sheet &w, const HO208Values &h) {
  w.Print("Hc");
  if (numtext::ShowsMinus(h.Hc < 0, h.HcDeg, h.HcMin)) w.At(12 - LenOf(h.HcDeg), "-");
  AngleAt(w, 13, h.HcDeg, Format(h.HcDeg, "0"), Minutes(h.HcMin));
  w.At(30, "<-");
  w.At(43, "A+B");
  TableValue(w, 57, h.H208AB);
  w.At(63, "C+D");
  TableValue(w, 77, h.H208CD);
  w.At(78, "->");
  w.At(85, "Z\"");
  AzimuthValue(w, h.H208ZSecond);
  w.Print(" " + HemisphereText(h.H208ZName));
  w.EndLine();
}

// Line 8: Ho and Z; line 9: the intercept, toward or away, and Zn; line 10 empty.
void InterceptRows(Sheet &w, const Inputs &in, const DecimalValues &v, const HO208Values &h,
                   bool west) {
  w.Print("Ho");
  if (numtext::ShowsMinus(v.HoArcmin < 0, v.HoDeg, v.HoMin)) w.At(12 - LenOf(v.HoDeg), "-");
  w.Tab(13 - LenOf(Val(in.HoDeg)));
  w.Print(Format(v.HoDeg, "0") + kDegree + Minutes(std::fabs(v.HoMin)));
  w.At(85, "Z " + HemisphereText(h.LatName) + Format(h.Z, "0.0") + kDegree + (west ? " W" : " E"));
  w.EndLine();

  const double ia = std::fabs(h.Intercept);
  w.Print("a");
  w.Tab(16 - LenOf(Int(ia)));
  w.Print(Format(numtext::RoundHalfUp(ia, 1), "0.0") + " nm ");
  if (h.Hc < v.HoDegrees) w.Print("T     Observed greater - Toward");
  if (h.Hc > v.HoDegrees) w.Print("A     Computed greater - Away");
  w.At(85, "Zn");
  w.At(91, Format(h.ZN, "000") + kDegree);
  w.EndLine();
  w.EndLine();
}

}  // namespace

TextBlock Display208(const Inputs &in, const DecimalValues &v, const HO208Values &h,
                     const APPositions &pos) {
  const bool west = h.Asm.LHA <= 180;
  Sheet w;
  w.At(45, "H.O. 208");
  w.EndLine();
  HourAngleRows(w, in, h.Asm);
  MeridianAngleRow(w, in, v, h, west);
  FootOfPerpendicularRows(w, h);
  ComputedAltitudeRow(w, h);
  InterceptRows(w, in, v, h, west);
  ClosingLines(w, pos.Apep, pos.Drlop, pos.Ep);  // lines 11 to 13
  return w.Block();
}

}  // namespace methods

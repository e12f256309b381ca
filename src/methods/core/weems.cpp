#include "methods/core/weems.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"

namespace methods {

namespace {

// The book rounds A up from a fraction of 0.35, not 0.5: Int(x + 0.65), in whole units or, below
// a meridian angle of 21 degrees, in tenths.
constexpr double kARoundsUpFrom35 = 0.65;

// B of the table at K~d: whole from 10 degrees up, to 0.1 below.
double TableB(double x, bool whole) {
  const double b = LogSecant(x);
  return whole ? RoundHalfUp(b) : numtext::RoundHalfUp(b, 1);
}

// |K~d| as shown, whole degrees and minutes to 0.1, in minutes: table B is whole from 10 degrees.
double KdShownMinutes(const WeemsValues &w) { return w.WeemsKdDeg * 60.0 + w.WeemsKdMin; }
bool TableBWhole(const WeemsValues &w) { return KdShownMinutes(w) >= 600.0; }

// The meridian angle t from the whole-degree LHA.
void MeridianAngle(WeemsValues &w) {
  const double lha = w.Asm.LHA;
  w.MerAngle = lha <= 180 ? lha : 360 - lha;
  w.MerAngleWhole = static_cast<int>(RoundHalfUp(w.MerAngle));
}

// The auxiliary arc R (1E-10 degrees for 0) and A of R.
void RAndA(WeemsValues &w) {
  const AssumedPosition &a = w.Asm;
  const double t = w.MerAngle;
  w.WeemsR = ArcSin(UnitBounded(std::sin(a.LHA * kRadPerDeg) * std::cos(a.AsmL * kRadPerDeg)));
  w.WeemsR = OffZero(w.WeemsR, kRadPerDeg);
  const double rawA = 100000.0 * std::log10(1.0 / std::cos(w.WeemsR));
  if (t == 0)
    w.WeemsA = 0;
  else if (t >= 21)
    w.WeemsA = Int(rawA + kARoundsUpFrom35);
  else
    w.WeemsA = Int(10.0 * rawA + kARoundsUpFrom35) / 10.0;
}

// K', to 0.1'.
void KPrime(WeemsValues &w) {
  const AssumedPosition &a = w.Asm;
  const double theta = ArcSin(UnitBounded(std::cos(a.AsmLHA * kRadPerDeg) / std::cos(w.WeemsR)));
  const double kPrime =
      std::fabs(ArcSin(UnitBounded(std::sin(theta) * std::cos(a.AsmL * kRadPerDeg)))) / kRadPerDeg;
  w.WeemsKPrime = numtext::DegMinValue(numtext::SplitFloor(kPrime));
}

// The names; the declination d, negative for contrary name.
double NamedDeclination(const Inputs &in, const DecimalValues &v, WeemsValues &w) {
  w.Contrary = ContraryNames(in);
  return w.Contrary ? -v.DecAbs : v.DecAbs;
}

// K and K~d with their parts; false, with BelowHorizon, for K~d above 90.
bool KAndKd(WeemsValues &w, double d) {
  w.WeemsKd = 90.0 - (d + w.WeemsKPrime);
  w.WeemsK = d + w.WeemsKd;
  if (w.MerAngle > 90) {
    w.WeemsK = 180.0 - w.WeemsK;
    w.WeemsKd = w.WeemsK - d;
  }
  if (w.WeemsKd > 90) {
    w.BelowHorizon = true;
    return false;
  }
  SetParts(numtext::SplitFloor(std::fabs(w.WeemsKd)), w.WeemsKdDeg, w.WeemsKdMin);
  SetParts(numtext::SplitFloor(std::fabs(w.WeemsK)), w.WeemsKDeg, w.WeemsKMin);
  return true;
}

// Table B, entered with K~d to the whole minute; the tens of degrees judged on K~d as shown.
void TableBOfKd(WeemsValues &w) {
  w.WeemsB = TableB(w.WeemsKdDeg + RoundHalfUp(w.WeemsKdMin) / 60.0, TableBWhole(w));
}

// Table B interpolated for the tenths of K~d's minutes, between the entry of TableBOfKd and its
// neighbouring whole minute.
void InterpolatedTableB(WeemsValues &w) {
  const double m = w.WeemsKdMin;
  if (RoundHalfUp(m) == m) return;
  const double entry = RoundHalfUp(m);
  const double neighbour = entry > m ? Int(m - 0.5) : Int(m + 1.5);
  w.WeemsBNext = TableB(w.WeemsKdDeg + neighbour / 60.0, KdShownMinutes(w) + 1.0 >= 600.0);
  // The tenths of the minutes, as shown.
  const double f = (RoundHalfUp(m * 10.0) - Int(m) * 10.0) / 10.0;
  const double diff = std::fabs(w.WeemsB - w.WeemsBNext);
  const double b = w.WeemsB >= w.WeemsBNext ? w.WeemsBNext + f * diff : w.WeemsB + f * diff;
  w.WeemsB = TableBWhole(w) ? RoundHalfUp(b) : numtext::RoundHalfUp(b, 1);
}

// A+B, Hc from it (whole minutes, or tenths when B is interpolated) and the intercept.
void AltitudeAndIntercept(const DecimalValues &v, WeemsValues &w, bool interpolateB) {
  const double ab = w.WeemsA + w.WeemsB;
  w.WeemsAB = (w.MerAngle <= 20 || !TableBWhole(w) || interpolateB) ? numtext::RoundHalfUp(ab, 1)
                                                                    : RoundHalfUp(ab);
  w.Hc = ArcSin(UnitBounded(std::pow(10.0, -w.WeemsAB / 100000.0))) / kRadPerDeg;
  SetParts(interpolateB ? numtext::SplitFloor(w.Hc) : numtext::SplitFloorWholeMinutes(w.Hc),
           w.HcDeg, w.HcMin);
  w.Htot = w.Hc;
  w.HcShown = w.HcDeg + w.HcMin / 60.0;
  w.Intercept = (v.HoDeg * 60.0 + v.HoMin) - (w.HcDeg * 60.0 + w.HcMin);
}

// The altitude on the prime vertical, for same names with d below the DR latitude.
void PrimeVertical(const DecimalValues &v, WeemsValues &w, double d) {
  if (w.Contrary || std::fabs(d) >= std::fabs(v.L)) return;
  w.PrimeVertical = true;
  w.PVAlt = ArcSin(UnitBounded(std::sin(std::fabs(d) * kRadPerDeg) /
                               std::sin(std::fabs(v.L) * kRadPerDeg))) /
            kRadPerDeg;
  SetParts(numtext::SplitFloor(w.PVAlt), w.PVAltDeg, w.PVAltMin);
}

// Zn from the formula at the assumed latitude, to 0.1.
void FormulaAzimuth(const Inputs &in, WeemsValues &w, double d) {
  w.WeemsZ = TableAzimuthAngle(w.Asm.AsmL, d, w.Htot);
  w.WeemsZn = numtext::RoundHalfUp(TrueAzimuth(w.WeemsZ, w.Asm.LHA, in.LName), 1);
  SetParts(numtext::SplitFloorWholeMinutes(w.WeemsZn), w.WeemsZnDeg, w.WeemsZnMin);
  w.ZN = w.WeemsZn;
}

// The book's tabular azimuth, A(Z) = A(t) + B(d) - B(Hc); not on the meridian.
void TabularAzimuth(const DecimalValues &v, WeemsValues &w) {
  const double t = w.MerAngle;
  if (t == 0) return;
  // Single-precision step: the whole table values are held as singles (exact); their sum A(Z) is
  // formed in double.
  w.WeemsAt = static_cast<float>(RoundHalfUp(LogCosecant(t)));
  w.WeemsBd = static_cast<float>(RoundHalfUp(LogSecant(v.DecDeg + RoundHalfUp(v.DecMin) / 60.0)));
  w.WeemsBHc = static_cast<float>(RoundHalfUp(LogSecant(w.HcDeg + RoundHalfUp(w.HcMin) / 60.0)));
  w.WeemsAZ = static_cast<double>(w.WeemsAt) + w.WeemsBd - w.WeemsBHc;
  const double z = w.WeemsAZ <= 0
                       ? 90.0
                       : ArcSin(UnitBounded(std::pow(10.0, -w.WeemsAZ / 100000.0))) / kRadPerDeg;
  SetParts(numtext::SplitFloorWholeMinutes(z), w.WeemsTabZDeg, w.WeemsTabZMin);
  w.WeemsTabZ = numtext::RoundHalfUp(z, 1);
}

}  // namespace

WeemsValues Weems(const Inputs &in, const DecimalValues &v, bool interpolateB) {
  WeemsValues w;
  w.Asm = AssumedPositionTyped(in, v, AssumedRules::Weems);
  MeridianAngle(w);
  RAndA(w);
  KPrime(w);
  const double d = NamedDeclination(in, v, w);
  if (!KAndKd(w, d)) return w;
  TableBOfKd(w);
  if (interpolateB) InterpolatedTableB(w);
  AltitudeAndIntercept(v, w, interpolateB);
  PrimeVertical(v, w, d);
  FormulaAzimuth(in, w, d);
  TabularAzimuth(v, w);
  return w;
}

namespace {

// A table value whose units digit stands in column c (a decimal point and tenth follow it).
void UnitsAt(Sheet &s, int c, double x, const char *pattern) {
  const std::string text = Format(x, pattern);
  const size_t point = text.find('.');
  const int whole = static_cast<int>(point == std::string::npos ? text.size() : point);
  s.At(c - whole + 1, text);
}

using numtext::DegMinText;

// The assumed longitude's line, and the declination d with its B entered at the top from d.
void DeclinationRow(Sheet &s, const Inputs &in, const DecimalValues &v, const WeemsValues &w) {
  AsmLoLine(s, 17, w.Asm);
  s.At(45, "d");
  const double n = Val(in.DecDeg);
  AtWidth(s, 53, n,
          DegMinText(static_cast<int>(n), v.DecMin) + HemisphereText(in.DecName) + "-->  B");
  UnitsAt(s, 72, w.WeemsBd, "#0");
  s.Print("   (top, from d)");
  s.EndLine();
}

// The meridian angle t with its A, the auxiliary K, and B entered at the bottom from t.
void MeridianAngleRow(Sheet &s, const Inputs &in, const WeemsValues &w, bool west, bool tZero) {
  s.Print("t*(LHA)");
  AtWidth(s, 17, w.MerAngleWhole,
          Format(w.MerAngleWhole, "0") + kDegree + (west ? "W" : "E") + " ----->");
  s.At(26, "A");
  UnitsAt(s, 35, w.WeemsA, (w.MerAngle >= 21 || w.WeemsA == 0) ? "#0" : "#0.0");
  s.At(45, "K");
  UnitsAt(s, 51, w.WeemsKDeg, "0");
  s.Print(kDegree + Format(w.WeemsKMin, "00.0") + "'" + HemisphereText(in.LName) + "--> +B");
  if (tZero) {
    s.At(67, "infinite (bottom, from t)");
  } else {
    UnitsAt(s, 72, w.WeemsAt, "#0");
    s.Print("   (bottom, from t)");
  }
  s.EndLine();
}

// The assumed latitude with its B, and K~d.
void AssumedLatitudeRow(Sheet &s, const Inputs &in, const WeemsValues &w) {
  const AssumedPosition &a = w.Asm;
  s.Print("Asm L* ");
  AtWidth(s, 17, a.AsmL,
          Format(std::fabs(a.AsmL), "#0") + kDegree +
              (a.AsmL == 0 ? std::string(" ") : HemisphereText(in.LName)));
  s.At(26, "B");
  UnitsAt(s, 35, w.WeemsB, (w.WeemsB == Int(w.WeemsB) || w.WeemsKdDeg >= 10) ? "#0" : "#0.0");
  s.At(39, "<--");
  s.At(44, "K~d*");
  UnitsAt(s, 51, w.WeemsKdDeg, "0");
  s.Print(kDegree + Format(w.WeemsKdMin, "00.0") + "'");
  s.EndLine();
}

// A+B giving Hc and its B entered at the top from Hc; then the observed altitude.
void AltitudeRows(Sheet &s, const DecimalValues &v, const WeemsValues &w) {
  s.At(26, "A+B");
  UnitsAt(s, 35, w.WeemsAB, w.WeemsAB != Int(w.WeemsAB) ? "#0.0" : "#0");
  s.At(38, " -B->");
  s.At(44, "Hc");
  AtWidth(s, 52, w.HcDeg, DegMinText(w.HcDeg, w.HcMin) + " ----> -B");
  UnitsAt(s, 72, w.WeemsBHc, "#0");
  s.Print("   (top, from Hc)");
  s.EndLine();

  // Ho below the horizon (only between 0 and -1 degree, as the boxes take it) is printed as a
  // magnitude with its minus sign just before the degrees, the degree sign kept in column 51.
  s.At(44, "Ho");
  const int hoDeg = std::abs(v.HoDeg);
  AltitudeAt(s, 52, 51 - Width(hoDeg), hoDeg, v.HoMin, v.HoArcmin < 0, "00.0");
  s.EndLine();
}

// The intercept, the B sum that gives Z, and Z as the book counts it.
void InterceptAndAzimuthRow(Sheet &s, const Inputs &in, const DecimalValues &v,
                            const WeemsValues &w, bool west, bool tZero) {
  s.At(44, "a");
  const double ia = std::fabs(w.Intercept);
  AtWidth(s, 55, Int(ia), Format(numtext::RoundHalfUp(ia, 1), "0.0") + " nm");
  s.Print(w.HcShown < v.HoDegrees ? " Towards" : (w.HcShown > v.HoDegrees ? " Away" : " "));
  if (tZero) {
    s.At(67, "infinite --B->");
  } else {
    UnitsAt(s, 72, w.WeemsAZ, "#0");
    s.Print(" ----B->");
  }
  // The book's Z counts from north or south, whichever the body is nearer.
  Hemisphere prefix;
  if (w.Contrary)
    prefix = in.DecName;
  else if (v.DecAbs >= std::fabs(v.L))
    prefix = in.LName;
  else
    prefix = (w.WeemsZn <= 90 || w.WeemsZn >= 270) ? Hemisphere::N : Hemisphere::S;
  s.At(82, HemisphereText(prefix) + Format(w.WeemsTabZDeg, "#0") + kDegree +
               Format(w.WeemsTabZMin, "00") + "'" + (west ? " W" : " E"));
  s.EndLine();
}

// The plotted positions beside the true azimuth Zn.
void PositionRows(Sheet &s, const WeemsValues &w, bool interpolateB, const APPositions &pos) {
  s.At(25, APEPText(pos.Apep));
  s.At(71, "(bottom)");
  s.At(82, "Zn " + Format(w.WeemsZnDeg, "#0") + kDegree +
               Format(w.WeemsZnMin, interpolateB ? "00.0" : "00") + "'");
  s.EndLine();

  // Single-precision step: the distance is printed from its single.
  const float dist = pos.Drlop.DRLOPDistance;
  s.At(25, "DR-LOP Distance " + Format(std::fabs(dist), "0.0") + " nm " +
               (dist < 0 ? "Towards" : (dist > 0 ? "Away" : " ")));
  s.EndLine();
  s.At(25, EPText(pos.Ep));
  s.EndLine();
}

// The footnote, and the prime-vertical note where the body crosses it.
void Notes(Sheet &s, const WeemsValues &w) {
  s.Print("*Table entry values");
  s.EndLine();
  if (w.PrimeVertical) {
    s.At(26, "Note:  Body altitude when on prime vertical " + Format(w.PVAltDeg, "#0") + kDegree +
                 Format(w.PVAltMin, "00.0") + "'.");
    s.EndLine();
    s.At(32, (w.WeemsZn <= 90 || w.WeemsZn >= 270) ? " Body is north of observer"
                                                   : " Body is south of observer");
    s.EndLine();
    s.At(32, " for Dec and DR L same name and Dec < DR L.");
    s.EndLine();
  }
}

}  // namespace

TextBlock DisplayWeems(const Inputs &in, const DecimalValues &v, const WeemsValues &w,
                       bool interpolateB, const APPositions &pos) {
  const bool west = w.Asm.LHA <= 180;
  const bool tZero = w.MerAngle == 0;
  Sheet s;
  s.At(23, "INTERCEPT and AZIMUTH by WEEMS LINE OF POSITION BOOK");
  s.EndLine();

  s.Print("GHA");
  TypedGHA(s, 17, in);
  s.EndLine();

  DeclinationRow(s, in, v, w);
  MeridianAngleRow(s, in, w, west, tZero);
  AssumedLatitudeRow(s, in, w);
  AltitudeRows(s, v, w);
  InterceptAndAzimuthRow(s, in, v, w, west, tZero);
  PositionRows(s, w, interpolateB, pos);
  Notes(s, w);
  return s.Block();
}

}  // namespace methods

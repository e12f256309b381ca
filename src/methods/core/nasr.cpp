#include "methods/core/nasr.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"
#include "numtext/deg_min.h"

namespace methods {

namespace {

// Single-precision step: the value is rounded to 0.1 and then to a single.
float Tenth(double x) { return static_cast<float>(numtext::RoundHalfUp(x, 1)); }

const char *SignOf(double x) { return x > 0 ? "+" : (x < 0 ? "-" : " "); }

// The first entry: A, Z1 and B from the assumed latitude and LHA; returns |A| in degrees.
double FirstEntry(const AssumedPosition &a, NasrValues &n) {
  n.AArc = ArcSin(UnitBounded(std::sin(a.AsmLHA * kRadPerDeg) * std::cos(a.AsmL * kRadPerDeg)));
  const double aDeg = std::fabs(n.AArc / kRadPerDeg);
  SetParts(numtext::SplitWholeMinutes(aDeg), n.ADeg, n.AMin);

  n.Z1Arc = ArcSin(UnitBounded(std::cos(a.AsmLHA * kRadPerDeg) / std::cos(n.AArc)));
  n.Z1 = Tenth(n.Z1Arc / kRadPerDeg);

  n.BArc = ArcSin(UnitBounded(std::sin(n.Z1Arc) * std::cos(a.AsmL * kRadPerDeg)));
  const double b = n.BArc / kRadPerDeg;
  SetParts(numtext::SplitWholeMinutes(std::fabs(b)), n.BDeg, n.BMin);

  n.BSign = n.Z1Sign = (a.LHA <= 90 || a.LHA >= 270) ? "+" : "-";
  n.SignStr = "+";
  return aDeg;
}

// F of the second entry: |F|, the degree of |F| the table is entered with, and whether the
// body is below the horizon.
struct FEntry {
  bool below;
  double fAbs;
  int fEntry;
};

// F = B + Dec in whole minutes (Dec negative of a contrary name), with its printed degrees and
// minutes.
FEntry FValue(const Inputs &in, const DecimalValues &v, NasrValues &n) {
  const double b = n.BArc / kRadPerDeg;
  n.DecDeg = v.DecDeg;
  n.DecMinWhole = static_cast<int>(RoundHalfUp(Val(in.DecMin)));
  numtext::CarrySixty(n.DecDeg, n.DecMinWhole, 0);

  n.BMinutes = RoundHalfUp(b * 60.0);
  n.DecAbs = RoundHalfUp(v.DecAbs * 60.0, 0, numtext::kHalfUpPast1e11);
  if (ContraryNames(in)) {
    n.DecAbs = -n.DecAbs;
    n.SignStr = "-";
  }

  n.FValue = (n.BMinutes + n.DecAbs) / 60.0;
  // The second entry is made with |F|, as the table is used for a body below the horizon (F
  // negative): H, P, Z2 and the two corrections are those of |F| and of the magnitude of H,
  // and H and Hc take F's sign at the end. F° is |F| to the nearest degree, halves up.
  FEntry f;
  f.below = n.FValue < 0;
  f.fAbs = std::fabs(n.FValue);
  f.fEntry = static_cast<int>(RoundHalfUp(f.fAbs));
  n.FNearest = f.below ? -f.fEntry : f.fEntry;
  // F's degrees and minutes are those of its magnitude, the degrees with F's sign: a carry
  // goes away from zero.
  const DegMin fParts = numtext::SplitWholeMinutes(f.fAbs);
  n.FDeg = static_cast<int>(f.below ? -fParts.deg : fParts.deg);
  n.FMin = static_cast<int>(fParts.min);
  n.FSign = SignOf(n.FValue);
  return f;
}

// The second entry with F° and A°: H, Z2 and P.
void SecondEntry(const FEntry &f, NasrValues &n) {
  const bool below = f.below;
  const int fEntry = f.fEntry;
  n.ANearest = static_cast<int>(RoundHalfUp(n.AMin / 60.0 + n.ADeg));

  const double hAbs =
      ArcSin(UnitBounded(std::sin(fEntry * kRadPerDeg) * std::cos(n.ANearest * kRadPerDeg)));
  n.HArc = below ? -hAbs : hAbs;
  const DegMin hParts = numtext::SplitWholeMinutes(hAbs / kRadPerDeg);
  n.HDeg = static_cast<int>(below ? -hParts.deg : hParts.deg);
  n.HMin = static_cast<int>(below ? -hParts.min : hParts.min);

  // Z2 for the azimuth is the supplement of the tabulated Z2 below the horizon; Z2° of the
  // auxiliary table is the tabulated one.
  n.Z2Arc = ArcSin(UnitBounded(std::cos(fEntry * kRadPerDeg) / std::cos(hAbs)));
  if (below) n.Z2Arc = kPi - n.Z2Arc;
  n.Z2 = Tenth(n.Z2Arc / kRadPerDeg);
  // Single-precision step: the whole degree of Z2 is taken from the single Z2 and held as a single,
  // and so is its supplement.
  n.Z2Nearest = static_cast<float>(RoundHalfUp(n.Z2));
  if (below) n.Z2Nearest = 180.0f - n.Z2Nearest;

  n.PArc = ArcSin(UnitBounded(std::fabs(std::sin(n.Z2Arc) * std::cos(n.ANearest * kRadPerDeg))));
  n.PNearest = static_cast<int>(RoundHalfUp(n.PArc / kRadPerDeg));

  n.Z2Sign = n.FValue <= 90 ? "+" : "-";
}

// The auxiliary table's two corrections, held as corrections to the signed H.
void AuxCorrections(const FEntry &f, double aDeg, AuxTable table, NasrValues &n) {
  const bool below = f.below;
  const double fAbs = f.fAbs;
  const int fEntry = f.fEntry;
  // corr 1 = F' x sin P to |H|, F' counted from the degree of |F| the table was entered with;
  // |H| grows with |F| up to 90 degrees and falls beyond.
  const double sinP = std::sin(n.PNearest * kRadPerDeg);
  double corr1 = fAbs - fEntry >= 0 ? sinP * n.FMin : sinP * (60 - n.FMin);
  corr1 = RoundHalfUp(corr1, 0, numtext::kHalfUpPast1e14);
  if (table == AuxTable::NA && n.PNearest == 30 && n.FMin % 2 != 0) corr1 -= 1;
  if ((fAbs < 90 && n.FMin >= 30) || (fAbs > 90 && n.FMin < 30)) corr1 = -corr1;

  // corr 2 = A' x cos Z2 to |H|, A' counted from the degree the table was entered with; |H|
  // grows as A falls below A°.
  const double cosZ2 = std::cos(n.Z2Nearest * kRadPerDeg);
  double corr2 = 0;
  if (n.AMin != 0)
    corr2 = aDeg - std::abs(n.ANearest) >= 0 ? cosZ2 * n.AMin : cosZ2 * (60 - n.AMin);
  corr2 = RoundHalfUp(corr2, 0, numtext::kHalfUpPast1e14);
  if (table == AuxTable::NA && RoundHalfUp(std::fabs(n.Z2Nearest)) == 60 && n.AMin % 2 != 0)
    corr2 -= 1;
  if (n.AMin < 30) corr2 = -corr2;

  // Held as corrections to the signed H, so that H + corr 1 + corr 2 is the signed Hc.
  n.Corr1 = below ? -corr1 : corr1;
  n.Corr2 = below ? -corr2 : corr2;
  n.Corr1Sign = SignOf(n.Corr1);
  n.Corr2Sign = SignOf(n.Corr2);
}

// Z = Z1 + Z2 and the true azimuth Zn by the latitude's name and the LHA.
void Azimuth(const Inputs &in, const AssumedPosition &a, NasrValues &n) {
  n.ZSum = static_cast<double>(n.Z1) + static_cast<double>(n.Z2);
  n.ZAngle = Tenth(n.ZSum);
  double zn;
  const double z = n.ZAngle;
  // An LHA of exactly 180 counts as east here (TrueAzimuth counts it west).
  if (in.LName == Hemisphere::S)
    zn = a.LHA >= 180 ? 180.0 - z : 180.0 + z;
  else
    zn = a.LHA >= 180 ? z : 360.0 - z;
  if (zn < 0) zn += 360.0;
  if (zn >= 360) zn -= 360.0;
  n.ZN = RoundHalfUp(zn);
}

// Hc = H + corr 1 + corr 2 in degrees and whole minutes, and the intercept from Ho.
void HcAndIntercept(const DecimalValues &v, NasrValues &n) {
  n.Htot = (n.HDeg * 60.0 + n.HMin + n.Corr1 + n.Corr2) / 60.0;
  n.HcSign = numtext::Sgn(n.Htot);
  // Hc's degrees and minutes are those of its magnitude, both with Hc's sign: the minutes
  // round half away from zero and a carry goes away from zero.
  const DegMin hc = numtext::SplitWholeMinutes(std::fabs(n.Htot));
  const bool hcBelow = n.Htot < 0;
  n.NAHcDeg = static_cast<int>(hcBelow ? -hc.deg : hc.deg);
  n.NAHcMin = static_cast<int>(hcBelow ? -hc.min : hc.min);

  n.HoDeg = v.HoDeg;
  n.HoArcmin = v.HoArcmin;
  n.HoMin = RoundHalfUp(v.HoMin);
  n.Intercept = (n.HoDeg * 60.0 + n.HoMin) - (n.NAHcDeg * 60.0 + n.NAHcMin);
}

}  // namespace

NasrValues NASR(const Inputs &in, const DecimalValues &v, AuxTable table) {
  NasrValues n;
  n.Asm = AssumedPositionStep(in, v);
  const AssumedPosition &a = n.Asm;

  const double aDeg = FirstEntry(a, n);
  const FEntry f = FValue(in, v, n);
  SecondEntry(f, n);
  AuxCorrections(f, aDeg, table, n);
  Azimuth(in, a, n);
  HcAndIntercept(v, n);
  return n;
}

namespace {

// Whole degrees whose last digit stands in column c (a sign, if printed, one column further
// left, in the blank that Str keeps for it), the degree sign, then `rest`.
void DegreesTo(Sheet &w, int c, double deg, const std::string &rest) {
  w.Tab(c + 2 - Len(Str(deg)));
  w.Print(Format(deg, "0") + kDegree + rest);
}

// A "0.0" value whose last digit stands in column 87.
// Single-precision step: the single is printed as its own shortest decimal, and a whole single is
// padded with ".0".
void TenthTo87(Sheet &w, float x) {
  int width = Len(numtext::StrSingle(x));
  if (x == static_cast<float>(Int(x))) width += 2;
  w.Tab(89 - width);
  w.Print(numtext::FormatSingle(x, "0.0"));
}

// The printed sign of a correction: the other one for a body below the horizon, as H and Hc are
// printed as magnitudes with a minus mark and the corrections are those to the magnitude.
const char *CorrSign(double corr, bool below) { return SignOf(below ? -corr : corr); }

// A correction's line: its caption with the printed sign, the magnitude in whole minutes, and
// the auxiliary table's entering arguments, "(<part>' mm, <argument>º" and the argument's value
// ending in column 67.
void CorrectionLine(Sheet &w, const std::string &caption, double corr, const char *part,
                    int minutes, const char *argument, const std::string &value) {
  w.Spc(34);
  w.Print(caption);
  w.Tab(46);
  w.Print(Format(std::fabs(corr), "00") + "'");
  w.Tab(54);
  w.Print(std::string("(") + part + "' " + Format(minutes, "00") + ", " + argument + "\u00BA");
  w.Tab(68 - Len(value));
  w.Print(value + ")");
}

// Left, the assumed longitude and local hour angle from the total GHA; right, the first entry
// of the main table (A, B, Z1) and the declination that gives F.
void FirstEntryRows(Sheet &w, const Inputs &in, const NasrValues &n) {
  const AssumedPosition &a = n.Asm;
  w.Print("   Tot GHA");
  // The GHA in the whole minutes of the sums, a rounded 60' carried into the degrees, and a
  // full circle that the rounding reaches (359°59.7' to 360°00') written 0°00'.
  const numtext::DegMin gha =
      numtext::SplitArcminutes(std::fmod(a.GHADegWhole * 60.0 + a.GHAMinWhole, 360.0 * 60.0));
  DegreesTo(w, 16, gha.deg, Format(gha.min, "00") + "'");
  w.Spc(14);
  w.Print("A ");
  DegreesTo(w, 38, n.ADeg, Format(n.AMin, "00") + "'");
  w.Spc(12);
  w.Print("B (" + n.BSign + ")");
  DegreesTo(w, 62, n.BDeg, Format(n.BMin, "00") + "'");
  w.Spc(10);
  w.Print("Z1 (" + n.Z1Sign + ")");
  TenthTo87(w, std::fabs(n.Z1));
  w.Print(kDegree);
  w.EndLine();

  const char *loName = NameBySign(a.AsmLoSide, "W", "E");
  w.Print(std::string("   Asm Lo (") + NameBySign(a.AsmLoSide, "-", "+") + ")");
  DegreesTo(w, 16, a.AsmLoDeg, numtext::FormatSingle(a.AsmLoMin, "00") + "'" + loName);
  w.Spc(31);
  w.Print("Dec (" + n.SignStr + ")");
  DegreesTo(w, 62, n.DecDeg, Format(n.DecMinWhole, "00") + "'" + HemisphereText(in.DecName));
  w.EndLine();

  w.Print("   Asm LHA");
  DegreesTo(w, 16, a.AsmLHA, "");
  w.Spc(37);
  w.Print("F (" + n.FSign + ")");
  DegreesTo(w, 62, std::abs(n.FDeg), Format(n.FMin, "00") + "'");
  w.EndLine();
}

// The second entry of the main table: A and F to the nearest degree, giving H, P and Z2.
void SecondEntryRows(Sheet &w, const NasrValues &n) {
  w.Spc(50);
  w.Print("A " + Format(n.ANearest, "0") + kDegree);
  w.Spc(10);
  w.Print("F " + Format(std::abs(n.FNearest), "0") + kDegree);
  w.EndLine();

  w.Spc(34);
  w.Print("H  ");
  DegreesTo(w, 44, std::abs(n.HDeg), Format(std::abs(n.HMin), "00") + "'");
  w.Tab(59);
  w.Print("P " + Format(n.PNearest, "0") + kDegree);
  w.Tab(77);
  w.Print("Z2 (" + n.Z2Sign + ")");
  TenthTo87(w, std::fabs(n.Z2));
  w.Print(kDegree);
  w.EndLine();
}

// The two corrections from the auxiliary table.
void CorrectionRows(Sheet &w, const NasrValues &n) {
  const bool below = n.FValue < 0;
  CorrectionLine(w, "corr 1 (" + std::string(CorrSign(n.Corr1, below)) + ")", n.Corr1, "F", n.FMin,
                 "P", Format(n.PNearest, "00"));
  if (below) {
    w.Tab(75);
    w.Print("(supplement of " + Format(180.0 - static_cast<double>(n.Z2), "0.0") + kDegree + ")");
  }
  w.EndLine();

  CorrectionLine(w, "corr 2 (" + std::string(CorrSign(n.Corr2, below)) + ")", n.Corr2, "A", n.AMin,
                 "Z2", Format(Fix(n.Z2Nearest), "0"));
  w.EndLine();
}

// Hc with the azimuth angle Z, then the observed altitude.
void AltitudeRows(Sheet &w, const Inputs &in, const NasrValues &n) {
  w.Spc(34);
  w.Print("Hc");
  // An Hc below the horizon that prints as 0°00' takes no sign.
  const bool minus = numtext::ShowsMinus(n.HcSign == -1, n.NAHcDeg, n.NAHcMin, 0);
  if (minus) w.Print("     -");
  DegreesTo(w, 44, std::abs(n.NAHcDeg), Format(std::abs(n.NAHcMin), "00") + "'");
  if (minus) w.Print("(Change sign to minus)");
  w.Tab(77);
  w.Print("Z   " + HemisphereText(in.LName));
  TenthTo87(w, n.ZAngle);
  w.Print(kDegree);
  w.Print(n.Asm.LHA <= 180 ? " W" : " E");
  w.EndLine();

  w.Spc(34);
  w.Print("Ho ");
  if (n.HoArcmin < 0) w.Print("    -");
  const numtext::DegMin ho = numtext::SplitArcminutes(n.HoDeg * 60.0 + n.HoMin);
  DegreesTo(w, 44, ho.deg, Format(ho.min, "00") + "'");
  w.EndLine();
}

// The intercept, toward or away, and the true azimuth Zn.
void InterceptRow(Sheet &w, const NasrValues &n) {
  w.Spc(34);
  w.Print("a");
  const double a_ = RoundHalfUp(std::fabs(n.Intercept));
  w.Tab(48 - Len(Str(a_)));
  w.Print(numtext::PrintText(a_));
  w.Print("nm ");
  if (n.Intercept > 0) w.Print("T  Ho > Hc....Toward");
  if (n.Intercept < 0) w.Print("A  Hc > Ho....Away");
  w.Tab(81);
  w.Print("Zn " + Format(n.ZN, "000") + kDegree);
  w.EndLine();
}

}  // namespace

TextBlock DisplayNASR(const Inputs &in, const NasrValues &n, const APEP &apep, const DRLOP &drlop,
                      const EPOnLOP &ep) {
  const AssumedPosition &a = n.Asm;
  Sheet w;
  w.Tab(15);
  w.Print("INTERCEPT and AZIMUTH by the NAUTICAL ALMANAC SIGHT REDUCTION TABLES");
  w.EndLine();

  w.Print("Calc. of Asm Lo and Asm LHA");
  w.Spc(20);
  w.Print("Asm L " + Format(std::fabs(a.AsmL), "0") + kDegree +
          (a.AsmL == 0 ? " " : HemisphereText(in.LName)));
  w.Print("    Asm LHA " + Format(a.AsmLHA, "0") + kDegree);
  w.EndLine();

  FirstEntryRows(w, in, n);
  SecondEntryRows(w, n);
  CorrectionRows(w, n);
  AltitudeRows(w, in, n);
  InterceptRow(w, n);
  ClosingLines(w, apep, drlop, ep);
  return w.Block();
}

}  // namespace methods

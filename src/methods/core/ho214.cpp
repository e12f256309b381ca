#include "methods/core/ho214.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"
#include "numtext/deg_min.h"

namespace methods {

namespace {

// The 36 columns above 29.5 degrees: each band runs up to (not including) its bound.
struct Band {
  double Below;
  double Column;
};
constexpr Band kBands[] = {
    {31, 30},      {33, 32},      {34.25, 34},   {35, 34.5},    {35.75, 35.5}, {36.5, 36},
    {37.75, 37},   {39.25, 38.5}, {41, 40},      {42.25, 42},   {44, 43},      {45.5, 45},
    {46.5, 46},    {47.75, 47},   {49, 48.5},    {50, 49.5},    {51, 50.5},    {52, 51.5},
    {53.25, 52.5}, {54.25, 54},   {54.75, 54.5}, {55.5, 55},    {56.25, 56},   {56.75, 56.5},
    {57.25, 57},   {58.25, 57.5}, {59.25, 59},   {59.75, 59.5}, {60.25, 60},   {61.25, 60.5},
    {62.25, 62},   {62.75, 62.5}, {66, 63},      {69.25, 69},   {72, 69.5},
};

const char *kDelta = "\u0394";

// Altitude (degrees) at latitude, declination and hour angle (degrees), the sine clamped.
double Alt(double lat, double dec, double lha) {
  const double s =
      std::cos(lha * kRadPerDeg) * std::cos(lat * kRadPerDeg) * std::cos(dec * kRadPerDeg) +
      std::sin(dec * kRadPerDeg) * std::sin(lat * kRadPerDeg);
  if (std::fabs(s) >= 1.0) return numtext::Sgn(s) * 90.0;
  return std::asin(s) / kRadPerDeg;
}

// A correction emulating the multiplication table: whole minutes and tenths apart.
// Written out: 10 times the minutes first, then the rate, the order the table's products take.
double TableProduct(double wholes, double tenths, double rate) {
  return numtext::RoundHalfUpScaled(10.0 * wholes * rate, 1) +
         numtext::RoundHalfUpScaled(10.0 * tenths * rate, 1);
}

}  // namespace

double DeclinationColumn(double absDec) {
  if (absDec <= 29.5) return RoundHalfUp(2.0 * absDec) / 2.0;
  for (const Band &b : kBands)
    if (absDec < b.Below) return b.Column;
  return 74.5;
}

namespace {

// LHA, meridian angle, the assumed position.
void AssumedPosition214(const Inputs &in, const DecimalValues &v, Ho214Values &h) {
  h.LHA = Turns(v.GHA - v.Lo);
  h.AsmLHA = RoundHalfUp(h.LHA);
  if (h.AsmLHA == 360.0) h.AsmLHA = 0;
  // The meridian angle of the table entry itself: the assumed LHA's (an east LHA of 300.5 is
  // entered at 301, H.A. 59, though 360 - 300.5 rounds to 60).
  h.MerAngle = h.AsmLHA <= 180.0 ? h.AsmLHA : 360.0 - h.AsmLHA;
  // The assumed longitude as the other whole-degree methods take it, with the GHA minutes in
  // whole minutes rounded half to even: GHA - assumed LHA within 180 either way (180 itself on
  // the DR's side), so that near 0 and 180 degrees it falls on its own side of the meridian;
  // printed with the typed minutes and the degrees that go with them.
  const AssumedPosition a = AssumedPositionTyped(in, v, AssumedRules::HO208);
  h.GHADeg = a.GHADegWhole;
  h.GHAMin = a.GHAMinWhole;
  h.AsmLo = a.AsmLo;
  h.AsmLoDeg = a.AsmLoDeg;
  h.AsmLoMin = a.AsmLoMin;
  h.AsmLoSide = a.AsmLoSide;
  h.AsmL = RoundHalfUp(v.L);
}

// The declination column and the differences.
void EntryDifferences(const Inputs &in, const DecimalValues &v, Ho214Values &h) {
  const double column = DeclinationColumn(v.DecAbs);
  SetParts(numtext::SplitFloorUnrounded(column), h.TabDecDeg, h.TabDecMin);
  // Single-precision step: the declination difference in minutes is rounded to a single, then to
  // 0.1 from it; the hour angle difference is rounded to a single; the latitude difference to 0.1
  // is held as a single; the column is a single (exact).
  const float decDiff = static_cast<float>((v.DecAbs - column) * 60.0);
  h.DecDiff = static_cast<float>(numtext::RoundHalfUp(decDiff, 1));
  // The hour angle difference the short way: LHA 359.6 against 0 is 24.0'.
  double lhaDiff = std::fabs(h.LHA - h.AsmLHA);
  if (lhaDiff > 180.0) lhaDiff = 360.0 - lhaDiff;
  h.LHADiff = static_cast<float>(lhaDiff * 60.0);
  h.LDiff = static_cast<float>(numtext::RoundHalfUp(std::fabs(v.L - h.AsmL) * 60.0, 1));
  h.TabDec = static_cast<float>(column);
  h.DecAbs = v.DecAbs;
  if (ContraryNames(in)) {
    h.TabDec = -h.TabDec;
    h.DecAbs = -h.DecAbs;
  }
}

// The tabulated altitude, the auxiliary altitudes, the declination rate.
void TableAltitudes(Ho214Values &h) {
  const double lat = std::fabs(h.AsmL);
  const double col = h.TabDec;
  h.Hs = Alt(lat, col, h.AsmLHA);
  SetParts(numtext::SplitTowardZero(h.Hs), h.HsDeg, h.HsMin);
  const double away = col < 0 ? -1.0 / 60.0 : 1.0 / 60.0;
  h.HPlus = Alt(lat, col + away, h.AsmLHA);
  h.HMinus = Alt(lat, col - away, h.AsmLHA);
  h.Hd = Alt(lat, h.DecAbs, h.AsmLHA);
  h.Ht = Alt(lat, col, h.LHA <= 180.0 ? h.AsmLHA + 1.0 : h.AsmLHA - 1.0);
  h.Hl = Alt(lat, col, h.LHA);
  // Single-precision step: the rate is rounded to a single, then to 0.01 from the single and held
  // as a single.
  h.DeltaD = static_cast<float>(std::fabs((h.HPlus - h.HMinus) / (2.0 / 60.0)));
  h.DeltaD = static_cast<float>(RoundHalfUp(h.DeltaD, 2));
}

// The declination correction, with a block of 30' above 30.9'.
void DeclinationCorrection(Ho214Values &h) {
  // Single-precision step: the block and the tenths of the single difference are taken in single
  // precision, so the fraction is the single's own; the correction to 0.1 is held as a single.
  const float D = std::fabs(h.DecDiff);
  const float block = D > 30.9f ? 30.0f : 0.0f;
  const double rate = h.DeltaD;
  const float frac = D - static_cast<float>(Int(D));
  double c = numtext::RoundHalfUpScaled(10.0 * block * rate, 1, numtext::kHalfUpPast1e5) +
             numtext::RoundHalfUpScaled(10.0 * Int(D - block) * rate, 1, numtext::kHalfUpPast1e5) +
             numtext::RoundHalfUpScaled(10.0 * static_cast<double>(frac) * rate, 1);
  h.DCorr = static_cast<float>(numtext::RoundHalfUp(c, 1));
  if (h.Hs > h.Hd) {
    h.DSign = "-";
    h.DCorr = -h.DCorr;
  }
}

// The meridian angle correction.
void MeridianAngleCorrection(Ho214Values &h) {
  h.DeltaT = RoundHalfUp(std::fabs(h.Ht - h.Hs), 2);
  const double T = std::fabs(h.LHADiff);
  h.TCorr = numtext::RoundHalfUp(TableProduct(Int(T), T - Int(T), h.DeltaT), 1);
  if (h.Hs > h.Hl) {
    h.TSign = "-";
    h.TCorr = -h.TCorr;
  }
}

// The azimuth angle from the elevated pole; returns Zn unrounded.
double AzimuthAngle214(const Inputs &in, Ho214Values &h) {
  const double lat = std::fabs(h.AsmL);
  const double col = h.TabDec;
  const double cosZ =
      (std::sin(col * kRadPerDeg) - std::sin(h.Hs * kRadPerDeg) * std::sin(lat * kRadPerDeg)) /
      (std::cos(h.Hs * kRadPerDeg) * std::cos(lat * kRadPerDeg));
  double z;
  if (std::isnan(cosZ) || cosZ >= 1.0)
    z = 0;  // at the zenith or at the pole there is no azimuth: taken as the pole's direction
  else if (cosZ <= -1.0)
    z = 180.0;
  else
    z = std::acos(cosZ) / kRadPerDeg;
  // Single-precision step: the azimuth angle to 0.1 is rounded to a single, and Zn is worked from
  // the single.
  h.Z = static_cast<float>(numtext::RoundHalfUp(z, 1));
  const double Z = h.Z;
  return TrueAzimuth(Z, h.LHA, in.LName);
}

// The latitude correction at the unrounded Zn.
void LatitudeCorrection(const DecimalValues &v, Ho214Values &h, double zn) {
  const double Z = h.Z;
  h.CosZn = std::fabs(std::cos(zn * kRadPerDeg));
  const double Ld = std::fabs(h.LDiff);
  // Single-precision step: the product is rounded to a single, then to 0.1 from the single.
  h.LCorr = static_cast<float>(TableProduct(Int(Ld), Ld - Int(Ld), h.CosZn));
  h.LCorr = static_cast<float>(numtext::RoundHalfUp(h.LCorr, 1));
  const double asmAbs = std::fabs(h.AsmL), lAbs = std::fabs(v.L);
  if ((asmAbs < lAbs && Z > 90.0) || (asmAbs > lAbs && Z < 90.0)) {
    h.LSign = "-";
    h.LCorr = -h.LCorr;
  }
}

// Zn to the degree, Hc and the intercept.
void HcAndIntercept214(const DecimalValues &v, Ho214Values &h, double zn) {
  h.ZN = RoundHalfUp(zn);
  // Single-precision step: the sum of the corrections is rounded to a single, and its sign is read
  // from the single.
  h.TotalCorr = static_cast<float>(static_cast<double>(h.DCorr) + h.TCorr + h.LCorr);
  if (h.TotalCorr < 0) h.TotalSign = "-";
  h.Htot = (60.0 * h.HsDeg + h.HsMin + h.TotalCorr) / 60.0;
  SetParts(numtext::SplitTowardZero(h.Htot), h.HcDeg, h.HcMin);
  h.HoDeg = v.HoDeg;
  h.HoMin = numtext::RoundHalfUp(v.HoMin, 1);
  h.Intercept = (60.0 * h.HoDeg + h.HoMin) - (60.0 * h.HcDeg + h.HcMin);
}

}  // namespace

Ho214Values HO214(const Inputs &in, const DecimalValues &v, HO214Solution sol) {
  Ho214Values h;
  AssumedPosition214(in, v, h);
  EntryDifferences(in, v, h);
  TableAltitudes(h);
  DeclinationCorrection(h);
  if (sol != HO214Solution::D) MeridianAngleCorrection(h);
  const double zn = AzimuthAngle214(in, h);
  if (sol == HO214Solution::DTL) LatitudeCorrection(v, h, zn);
  HcAndIntercept214(v, h, zn);
  return h;
}

Ho214Positions HO214Positions(const DecimalValues &v, const Ho214Values &h, HO214Solution sol) {
  Ho214Positions p;
  if (sol == HO214Solution::DTL) {
    p.Ep = EstimatedPosition(v.L, v.Lo, h.ZN, h.Intercept);
    return p;
  }
  const double asmLo = sol == HO214Solution::DT ? v.Lo : h.AsmLo;
  p.ApEp = APEPNASR(h.AsmL, asmLo, h.ZN, h.Intercept);
  p.DrLop = KPLOPNASR(v.L, v.Lo, h.AsmL, asmLo, h.ZN, h.Htot, h.HoDeg, h.HoMin);
  p.EpOnLop = EPNASR(v.L, v.Lo, h.ZN, p.DrLop.DRLOPDistance);
  return p;
}

namespace {

// Degrees with their last digit in column 16 (format `fmt`), the degree sign, minutes "00.0"
// and "'"; `minus` puts a "-" in column 14 unless the angle prints as zero.
void Left(Sheet &w, double deg, double min, bool minus = false, const char *fmt = "0") {
  if (numtext::ShowsMinus(minus, deg, min)) w.At(14, "-");
  w.At(18 - Len(Str(deg)), Format(deg, fmt) + kDegree + Format(min, "00.0") + "'");
}

// A text whose last character stands in column `last`; one too long for that (a correction of
// 100' or more) follows on the same line where the print position stands.
void EndingAt(Sheet &w, int last, const std::string &text) {
  const int start = last + 1 - Len(text);
  if (start > w.Column()) w.Tab(start);
  w.Print(text);
}

// "(s) " at column 69 and a correction's magnitude ending in column 76, then "'".
void Correction(Sheet &w, const std::string &sign, double value) {
  w.At(69, "(" + sign + ") ");
  EndingAt(w, 76, Format(std::fabs(value), "0.0"));
  w.Print("'");
}

// The longitude the hour angle is taken at: the assumed one, or the DR one for the other
// solutions.
void LongitudeRow(Sheet &w, const Inputs &in, const Ho214Values &h, bool d) {
  if (d) {
    const char *name = NameBySign(h.AsmLoSide, "W", "E");
    w.Print(std::string("Asm Lo (") + NameBySign(h.AsmLoSide, "-", "+") + ")");
    Left(w, h.AsmLoDeg, h.AsmLoMin);
    w.Print(name);
  } else {
    w.Print(std::string("DR Lo  (") + (in.LoName == Hemisphere::E ? "+" : "-") + ")");
    Left(w, Val(in.LoDeg), Val(in.LoMin));
    w.Print(HemisphereText(in.LoName));
  }
  w.At(83, "DEC and LAT ");
  w.EndLine();
}

// The table's entering arguments: hour angle, tabulated declination and assumed latitude, and
// whether declination and latitude have the same name.
void EntryRow(Sheet &w, const Inputs &in, const DecimalValues &v, const Ho214Values &h, bool d) {
  if (d) {
    w.Print("H.A.");
    w.At(18 - Len(Str(h.MerAngle)), Format(h.MerAngle, "0") + kDegree);
    w.Print(h.LHA <= 180.0 ? "W" : "E");
  } else {
    w.Print("LHA");
    Left(w, v.LHADeg, v.LHAMin, false, "#0");
    w.Print("->H.A. " + Format(h.MerAngle, "0") + kDegree);
  }
  w.At(38, "Dec");
  EndingAt(w, 43, Format(h.TabDecDeg, "#0"));
  w.Print(kDegree + numtext::FormatSingle(h.TabDecMin, "00") + "'" + HemisphereText(in.DecName));
  w.At(63, "Asm L ");
  EndingAt(w, 70, Format(std::fabs(h.AsmL), "#0"));
  w.Print(std::string(kDegree) + (h.AsmL == 0 ? " " : HemisphereText(in.LName)));
  if (ContraryNames(in))
    w.At(82, "CONTRARY NAME");
  else
    w.At(84, "SAME NAME");
  w.EndLine();
}

// The tabulated altitude and azimuth, with the declination difference's correction.
void TabulatedAltitudeRow(Sheet &w, const Ho214Values &h) {
  w.Print("Tab Alt. ");
  Left(w, std::abs(h.HsDeg), std::fabs(h.HsMin), h.Hs < 0);
  w.At(34, "Dec diff " + numtext::FormatSingle(std::fabs(h.DecDiff), "00.0") + "'");
  w.At(51, std::string(kDelta) + "d " + Format(static_cast<double>(h.DeltaD) * 100.0, "00"));
  w.At(60, std::string(kDelta) + "d corr.");
  Correction(w, h.DSign, h.DCorr);
  w.At(81, "Tab Az. ");
  EndingAt(w, 93, numtext::FormatSingle(h.Z, "0.0"));
  w.Print(kDegree);
  w.EndLine();
}

// The total correction, with the hour angle difference's correction where the hour angle was
// not whole.
void TotalCorrectionRow(Sheet &w, const Ho214Values &h, bool d) {
  w.Print("Tot corr");
  w.At(13, " (" + h.TotalSign + ") ");
  EndingAt(w, 21, numtext::FormatSingle(std::fabs(h.TotalCorr), "0.0"));
  w.Print("'");
  if (!d) {
    w.At(34, "LHA diff " + numtext::FormatSingle(std::fabs(h.LHADiff), "00.0") + "'");
    w.At(51, std::string(kDelta) + "t " + Format(h.DeltaT * 100.0, "00"));
    w.At(60, std::string(kDelta) + "t corr.");
    Correction(w, h.TSign, h.TCorr);
  }
  w.EndLine();
}

// Hc with the azimuth angle Z (and the latitude difference's correction from the DR latitude),
// then Ho with the total correction.
void AltitudeRows(Sheet &w, const Inputs &in, const DecimalValues &v, const Ho214Values &h,
                  HO214Solution sol) {
  w.Print("Hc ");
  Left(w, std::abs(h.HcDeg), std::fabs(h.HcMin), h.Htot < 0);
  if (sol == HO214Solution::DTL) {
    w.At(34, "L diff   " + numtext::FormatSingle(std::fabs(h.LDiff), "00.0") + "'");
    w.At(60, std::string(kDelta) + "L corr.");
    Correction(w, h.LSign, h.LCorr);
  }
  w.At(85, "Z " + HemisphereText(in.LName));
  EndingAt(w, 93, numtext::FormatSingle(h.Z, "0.0"));
  w.Print(kDegree + std::string(h.LHA <= 180.0 ? " W" : " E"));
  w.EndLine();

  w.Print("Ho ");
  Left(w, std::abs(h.HoDeg), std::fabs(h.HoMin), v.HoArcmin < 0);
  w.At(60, "Tot corr");
  Correction(w, h.TotalSign, h.TotalCorr);
  w.EndLine();
}

// The intercept, where the line of position is plotted from, and the positions on it.
void PlottingRows(Sheet &w, const Ho214Values &h, const Ho214Positions &p, HO214Solution sol) {
  InterceptMilesLine(w, h.Intercept, h.ZN);

  w.At(37, sol == HO214Solution::D ? "Plot LOP from Asm L, Asm Lo"
                                   : (sol == HO214Solution::DT ? "Plot LOP from Asm L, DR Lo"
                                                               : "Plot LOP from DR L, DR Lo"));
  w.EndLine();
  w.EndLine();

  if (sol != HO214Solution::DTL) {
    ClosingLines(w, p.ApEp, p.DrLop, p.EpOnLop);
  } else {
    w.Spc(34);
    w.Print("   " + EPText(p.Ep, "      "));
    w.EndLine();
  }
}

}  // namespace

TextBlock Display214(const Inputs &in, const DecimalValues &v, const Ho214Values &h,
                     const Ho214Positions &p, HO214Solution sol) {
  const bool d = sol == HO214Solution::D;
  Sheet w;
  w.At(45, "H.O. 214");
  w.EndLine();
  w.Print(d ? "Calc. of Asm Lo and LHA" : "   Calc. of Asm LHA");
  w.EndLine();

  w.Print("Tot GHA");
  TypedGHA(w, 18, in);
  w.EndLine();

  LongitudeRow(w, in, h, d);
  EntryRow(w, in, v, h, d);
  TabulatedAltitudeRow(w, h);
  TotalCorrectionRow(w, h, d);
  AltitudeRows(w, in, v, h, sol);
  PlottingRows(w, h, p, sol);
  return w.Block();
}

}  // namespace methods

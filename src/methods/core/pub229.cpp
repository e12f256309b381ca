#include "methods/core/pub229.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"

namespace methods {

namespace {

// The form's minutes to 0.1' are one product by 600 (not 60, then 10).
constexpr numtext::TenthsProduct kTenths = numtext::TenthsProduct::SixHundred;

}  // namespace

InterpolationParts Pub229Interpolation(float tabD, float decIncr) {
  InterpolationParts r;
  // Single-precision step: the tens of d are counted from the single quotient d / 10, and the
  // correction to 0.1 is rounded to a single.
  const float d = std::fabs(tabD);
  const int n = static_cast<int>(Int(static_cast<float>(d / 10.0f)));
  // Written out: the tens correction, 10n x increment / 60 to 0.1, taken as n x increment / 60 x
  // 100.
  r.D1Corr = static_cast<float>(
      numtext::RoundHalfUpScaled(n * static_cast<double>(decIncr) / 60.0 * 100.0, 1));
  r.D2Corr = numtext::RoundHalfUp((d - 10.0 * n) * static_cast<double>(decIncr) / 60.0, 1);
  return r;
}

namespace {

// The assumed position and the entering declination: its whole degrees, negative for a contrary
// name, and the typed increment; the step one degree away from the equator.
void EnteringArguments(const Inputs &in, const DecimalValues &v, Pub229Values &p) {
  p.Asm = AssumedPositionTyped(in, v, AssumedRules::Tables);
  // Single-precision step: the whole degrees (exact) and the typed increment are rounded to
  // singles.
  p.AsmDec = static_cast<float>(Int(std::fabs(v.Dec)));
  p.DecIncr = static_cast<float>(Val(in.DecMin));
  // Names as the lists show them (a latitude of 0 takes the name of its list).
  const int k = ContraryNames(in) ? -1 : 1;
  if (k < 0) p.AsmDec = -p.AsmDec;
  p.DecStep = k;
}

// The tabulated altitude and those a step, a step back and two steps away in declination.
void TabulatedAltitudes(Pub229Values &p) {
  const AssumedPosition &a = p.Asm;
  const int k = p.DecStep;
  p.Hc = TableAltitude(a.AsmL, p.AsmDec, a.AsmLHA);
  SetParts(numtext::SplitTowardZeroUncarried(p.Hc, kTenths), p.TabHcDeg, p.TabHcMin);
  const auto neighbour = [&](int step, double &h, int &deg, double &min) {
    h = TableAltitude(a.AsmL, p.AsmDec + step, a.AsmLHA);
    SetParts(numtext::SplitFloorUncarried(h, kTenths), deg, min);
  };
  neighbour(k, p.HcNext, p.HcNextDeg, p.HcNextMin);
  neighbour(-k, p.HcPrev, p.HcPrevDeg, p.HcPrevMin);
  neighbour(2 * k, p.HcNext2, p.HcNext2Deg, p.HcNext2Min);
}

double TabulatedMinutes(int deg, double min) { return deg * 60.0 + min; }

// d, the altitude difference for the step in declination, and its two interpolation parts.
void AltitudeDifference(Pub229Values &p) {
  const double tab = TabulatedMinutes(p.TabHcDeg, p.TabHcMin);
  const double next = TabulatedMinutes(p.HcNextDeg, p.HcNextMin);
  // Single-precision step: d is rounded to a single, and its sign and the interpolation are taken
  // from the single.
  p.TabD = static_cast<float>(next - tab);
  p.TabDSgn = Sgn(p.TabD);
  p.TabDSign = p.TabDSgn == -1 ? "-" : "+";
  p.Parts = Pub229Interpolation(p.TabD, p.DecIncr);
}

// The double-second difference and its correction, left out below 0.3' unless always wanted.
void DoubleSecondDifference(bool alwaysDSD, Pub229Values &p) {
  const double tab = TabulatedMinutes(p.TabHcDeg, p.TabHcMin);
  const double next = TabulatedMinutes(p.HcNextDeg, p.HcNextMin);
  // Single-precision step: the differences below and above d are rounded to singles and the double-
  // second difference is their sum and differences with d, all in single precision.
  p.DBelow = static_cast<float>(tab - TabulatedMinutes(p.HcPrevDeg, p.HcPrevMin));
  p.DAbove = static_cast<float>(TabulatedMinutes(p.HcNext2Deg, p.HcNext2Min) - next);
  p.DSD = (p.TabD - p.DBelow) + (p.DAbove - p.TabD);
  p.DSDSgn = Sgn(p.DSD);
  // The increment in minutes times 3 is taken as degrees: 0 at 0' and 60', 2.1/33 at 30'.
  p.DSDCorr = numtext::RoundHalfUp(
      std::fabs(p.DSD) * 2.1 * std::sin(3.0 * p.DecIncr * kRadPerDeg) / 33.0, 1);
  if (p.DSDCorr <= 0.25 && !alwaysDSD) {
    p.DSDCorr = 0;
    p.DSDOmitted = true;
  }
}

// The total correction, Hc corrected, and the intercept Ho - Hc.
void CorrectedAltitude(const DecimalValues &v, Pub229Values &p) {
  // Single-precision step: the total correction, formed in double, is rounded to a single, and its
  // sign is read from the single.
  p.TotalCorr = static_cast<float>((p.Parts.D1Corr + p.Parts.D2Corr) * p.TabDSgn + p.DSDCorr);
  p.TotalCorrSign = p.TotalCorr < 0 ? "-" : "+";
  p.HcCorr = (TabulatedMinutes(p.TabHcDeg, p.TabHcMin) + p.TotalCorr) / 60.0;
  p.Htot = p.HcCorr;
  SetParts(numtext::SplitTowardZero(p.HcCorr, kTenths), p.HcCorrDeg, p.HcCorrMin);
  p.Intercept = (v.HoDeg * 60.0 + v.HoMin) - TabulatedMinutes(p.HcCorrDeg, p.HcCorrMin);
}

// Tab Z and the next declination's Z to 0.1, Z interpolated for the increment, and the true
// azimuth to the whole degree.
void Azimuth(const Inputs &in, Pub229Values &p) {
  const AssumedPosition &a = p.Asm;
  p.Z = TableAzimuthAngle(a.AsmL, p.AsmDec, p.Hc);
  const double tabZ = numtext::RoundHalfUp(p.Z, 1);
  // Single-precision step: Tab Z to 0.1 is rounded to a single.
  p.TabZ = static_cast<float>(tabZ);
  p.ZNext = numtext::RoundHalfUp(TableAzimuthAngle(a.AsmL, p.AsmDec + p.DecStep, p.HcNext), 1);
  // The difference of two tabulated tenths, taken from the tenths themselves (not from the
  // single-precision Tab Z), so that equal values give a difference of 0.
  p.ZDiff = p.ZNext - tabZ;
  p.ZDiffSign = p.ZDiff > 0 ? "+" : (p.ZDiff < 0 ? "-" : " ");
  // Single-precision step: the product increment x Z diff. (in tenths) is rounded to a single
  // before it is rounded to 0.1, and the correction is held as a single.
  const float product = static_cast<float>(p.DecIncr / 60.0 * p.ZDiff * 10.0);
  p.ZCorr = static_cast<float>(numtext::RoundHalfUpScaled(product, 1));
  p.ZInterp = numtext::RoundHalfUp(static_cast<double>(p.ZCorr) + static_cast<double>(p.TabZ), 1);
  p.ZN = RoundHalfUp(TrueAzimuth(p.ZInterp, a.LHA, in.LName));
}

}  // namespace

Pub229Values HO229(const Inputs &in, const DecimalValues &v, bool alwaysDSD) {
  Pub229Values p;
  EnteringArguments(in, v, p);
  TabulatedAltitudes(p);
  AltitudeDifference(p);
  DoubleSecondDifference(alwaysDSD, p);
  CorrectedAltitude(v, p);
  Azimuth(in, p);
  return p;
}

namespace {

// A one-decimal value whose point stands in column 55 (53 when it is 10 or more), then "'".
void TenthAt54(Sheet &w, double x) { w.At(x >= 10 ? 53 : 54, Format(x, "0.0") + "'"); }

// An angle to 0.1 whose last digit stands in column 93 (89 for 100 or more, 90 for 10 or more).
void TenthAngleAt91(Sheet &w, double x) {
  w.At(x >= 100 ? 89 : (x >= 10 ? 90 : 91), Format(x, "0.0") + kDegree);
}

// An altitude in degrees and 0.1' (magnitudes) at column 18, with "-" in column 14 when negative.
void AltitudeAt18(Sheet &w, int deg, double min, bool negative) {
  AltitudeAt(w, 18, 14, deg, min, negative, "00.0");
}

// The heading, and the assumed latitude at the right of the first line.
void HeadingAndAssumedLatitude229(Sheet &w, const Inputs &in, const AssumedPosition &a) {
  w.At(45, "Pub 229");
  w.EndLine();
  w.Print("Calc. of Asm Lo and LHA");
  w.At(83, "Asm L ");
  AtWidth(w, 92, a.AsmL,
          Format(std::fabs(a.AsmL), "#0") + kDegree +
              (a.AsmL != 0 ? HemisphereText(in.LName) : std::string(" ")));
  w.EndLine();
}

// The GHA as typed, and the heading of the declination and latitude's names.
void TotalGHALine229(Sheet &w, const Inputs &in) {
  w.Print("Tot GHA");
  TypedGHA(w, 18, in);
  w.At(83, "DEC and LAT ");
  w.EndLine();
}

// The assumed longitude, the declination's whole degrees and increment, and whether its name is
// the latitude's.
void DeclinationLine229(Sheet &w, const Inputs &in, const DecimalValues &v, const Pub229Values &p) {
  AsmLoLine(w, 18, p.Asm);
  w.At(30, "Dec");
  AtWidth(w, 37, v.DecDeg, Format(v.DecDeg, "#0") + kDegree + HemisphereText(in.DecName));
  w.At(48, "Dec Incr " + FormatSingle(p.DecIncr, "00.0") + "'");
  if (ContraryNames(in))
    w.At(82, "CONTRARY NAME");
  else
    w.At(84, "SAME NAME");
  w.EndLine();
}

// The assumed LHA, d, the double-second difference, the difference of Z and Tab Z.
void DifferencesLine229(Sheet &w, const Pub229Values &p) {
  const AssumedPosition &a = p.Asm;
  w.Print("LHA");
  AtWidth(w, 18, a.AsmLHA, Format(a.AsmLHA, "0") + kDegree);
  w.At(30, "d (" + p.TabDSign + ") " + FormatSingle(std::fabs(p.TabD), "0.0") + "'");
  w.At(45, p.DSDOmitted ? std::string("DSD    '")
                        : "DSD " + FormatSingle(std::fabs(p.DSD), "00.0") + "'");
  w.At(62, "Z diff (" + p.ZDiffSign + ") " + Format(std::fabs(p.ZDiff), "0.0") + kDegree);
  w.At(83, "Tab Z ");
  TenthAngleAt91(w, p.TabZ);
  w.EndLine();
}

// Tab Hc, the tens part of the correction and the correction of Z.
void TabulatedAltitudeLine229(Sheet &w, const Pub229Values &p) {
  w.Print("Tab Hc ");
  AltitudeAt18(w, p.TabHcDeg, p.TabHcMin, p.Hc < 0);
  w.At(40, "d1 corr. (" + p.TabDSign + ") ");
  TenthAt54(w, p.Parts.D1Corr);
  w.At(80, "Z corr (" + p.ZDiffSign + ") " + FormatSingle(std::fabs(p.ZCorr), "0.0") + kDegree);
  w.EndLine();
}

// The total correction's magnitude, minutes.
double TotalMagnitude229(const Pub229Values &p) {
  return std::fabs(static_cast<double>(p.TotalCorr));
}

// The total correction, and the units and tenths part of the correction.
void TotalCorrectionLine229(Sheet &w, const Pub229Values &p) {
  const double total = TotalMagnitude229(p);
  w.Print("Tot corr");
  w.At(13, " (" + p.TotalCorrSign + ") ");
  w.At(total >= 10 ? 18 : 19, Format(total, "0.0") + "'");
  w.At(40, "d2 corr. (" + p.TabDSign + ") ");
  TenthAt54(w, p.Parts.D2Corr);
  w.EndLine();
}

// Hc corrected, the double-second difference's correction (blank when left out) and Z.
void CorrectedAltitudeLine229(Sheet &w, const Inputs &in, const Pub229Values &p) {
  w.Print("Hc ");
  AltitudeAt18(w, p.HcCorrDeg, p.HcCorrMin, p.HcCorr < 0);
  w.At(40, "DSD corr (+) ");
  if (p.DSDOmitted)
    w.At(54, "   '");
  else
    TenthAt54(w, p.DSDCorr);
  w.At(85, "Z " + HemisphereText(in.LName));
  TenthAngleAt91(w, p.ZInterp);
  w.Print(p.Asm.LHA <= 180 ? " W" : " E");
  w.EndLine();
}

// Ho, and the total correction once more under the three parts it sums.
void ObservedAltitudeLine229(Sheet &w, const DecimalValues &v, const Pub229Values &p) {
  w.Print("Ho ");
  AltitudeAt18(w, v.HoDeg, v.HoMin, v.HoArcmin < 0);
  w.At(40, "Tot corr (" + p.TotalCorrSign + ") ");
  TenthAt54(w, TotalMagnitude229(p));
  w.EndLine();
}

// The intercept and Zn, then a blank line.
void InterceptLine229(Sheet &w, const Pub229Values &p) {
  InterceptMilesLine(w, p.Intercept, p.ZN);
  w.EndLine();
  w.EndLine();
}

}  // namespace

TextBlock Display229(const Inputs &in, const DecimalValues &v, const Pub229Values &p,
                     const APPositions &pos) {
  Sheet w;
  HeadingAndAssumedLatitude229(w, in, p.Asm);
  TotalGHALine229(w, in);
  DeclinationLine229(w, in, v, p);
  DifferencesLine229(w, p);
  TabulatedAltitudeLine229(w, p);
  TotalCorrectionLine229(w, p);
  CorrectedAltitudeLine229(w, in, p);
  ObservedAltitudeLine229(w, v, p);
  InterceptLine229(w, p);
  ClosingLines(w, pos.Apep, pos.Drlop, pos.Ep);
  return w.Block();
}

}  // namespace methods

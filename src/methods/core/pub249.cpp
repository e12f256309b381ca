#include "methods/core/pub249.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"

namespace methods {

Pub249Values HO249(const Inputs &in, const DecimalValues &v) {
  Pub249Values p;
  p.Asm = AssumedPositionTyped(in, v, AssumedRules::Tables);
  const AssumedPosition &a = p.Asm;

  // Single-precision step: the whole degrees and the whole minutes of increment are held as singles
  // (exact).
  p.AsmDec = static_cast<float>(Int(std::fabs(v.Dec)));
  p.DecIncr = static_cast<float>(RoundHalfUp(Val(in.DecMin)));
  // Names as the lists show them: a latitude of 0 takes the name of its list, for the sign of
  // the declination and for the step to the next one alike.
  const bool contrary = ContraryNames(in);
  if (contrary) p.AsmDec = -p.AsmDec;
  p.DecStep = contrary ? -1 : 1;

  p.Hc = TableAltitude(a.AsmL, p.AsmDec, a.AsmLHA);
  p.TabHcSign = Sgn(p.Hc);
  // The table's rounding takes a fraction from 0.49977 up.
  SetParts(numtext::SplitWholeMinutesUncarried(p.Hc, 0.50023), p.TabHcDeg, p.TabHcMin);

  p.HcNext = TableAltitude(a.AsmL, p.AsmDec + p.DecStep, a.AsmLHA);
  SetParts(numtext::SplitFloorWholeMinutesUncarried(p.HcNext), p.HcNextDeg, p.HcNextMin);

  // Single-precision step: d in minutes is rounded to a single, then half away from zero from the
  // single.
  p.TabD =
      static_cast<float>((p.HcNextDeg * 60.0 + p.HcNextMin) - (p.TabHcDeg * 60.0 + p.TabHcMin));
  p.TabD = static_cast<float>(numtext::RoundHalfAway(p.TabD));
  p.TabDSign = p.TabD < 0 ? "-" : "+";

  // Single-precision step: the correction is worked wholly in single precision (product and
  // quotient of singles), then taken to the whole minute and held as a single.
  p.DCorr = p.DecIncr * p.TabD / 60.0f;
  p.DCorr = static_cast<float>(RoundHalfUp(std::fabs(p.DCorr)) * Sgn(p.TabD));
  p.DCorrSign = p.DCorr < 0 ? "-" : "+";

  p.HcCorr = (p.TabHcDeg * 60.0 + p.TabHcMin + p.DCorr) / 60.0;
  p.HcCorrSign = Sgn(p.HcCorr);
  p.Htot = p.HcCorr;
  SetParts(numtext::SplitWholeMinutes(p.HcCorr), p.HcCorrDeg, p.HcCorrMin);

  p.Intercept = RoundHalfUp((v.HoDeg * 60.0 + v.HoMin) - (p.HcCorrDeg * 60.0 + p.HcCorrMin));

  // Tab Z from the tabulated altitude and declination, not from the corrected Hc.
  p.Z = RoundHalfUp(TableAzimuthAngle(a.AsmL, p.AsmDec, p.Hc));
  p.ZN = RoundHalfUp(TrueAzimuth(p.Z, a.LHA, in.LName));
  return p;
}

namespace {

// The heading and the heading of the assumed longitude's and LHA's sums.
void Heading249(Sheet &w) {
  w.At(19, "INTERCEPT and AZIMUTH by Pub. 249 SIGHT REDUCTION TABLES");
  w.EndLine();
  w.Print("Calc. of Asm Lo and Asm LHA");
  w.EndLine();
}

// The GHA as typed, Tab Hc, d and Tab Z with its names.
void GHAAndTabulatedLine249(Sheet &w, const Inputs &in, const Pub249Values &p) {
  w.Print("GHA");
  TypedGHA(w, 22, in);
  w.At(30, "Tab Hc ");
  AltitudeAt(w, 42, 38, p.TabHcDeg, p.TabHcMin, p.TabHcSign == -1, "00");
  w.At(56, "d (" + p.TabDSign + ") " + Format(std::fabs(p.TabD), "00") + "'");
  w.At(77, "Tab Z " + HemisphereText(in.LName));
  AtWidth(w, 89, p.Z, Format(p.Z, "0") + kDegree + (p.Asm.LHA <= 180 ? " W" : " E"));
  w.EndLine();
}

// The assumed longitude and the correction for d.
void AssumedLongitudeLine249(Sheet &w, const Pub249Values &p) {
  AsmLoLine(w, 22, p.Asm);
  w.At(30, "d corr. (" + p.DCorrSign + ") " + Format(std::fabs(p.DCorr), "00") + "'");
  w.EndLine();
}

// The assumed LHA and Hc corrected.
void LHAAndHcLine249(Sheet &w, const Pub249Values &p) {
  w.Print("LHA");
  AtWidth(w, 22, p.Asm.AsmLHA, Format(p.Asm.AsmLHA, "0") + kDegree);
  w.At(30, "Hc ");
  AltitudeAt(w, 42, 38, p.HcCorrDeg, p.HcCorrMin, p.HcCorrSign == -1, "00");
  w.EndLine();
}

// The assumed latitude and Ho to the whole minute.
void AssumedLatitudeAndHoLine249(Sheet &w, const Inputs &in, const DecimalValues &v,
                                 const Pub249Values &p) {
  const double asmL = p.Asm.AsmL;
  w.Print("Asm L ");
  AtWidth(w, 22, asmL,
          Format(std::fabs(asmL), "#0") + kDegree +
              (asmL != 0 ? HemisphereText(in.LName) : std::string(" ")));
  w.At(30, "Ho ");
  AltitudeAt(w, 42, 38, v.HoDeg, RoundHalfUp(v.HoMin), v.HoArcmin < 0, "00");  // whole minutes
  w.EndLine();
}

// The declination's whole degrees, the intercept in whole miles, toward or away.
void DeclinationAndInterceptLine249(Sheet &w, const Inputs &in, const DecimalValues &v,
                                    const Pub249Values &p) {
  w.Print("Asm Dec");
  AtWidth(w, 22, v.DecDeg,
          Format(v.DecDeg, "#0") + kDegree + HemisphereText(in.DecName) + "       a ");
  const double a = RoundHalfUp(std::fabs(p.Intercept));
  AtWidth(w, 44, a, numtext::PrintText(a) + "nm ");
  if (p.HcCorr < v.HoDegrees) w.Print("T  Ho > Hc....Toward");
  if (p.HcCorr > v.HoDegrees) w.Print("A  Hc > Ho....Away");
  w.EndLine();
}

// The whole minutes of the declination's increment and Zn, then a blank line.
void IncrementAndZnLine249(Sheet &w, const Pub249Values &p) {
  w.Print("Dec Incr");
  AtWidth(w, 22, p.DecIncr, numtext::FormatSingle(p.DecIncr, "00") + "'");
  w.Spc(58);
  w.Print("Zn  " + Format(p.ZN, "000") + kDegree);
  w.EndLine();
  w.EndLine();
}

// The correction for d worked out: increment x d / 60.
void CorrectionWorked249(Sheet &w, const Pub249Values &p) {
  w.Spc(33);
  w.Print("d corr. Interpolation");
  w.EndLine();
  w.Spc(29);
  w.Print("d corr. =" + numtext::PrintTextSingle(p.DecIncr) + "x " +
          numtext::PrintTextSingle(p.TabD) + "/ 60 => " + p.DCorrSign +
          Format(std::fabs(p.DCorr), "00"));
  w.EndLine();
  w.EndLine();
}

}  // namespace

TextBlock Display249(const Inputs &in, const DecimalValues &v, const Pub249Values &p,
                     const APPositions &pos) {
  Sheet w;
  Heading249(w);
  GHAAndTabulatedLine249(w, in, p);
  AssumedLongitudeLine249(w, p);
  LHAAndHcLine249(w, p);
  AssumedLatitudeAndHoLine249(w, in, v, p);
  DeclinationAndInterceptLine249(w, in, v, p);
  IncrementAndZnLine249(w, p);
  CorrectionWorked249(w, p);
  ClosingLines(w, pos.Apep, pos.Drlop, pos.Ep);
  return w.Block();
}

}  // namespace methods

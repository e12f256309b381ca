#include "methods/core/assumed_position.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "numtext/fault.h"

namespace methods {

namespace {

// The side of a longitude that lies on the 180th meridian itself: the DR's (lo west positive).
int SideAt180(double lo) { return lo < 0 ? -1 : 1; }

// A longitude (west positive) brought within +-180 degrees by whole turns; exactly 180 takes the
// DR longitude's name.
double WithinHalfTurn(double x, double lo) {
  x = std::fmod(x, 360.0);
  if (x > 180.0) x -= 360.0;
  if (x < -180.0) x += 360.0;
  if (std::fabs(x) == 180.0) x = SideAt180(lo) * 180.0;
  return x;
}

// The step of the whole-degree methods from the LHA on (lha: 0 <= lha < 360, unrounded or, for
// Weems, already whole; asmLHA: it to the whole degree, 0..360); ghaMinWhole: the GHA minutes box
// in whole minutes.
AssumedPosition Step(const Inputs &in, const DecimalValues &v, double lha, double asmLHA,
                     int ghaMinWhole) {
  AssumedPosition a;
  a.LHA = lha;
  a.AsmLHA = asmLHA;
  if (a.AsmLHA == 360) a.AsmLHA = 0;
  a.GHADegWhole = static_cast<int>(numtext::RoundHalfEven(Val(in.GHADeg)));
  a.GHAMinWhole = ghaMinWhole;
  a.GHARounded = a.GHADegWhole + a.GHAMinWhole / 60.0;
  // The longitude that makes the whole LHA: its side comes from the difference itself, not from
  // the DR longitude's name, so a DR within a degree of 0 or 180 gets an AP on the right side.
  a.AsmLo = WithinHalfTurn(a.GHARounded - a.AsmLHA, v.Lo);
  a.AsmLoDeg = static_cast<int>(Int(std::fabs(a.AsmLo)));
  // West, the GHA minutes themselves; east, 60 less them; 60 minutes are none.
  const int minutes = a.AsmLo > 0 ? a.GHAMinWhole : 60 - a.GHAMinWhole;
  // Single-precision step: the whole minutes are held as a single (exact).
  a.AsmLoMin = static_cast<float>(minutes == 60 ? 0 : minutes);
  a.AsmLoSide = a.AsmLo > 0 ? 1 : (a.AsmLo < 0 ? -1 : 0);
  a.AsmL = RoundHalfUp(v.L);
  return a;
}

}  // namespace

double AsmLHAOfTypedMinutes(double lha) {
  return std::floor((std::round(lha * 60000) + 30000) / 60000);
}

AssumedPosition AssumedPositionStep(const Inputs &in, const DecimalValues &v) {
  const double lha = Turns(v.GHA - v.Lo);
  return Step(in, v, lha, RoundHalfUp(lha), static_cast<int>(RoundHalfUp(Val(in.GHAMin))));
}

namespace {

double TypedLHA(const DecimalValues &v, AssumedRules rules) {
  return rules == AssumedRules::Weems ? Turns(RoundHalfUp(v.GHA - v.Lo)) : Turns(v.GHA - v.Lo);
}

}  // namespace

AssumedPosition AssumedPositionTyped(const Inputs &in, const DecimalValues &v, AssumedRules rules) {
  return AssumedPositionTyped(in, v, rules, RoundHalfUp(TypedLHA(v, rules)));
}

AssumedPosition AssumedPositionTyped(const Inputs &in, const DecimalValues &v, AssumedRules rules,
                                     double asmLHA) {
  const double ghaMin = Val(in.GHAMin);
  const double lha = TypedLHA(v, rules);
  const int minWhole = rules == AssumedRules::HO208
                           ? static_cast<int>(numtext::RoundHalfEven(ghaMin))
                           : static_cast<int>(RoundHalfUp(ghaMin));
  AssumedPosition a = Step(in, v, lha, asmLHA, minWhole);

  // The printed longitude keeps the typed tenths: the typed GHA less the Asm LHA, brought within
  // +-180 degrees (exactly 180 taking the DR's name). West, the minutes are the GHA minutes as
  // typed; east, 60 less them; the degrees are those that go with these minutes.
  const double x = WithinHalfTurn(Val(in.GHADeg) + ghaMin / 60.0 - a.AsmLHA, v.Lo);
  // Single-precision step: the typed minutes, or 60 less them, are rounded to a single; the test
  // for 60 and the degrees below are worked from the single.
  const float minutes = x > 0 ? static_cast<float>(ghaMin) : static_cast<float>(60.0 - ghaMin);
  a.AsmLoMin = minutes == 60.0f ? 0.0f : minutes;
  a.AsmLoDeg = static_cast<int>(RoundHalfUp(std::fabs(x) - a.AsmLoMin / 60.0));
  // Minutes that print as 60.0 (60 less typed GHA minutes of 0.04) are the next degree.
  numtext::CarrySixty(a.AsmLoDeg, a.AsmLoMin, 1);
  // The name goes with the printed figure: 0°00.3' has one, 0°00.0' none.
  const bool printsZero = a.AsmLoDeg == 0 && numtext::RoundHalfUp(a.AsmLoMin, 1) == 0;
  a.AsmLoSide = printsZero ? 0 : (x > 0 ? 1 : -1);

  if (rules == AssumedRules::HO208) a.AsmL = OffZero(a.AsmL);
  return a;
}

APEP APEPNASR(double asmL, double asmLo, double ZN, double intercept) {
  APEP r;
  if (std::fabs(asmL) >= 90.0) {
    r.Status = EPStatus::AtPole;
    return r;
  }
  const double z = Rad(ZN);
  const double phi0 = Rad(asmL);
  const double d = Rad(intercept / 60.0);
  r.DLat = std::cos(z) * intercept / 60.0;
  const double phi = d * std::cos(z) + phi0;
  if (std::fabs(phi) >= kPi / 2.0) {
    r.Status = EPStatus::BeyondPole;
    return r;
  }
  if (std::fabs(r.DLat) < std::sqrt(1e-15)) {
    r.MercQ = std::cos(phi0);
  } else {
    r.MercLn = numtext::MeridionalDifference(phi0, phi);
    r.MercQ = Rad(r.DLat) / r.MercLn;
  }
  // Single-precision step: the difference of longitude is rounded to a single in radians, and
  // that single, turned to degrees, to a single again.
  const float dLoRad = static_cast<float>(-d * std::sin(z) / r.MercQ);
  r.DLo = static_cast<float>(Deg(static_cast<double>(dLoRad)));
  r.APEPL = Deg(phi);
  r.APEPLo =
      numtext::Finite(FoldLongitude(static_cast<double>(r.DLo) + asmLo), numtext::kNotFinite);
  r.APEPLParts = numtext::SplitMagnitudeUnrounded(r.APEPL);
  r.APEPLoParts = numtext::SplitMagnitudeUnrounded(r.APEPLo);
  return r;
}

DRLOP KPLOPNASR(double L, double Lo, double asmL, double asmLo, double ZN, double Htot, int hoDeg,
                double hoMin) {
  const double z = Rad(ZN);
  DRLOP r;
  // Single-precision step: each figure below is worked in double from the singles before it and
  // rounded to a single; the distance is rounded to 0.1 from its single and held as a single again.
  r.DRAPDLat = static_cast<float>(std::fabs(L - asmL) * 60.0);
  // The difference of longitude the short way, across 180 as across 0: positive when the DR lies
  // west of the AP.
  const double dLo = FoldLongitude(Lo - asmLo);
  r.DRAPDep = static_cast<float>(std::fabs(dLo) * std::cos(Rad(L)) * 60.0);
  r.DRAPLatPart = static_cast<float>(std::fabs(r.DRAPDLat * std::cos(z)));
  r.DRAPDepPart = static_cast<float>(std::fabs(r.DRAPDep * std::sin(z)));
  if (((ZN >= 0 && ZN < 90) || (ZN > 270 && ZN <= 360)) && L < asmL) r.DRAPLatPart = -r.DRAPLatPart;
  if (ZN >= 90 && ZN < 270 && L >= asmL) r.DRAPLatPart = -r.DRAPLatPart;
  if (ZN >= 0 && ZN < 180 && dLo >= 0) r.DRAPDepPart = -r.DRAPDepPart;
  if (ZN >= 180 && ZN < 360 && dLo < 0) r.DRAPDepPart = -r.DRAPDepPart;
  r.HcAtDR = static_cast<float>(Htot * 60.0 + r.DRAPLatPart + r.DRAPDepPart);
  r.DRLOPDistance = static_cast<float>(r.HcAtDR - (hoDeg * 60.0 + hoMin));
  r.DRLOPDistance = static_cast<float>(numtext::RoundHalfUp(r.DRLOPDistance, 1));
  return r;
}

EPOnLOP EPNASR(double L, double Lo, double ZN, float drLopDistance) {
  EPOnLOP r;
  if (std::fabs(L) >= 90.0) {
    r.Status = EPStatus::AtPole;  // no longitude to move along at a pole
    return r;
  }
  const double z = Rad(ZN);
  const double run = drLopDistance / 60.0;
  r.EPL = L - run * std::cos(z);
  // A DR-LOP distance of thousands of miles (a body far below the horizon) runs the plane
  // sailing past a pole: there is no EP on such a line of position.
  if (std::fabs(r.EPL) >= 90.0) {
    r.Status = EPStatus::BeyondPole;
    return r;
  }
  r.EPLo = numtext::Finite(FoldLongitude(run * std::sin(z) / std::cos(Rad(L)) + Lo),
                           numtext::kNotFinite);
  r.EPLParts = numtext::SplitMagnitudeUnrounded(r.EPL);
  r.EPLoParts = numtext::SplitMagnitudeUnrounded(r.EPLo);
  return r;
}

APPositions RunAPRoutines(const DecimalValues &v, double asmL, double asmLo, double ZN,
                          double intercept, double Htot) {
  APPositions r;
  r.Apep = APEPNASR(asmL, asmLo, ZN, intercept);
  r.Drlop = KPLOPNASR(v.L, v.Lo, asmL, asmLo, ZN, Htot, v.HoDeg, v.HoMin);
  r.Ep = EPNASR(v.L, v.Lo, ZN, r.Drlop.DRLOPDistance);
  return r;
}

std::string APEPText(const APEP &apep) {
  return PositionText("AP/EP", apep.Status, apep.APEPLParts, apep.APEPL, apep.APEPLoParts,
                      apep.APEPLo, "   ");
}

std::string EPText(const EPOnLOP &ep) {
  return "   " +
         PositionText("EP", ep.Status, ep.EPLParts, ep.EPL, ep.EPLoParts, ep.EPLo, "      ");
}

void TypedGHA(Sheet &w, int c, const Inputs &in) {
  const double g = Val(in.GHADeg);
  AtWidth(w, c, g, Format(g, "##0") + kDegree + Format(Val(in.GHAMin), "00.0") + "'");
}

void AsmLoLine(Sheet &w, int c, const AssumedPosition &a) {
  w.Print(std::string("Asm Lo (") + NameBySign(a.AsmLoSide, "-", "+") + ")");
  AtWidth(w, c, a.AsmLoDeg,
          Format(a.AsmLoDeg, "0") + kDegree + FormatSingle(a.AsmLoMin, "00.0") + "'" +
              NameBySign(a.AsmLoSide, "W", "E"));
}

void ClosingLines(Sheet &w, const APEP &apep, const DRLOP &drlop, const EPOnLOP &ep) {
  w.Spc(34);
  w.Print(APEPText(apep));
  w.EndLine();

  w.Spc(34);
  // Single-precision step: the distance is printed from its single.
  const float d = drlop.DRLOPDistance;
  w.Print("DR-LOP Distance " + Format(std::fabs(d), "0.0") + " nm " +
          (d < 0 ? "T" : (d > 0 ? "A" : " ")));
  w.EndLine();

  w.Spc(34);
  w.Print(EPText(ep));
  w.EndLine();
}

}  // namespace methods

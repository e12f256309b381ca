#include "methods/core/law_of_cosines.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"
#include "numtext/deg_min.h"

namespace methods {

namespace {

// Rounds to five decimals under "Rounded to five decimal places"; Full leaves the value as is.
double Round5(double x, bool rounded) { return rounded ? RoundHalfUp(x, 5) : x; }

// The boxes read again, rounded only under "Rounded to five decimal places". GHA and the Ho values
// are the same in both readings.
DecimalValues ReadRounded(const Inputs &in, bool rounded) {
  DecimalValues v = DecimalDegrees(in);
  SetDeclination(v, Round5(numtext::ReadAngle(in.DecDeg, in.DecMin), rounded), in.DecName);
  v.L = Round5(numtext::ReadAngle(in.LDeg, in.LMin), rounded);
  if (in.LName == Hemisphere::S) v.L = -v.L;
  SetLHA(v, Round5(v.GHA - v.Lo, rounded));
  return v;
}

// The course's sign of the declination, negative when its name is contrary to the latitude's.
void SignDeclination(const Inputs &in, LocValues &out) {
  if (!ContraryNames(in)) return;
  out.V.DecAbs = -out.V.DecAbs;
  out.SignStr = "-";
}

// Hc, degrees (to 0.0001 under Rounded).
double ComputedAltitude(const DecimalValues &v, bool rounded) {
  const double phi = std::fabs(v.L) * kRadPerDeg;
  const double delta = v.DecAbs * kRadPerDeg;
  const double s = std::cos(phi) * std::cos(delta) * std::cos(v.LHA * kRadPerDeg) +
                   std::sin(delta) * std::sin(phi);
  double hc;
  if (std::fabs(s) >= 1.0)
    hc = numtext::Sgn(s) * 90.0;
  else
    hc = Deg(ArcSin(s));
  if (rounded) hc = RoundHalfUp(hc, 4);
  return hc;
}

// Hc as its degrees (toward zero) and minutes are written, arcmin.
double WrittenArcmin(double hc) {
  const DegMin written = numtext::SplitTowardZero(hc);
  return written.deg * 60.0 + written.min;
}

// The intercept from the written altitudes, Ho less Hc, nautical miles to 0.1.
double InterceptOf(const DecimalValues &v, double hc) {
  const double d = (v.HoDeg * 60.0 + v.HoMin) - WrittenArcmin(hc);
  return numtext::RoundHalfAway(d, 1);
}

// The azimuth angle, degrees to 0.1. Its divisor cos Hc cos L is zero at a DR latitude of 90 and
// for an Hc of 90 00.0' (in double precision it comes out as a tiny number, not 0, and gives an
// azimuth without meaning): NoAzimuth then.
double AzimuthAngle(const DecimalValues &v, double hc) {
  if (std::fabs(v.L) >= 90.0 || std::fabs(WrittenArcmin(hc)) >= 5400.0) throw NoAzimuth();
  const double phi = std::fabs(v.L) * kRadPerDeg;
  const double delta = v.DecAbs * kRadPerDeg;
  const double c = (std::sin(delta) - std::sin(hc * kRadPerDeg) * std::sin(phi)) /
                   (std::cos(hc * kRadPerDeg) * std::cos(phi));
  if (std::isnan(c)) throw NoAzimuth();
  double z;
  if (c >= 1.0)
    z = 0.0;
  else if (c <= -1.0)
    z = 180.0;
  else
    z = Deg(ArcCos(c));
  return RoundHalfUp(z, 1);
}

// Zn from Z, rounded once more to whole degrees, 0 to 359.
double TrueAzimuthOf(double z, double lha, Hemisphere latitude) {
  const double zn = RoundHalfUp(TrueAzimuth(z, lha, latitude));
  return zn == 360.0 ? 0 : zn;
}

// Hc for the worksheet, the degrees toward zero and the minutes as a magnitude.
void WorksheetAltitude(double hc, LocValues &out) {
  const DegMin shown = numtext::SplitMagnitude(hc);
  out.HcDeg = static_cast<int>(shown.negative ? -shown.deg : shown.deg);
  out.HcMin = shown.min;
}

}  // namespace

LocValues LawOfCosines(const Inputs &in, LocPrecision precision) {
  const bool rounded = precision == LocPrecision::Rounded;
  LocValues out;
  out.V = ReadRounded(in, rounded);
  SignDeclination(in, out);
  out.Hc = ComputedAltitude(out.V, rounded);
  out.Htot = out.Hc;
  out.Intercept = InterceptOf(out.V, out.Hc);
  out.Z = AzimuthAngle(out.V, out.Hc);
  out.ZN = TrueAzimuthOf(out.Z, out.V.LHA, in.LName);
  WorksheetAltitude(out.Hc, out);
  return out;
}

namespace {

using numtext::DegMinText;

void PositionLine(Sheet &w, const char *caption, const EPResult &ep, bool latitude) {
  w.Print(caption);
  if (ep.Status != EPStatus::Computed) {
    w.Print(NotComputedText(ep.Status));
    w.EndLine();
    return;
  }
  const DegMin &p = latitude ? ep.EPLParts : ep.EPLoParts;
  w.Tab(11 - Len(Str(p.deg)));
  w.Print(latitude ? CoordinateText(p, ep.EPL, "N", "S") : CoordinateText(p, ep.EPLo, "W", "E"));
  w.EndLine();
}

void HeadingLOC(Sheet &w) {
  w.Tab(23);
  w.Print("INTERCEPT and AZIMUTH by the LAW of COSINES METHOD");
  w.EndLine();
}

// An angle as written (its degrees ending in column 51, its name) and as the formulas take it
// (five decimals, the degrees ending in column 79).
void AngleLineLOC(Sheet &w, const char *label, double deg, double min, const std::string &name,
                  const std::string &arrow, double decimal) {
  w.Tab(45);
  w.Print(label);
  w.Tab(53 - Len(Str(deg)));
  w.Print(DegMinText(deg, min) + name);
  w.Tab(60);
  w.Print(arrow);
  w.Tab(81 - Len(Str(deg)));
  w.Print(Format(decimal, "0.00000") + kDegree);
  w.EndLine();
}

// LHA, the latitude and the declination, each as written and as the formulas take it.
void EnteringAnglesLOC(Sheet &w, const Inputs &in, const LocValues &lv) {
  const DecimalValues &v = lv.V;
  AngleLineLOC(w, "LHA", v.LHADeg, v.LHAMin, "", "-------> LHA", v.LHA);
  AngleLineLOC(w, "Lat", Val(in.LDeg), Val(in.LMin), HemisphereText(in.LName), "-------> Lat (+)",
               std::fabs(v.L));
  AngleLineLOC(w, "Dec", v.DecDeg, v.DecMin, v.DecAbs != 0 ? HemisphereText(in.DecName) : "",
               "-------> Dec (" + lv.SignStr + ")", std::fabs(v.DecAbs));
}

// The two formulas, with Hc to five decimals and Z with its names.
void FormulasLOC(Sheet &w, const Inputs &in, const LocValues &lv) {
  w.Print("(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->");
  w.Print("   Hc ");
  w.Print(Format(RoundHalfUp(lv.Hc, 5), "0.00000") + kDegree);
  w.EndLine();

  w.Print("(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->");
  w.Print("   Z  ");
  w.Print(HemisphereText(in.LName) + " " + Format(lv.Z, "0.0") + kDegree);
  w.Print(lv.V.LHA <= 180.0 ? " W" : " E");
  w.EndLine();
}

// Hc: the last digit of the degrees in column 6, a minus sign before a negative one.
void ComputedAltitudeLineLOC(Sheet &w, const LocValues &lv) {
  w.Print("Hc ");
  const int printCol = lv.Hc < 0 ? 7 : 8;
  w.Tab(printCol - Len(Str(lv.HcDeg)));
  if (lv.HcDeg == 0 && numtext::ShowsMinus(lv.Hc < 0, lv.HcDeg, lv.HcMin)) w.Print("-");
  w.Print(Format(lv.HcDeg, "0") + kDegree + Format(lv.HcMin, "00.0") + "'");
  w.EndLine();
}

// Ho as typed, its degrees under Hc's.
void ObservedAltitudeLineLOC(Sheet &w, const DecimalValues &v) {
  w.Print("Ho ");
  if (numtext::ShowsMinus(v.HoArcmin < 0, v.HoDeg, v.HoMin)) {
    w.Tab(7 - Len(Str(v.HoDeg)));
    w.Print("-");
  }
  w.Tab(8 - Len(Str(v.HoDeg)));
  w.Print(DegMinText(std::abs(v.HoDeg), std::fabs(v.HoMin)));
  w.EndLine();
}

// The intercept to 0.1 mile, toward or away, and Zn.
void InterceptLineLOC(Sheet &w, const LocValues &lv) {
  const double a = std::fabs(lv.Intercept);
  int col = Len(Str(RoundHalfUp(a * 10.0)));
  if (a < 1.0) ++col;
  w.Print(" a");
  w.Tab(12 - col);
  w.Print(Format(a, "0.0") + " nm ");
  if (lv.Intercept > 0) w.Print("T  Ho > Hc....Toward");
  if (lv.Intercept < 0) w.Print("A  Hc > Ho....Away");
  w.Tab(70);
  w.Print("Zn " + Format(lv.ZN, "000") + kDegree);
  w.EndLine();
}

}  // namespace

TextBlock DisplayLOC(const Inputs &in, const LocValues &lv, const EPResult &ep) {
  Sheet w;
  HeadingLOC(w);
  EnteringAnglesLOC(w, in, lv);
  FormulasLOC(w, in, lv);
  ComputedAltitudeLineLOC(w, lv);
  ObservedAltitudeLineLOC(w, lv.V);
  InterceptLineLOC(w, lv);
  PositionLine(w, "EP L  ", ep, true);
  PositionLine(w, "EP Lo ", ep, false);
  return w.Block();
}

}  // namespace methods

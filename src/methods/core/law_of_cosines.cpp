#include "methods/core/law_of_cosines.h"

#include <cmath>

#include "methods/core/columns.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"
#include "numtext/deg_min.h"

namespace methods {

LocValues LawOfCosines(const Inputs &in, LocPrecision precision) {
  const bool rounded = precision == LocPrecision::Rounded;
  const auto round5 = [&](double x) { return rounded ? RoundHalfUp(x, 5) : x; };

  LocValues out;
  DecimalValues &v = out.V;
  // Steps 1 to 6: the boxes read again, rounded only under "Rounded to five decimal places".
  v = DecimalDegrees(in);  // GHA and the Ho values are the same in both readings
  SetDeclination(v, round5(numtext::ReadAngle(in.DecDeg, in.DecMin)), in.DecName);
  v.L = round5(numtext::ReadAngle(in.LDeg, in.LMin));
  if (in.LName == Hemisphere::S) v.L = -v.L;
  SetLHA(v, round5(v.GHA - v.Lo));

  // Step 7: the course's sign of the declination.
  if (ContraryNames(in)) {
    v.DecAbs = -v.DecAbs;
    out.SignStr = "-";
  }

  // Steps 8 to 10: Hc.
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
  out.Hc = hc;
  out.Htot = hc;

  // Steps 11 and 12: the intercept from the written altitudes.
  const DegMin written = numtext::SplitTowardZero(hc);
  const double hcArcmin = written.deg * 60.0 + written.min;
  const double d = (v.HoDeg * 60.0 + v.HoMin) - hcArcmin;
  out.Intercept = numtext::RoundHalfAway(d, 1);

  // Step 13: the azimuth angle. Its divisor cos Hc cos L is zero at a DR latitude of 90 and for
  // an Hc of 90 00.0' (in double precision it comes out as a tiny number, not 0, and gives an
  // azimuth without meaning).
  if (std::fabs(v.L) >= 90.0 || std::fabs(hcArcmin) >= 5400.0) throw NoAzimuth();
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
  out.Z = RoundHalfUp(z, 1);

  // Step 14: Zn, rounded once more to whole degrees.
  out.ZN = RoundHalfUp(TrueAzimuth(out.Z, v.LHA, in.LName));
  if (out.ZN == 360.0) out.ZN = 0;

  // Step 15: Hc for the worksheet, the minutes as a magnitude.
  const DegMin shown = numtext::SplitMagnitude(hc);
  out.HcDeg = static_cast<int>(shown.negative ? -shown.deg : shown.deg);
  out.HcMin = shown.min;
  return out;
}

namespace {

std::string DegMinText(double deg, double min) {
  return Format(deg, "0") + kDegree + Format(min, "00.0") + "'";
}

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

}  // namespace

TextBlock DisplayLOC(const Inputs &in, const LocValues &lv, const EPResult &ep) {
  const DecimalValues &v = lv.V;
  Sheet w;
  w.Tab(23);
  w.Print("INTERCEPT and AZIMUTH by the LAW of COSINES METHOD");
  w.EndLine();

  // An angle as written (its degrees ending in column 51, its name) and as the formulas take it
  // (five decimals, the degrees ending in column 79).
  const auto angleLine = [&](const char *label, double deg, double min, const std::string &name,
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
  };
  angleLine("LHA", v.LHADeg, v.LHAMin, "", "-------> LHA", v.LHA);
  angleLine("Lat", Val(in.LDeg), Val(in.LMin), HemisphereText(in.LName), "-------> Lat (+)",
            std::fabs(v.L));
  angleLine("Dec", v.DecDeg, v.DecMin, v.DecAbs != 0 ? HemisphereText(in.DecName) : "",
            "-------> Dec (" + lv.SignStr + ")", std::fabs(v.DecAbs));

  w.Print("(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->");
  w.Print("   Hc ");
  w.Print(Format(RoundHalfUp(lv.Hc, 5), "0.00000") + kDegree);
  w.EndLine();

  w.Print("(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->");
  w.Print("   Z  ");
  w.Print(HemisphereText(in.LName) + " " + Format(lv.Z, "0.0") + kDegree);
  w.Print(v.LHA <= 180.0 ? " W" : " E");
  w.EndLine();

  // Hc: the last digit of the degrees in column 6, a minus sign before a negative one.
  w.Print("Hc ");
  const int printCol = lv.Hc < 0 ? 7 : 8;
  w.Tab(printCol - Len(Str(lv.HcDeg)));
  if (lv.HcDeg == 0 && numtext::ShowsMinus(lv.Hc < 0, lv.HcDeg, lv.HcMin)) w.Print("-");
  w.Print(Format(lv.HcDeg, "0") + kDegree + Format(lv.HcMin, "00.0") + "'");
  w.EndLine();

  w.Print("Ho ");
  if (numtext::ShowsMinus(v.HoArcmin < 0, v.HoDeg, v.HoMin)) {
    w.Tab(7 - Len(Str(v.HoDeg)));
    w.Print("-");
  }
  w.Tab(8 - Len(Str(v.HoDeg)));
  w.Print(DegMinText(std::abs(v.HoDeg), std::fabs(v.HoMin)));
  w.EndLine();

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

  PositionLine(w, "EP L  ", ep, true);
  PositionLine(w, "EP Lo ", ep, false);
  return w.Block();
}

}  // namespace methods

#include "sight/core/boxes.h"

#include <cmath>

#include "numtext/numtext.h"

namespace sight {

using numtext::Format;
using numtext::kDegree;

namespace {

// A number whose last character stands in column `last`.
void EndingIn(Worksheet &w, int last, const std::string &text) {
  w.Tab(last + 1 - Columns(text));
  w.Print(text);
}

// What follows the degrees of an angle: the degree sign, the minutes to 0.1' and "'".
std::string AfterDegrees(double min) { return std::string(kDegree) + Format(min, "00.0") + "'"; }

// Degrees whose last digit stands in column `last`, then the degree sign, minutes and "'".
void AngleEndingIn(Worksheet &w, int last, double deg, double min, const char *degFormat = "0") {
  EndingIn(w, last, Format(deg, degFormat));
  w.Print(AfterDegrees(min));
}

// A value with five decimals whose point stands in column `point`, the integer digits counted
// from `intDigitsOf` as the form counts them.
void FiveDecimalsAt(Worksheet &w, int point, double value, double intDigitsOf) {
  w.Tab(point - Columns(Format(intDigitsOf, "0")));
  w.Print(Format(value, "0.00000"));
  w.Print(kDegree);
}

// "Hc " or "Ho ": a "-" just before the degrees of a negative altitude, the degrees ending in
// column 6, the minutes without sign.
void AltitudeLine(Worksheet &w, const char *caption, bool negative, double deg, double min) {
  w.Print(caption);
  w.Angle(7, std::fabs(deg), std::fabs(min), negative);
  w.EndLine();
}

}  // namespace

namespace {

// The box's title.
void LocTitle(Worksheet &w) {
  w.Tab(23);
  w.Print("INTERCEPT and AZIMUTH by the LAW of COSINES METHOD");
  w.EndLine();
}

// LHA as on the form, and in degrees to five decimals.
void LocLhaLine(Worksheet &w, const LocBoxInput &in) {
  w.Tab(45);
  w.Print("LHA");
  AngleEndingIn(w, 51, in.LHADeg, in.LHAMin);
  w.Tab(60);
  w.Print("-------> LHA");
  FiveDecimalsAt(w, 80, in.LHA, in.LHADeg);
  w.EndLine();
}

// The DR latitude as typed with its name, and its size in degrees to five decimals.
void LocLatitudeLine(Worksheet &w, const LocBoxInput &in) {
  const double latDeg = numtext::Val(in.LDegText);
  w.Tab(45);
  w.Print("Lat");
  AngleEndingIn(w, 51, latDeg, numtext::Val(in.LatMinText));
  w.Print(numtext::HemisphereText(in.LName));
  w.Tab(60);
  w.Print("-------> Lat (+)");
  FiveDecimalsAt(w, 80, std::fabs(in.Lat), latDeg);
  w.EndLine();
}

// The declination as on the form with its name, and its size in degrees to five decimals,
// "(-)" when it is contrary to the latitude (or nil).
void LocDeclinationLine(Worksheet &w, const LocBoxInput &in) {
  w.Tab(45);
  w.Print("Dec");
  AngleEndingIn(w, 51, in.TotDEDeg, in.TotDEMin);
  w.Print(in.TotDE > 0 ? "N" : (in.TotDE < 0 ? "S" : " "));
  w.Tab(60);
  w.Print("-------> Dec (");
  const bool contrary = in.LName == numtext::Hemisphere::S ? in.TotDE >= 0 : in.TotDE <= 0;
  w.Print(contrary ? "-)" : "+)");
  FiveDecimalsAt(w, 80, std::fabs(in.TotDE), in.TotDEDeg);
  w.EndLine();
}

// The two formulas: Hc to five decimals, and Z to 0.1 degree named from the latitude and the
// side of the meridian.
void LocFormulaLines(Worksheet &w, const LocBoxInput &in) {
  w.Print("(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->");
  w.Print("   Hc ");
  w.Print(Format(numtext::RoundHalfUp(in.Loc.Hc, 5), "0.00000"));
  w.Print(kDegree);
  w.EndLine();

  w.Print("(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->");
  w.Print("   Z  ");
  w.Print(numtext::HemisphereText(in.LName));
  w.Print(Format(numtext::RoundHalfUp(in.Loc.Z, 1), "0.0"));
  w.Print(kDegree);
  w.Print(in.LHA <= 180.0 ? " W" : " E");
  w.EndLine();
}

// The intercept in miles to 0.1, toward or away (neither when it rounds to 0), and Zn.
void LocInterceptLine(Worksheet &w, const LocBoxInput &in) {
  w.Print(" a");
  const double r = numtext::RoundHalfUp(std::fabs(in.Loc.Intercept), 1);
  EndingIn(w, 11, Format(r, "0.0"));
  w.Print(" nm ");
  if (r != 0 && in.Loc.Intercept > 0) w.Print("T  Ho > Hc....Toward");
  if (r != 0 && in.Loc.Intercept < 0) w.Print("A  Hc > Ho....Away");
  w.Tab(70);
  w.Print("Zn ");
  w.Print(Format(in.Loc.ZN, "000"));
  w.Print(kDegree);
  w.EndLine();
}

// The estimated position, or why it has none.
void LocEstimatedPositionLine(Worksheet &w, const EPResult &ep) {
  switch (ep.Status) {
    case EPStatus::DRAtPole: w.Print(kEPAtPoleText); break;
    case EPStatus::BeyondPole: w.Print(kEPBeyondPoleText); break;
    case EPStatus::Computed:
      w.Print("EP L ");
      w.Print(Format(ep.EPLatDeg, "0"));
      w.Print(AfterDegrees(ep.EPLatMin));
      w.Print(ep.EPLat > 0 ? "N" : (ep.EPLat < 0 ? "S" : " "));
      w.Print("   EP Lo ");
      w.Print(Format(ep.EPLoDeg, "0"));
      w.Print(AfterDegrees(ep.EPLoMin));
      w.Print(ep.EPLo > 0 ? "W" : (ep.EPLo < 0 ? "E" : " "));
      break;
  }
  w.EndLine();
}

}  // namespace

TextBlock DisplayLOC(const LocBoxInput &in) {
  Worksheet w;
  LocTitle(w);
  LocLhaLine(w, in);
  LocLatitudeLine(w, in);
  LocDeclinationLine(w, in);
  LocFormulaLines(w, in);
  AltitudeLine(w, "Hc ", in.Loc.Hc < 0, in.Loc.HcDeg, in.Loc.HcMin);
  AltitudeLine(w, "Ho ", in.Ho < 0, in.HoDeg, in.HoMin);
  LocInterceptLine(w, in);
  LocEstimatedPositionLine(w, in.EP);
  return {kBoxTopTwips, w.Lines()};
}

namespace {

// The correction's sign and its minutes after "Corr (", `blanks` between them.
void PolarisCorrection(Worksheet &w, const PolarisCorrections &c, const char *blanks) {
  if (c.PolarisCorr == 0) {
    w.Print(" )");
    w.Print(blanks);
    w.Print("00.0'");
  } else {
    w.Print(c.PolarisCorr > 0 ? "+)" : "-)");
    w.Print(blanks);
    w.Print(Format(std::fabs(c.PolarisCorr), "00.0"));
    w.Print("'");
  }
}

// The title, LHA Aries and the headings of the two columns.
void PolarisHeadings(Worksheet &w, const PolarisCorrections &c) {
  w.Tab(32);
  w.Print("LATITUDE by ALTITUDE of POLARIS");
  w.EndLine();

  w.Print("LHA Aries      ");
  w.Print(Format(c.PolLHAAriesDeg, "##0"));
  w.Print(AfterDegrees(c.PolLHAAriesMin));
  w.Tab(38);
  w.Print("Polaris Correction");
  w.Tab(73);
  w.Print("Latitude Computation");
  w.EndLine();
}

// a0, a1 and a2 beside Ho, the correction and the latitude.
void PolarisTerms(Worksheet &w, const PolarisBoxInput &in) {
  const PolarisCorrections &c = in.Corr;
  const PolarisLatitudeResult &lat = in.Latitude;
  w.Tab(42);
  w.Print("a0     ");
  w.Print(Format(c.PolA0Deg, "0"));
  w.Print(AfterDegrees(c.PolA0Min));
  w.Tab(77);
  w.Print("Ho     ");
  w.Angle(86, std::fabs(in.HoDeg), std::fabs(in.HoMin), in.Ho < 0);
  w.EndLine();

  w.Tab(42);
  w.Print("a1       ");
  w.Print(Format(c.PolA1, "00.0"));
  w.Print("'");
  w.Tab(75);
  w.Print("Corr (");
  PolarisCorrection(w, c, "    ");
  w.EndLine();

  w.Tab(42);
  w.Print("a2       ");
  w.Print(Format(c.PolA2, "00.0"));
  w.Print("'");
  w.Tab(76);
  w.Print("Lat     ");
  AngleEndingIn(w, 85, std::fabs(lat.PolarisLatDeg), std::fabs(lat.PolarisLatMin), "#0");
  w.Print(std::string(1, lat.PolarisLatName));
  w.EndLine();
}

// The total less 1 degree, the correction; beside them the DR latitude, the difference and Zn.
void PolarisTotal(Worksheet &w, const PolarisBoxInput &in) {
  const PolarisCorrections &c = in.Corr;
  const PolarisLatitudeResult &lat = in.Latitude;
  w.Tab(39);
  w.Print("Total");
  AngleEndingIn(w, 49, c.PolCorrDeg, c.PolCorrMin);
  w.Tab(73);
  if (in.DRLatTyped) {
    w.Print("DR Lat   ");
    AngleEndingIn(w, 85, numtext::Val(in.LDegText), numtext::ValComma(in.LMinText));
    w.Print(numtext::HemisphereText(in.LName));
  }
  w.EndLine();

  w.Tab(41);
  w.Print("    (-) 1");
  w.Print(kDegree);
  w.Print("00.0'");
  w.Tab(73);
  if (in.DRLatTyped) {
    w.Print("l diff");
    AngleEndingIn(w, 85, lat.PolLDiffDeg, lat.PolLDiffMin);
  }
  w.EndLine();

  w.Tab(40);
  w.Print("Corr (");
  PolarisCorrection(w, c, "   ");
  w.Tab(77);
  w.Print("Zn      ");
  // An azimuth just short of north that rounds to 360.0 is north, 0.0.
  const double zn = numtext::RoundHalfUp(in.ZN, 1);
  w.Print(Format(zn >= 360 ? zn - 360 : zn, "##0.0"));
  w.Print(kDegree);
  w.EndLine();
}

// The estimated position: the Polaris latitude and the DR longitude as typed.
void PolarisEP(Worksheet &w, const PolarisBoxInput &in) {
  const PolarisLatitudeResult &lat = in.Latitude;
  w.Print("EP L  ");
  AngleEndingIn(w, 9, std::fabs(lat.PolarisLatDeg), std::fabs(lat.PolarisLatMin), "#0");
  w.Print(std::string(1, lat.PolarisLatName));
  w.EndLine();

  w.Print("EP Lo ");
  AngleEndingIn(w, 9, numtext::Val(in.LoDegText), numtext::ValComma(in.LoMinText));
  w.Print(numtext::HemisphereText(in.LoName));
  w.EndLine();
}

}  // namespace

TextBlock DisplayPolaris(const PolarisBoxInput &in) {
  Worksheet w;
  PolarisHeadings(w, in.Corr);
  PolarisTerms(w, in);
  PolarisTotal(w, in);
  PolarisEP(w, in);
  return {kBoxTopTwips, w.Lines()};
}

}  // namespace sight

#include "methods/core/stable.h"

#include <cmath>
#include <string>

#include "methods/core/ho211.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"
#include "numtext/deg_min.h"

namespace methods {

namespace {

double Thousandth(double x) { return RoundHalfUp(x, 3); }

// The angle whose S value is s.
double InverseS(double s, STableVersion v) { return InverseLogCsc(s, SScale(v)); }

// K from the meridian angle t and the declination d themselves: tan K = tan d / cos t, 0 to 180
// (above 90 for t above 90).
double KOfTAndD(double t, double d) {
  using numtext::Deg, numtext::Rad;
  return Deg(std::atan2(std::sin(Rad(d)), std::cos(Rad(d)) * std::cos(Rad(t))));
}

}  // namespace

namespace {

// Within kSixHoursBand of a meridian angle of 90 (t as folded).
bool NearSixHours(const STableValues &s) { return std::fabs(s.T - 90.0) <= kSixHoursBand; }

// The LHA at the whole minute, t folded within 180 and S(t) to 0.001. Returns S(t) unrounded.
double MeridianAngleS(const DecimalValues &v, STableValues &s, STableVersion ver) {
  s.LHA = Turns(v.GHA - v.Lo);
  SetParts(numtext::SplitFloorWholeMinutes(s.LHA, numtext::kHalfUpPast1e8), s.LHADeg, s.LHAMin);
  s.T = s.LHADeg + s.LHAMin / 60.0;
  s.St = s.T == 0 ? 999.999 : CscS(s.T, ver);
  const double stExact = s.St;
  s.T = FoldCsc(s.T);
  s.St = Thousandth(s.St);
  return stExact;
}

// The declination d with C(d) and S(d).
void DeclinationCS(const Inputs &in, const DecimalValues &v, STableValues &s, STableVersion ver) {
  s.D = Val(in.DecDeg) + v.DecMin / 60.0;
  s.Cd = Thousandth(SecS(s.D, ver));
  // Single-precision step: S(d) to 0.001 is rounded to a single.
  s.Sd = static_cast<float>(Thousandth(CscS(s.D, ver)));
}

// S(t) + C(d) = S(R), and R.
void AuxiliaryR(STableValues &s, STableVersion ver, double stExact) {
  // Single-precision step: the sum S(R) is rounded to a single and R is entered from it.
  s.SR = static_cast<float>(s.Cd + s.St);
  // Near six hours of meridian angle R lies near 90, where S(R) is near 0: a thousandth of S(R)
  // moves R by minutes and a minute of R moves C(R) by tenths, enough to throw K out of the
  // forbidden zone or into it. There R comes from the unrounded S(t) + C(d), C(R) from that R
  // (interpolated), and the zone is decided from t and d themselves.
  s.R = NearSixHours(s) ? InverseS(stExact + SecS(s.D, ver), ver) : InverseS(s.SR, ver);
  SetParts(numtext::SplitFloorWholeMinutesUncarried(s.R), s.RDeg, s.RMin);
}

// S(d) - C(R) = S(K), and K; in the forbidden zone C(R) interpolated; K from 90 to 270 of t taken
// as 180 - K; its parts.
void AuxiliaryK(STableValues &s, STableVersion ver) {
  const bool nearSixHours = NearSixHours(s);
  // Single-precision step: C(R) to 0.001 and the difference S(K) are rounded to singles, and K is
  // entered from the single; in the forbidden zone S(K) is rounded to 0.001 from the single and
  // held as a single again.
  s.CR = static_cast<float>(Thousandth(SecS(nearSixHours ? s.R : s.RDeg + s.RMin / 60.0, ver)));
  s.SK = static_cast<float>(static_cast<double>(s.Sd) - s.CR);
  s.K = InverseS(s.SK, ver);
  if (nearSixHours) {
    s.Zone = InForbiddenZone(KOfTAndD(s.T, s.D));
    if (s.Zone) s.SK = static_cast<float>(Thousandth(s.SK));
  } else if (InForbiddenZone(s.K)) {
    // Interpolated: C of the unrounded R.
    s.CR = static_cast<float>(Thousandth(SecS(s.R, ver)));
    s.SK = static_cast<float>(static_cast<double>(s.Sd) - s.CR);
    s.K = InverseS(s.SK, ver);
    s.SK = static_cast<float>(Thousandth(s.SK));
  }
  if (s.T >= 90.0 && s.T <= 270.0) s.K = 180.0 - s.K;
  // Away from six hours the worksheet marks the zone by the K it prints.
  if (!nearSixHours) s.Zone = InForbiddenZone(s.K);
  SetParts(numtext::SplitFloorWholeMinutesUncarried(s.K), s.KDeg, s.KMin);
}

// The DR latitude at the whole minute, degrees, without its sign.
double LatitudeMagnitude(const Inputs &in) {
  return Val(in.LDeg) + RoundHalfUp(Val(in.LMin)) / 60.0;
}

// K ~ L, and C(R) + C(K ~ L) = S(Hc).
void KLessL(const Inputs &in, STableValues &s, STableVersion ver, double L) {
  const bool same = !ContraryNames(in);
  s.KL = same ? std::fabs(L - (s.KDeg + s.KMin / 60.0)) : std::fabs(s.KDeg + L + s.KMin / 60.0);
  SetParts(numtext::SplitWholeMinutes(s.KL), s.KLDeg, s.KLMin);
  // Single-precision step: C(K~L) to 0.001 and the sum S(Hc) are rounded to singles, and Hc is
  // entered from the single.
  s.CKL = static_cast<float>(Thousandth(SecS(s.KLDeg + s.KLMin / 60.0, ver)));
  s.SHc = static_cast<float>(static_cast<double>(s.CR) + s.CKL);
}

// Hc, negative for K ~ L above 90, its parts and C(Hc).
void ComputedAltitude(STableValues &s, STableVersion ver) {
  s.Htot = InverseS(s.SHc, ver);
  if (s.KL > 90.0) s.Htot = -s.Htot;
  SetParts(numtext::SplitWholeMinutes(s.Htot), s.HcDeg, s.HcMin);
  // Single-precision step: C(Hc) to 0.001 is a single.
  s.CHc = static_cast<float>(Thousandth(SecS(s.HcDeg + s.HcMin / 60.0, ver)));
}

// Ho at the whole minute and the intercept.
void Intercept(const Inputs &in, STableValues &s) {
  s.HoMin = RoundHalfUp(Val(in.HoMin));
  s.Ho = Val(in.HoDeg) + s.HoMin / 60.0;
  s.HoDeg = static_cast<int>(numtext::RoundHalfEven(Val(in.HoDeg)));
  s.Intercept = s.HoDeg * 60.0 + s.HoMin - (s.HcDeg * 60.0 + s.HcMin);
}

// S(R) - C(Hc) = S(Z), Z acute or obtuse, to the whole degree, and Zn.
void Azimuth(const Inputs &in, STableValues &s, STableVersion ver, double L) {
  // Single-precision step: the difference S(Z) is rounded to a single; Z is entered from it and
  // S(Z) rounded to 0.001 from it.
  const float sz = static_cast<float>(static_cast<double>(s.SR) - s.CHc);
  if (sz <= 0) {
    s.Z = 90.0;
    s.SZ = 0;
  } else {
    s.Z = InverseS(sz, ver);
    s.SZ = static_cast<float>(Thousandth(sz));
  }
  if (!AzimuthAngleAcute(!ContraryNames(in), s.K, L)) s.Z = 180.0 - s.Z;
  s.Z = RoundHalfUp(s.Z);
  s.ZN = TrueAzimuth(s.Z, s.LHA, in.LName);
}

}  // namespace

STableValues STable(const Inputs &in, const DecimalValues &v, STableVersion ver) {
  STableValues s;
  const double stExact = MeridianAngleS(v, s, ver);
  DeclinationCS(in, v, s, ver);
  AuxiliaryR(s, ver, stExact);
  AuxiliaryK(s, ver);
  const double L = LatitudeMagnitude(in);
  KLessL(in, s, ver, L);
  ComputedAltitude(s, ver);
  Intercept(in, s);
  Azimuth(in, s, ver, L);
  // The latitude signed, south negative.
  s.L = in.LName == Hemisphere::S ? -L : L;
  return s;
}

namespace {

// An angle with its degree sign in column 13, minutes "00"; a 60 is carried. `minus` puts a
// "-" in the column before the degrees unless the angle prints as 0°00'.
void Angle(Sheet &w, int deg, double min, bool minus = false) {
  numtext::CarrySixty(deg, min, 0);
  const std::string m = Format(min, "00");
  const int start = 14 - Len(Str(deg));
  if (numtext::ShowsMinus(minus, deg, min, 0)) w.At(start - 1, "-");
  w.At(start, Format(deg, "0") + kDegree + m + "'");
}

// At column c the label, then the value with "0.000" ending in column c + 10.
void Value(Sheet &w, int c, const char *label, double v) {
  w.At(c, label);
  w.At(c + 12 - (Len(Str(Int(v))) + 4), Format(v, "0.000"));
}

// The two versions' labels: Pepperday's or Farley's.
struct Labels {
  bool pepperday;
  const char *operator()(const char *pep, const char *far) const { return pepperday ? pep : far; }
};

// Line 1: the LHA (Farley names an eastern hour angle as 360 - LHA with a minus) and S(t).
void LHARow(Sheet &w, const STableValues &s, Labels label) {
  w.Print("LHA*");
  if (!label.pepperday && s.LHA > 180.0) {
    const DegMin east = numtext::SplitFloorWholeMinutes(360.0 - s.LHA, numtext::kHalfUpPast1e8);
    w.Print("    -");
    Angle(w, static_cast<int>(east.deg), east.min);
  } else {
    Angle(w, s.LHADeg, s.LHAMin);
  }
  Value(w, 25, label("S", "S1"), s.St);
  w.EndLine();
}

// Line 2: the declination with C(d) and S(d).
void DeclinationRow(Sheet &w, const Inputs &in, const DecimalValues &v, const STableValues &s,
                    Labels label) {
  const bool north = in.DecName != Hemisphere::S;
  w.Print(label.pepperday ? "Dec*    " + HemisphereText(in.DecName)
                          : std::string("DEC*    ") + (north ? "+" : "-"));
  Angle(w, static_cast<int>(Val(in.DecDeg)), v.DecMin);
  Value(w, 25, label("C+", "C2"), s.Cd);
  Value(w, 45, label("S", "S2"), s.Sd);
  w.EndLine();
}

// Line 3: S(R) and C(R), each written twice, C(R) marked in the forbidden zone.
void RRow(Sheet &w, const STableValues &s, Labels label) {
  Value(w, 25, label("S", "S3"), s.SR);
  Value(w, 45, label("C-", "C3"), s.CR);
  if (s.Zone) w.Print("**");
  Value(w, 65, label("C", "C3"), s.CR);
  Value(w, 85, label("S", "S3"), s.SR);
  w.EndLine();
}

// Line 4: K and S(K).
void KRow(Sheet &w, const STableValues &s, Labels label) {
  w.Print("K");
  Angle(w, s.KDeg, s.KMin);
  w.Print(" <- <- <- <- <- <- <- <- <- ");
  Value(w, 45, label("S", "S4"), s.SK);
  w.EndLine();
}

// Line 5: the DR latitude at the whole minute.
void LatitudeRow(Sheet &w, const Inputs &in, Labels label) {
  const bool latNorth = in.LName != Hemisphere::S;
  w.Print(label.pepperday ? "lat     " + HemisphereText(in.LName)
                          : std::string("LAT     ") + (latNorth ? "+" : "-"));
  Angle(w, static_cast<int>(Val(in.LDeg)), RoundHalfUp(Val(in.LMin)));
  w.EndLine();
}

// Line 6: K ~ L and C(K ~ L).
void KLessLRow(Sheet &w, const Inputs &in, const STableValues &s, Labels label) {
  w.Print(std::string("K") + (ContraryNames(in) ? "+" : "-") + label("lat", "lat(K')"));
  Angle(w, s.KLDeg, s.KLMin);
  w.Print("  -> -> -> -> -> -> -> -> -> -> -> -> -> ->");
  Value(w, 65, label("C+", "C5"), s.CKL);
  w.EndLine();
}

// Line 7: Hc with S(Hc) and C(Hc); line 8: Ho.
void AltitudeRows(Sheet &w, const STableValues &s, Labels label) {
  w.Print(label("Comp. alt", "Hc"));
  Angle(w, std::abs(s.HcDeg), std::fabs(s.HcMin), s.KL > 90.0);
  w.Print("  <- <- <- <- <- <- <- <- <- <- <- <- <- <- <- ");
  Value(w, 65, label("S", "S6"), s.SHc);
  Value(w, 85, label("C-", "C6"), s.CHc);
  w.EndLine();

  w.Print(label("obs.alt", "Ho"));
  Angle(w, std::abs(s.HoDeg), std::fabs(s.HoMin), s.HoMin < 0);
  w.EndLine();
}

// Line 9: the intercept, toward or away, Zn, the azimuth angle and S(Z).
void InterceptAndAzimuthRow(Sheet &w, const Inputs &in, const STableValues &s, Labels label) {
  const bool p = label.pepperday;
  const double a = s.Intercept;
  w.Print(label("intercept", "Doffset"));
  w.At(16 - Len(Str(Int(std::fabs(a)))), a > 0 ? "+" : (a < 0 ? "-" : " "));
  w.Print(Format(RoundHalfUp(std::fabs(a)), "0"));
  if (p)
    w.Print(a > 0 ? " Toward" : (a < 0 ? " Away" : " "));
  else
    w.Print(a > 0 ? "(Toward)" : (a < 0 ? "(Away)" : " "));
  if (p)
    w.At(25, "Azimuth");
  else
    w.At(30, "Zn");
  w.At(33, Format(s.ZN, "000") + kDegree + " <- <- <-  ");
  w.At(48, label("Mer. Bg. ", "Zo "));
  w.Print(HemisphereText(in.LName) + " " + Format(s.Z, "0") + kDegree +
          (s.LHA <= 180.0 ? " W" : " E") + " <- <- <- <- <- <- ");
  Value(w, 85, label("S", "S7"), s.SZ);
  w.EndLine();
}

// Line 11: the footnotes.
void Footnotes(Sheet &w, const STableValues &s) {
  w.Print("*Table entry values");
  if (s.Zone)
    w.At(23, std::string("**If K is between 82") + kDegree + " and 98" + kDegree +
                 " this C is interpolated.");
}

}  // namespace

TextBlock DisplaySTable(const Inputs &in, const DecimalValues &v, const STableValues &s,
                        const EPResult &ep, STableVersion ver) {
  const Labels label{ver == STableVersion::Pepperday};
  Sheet w;
  w.At(36, "S TABLE SIGHT COMPUTATION");
  w.EndLine();
  LHARow(w, s, label);
  DeclinationRow(w, in, v, s, label);
  RRow(w, s, label);
  KRow(w, s, label);
  LatitudeRow(w, in, label);
  KLessLRow(w, in, s, label);
  AltitudeRows(w, s, label);
  InterceptAndAzimuthRow(w, in, s, label);
  ho211print::EPLine(w, 30, ep, "      ");  // line 10
  Footnotes(w, s);
  return w.Block();
}

}  // namespace methods

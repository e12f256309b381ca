#include "methods/core/stable.h"

#include <cmath>
#include <string>

#include "methods/core/ho211.h"
#include "methods/core/numbers.h"
#include "methods/core/tables.h"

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

STableValues STable(const Inputs &in, const DecimalValues &v, STableVersion ver) {
  STableValues s;
  s.LHA = Turns(v.GHA - v.Lo);
  SetParts(numtext::SplitFloorWholeMinutes(s.LHA, numtext::kHalfUpPast1e8), s.LHADeg, s.LHAMin);
  s.T = s.LHADeg + s.LHAMin / 60.0;
  s.St = s.T == 0 ? 999.999 : CscS(s.T, ver);
  const double stExact = s.St;
  s.T = FoldCsc(s.T);
  s.St = Thousandth(s.St);

  s.D = Val(in.DecDeg) + v.DecMin / 60.0;
  s.Cd = Thousandth(SecS(s.D, ver));
  // Single-precision step: S(d) to 0.001 is rounded to a single.
  s.Sd = static_cast<float>(Thousandth(CscS(s.D, ver)));

  // S(t) + C(d) = S(R); S(d) - C(R) = S(K).
  // Single-precision step: the sum S(R) is rounded to a single and R is entered from it.
  s.SR = static_cast<float>(s.Cd + s.St);
  // Near six hours of meridian angle R lies near 90, where S(R) is near 0: a thousandth of S(R)
  // moves R by minutes and a minute of R moves C(R) by tenths, enough to throw K out of the
  // forbidden zone or into it. There R comes from the unrounded S(t) + C(d), C(R) from that R
  // (interpolated), and the zone is decided from t and d themselves.
  const bool nearSixHours = std::fabs(s.T - 90.0) <= kSixHoursBand;
  s.R = nearSixHours ? InverseS(stExact + SecS(s.D, ver), ver) : InverseS(s.SR, ver);
  SetParts(numtext::SplitFloorWholeMinutesUncarried(s.R), s.RDeg, s.RMin);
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

  // K ~ L; C(R) + C(K ~ L) = S(Hc).
  const double L = Val(in.LDeg) + RoundHalfUp(Val(in.LMin)) / 60.0;
  const bool same = !ContraryNames(in);
  s.KL = same ? std::fabs(L - (s.KDeg + s.KMin / 60.0)) : std::fabs(s.KDeg + L + s.KMin / 60.0);
  SetParts(numtext::SplitWholeMinutes(s.KL), s.KLDeg, s.KLMin);
  // Single-precision step: C(K~L) to 0.001 and the sum S(Hc) are rounded to singles, and Hc is
  // entered from the single; C(Hc) to 0.001 is a single.
  s.CKL = static_cast<float>(Thousandth(SecS(s.KLDeg + s.KLMin / 60.0, ver)));
  s.SHc = static_cast<float>(static_cast<double>(s.CR) + s.CKL);
  s.Htot = InverseS(s.SHc, ver);
  if (s.KL > 90.0) s.Htot = -s.Htot;
  SetParts(numtext::SplitWholeMinutes(s.Htot), s.HcDeg, s.HcMin);
  s.CHc = static_cast<float>(Thousandth(SecS(s.HcDeg + s.HcMin / 60.0, ver)));

  // Ho at the whole minute and the intercept.
  s.HoMin = RoundHalfUp(Val(in.HoMin));
  s.Ho = Val(in.HoDeg) + s.HoMin / 60.0;
  s.HoDeg = static_cast<int>(numtext::RoundHalfEven(Val(in.HoDeg)));
  s.Intercept = s.HoDeg * 60.0 + s.HoMin - (s.HcDeg * 60.0 + s.HcMin);

  // S(R) - C(Hc) = S(Z).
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
  if (!AzimuthAngleAcute(same, s.K, L)) s.Z = 180.0 - s.Z;
  s.Z = RoundHalfUp(s.Z);
  s.ZN = TrueAzimuth(s.Z, s.LHA, in.LName);
  s.L = in.LName == Hemisphere::S ? -L : L;
  return s;
}

namespace {

// An angle with its degree sign in column 13, minutes "00"; a 60 is carried. `minus` puts a
// "-" in the column before the degrees.
void Angle(Sheet &w, int deg, double min, bool minus = false) {
  numtext::CarrySixty(deg, min, 0);
  const std::string m = Format(min, "00");
  const int start = 14 - Len(Str(deg));
  if (minus) w.At(start - 1, "-");
  w.At(start, Format(deg, "0") + kDegree + m + "'");
}

// At column c the label, then the value with "0.000" ending in column c + 10.
void Value(Sheet &w, int c, const char *label, double v) {
  w.At(c, label);
  w.At(c + 12 - (Len(Str(Int(v))) + 4), Format(v, "0.000"));
}

}  // namespace

TextBlock DisplaySTable(const Inputs &in, const DecimalValues &v, const STableValues &s,
                        const EPResult &ep, STableVersion ver) {
  const bool p = ver == STableVersion::Pepperday;
  const bool zone = s.Zone;
  const auto label = [&](const char *pep, const char *far) { return p ? pep : far; };
  Sheet w;
  w.At(36, "S TABLE SIGHT COMPUTATION");
  w.EndLine();

  w.Print("LHA*");
  if (!p && s.LHA > 180.0) {
    // Farley names an eastern hour angle as 360 - LHA with a minus.
    const DegMin east = numtext::SplitFloorWholeMinutes(360.0 - s.LHA, numtext::kHalfUpPast1e8);
    w.Print("    -");
    Angle(w, static_cast<int>(east.deg), east.min);
  } else {
    Angle(w, s.LHADeg, s.LHAMin);
  }
  Value(w, 25, label("S", "S1"), s.St);
  w.EndLine();

  const bool north = in.DecName != Hemisphere::S;
  w.Print(p ? "Dec*    " + HemisphereText(in.DecName)
            : std::string("DEC*    ") + (north ? "+" : "-"));
  Angle(w, static_cast<int>(Val(in.DecDeg)), v.DecMin);
  Value(w, 25, label("C+", "C2"), s.Cd);
  Value(w, 45, label("S", "S2"), s.Sd);
  w.EndLine();

  Value(w, 25, label("S", "S3"), s.SR);
  Value(w, 45, label("C-", "C3"), s.CR);
  if (zone) w.Print("**");
  Value(w, 65, label("C", "C3"), s.CR);
  Value(w, 85, label("S", "S3"), s.SR);
  w.EndLine();

  w.Print("K");
  Angle(w, s.KDeg, s.KMin);
  w.Print(" <- <- <- <- <- <- <- <- <- ");
  Value(w, 45, label("S", "S4"), s.SK);
  w.EndLine();

  const bool latNorth = in.LName != Hemisphere::S;
  w.Print(p ? "lat     " + HemisphereText(in.LName)
            : std::string("LAT     ") + (latNorth ? "+" : "-"));
  Angle(w, static_cast<int>(Val(in.LDeg)), RoundHalfUp(Val(in.LMin)));
  w.EndLine();

  w.Print(std::string("K") + (ContraryNames(in) ? "+" : "-") + label("lat", "lat(K')"));
  Angle(w, s.KLDeg, s.KLMin);
  w.Print("  -> -> -> -> -> -> -> -> -> -> -> -> -> ->");
  Value(w, 65, label("C+", "C5"), s.CKL);
  w.EndLine();

  w.Print(label("Comp. alt", "Hc"));
  Angle(w, std::abs(s.HcDeg), std::fabs(s.HcMin), s.KL > 90.0);
  w.Print("  <- <- <- <- <- <- <- <- <- <- <- <- <- <- <- ");
  Value(w, 65, label("S", "S6"), s.SHc);
  Value(w, 85, label("C-", "C6"), s.CHc);
  w.EndLine();

  w.Print(label("obs.alt", "Ho"));
  Angle(w, std::abs(s.HoDeg), std::fabs(s.HoMin), s.HoMin < 0);
  w.EndLine();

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

  ho211print::EPLine(w, 30, ep, "      ");

  w.Print("*Table entry values");
  if (zone)
    w.At(23, std::string("**If K is between 82") + kDegree + " and 98" + kDegree +
                 " this C is interpolated.");
  return w.Block();
}

}  // namespace methods

#include "methods/core/sadler.h"

#include <cmath>

#include "methods/core/numbers.h"
#include "methods/core/tables.h"

namespace methods {

namespace {

std::string RefusalNear90(HO211Version v) {
  return v == HO211Version::Compact
             ? "For Sadler Technique using Compact H.O. 211 without interpolation, meridian angle "
               "t must be at least 0.5' away from 90\u00BA."
             : "For Sadler Technique using Original H.O. 211 without interpolation, meridian "
               "angle t must be at least 0.3' away from 90\u00BA.";
}

// The meridian angle t from the LHA, at the table's entry, with B(t) and A(t). False, with the
// refusal, for a t that enters at 0, or at 90 (where the sight goes back to H.O. 211).
bool MeridianAngle(const DecimalValues &v, HO211Version ver, SadlerValues &s) {
  s.LHA = Turns(v.GHA - v.Lo);
  s.T = s.LHA <= 180.0 ? s.LHA : 360.0 - s.LHA;
  s.TEntry = Split211(s.T, ver, MinuteStep::MeridianAngle);
  const double t = numtext::DegMinValue(s.TEntry);
  if (t == 0) {
    s.Refusal = RefusalT211(ver);
    return false;
  }
  if (t == 90.0) {
    s.Refusal = RefusalNear90(ver);
    s.RerunHO211 = true;
    return false;
  }
  s.Bt = Sec211(t, ver);
  s.At = Csc211(t, ver);
  return true;
}

// The declination as typed, without its name, and the table values of d and of the latitude's
// magnitude. False, with the refusal, for a declination of 0.
bool DeclinationAndLatitude(const Inputs &in, const DecimalValues &v, HO211Version ver,
                            SadlerValues &s) {
  s.DecMin = v.DecMin;
  s.D = Val(in.DecDeg) + v.DecMin / 60.0;
  if (s.D == 0) {
    s.Refusal = RefusalDec211(ver);
    return false;
  }
  s.Ad = Csc211(s.D, ver);
  s.Bd = Sec211(s.D, ver);
  s.AL = Csc211(std::fabs(s.L), ver);
  s.BL = Sec211(std::fabs(s.L), ver);
  return true;
}

// h1: A(d) + A(L) = A(h1), negative for contrary names, and its rounded parts.
void FirstArc(bool same, HO211Version ver, SadlerValues &s) {
  // Single-precision step: the sum of the single table values is rounded to a single, then to 0.1
  // from the single.
  s.SumA = static_cast<float>(static_cast<double>(s.Ad) + s.AL);
  s.SumA = static_cast<float>(numtext::RoundHalfUp(s.SumA, 1));
  s.H1 = InverseA(s.SumA);
  if (!same) s.H1 = -s.H1;
  s.H1Parts = Split211(std::fabs(s.H1), ver, MinuteStep::Entry);
}

// h1 + Ho, and the half sum (h1 + Ho) / 2 with its table value B.
void HalfSum(const DecimalValues &v, HO211Version ver, SadlerValues &s) {
  s.H1Ho = s.H1 + v.HoDegrees;
  SetParts(numtext::SplitFloorUnrounded(std::fabs(s.H1Ho)), s.H1HoDeg, s.H1HoMin);
  s.Half = s.H1Ho / 2.0;
  s.HalfParts = Split211(std::fabs(s.Half), ver, MinuteStep::Tenths);
  s.BHalf = Sec211(s.Half, ver);
}

// h2: B(d) + B(t) + B(L) - B((h1 + Ho) / 2) = A(h2), negative for t above 90, and its rounded
// parts. False, with the refusal, where its sine comes out above 1.
bool SecondArc(HO211Version ver, SadlerValues &s) {
  // Single-precision step: the sum of the single table values is rounded to a single, and h2 is
  // worked from it.
  s.Ah2 = static_cast<float>(static_cast<double>(s.Bd) + s.Bt + s.BL - s.BHalf);
  const double y = 1.0 / std::pow(10.0, static_cast<double>(s.Ah2) / 100000.0);
  if (y > 1.0) {
    s.Refusal = kCheckInputData;
    return false;
  }
  s.H2 = InverseA(s.Ah2);
  s.H2 = s.T < 90.0 ? std::fabs(s.H2) : -std::fabs(s.H2);
  SetParts(Split211(s.H2, ver, MinuteStep::Entry), s.H2Deg, s.H2Min);
  return true;
}

// Hc = h1 + h2 at their rounded values, and B(Hc).
void ComputedAltitude(bool same, HO211Version ver, SadlerValues &s) {
  s.Hc = (same ? 1.0 : -1.0) * numtext::DegMinValue(s.H1Parts) + (s.H2Deg + s.H2Min / 60.0);
  s.HcParts = Split211(std::fabs(s.Hc), ver, MinuteStep::Entry);  // the sum is on the grid
  s.Htot = s.Hc;
  s.BHc = Sec211(s.Hc, ver);
}

// Ho read again at the table's precision, and the intercept Ho - Hc.
void Intercept(const Inputs &in, HO211Version ver, SadlerValues &s) {
  const Ho211Entry ho = ObservedAltitude211(in, ver);
  s.HoDegrees = ho.Degrees;
  s.HoDeg = ho.Deg;
  s.HoMin = ho.Min;
  s.Intercept = (s.HoDeg * 60.0 + s.HoMin) - 60.0 * s.Hc;
}

// A(Z) = B(d) + A(t) - B(Hc), the azimuth angle Z in its quadrant by K, and the true azimuth.
void Azimuth(const Inputs &in, bool same, double K, HO211Version ver, SadlerValues &s) {
  // Single-precision step: A(Z), the sum of the single table values, is rounded to a single.
  const AzimuthOfA z = AzimuthFromA(static_cast<float>(static_cast<double>(s.Bd) + s.At - s.BHc));
  s.Z = z.Z;
  s.AZ = z.AZ;
  if (!AzimuthAngleAcute(same, K, std::fabs(s.L))) s.Z = 180.0 - s.Z;
  s.ZParts = Split211(s.Z, ver, MinuteStep::Entry);
  s.ZN = TrueAzimuth(s.Z, s.LHA, in.LName);
}

}  // namespace

SadlerValues Sadler(const Inputs &in, const DecimalValues &v, HO211Version ver, double K) {
  SadlerValues s;
  s.L = v.L == 0 ? 1e-15 : v.L;  // so that A(L) is finite
  if (!MeridianAngle(v, ver, s)) return s;
  if (!DeclinationAndLatitude(in, v, ver, s)) return s;
  const bool same = !ContraryNames(in);
  FirstArc(same, ver, s);
  HalfSum(v, ver, s);
  if (!SecondArc(ver, s)) return s;
  ComputedAltitude(same, ver, s);
  Intercept(in, ver, s);
  Azimuth(in, same, K, ver, s);
  return s;
}

namespace {

// A row of the form: every row's entry angle has its degree sign in column 13.
void RowSadler(Sheet &w, HO211Version ver, const char *label, const DegMin &angle, bool negative,
               std::string_view after, std::initializer_list<ho211print::Entry> values) {
  ho211print::Row(w, ver, label, 13, angle, negative, after, values);
}

const char kRightArrowsSadler[] = " -> -> -> -> -> -> -> -> ";

// Ho as its degrees and the minutes' magnitude.
DegMin ObservedSadler(const SadlerValues &s) {
  return {static_cast<double>(s.HoDeg), std::fabs(s.HoMin)};
}

void HeadingSadler(Sheet &w) {
  w.At(22, "INTERCEPT and AZIMUTH by SADLER'S TECHNIQUE (H.O. 211)");
  w.EndLine();
}

// t, the declination and the DR latitude with their A and B, and h1 from the sum of the A.
void FirstArcRowsSadler(Sheet &w, const Inputs &in, const SadlerValues &s, HO211Version ver) {
  const bool compact = ver == HO211Version::Compact;
  const std::string right = kRightArrowsSadler;
  RowSadler(w, ver, "t*", s.TEntry, false, (s.LHA <= 180.0 ? "W" : "E") + right,
            {{45, "B", s.Bt}, {65, "A", s.At}});
  RowSadler(w, ver, "Dec*", {static_cast<double>(static_cast<int>(Val(in.DecDeg))), s.DecMin},
            false, HemisphereText(in.DecName),
            {{25, "A", s.Ad}, {45, "B+", s.Bd}, {65, "B+", s.Bd}});
  RowSadler(w, ver, "DR L",
            {static_cast<double>(static_cast<int>(Val(in.LDeg))),
             compact ? RoundHalfUp(Val(in.LMin)) : Val(in.LMin)},
            false, HemisphereText(in.LName), {{25, "A+", s.AL}, {45, "B+", s.BL}});
  RowSadler(w, ver, "h1", s.H1Parts, s.H1 < 0, "  <-  ", {{25, "A", s.SumA}});
}

// Ho, h1 + Ho and its half, h2 and Hc = h1 + h2, then Ho once more with the greater altitude.
void SecondArcRowsSadler(Sheet &w, const SadlerValues &s, HO211Version ver) {
  const DegMin ho = ObservedSadler(s);
  RowSadler(w, ver, "Ho", ho, s.HoMin < 0, "", {});
  RowSadler(w, ver, "h1+Ho", {static_cast<double>(s.H1HoDeg), s.H1HoMin}, s.H1Ho < 0, "", {});
  RowSadler(w, ver, "(h1+Ho)/2", s.HalfParts, s.Half < 0, kRightArrowsSadler,
            {{45, "B-", s.BHalf}});
  // h2 shown as the magnitude of the value that entered Hc.
  const double h2 = s.H2Deg + s.H2Min / 60.0;
  RowSadler(w, ver, "h2", Split211(std::fabs(h2), ver, MinuteStep::Entry), h2 < 0,
            " <- <- <- <- <- <- <- <- ", {{45, "A", s.Ah2}});
  RowSadler(w, ver, "Hc(h1+h2)", s.HcParts, s.Hc < 0,
            " -> -> -> -> -> -> -> -> -> -> -> -> -> -> -> ", {{65, "B-", s.BHc}});
  RowSadler(w, ver, "Ho", ho,
            s.HoMin<0, s.HoDegrees> s.Hc ? "    Observed greater - Toward"
            : s.HoDegrees < s.Hc         ? "    Computed greater - Away"
                                         : "",
            {});
}

// The intercept (whole miles in the compact form, tenths in the original), toward or away, and
// Zn and Z from A(Z).
void InterceptAndAzimuthSadler(Sheet &w, const Inputs &in, const SadlerValues &s,
                               HO211Version ver) {
  const bool compact = ver == HO211Version::Compact;
  const double a = std::fabs(s.Intercept);
  const double shown = compact ? RoundHalfUp(a) : numtext::RoundHalfUp(a, 1);
  w.Print("a");
  w.Tab(16 - static_cast<int>(Format(Int(shown), "0").size()));
  w.Print(Format(shown, compact ? "0" : "0.0"));
  w.Print(" miles ");
  w.Print(s.Hc < s.HoDegrees ? "T" : (s.Hc > s.HoDegrees ? "A" : ""));
  ho211print::Azimuth(w, {28, " <- <- ", 42, " <- <- ", 65}, in.LName, s.ZN, s.ZParts,
                      s.LHA <= 180.0, s.AZ, ver);
  w.EndLine();
}

// The EP, and the note on the starred entries.
void EPAndNoteSadler(Sheet &w, const EPResult &ep) {
  ho211print::EPLine(w, 25, ep, "    ");
  w.EndLine();
  w.At(25, "*Table entry values");
  w.EndLine();
}

}  // namespace

TextBlock DisplaySadler(const Inputs &in, const SadlerValues &s, const EPResult &ep,
                        HO211Version ver) {
  Sheet w;
  HeadingSadler(w);
  FirstArcRowsSadler(w, in, s, ver);
  SecondArcRowsSadler(w, s, ver);
  InterceptAndAzimuthSadler(w, in, s, ver);
  EPAndNoteSadler(w, ep);
  return w.Block();
}

}  // namespace methods

#include "methods/core/sadler.h"

#include <cmath>

#include "methods/core/tables.h"
#include "numtext/numtext.h"

namespace methods {

using numtext::Format;
using numtext::Int;
using numtext::kDegree;
using numtext::Val;

namespace {

std::string RefusalNear90(HO211Version v) {
  return v == HO211Version::Compact
             ? "For Sadler Technique using Compact H.O. 211 without interpolation, meridian angle "
               "t must be at least 0.5' away from 90\u00BA."
             : "For Sadler Technique using Original H.O. 211 without interpolation, meridian "
               "angle t must be at least 0.3' away from 90\u00BA.";
}

}  // namespace

SadlerValues Sadler(const Inputs &in, const DecimalValues &v, HO211Version ver, double K) {
  const double pi = Pi();
  SadlerValues s;
  s.L = v.L == 0 ? 1e-15 : v.L;
  s.LHA = Turns(v.GHA - v.Lo);
  s.T = s.LHA <= 180.0 ? s.LHA : 360.0 - s.LHA;
  s.TEntry = Split211(s.T, ver, MinuteStep::MeridianAngle);
  const double t = s.TEntry.Value();
  if (t == 0) {
    s.Refusal = RefusalT211(ver);
    return s;
  }
  if (t == 90.0) {
    s.Refusal = RefusalNear90(ver);
    s.RerunHO211 = true;
    return s;
  }
  s.Bt = Sec211(t, ver);
  s.At = Csc211(t, ver);

  s.DecMin = v.DecMin;
  s.D = Val(in.DecDeg) + v.DecMin / 60.0;
  if (s.D == 0) {
    s.Refusal = RefusalDec211(ver);
    return s;
  }
  s.Ad = Csc211(s.D, ver);
  s.Bd = Sec211(s.D, ver);
  s.AL = Csc211(std::fabs(s.L), ver);
  s.BL = Sec211(std::fabs(s.L), ver);

  // h1: A(d) + A(L) = A(h1).
  s.SumA = static_cast<float>(static_cast<double>(s.Ad) + s.AL);
  s.SumA = static_cast<float>(numtext::RoundHalfUp(s.SumA, 1));
  s.H1 = InverseA(s.SumA);
  const bool same = !ContraryNames(in);
  if (!same) s.H1 = -s.H1;
  s.H1Parts = Split211(std::fabs(s.H1), ver, MinuteStep::Entry);

  s.H1Ho = s.H1 + v.HoDegrees;
  s.H1HoDeg = static_cast<int>(Int(std::fabs(s.H1Ho)));
  s.H1HoMin = (std::fabs(s.H1Ho) - s.H1HoDeg) * 60.0;
  if (s.H1HoMin >= 60.0) {
    s.H1HoMin -= 60.0;
    ++s.H1HoDeg;
  }
  s.Half = s.H1Ho / 2.0;
  s.HalfParts = Split211(std::fabs(s.Half), ver, MinuteStep::Tenths);
  s.BHalf = Sec211(s.Half, ver);

  // h2: B(d) + B(t) + B(L) - B((h1 + Ho) / 2) = A(h2).
  s.Ah2 = static_cast<float>(static_cast<double>(s.Bd) + s.Bt + s.BL - s.BHalf);
  const double y = 1.0 / std::pow(10.0, static_cast<double>(s.Ah2) / 100000.0);
  if (y > 1.0) {
    s.Refusal = kCheckInputData;
    return s;
  }
  s.H2 = y == 1.0 ? 90.0 : std::atan(y / std::sqrt(1.0 - y * y) + 9.999999e-21) * 180.0 / pi;
  s.H2 = s.T < 90.0 ? std::fabs(s.H2) : -std::fabs(s.H2);
  s.H2Deg = static_cast<int>(Int(s.H2));
  s.H2Min = RoundMinutes211((s.H2 - s.H2Deg) * 60.0, ver, MinuteStep::Entry);
  if (s.H2Min >= 60.0) {
    s.H2Min -= 60.0;
    ++s.H2Deg;
  }

  // Hc = h1 + h2 at their rounded values.
  s.Hc = (same ? 1.0 : -1.0) * s.H1Parts.Value() + (s.H2Deg + s.H2Min / 60.0);
  s.HcParts = Split211(std::fabs(s.Hc), ver, MinuteStep::Entry);  // the sum is on the grid
  s.Htot = s.Hc;
  s.BHc = Sec211(s.Hc, ver);

  s.HoDegrees = numtext::ReadAngle(in.HoDeg, in.HoMin);
  s.HoDeg = static_cast<int>(numtext::RoundHalfEven(Val(in.HoDeg)));
  s.HoMin = RoundMinutes211(Val(in.HoMin), ver, MinuteStep::Tenths);
  if (s.HoMin >= 60.0) {
    s.HoMin -= 60.0;
    ++s.HoDeg;
  }
  s.Intercept = (s.HoDeg * 60.0 + s.HoMin) - 60.0 * s.Hc;

  // A(Z) = B(d) + A(t) - B(Hc).
  const float az = static_cast<float>(static_cast<double>(s.Bd) + s.At - s.BHc);
  if (az <= 0) {
    s.Z = 90.0;
    s.AZ = 0;
  } else {
    s.Z = InverseA(az);
    s.AZ = static_cast<float>(numtext::RoundHalfUp(az, 1));
  }
  if (!(same && K > std::fabs(s.L))) s.Z = 180.0 - s.Z;
  s.ZParts = Split211(s.Z, ver, MinuteStep::Entry);
  s.ZN = TrueAzimuth(s.Z, s.LHA, in.LName);
  return s;
}

TextBlock DisplaySadler(const Inputs &in, const SadlerValues &s, const EPResult &ep,
                        HO211Version ver) {
  using namespace ho211print;
  const bool compact = ver == HO211Version::Compact;
  const auto table = [&](double x) { return TableFormat(x, ver); };
  Sheet w;
  const auto at = [&](int deg, double min, bool negative = false) {
    Angle(w, 13, deg, min, ver, negative);
  };
  const char *right = " -> -> -> -> -> -> -> -> ";
  const char *left = " <- <- <- <- <- <- <- <- ";

  w.At(22, "INTERCEPT and AZIMUTH by SADLER'S TECHNIQUE (H.O. 211)");
  w.EndLine();

  w.Print("t*");
  at(s.TEntry.Deg, s.TEntry.Min);
  w.Print(s.LHA <= 180.0 ? "W" : "E");
  w.Print(right);
  Value(w, 45, "B", s.Bt, table(s.Bt));
  Value(w, 65, "A", s.At, table(s.At));
  w.EndLine();

  w.Print("Dec*");
  at(static_cast<int>(Val(in.DecDeg)), s.DecMin);
  w.Print(NameText(in.DecName));
  Value(w, 25, "A", s.Ad, table(s.Ad));
  Value(w, 45, "B+", s.Bd, table(s.Bd));
  Value(w, 65, "B+", s.Bd, table(s.Bd));
  w.EndLine();

  w.Print("DR L");
  at(static_cast<int>(Val(in.LDeg)), compact ? Int(Val(in.LMin) + 0.5) : Val(in.LMin));
  w.Print(NameText(in.LName));
  Value(w, 25, "A+", s.AL, table(s.AL));
  Value(w, 45, "B+", s.BL, table(s.BL));
  w.EndLine();

  w.Print("h1");
  at(s.H1Parts.Deg, s.H1Parts.Min, s.H1 < 0);
  w.Print("  <-  ");
  Value(w, 25, "A", s.SumA, table(s.SumA));
  w.EndLine();

  w.Print("Ho");
  at(s.HoDeg, std::fabs(s.HoMin), s.HoMin < 0);
  w.EndLine();

  w.Print("h1+Ho");
  at(s.H1HoDeg, s.H1HoMin, s.H1Ho < 0);
  w.EndLine();

  w.Print("(h1+Ho)/2");
  at(s.HalfParts.Deg, s.HalfParts.Min, s.Half < 0);
  w.Print(right);
  Value(w, 45, "B-", s.BHalf, table(s.BHalf));
  w.EndLine();

  // h2 shown as the magnitude of the value that entered Hc.
  const double h2 = s.H2Deg + s.H2Min / 60.0;
  const Angle211 h2Parts = Split211(std::fabs(h2), ver, MinuteStep::Entry);
  w.Print("h2");
  at(h2Parts.Deg, h2Parts.Min, h2 < 0);
  w.Print(left);
  Value(w, 45, "A", s.Ah2, table(s.Ah2));
  w.EndLine();

  w.Print("Hc(h1+h2)");
  at(s.HcParts.Deg, s.HcParts.Min, s.Hc < 0);
  w.Print(" -> -> -> -> -> -> -> -> -> -> -> -> -> -> -> ");
  Value(w, 65, "B-", s.BHc, table(s.BHc));
  w.EndLine();

  w.Print("Ho");
  at(s.HoDeg, std::fabs(s.HoMin), s.HoMin < 0);
  if (s.HoDegrees > s.Hc) w.Print("    Observed greater - Toward");
  if (s.HoDegrees < s.Hc) w.Print("    Computed greater - Away");
  w.EndLine();

  const double a = std::fabs(s.Intercept);
  const double shown = compact ? Int(a + 0.5) : numtext::RoundHalfUp(a, 1);
  w.Print("a");
  w.Tab(16 - static_cast<int>(Format(Int(shown), "0").size()));
  w.Print(Format(shown, compact ? "0" : "0.0"));
  w.Print(" miles ");
  w.Print(s.Hc < s.HoDegrees ? "T" : (s.Hc > s.HoDegrees ? "A" : ""));
  Azimuth(w, {28, " <- <- ", 42, " <- <- ", 65}, in.LName, s.ZN, s.ZParts, s.LHA <= 180.0, s.AZ,
          ver);
  w.EndLine();

  EPLine(w, 25, ep, "    ");
  w.EndLine();
  w.At(25, "*Table entry values");
  w.EndLine();
  return w.Block();
}

}  // namespace methods

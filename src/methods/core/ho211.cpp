#include "methods/core/ho211.h"

#include <cmath>

#include "methods/core/numbers.h"
#include "methods/core/tables.h"
#include "numtext/deg_min.h"

namespace methods {

double RoundMinutes211(double m, HO211Version v, MinuteStep s) {
  if (v == HO211Version::Compact)
    return RoundHalfUp(m, 0, s == MinuteStep::MeridianAngle ? numtext::kHalfUpPast1e8 : 0.5);
  if (s == MinuteStep::Tenths) return numtext::RoundHalfUp(m, 1);
  return RoundHalfUp(2.0 * m) / 2.0;
}

namespace {

// The places the worksheet prints minutes with: whole minutes (Compact) or tenths (Original).
int MinutePlaces211(HO211Version v) { return v == HO211Version::Compact ? 0 : 1; }

}  // namespace

DegMin Split211(double x, HO211Version v, MinuteStep s) {
  if (v == HO211Version::Compact)
    return numtext::SplitFloorWholeMinutes(
        x, s == MinuteStep::MeridianAngle ? numtext::kHalfUpPast1e8 : 0.5);
  if (s == MinuteStep::Tenths) return numtext::SplitFloor(x);
  return numtext::SplitFloorHalfMinutes(x);
}

double InverseA(double a) { return InverseLogCsc(a, 100000.0); }

Ho211Entry ObservedAltitude211(const Inputs &in, HO211Version v) {
  Ho211Entry ho;
  ho.Degrees = numtext::ReadAngle(in.HoDeg, in.HoMin);
  ho.Deg = static_cast<int>(numtext::RoundHalfEven(Val(in.HoDeg)));
  ho.Min = RoundMinutes211(Val(in.HoMin), v, MinuteStep::Tenths);
  if (ho.Min > 0) numtext::CarrySixty(ho.Deg, ho.Min, MinutePlaces211(v));
  return ho;
}

AzimuthOfA AzimuthFromA(float az) {
  if (az <= 0) return {90.0, 0};
  // Single-precision step: Z is entered from the single A value, and A(Z) to 0.1 is rounded to a
  // single.
  return {InverseA(az), static_cast<float>(RoundHalfUp(az, 1))};
}

bool InForbiddenZone(double K) { return K >= 82.0 && K <= 98.0; }

bool AzimuthAngleAcute(bool sameName, double K, double L) {
  return sameName ? K > L : K + L > 180.0;
}

std::string RefusalT211(HO211Version v) {
  return v == HO211Version::Compact
             ? "For Compact H.O. 211 without interpolation, meridian angle t must be at least 0.5'."
             : "For Original H.O. 211 without interpolation, meridian angle t must be at least "
               "0.3'.";
}

std::string RefusalDec211(HO211Version v) {
  return v == HO211Version::Compact
             ? "For Compact H.O. 211 without interpolation, Dec must be at least 0.5'."
             : "For Original H.O. 211 without interpolation, Dec must be at least 0.3'.";
}

namespace {

// A sum or difference of table values, to 0.1 in single precision.
// Single-precision step: the sum or difference is rounded to 0.1 and then to a single; the
// thousandth likewise.
float SumRound(double x) { return static_cast<float>(numtext::RoundHalfUp(x, 1)); }

float ThousandthSingle(double x) { return static_cast<float>(RoundHalfUp(x, 3)); }

// The meridian angle t from the LHA, at the table's entry, with A(t). False, with the refusal,
// for a t that enters at 0.
bool MeridianAngle(const DecimalValues &v, HO211Version ver, Ho211Values &h) {
  h.LHA = Turns(v.GHA - v.Lo);
  h.MerAngle = h.LHA <= 180.0 ? h.LHA : 360.0 - h.LHA;
  h.T = Split211(h.MerAngle, ver, MinuteStep::MeridianAngle);
  if (numtext::DegMinValue(h.T) == 0) {
    h.Refusal = RefusalT211(ver);
    return false;
  }
  h.At = Csc211(numtext::DegMinValue(h.T), ver);
  return true;
}

// The declination at the table's entry, as the worksheet shows it, with B(d) and A(d). False,
// with the refusal, for a declination that enters at 0.
bool Declination(const Inputs &in, HO211Version ver, Ho211Values &h) {
  h.DecMin = RoundMinutes211(Val(in.DecMin), ver, MinuteStep::Entry);
  h.DecEntry = Val(in.DecDeg) + h.DecMin / 60.0;
  h.DecShown = {static_cast<double>(static_cast<int>(Val(in.DecDeg))), h.DecMin};
  numtext::CarrySixty(h.DecShown.deg, h.DecShown.min, MinutePlaces211(ver));
  if (h.DecEntry == 0) {
    h.Refusal = RefusalDec211(ver);
    return false;
  }
  h.Bd = Sec211(h.DecEntry, ver);
  h.Ad = Csc211(h.DecEntry, ver);
  return true;
}

// R: A(t) + B(d) = A(R), and B(R) at R's entry.
void AuxiliaryR(HO211Version ver, Ho211Values &h) {
  h.AR = SumRound(h.At + h.Bd);
  h.R = InverseA(h.AR);
  h.REntry = Split211(h.R, ver, MinuteStep::Entry);
  h.BR = Sec211(numtext::DegMinValue(h.REntry), ver);
}

// K: A(d) - B(R) = A(K), worked again from the interpolated B(R) in the forbidden zone; 180 - K
// for t above 90.
void AuxiliaryK(HO211Version ver, Ho211Values &h) {
  h.AK = SumRound(static_cast<double>(h.Ad) - h.BR);
  h.K = InverseA(h.AK);
  if (InForbiddenZone(h.K)) {
    // The table is interpolated here: B(R) of the exact R, to 0.001.
    h.BR = ThousandthSingle(Sec211Raw(h.R));
    // Single-precision step: the difference is rounded to a single, K is entered from it, then A(K)
    // is rounded to 0.001 as a single.
    h.AK = static_cast<float>(static_cast<double>(h.Ad) - h.BR);
    h.K = InverseA(h.AK);
    h.AK = ThousandthSingle(h.AK);
  }
  if (numtext::DegMinValue(h.T) > 90.0) h.K = 180.0 - h.K;
  h.KEntry = Split211(h.K, ver, MinuteStep::Entry);
}

// The DR latitude's magnitude at the entry (Compact: at the whole minute; Original: as typed),
// then K ~ L by the names, at its entry, and B(K ~ L).
void KDifferenceL(const Inputs &in, bool same, HO211Version ver, Ho211Values &h) {
  h.L = ver == HO211Version::Compact ? Val(in.LDeg) + RoundHalfUp(Val(in.LMin)) / 60.0
                                     : numtext::ReadAngle(in.LDeg, in.LMin);
  h.KL =
      same ? std::fabs(h.L - numtext::DegMinValue(h.KEntry)) : numtext::DegMinValue(h.KEntry) + h.L;
  h.KLEntry = Split211(h.KL, ver, MinuteStep::Entry);
  h.BKL = Sec211(numtext::DegMinValue(h.KLEntry), ver);
}

// Hc: B(R) + B(K ~ L) = A(Hc), below the horizon for K ~ L above 90, at its entry, and B(Hc).
void ComputedAltitude(HO211Version ver, Ho211Values &h) {
  h.AHc = SumRound(static_cast<double>(h.BR) + h.BKL);
  h.Hc211 = InverseA(h.AHc);
  h.Htot = h.KL > 90.0 ? -h.Hc211 : h.Hc211;
  h.HcEntryParts = Split211(h.Hc211, ver, MinuteStep::Entry);
  h.HcEntry =
      h.KL > 90.0 ? -numtext::DegMinValue(h.HcEntryParts) : numtext::DegMinValue(h.HcEntryParts);
  h.BHc = Sec211(std::fabs(h.HcEntry), ver);
}

// Ho at the table's precision, and the intercept Ho - Hc.
void Intercept(const Inputs &in, HO211Version ver, Ho211Values &h) {
  const Ho211Entry ho = ObservedAltitude211(in, ver);
  h.HoDegrees = ho.Degrees;
  h.HoDeg = ho.Deg;
  h.HoMin = ho.Min;
  h.Intercept = (h.HoDeg * 60.0 + h.HoMin) - h.HcEntry * 60.0;
}

// Z: A(R) - B(Hc) = A(Z), in its quadrant by K and L, at its entry, and the true azimuth.
void AzimuthAngle(const Inputs &in, bool same, HO211Version ver, Ho211Values &h) {
  // Single-precision step: A(Z), the difference of the single table values, is rounded to a single.
  const AzimuthOfA z = AzimuthFromA(static_cast<float>(static_cast<double>(h.AR) - h.BHc));
  h.Z = z.Z;
  h.AZ = z.AZ;
  if (!AzimuthAngleAcute(same, h.K, h.L)) h.Z = 180.0 - h.Z;
  h.ZEntry = Split211(h.Z, ver, MinuteStep::Entry);
  h.ZN = TrueAzimuth(h.Z, h.LHA, in.LName);
}

}  // namespace

Ho211Values HO211(const Inputs &in, const DecimalValues &v, HO211Version ver) {
  Ho211Values h;
  if (!MeridianAngle(v, ver, h)) return h;
  if (!Declination(in, ver, h)) return h;
  AuxiliaryR(ver, h);
  AuxiliaryK(ver, h);
  const bool same = !ContraryNames(in);
  KDifferenceL(in, same, ver, h);
  ComputedAltitude(ver, h);
  Intercept(in, ver, h);
  AzimuthAngle(in, same, ver, h);
  if (in.LName == Hemisphere::S) h.L = -h.L;  // the latitude's sign from here on
  return h;
}

namespace ho211print {

void Angle(Sheet &w, int degreeColumn, int deg, double min, HO211Version v, bool negative) {
  const char *fmt = v == HO211Version::Compact ? "00" : "00.0";
  numtext::CarrySixty(deg, min, MinutePlaces211(v));
  const std::string m = Format(min, fmt);
  const std::string d = Format(deg, "0");
  const int start = degreeColumn - Len(d);
  if (numtext::ShowsMinus(negative, deg, min, MinutePlaces211(v))) {
    w.Tab(start - 1);
    w.Print("-");
  }
  w.Tab(start);
  w.Print(d + kDegree + m + "'");
}

std::string TableFormat(double value, HO211Version v) {
  return value < TenthsThreshold(v) ? "0.0" : "0";
}

std::string SumFormat(double value) { return value != std::floor(value) ? "0.0" : "0"; }

void Value(Sheet &w, int c, const std::string &label, double value, const std::string &fmt) {
  w.At(c, label);
  const std::string text = Format(value, fmt);
  const size_t point = text.find('.');
  const int whole = static_cast<int>(point == std::string::npos ? text.size() : point);
  w.Tab(c + 9 - whole);
  w.Print(text);
}

void Row(Sheet &w, HO211Version v, const char *label, int degreeColumn, const DegMin &angle,
         bool negative, std::string_view after, std::initializer_list<Entry> values) {
  w.Print(label);
  Angle(w, degreeColumn, static_cast<int>(angle.deg), angle.min, v, negative);
  w.Print(after);
  for (const Entry &e : values)
    Value(w, e.column, e.label, e.value, e.sum ? SumFormat(e.value) : TableFormat(e.value, v));
  w.EndLine();
}

void Azimuth(Sheet &w, const AzimuthItems &at, Hemisphere latName, double ZN, const DegMin &Z,
             bool west, float AZ, HO211Version v) {
  const bool compact = v == HO211Version::Compact;
  w.At(at.znColumn, "Zn");
  w.At(at.znColumn + 3, Format(ZN, "000") + kDegree + at.znArrows);
  w.At(at.zColumn, "Z " + HemisphereText(latName) + " ");
  w.Print(Format(Z.deg, "0") + kDegree + Format(Z.min, compact ? "00" : "00.0") + "'");
  w.Print(west ? " W" : " E");
  w.Print(at.zArrows);
  if (compact) w.Print("<-");
  Value(w, at.aColumn, "A", AZ, SumFormat(AZ));
}

void EPLine(Sheet &w, int column, const EPResult &ep, const char *gap) {
  w.Tab(column);
  w.Print(EPText(ep, gap));
  w.EndLine();
}

}  // namespace ho211print

namespace {

// The compact form: whole minutes, and one more arrow on the long rows.
bool Compact211(HO211Version ver) { return ver == HO211Version::Compact; }

void Heading211(Sheet &w) {
  w.At(24, "INTERCEPT and AZIMUTH by AGETON'S METHOD (H.O. 211)");
  w.EndLine();
}

// t and the declination with their A and B, then A(R) and B(R) on the next line, the B the zone
// interpolates marked "**".
void MeridianAngleAndDeclinationRows211(Sheet &w, const Inputs &in, const Ho211Values &h,
                                        HO211Version ver) {
  using namespace ho211print;
  Row(w, ver, "t*", 12, h.T, false, h.LHA <= 180.0 ? "W" : "E", {{25, "A", h.At}});
  Row(w, ver, "Dec*", 12, h.DecShown, false, HemisphereText(in.DecName),
      {{25, "B+", h.Bd}, {45, "A", h.Ad}});

  Value(w, 25, "A", h.AR, SumFormat(h.AR));
  Value(w, 45, "B-", h.BR, TableFormat(h.BR, ver));
  if (InForbiddenZone(h.K)) w.Print("**");
  Value(w, 65, "B", h.BR, TableFormat(h.BR, ver));
  Value(w, 85, "A", h.AR, SumFormat(h.AR));
  w.EndLine();
}

// K, the DR latitude, K ~ L and Hc, with the arrows that carry each value to its next step.
void KAndAltitudeRows211(Sheet &w, const Inputs &in, const Ho211Values &h, HO211Version ver) {
  using namespace ho211print;
  const bool compact = Compact211(ver);
  Row(w, ver, "K", 12, h.KEntry, false,
      HemisphereText(in.DecName) + "  <- <- <- <- <- <- <-" + (compact ? " <- " : ""),
      {{45, "A", h.AK, true}});
  const double lMin = compact ? RoundHalfUp(Val(in.LMin)) : Val(in.LMin);
  Row(w, ver, "DR L", 12, {static_cast<double>(static_cast<int>(Val(in.LDeg))), lMin}, false,
      HemisphereText(in.LName), {});
  Row(w, ver, "K ~ L", 12, h.KLEntry, false,
      std::string("  -> -> -> -> -> -> -> -> -> -> -> -> -> ->") + (compact ? " -> " : ""),
      {{65, "B+", h.BKL}});
  Row(w, ver, "Hc", 12, h.HcEntryParts, h.KL > 90.0,
      std::string("  <- <- <- <- <- <- <- <- <- <- <- <- <- <- ") + (compact ? "<- " : ""),
      {{65, "A", h.AHc, true}, {85, "B-", h.BHc}});
}

// Ho at the table's precision, and which altitude is the greater.
void ObservedAltitudeRow211(Sheet &w, const Ho211Values &h, HO211Version ver) {
  w.Print("Ho");
  if (numtext::ShowsMinus(h.HoMin < 0, h.HoDeg, h.HoMin, MinutePlaces211(ver))) w.At(10, "-");
  ho211print::Angle(w, 12, h.HoDeg, std::fabs(h.HoMin), ver);
  if (h.HoDegrees > h.HcEntry) w.Print("    Observed greater - Toward");
  if (h.HoDegrees < h.HcEntry) w.Print("    Computed greater - Away");
  w.EndLine();
}

// The intercept (whole miles in the compact form, tenths in the original), toward or away, and
// Zn and Z from A(Z).
void InterceptAndAzimuthRow211(Sheet &w, const Inputs &in, const Ho211Values &h, HO211Version ver) {
  const bool compact = Compact211(ver);
  const double a = std::fabs(h.Intercept);
  w.Print("a");
  w.Tab(16 - Len(Str(Fix(a))));
  w.Print(compact ? Format(RoundHalfUp(a), "0") : Format(numtext::RoundHalfUp(a, 1), "0.0"));
  w.Print(" miles ");
  w.Print(h.HcEntry < h.HoDegrees ? "T" : (h.HcEntry > h.HoDegrees ? "A" : " "));
  ho211print::Azimuth(w, {30, " <- <- <- <- <- ", 53, " <- <- <- <- <- ", 85}, in.LName, h.ZN,
                      h.ZEntry, h.LHA <= 180.0, h.AZ, ver);
  w.EndLine();
}

// The note on the starred entries, and in the forbidden zone the notes on it.
void Notes211(Sheet &w, const Ho211Values &h) {
  w.Print("*Table entry values");
  if (InForbiddenZone(h.K)) {
    w.At(23, std::string("**If K is between 82") + kDegree + " and 98" + kDegree +
                 " this B is interpolated.");
    w.EndLine();
    w.At(25, std::string("VLMR rule:  Discard the sight if K is between 82") + kDegree + " and 98" +
                 kDegree);
    w.EndLine();
    w.At(36, " or use Sadler Technique.");
  }
  w.EndLine();
}

}  // namespace

TextBlock Display211(const Inputs &in, const Ho211Values &h, const EPResult &ep, HO211Version ver) {
  Sheet w;
  Heading211(w);
  MeridianAngleAndDeclinationRows211(w, in, h, ver);
  KAndAltitudeRows211(w, in, h, ver);
  ObservedAltitudeRow211(w, h, ver);
  InterceptAndAzimuthRow211(w, in, h, ver);
  ho211print::EPLine(w, 30, ep, "      ");
  Notes211(w, h);
  return w.Block();
}

}  // namespace methods

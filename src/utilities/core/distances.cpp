#include "utilities/core/distances.h"

#include <cmath>
#include <string>
#include <utility>

#include "almanac/units.h"
#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace utilities {

namespace {

constexpr double kHorizonMilesPerRootFoot = 1.169497;  // nm of horizon per sqrt(height in ft)
// Statute miles per nautical mile as the distance tables print them, 1.1507765: the tables' own
// figure, a little below the 6076.1154 / 5280 = 1.1507794 of the international foot.
constexpr double kStatuteMilesPerMile = 1.1507765;
constexpr double kEarthRadiusMiles = 3440.1;
constexpr double kRefraction = 0.8279;       // refraction factor of the Table 17 method
constexpr double kTwiceRefraction = 1.6558;  // 2 x 0.8279
using almanac::units::kYardsPerNauticalMile;
using almanac::units::kYardsPerStatuteMile;
constexpr double kTable15A = 0.0002419;
constexpr double kTable15B = 0.7349;

using numtext::Val;

std::string F(double x, const char *pattern) { return numtext::Format(x, pattern); }

bool UsesAngle(DistanceMethod m) {
  return m == DistanceMethod::WaterlineTop || m == DistanceMethod::WaterlineSea ||
         m == DistanceMethod::SeaHorizonTop;
}

}  // namespace

Heights HeightConversion(const DistanceInputs &in) {
  Heights h;
  // Single-precision step: the typed height of eye is rounded to a single; its conversion to
  // feet and its tenths for the dip start from that single.
  h.TypedHE = static_cast<float>(Val(in.HEText));
  const double typed = h.TypedHE;
  switch (in.HEUnit) {
    case almanac::HeightUnit::Metres:
      h.he = typed * almanac::units::kDipFeetPerMetre;
      h.DipHeight = numtext::RoundHalfUp(typed, 1);
      h.Metric = true;
      break;
    case almanac::HeightUnit::Inches:
      h.he = typed / almanac::units::kInchesPerFoot;
      h.DipHeight = numtext::RoundHalfUp(typed / almanac::units::kInchesPerFoot, 1);
      break;
    case almanac::HeightUnit::Centimetres:
      h.he = typed * almanac::units::kDipFeetPerCentimetre;
      h.DipHeight = numtext::RoundHalfUp(typed / 100, 1);
      h.Metric = true;
      break;
    case almanac::HeightUnit::Feet:
      h.he = typed;
      h.DipHeight = numtext::RoundHalfUp(typed, 1);
      break;
  }
  // Single-precision step: the typed height of the object is rounded to a single, and its
  // metres times the feet in a metre are formed in double from that single.
  h.TypedHO = static_cast<float>(Val(in.HOText));
  h.ho = in.HOUnit == almanac::HeightUnit::Metres ? h.TypedHO * almanac::units::kDipFeetPerMetre
                                                  : static_cast<double>(h.TypedHO);
  return h;
}

double Dip(double h, bool metres) {
  if (metres) {
    if (h < 1) return 1.79 * h;
    if (h <= 1.6) return 1.79 * std::sqrt(h);
    return 1.76 * std::sqrt(h);
  }
  if (h < 2) return 0.7 * h;
  if (h <= 3.9) return 1.4 + 0.25 * (h - 2);
  if (h <= 5.9) return 1.9 + 0.25 * (h - 4);
  if (h <= 7.6) return 2.4 + 0.15 * (h - 6);
  return 0.970003 * std::sqrt(h);
}

VerticalAngle AltitudeCorrection(const DistanceInputs &in, double dip) {
  VerticalAngle v;
  const double ieSec = in.DMS ? Val(in.IESecText) : 0;
  const double hsSec = in.DMS ? Val(in.HsSecText) : 0;
  const double ieDeg = Val(in.IEDegText);
  v.IEMin = Val(in.IEMinText) + ieSec / 60;
  if (in.IESide == almanac::IndexErrorSide::OffTheArcReading) {
    // As read on the scale off the arc, which runs back from the next degree: N°m' read is
    // (N - 1)° + (60' - m'), so that N°00.0' is a whole N°.
    v.IC = 60 * ieDeg - v.IEMin;
  } else if (in.IESide == almanac::IndexErrorSide::OffTheArcValue) {
    v.IC = 60 * ieDeg + v.IEMin;
  } else {
    v.IC = -(60 * ieDeg + v.IEMin);
  }
  v.Dip = dip;
  v.ICDip = v.IC - dip;
  v.HsMin = 60 * Val(in.HsDegText) + Val(in.HsMinText) + hsSec / 60;
  v.A = (v.HsMin + v.ICDip) / 60;
  // The magnitude's minutes, multiplied out by 600 in one product, the order the printed minutes
  // rely on; not carried here (the line that prints them carries 60.0).
  const numtext::DegMin p =
      numtext::SplitFloorUncarried(std::fabs(v.A), numtext::TenthsProduct::SixHundred);
  v.Deg = static_cast<int16_t>(v.A < 0 ? -p.deg : p.deg);
  v.Min = p.min;
  return v;
}

std::optional<double> WaterlineSeaDistance(double he, double A) {
  const double R = kEarthRadiusMiles, k = kRefraction;
  const double h = he / almanac::units::kFeetPerNauticalMile;
  const double s = std::sqrt(h / R * kTwiceRefraction);
  const double tanA = std::tan(numtext::Rad(A));
  const double u = (tanA + s) * (1 - s * tanA);
  const double root = (R * u) * (R * u) - 2 * h * R * k;
  if (!(root >= 0)) return std::nullopt;
  const double D = (R * u - std::sqrt(root)) * kYardsPerNauticalMile / k;
  if (!std::isfinite(D) || D < 0) return std::nullopt;
  return D;
}

namespace {

DistanceLine TextLine(int column, const std::string &text) { return {{{column, text}}}; }

// A distance in nautical miles and in statute miles.
DistanceLine MilesLine(int column, double D, const char *pattern) {
  return TextLine(column, F(D, pattern) + " nm = " + F(D * kStatuteMilesPerMile, pattern) + " mi");
}

// The dip the vertical angle is corrected for: only an angle to the sea horizon has one.
double DipForMethod(DistanceMethod m, const Heights &h) {
  return m == DistanceMethod::SeaHorizonTop ? Dip(h.DipHeight, h.Metric) : 0;
}

// Why a corrected angle A (degrees) gives no distance by the method; empty when it gives one.
std::string AngleRefusal(DistanceMethod m, double A) {
  if (m != DistanceMethod::SeaHorizonTop && A <= 0) return kAngleNotAboveZeroMessage;
  if (A > 90) return kAngleAbove90Message;
  return {};
}

// A method's distance and its printed lines, or why it has none.
struct MethodDistance {
  std::string Message;
  double D = 0;
  std::vector<DistanceLine> Lines;
};

MethodDistance WaterlineSeaLines(double he, double A) {
  MethodDistance m;
  const std::optional<double> D = WaterlineSeaDistance(he, A);
  if (!D) {
    m.Message = kNoDistanceMessage;
    return m;
  }
  m.D = *D;
  m.Lines = {TextLine(55, "Distance to Object"),
             TextLine(49, F(m.D, "#0") + " yards = " + F(m.D / kYardsPerNauticalMile, "#0.00") +
                              " nm = " + F(m.D / kYardsPerStatuteMile, "#0.00") + " mi")};
  return m;
}

MethodDistance DistanceByMethod(DistanceMethod method, const Heights &h, double A) {
  const double he = h.he, ho = h.ho;
  MethodDistance m;
  switch (method) {
    case DistanceMethod::Horizon:
      m.D = kHorizonMilesPerRootFoot * std::sqrt(he);
      m.Lines = {TextLine(54, "Distance of the Horizon"), MilesLine(56, m.D, "#0.0")};
      break;
    case DistanceMethod::GeographicRange:
      m.D = kHorizonMilesPerRootFoot * (std::sqrt(ho) + std::sqrt(he));
      m.Lines = {TextLine(49, "Geographical Range of Visibility"), MilesLine(55, m.D, "#0.0")};
      break;
    case DistanceMethod::WaterlineTop:
      m.D = numtext::Divide(ho, std::tan(numtext::Rad(A))) / almanac::units::kFeetPerNauticalMile;
      m.Lines = {TextLine(55, "Distance to Object"), MilesLine(55, m.D, "#0.00")};
      break;
    case DistanceMethod::WaterlineSea: return WaterlineSeaLines(he, A);
    case DistanceMethod::SeaHorizonTop: {
      const double t = std::tan(numtext::Rad(A)) / kTable15A;
      m.D = std::sqrt(t * t + (ho - he) / kTable15B) - t;
      m.Lines = {TextLine(55, "Distance to Object"), MilesLine(55, m.D, "#0.0")};
      break;
    }
  }
  return m;
}

// "(Corrected Vertical Angle ...)": its minutes carried at 60.0', one minus sign before it.
DistanceLine CorrectedAngleLine(const VerticalAngle &angle) {
  double deg = std::fabs(static_cast<double>(angle.Deg));
  double min = angle.Min;
  numtext::CarrySixty(deg, min, 1);
  const bool minus = numtext::ShowsMinus(angle.A < 0, deg, min);
  return TextLine(49, std::string("(Corrected Vertical Angle ") + (minus ? "-" : "") + F(deg, "0") +
                          numtext::kDegree + F(min, "00.0") + "')");
}

}  // namespace

DistanceResult CalculateDistance(const DistanceInputs &in) {
  DistanceResult r;
  r.H = HeightConversion(in);
  if (in.Method == DistanceMethod::SeaHorizonTop && r.H.he > r.H.ho) {
    r.Message = kEyeAboveObjectMessage;
    return r;
  }
  if (UsesAngle(in.Method)) {
    r.Angle = AltitudeCorrection(in, DipForMethod(in.Method, r.H));
    r.Message = AngleRefusal(in.Method, r.Angle.A);
    if (!r.Message.empty()) return r;
  }
  MethodDistance m = DistanceByMethod(in.Method, r.H, r.Angle.A);
  r.D = m.D;
  if (!m.Message.empty()) {
    r.Message = m.Message;
    return r;
  }
  r.Lines = std::move(m.Lines);
  if (UsesAngle(in.Method)) r.Lines.push_back(CorrectedAngleLine(r.Angle));
  return r;
}

}  // namespace utilities

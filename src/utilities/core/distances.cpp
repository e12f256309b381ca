#include "utilities/core/distances.h"

#include <cmath>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace utilities {

namespace {

constexpr double kHorizonMilesPerRootFoot = 1.169497;  // nm of horizon per sqrt(height in ft)
constexpr double kStatuteMilesPerMile = 1.1507765;
constexpr double kFeetPerMile = 6076.1154;
constexpr double kEarthRadiusMiles = 3440.1;
constexpr double kRefraction = 0.8279;       // refraction factor of the Table 17 method
constexpr double kTwiceRefraction = 1.6558;  // 2 x 0.8279
constexpr double kYardsPerMile = 2025.3718;
constexpr double kYardsPerStatuteMile = 1760;
constexpr double kTable15A = 0.0002419;
constexpr double kTable15B = 0.7349;
// Feet per metre of a height as the almanac's dip table takes it (3.28095, a little above the
// international foot's 3.2808399): a height of eye typed in metres is the same height here as
// in the dip of a sight.
constexpr double kFeetPerMetre = 3.28095;
constexpr double kFeetPerCentimetre = 0.0328095;
constexpr double kInchesPerFoot = 12;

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
      h.he = typed * kFeetPerMetre;
      h.DipHeight = numtext::RoundHalfUp(typed, 1);
      h.Metric = true;
      break;
    case almanac::HeightUnit::Inches:
      h.he = typed / kInchesPerFoot;
      h.DipHeight = numtext::RoundHalfUp(typed / kInchesPerFoot, 1);
      break;
    case almanac::HeightUnit::Centimetres:
      h.he = typed * kFeetPerCentimetre;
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
  h.ho = in.HOUnit == almanac::HeightUnit::Metres ? h.TypedHO * kFeetPerMetre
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
  const double h = he / kFeetPerMile;
  const double s = std::sqrt(h / R * kTwiceRefraction);
  const double tanA = std::tan(numtext::Rad(A));
  const double u = (tanA + s) * (1 - s * tanA);
  const double root = (R * u) * (R * u) - 2 * h * R * k;
  if (!(root >= 0)) return std::nullopt;
  const double D = (R * u - std::sqrt(root)) * kYardsPerMile / k;
  if (!std::isfinite(D) || D < 0) return std::nullopt;
  return D;
}

DistanceResult CalculateDistance(const DistanceInputs &in) {
  DistanceResult r;
  r.H = HeightConversion(in);
  const double he = r.H.he, ho = r.H.ho;
  if (in.Method == DistanceMethod::SeaHorizonTop && he > ho) {
    r.Message = kEyeAboveObjectMessage;
    return r;
  }

  auto line = [&r](int column, const std::string &text) { r.Lines.push_back({{{column, text}}}); };
  auto milesLine = [&line](int column, double D, const char *pattern) {
    line(column, F(D, pattern) + " nm = " + F(D * kStatuteMilesPerMile, pattern) + " mi");
  };

  if (UsesAngle(in.Method)) {
    const double dip =
        in.Method == DistanceMethod::SeaHorizonTop ? Dip(r.H.DipHeight, r.H.Metric) : 0;
    r.Angle = AltitudeCorrection(in, dip);
    const double A = r.Angle.A;
    if (in.Method != DistanceMethod::SeaHorizonTop && A <= 0) {
      r.Message = kAngleNotAboveZeroMessage;
      return r;
    }
    if (A > 90) {
      r.Message = kAngleAbove90Message;
      return r;
    }
  }

  switch (in.Method) {
    case DistanceMethod::Horizon:
      r.D = kHorizonMilesPerRootFoot * std::sqrt(he);
      line(54, "Distance of the Horizon");
      milesLine(56, r.D, "#0.0");
      break;
    case DistanceMethod::GeographicRange:
      r.D = kHorizonMilesPerRootFoot * (std::sqrt(ho) + std::sqrt(he));
      line(49, "Geographical Range of Visibility");
      milesLine(55, r.D, "#0.0");
      break;
    case DistanceMethod::WaterlineTop:
      r.D = numtext::Divide(ho, std::tan(numtext::Rad(r.Angle.A))) / kFeetPerMile;
      line(55, "Distance to Object");
      milesLine(55, r.D, "#0.00");
      break;
    case DistanceMethod::WaterlineSea: {
      const std::optional<double> D = WaterlineSeaDistance(he, r.Angle.A);
      if (!D) {
        r.Message = kNoDistanceMessage;
        return r;
      }
      r.D = *D;
      line(55, "Distance to Object");
      line(49, F(r.D, "#0") + " yards = " + F(r.D / kYardsPerMile, "#0.00") +
                   " nm = " + F(r.D / kYardsPerStatuteMile, "#0.00") + " mi");
      break;
    }
    case DistanceMethod::SeaHorizonTop: {
      const double t = std::tan(numtext::Rad(r.Angle.A)) / kTable15A;
      r.D = std::sqrt(t * t + (ho - he) / kTable15B) - t;
      line(55, "Distance to Object");
      milesLine(55, r.D, "#0.0");
      break;
    }
  }

  if (UsesAngle(in.Method)) {
    double deg = std::fabs(static_cast<double>(r.Angle.Deg));
    double min = r.Angle.Min;
    numtext::CarrySixty(deg, min, 1);
    const bool minus = numtext::ShowsMinus(r.Angle.A < 0, deg, min);
    line(49, std::string("(Corrected Vertical Angle ") + (minus ? "-" : "") + F(deg, "0") +
                 numtext::kDegree + F(min, "00.0") + "')");
  }
  return r;
}

}  // namespace utilities

// Helpers of the methods tests: a sight as typed, and reading worksheet lines by column.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "support/seeded.h"
#include "support/sky.h"
#include "support/text_columns.h"

// A sight as the student types it (names "N "/"S ", "W "/"E ").
inline methods::Inputs Sight(std::string ghaDeg, std::string ghaMin, std::string decDeg,
                             std::string decMin, std::string decName, std::string hoDeg,
                             std::string hoMin, std::string lDeg, std::string lMin,
                             std::string lName, std::string loDeg, std::string loMin,
                             std::string loName) {
  methods::Inputs in;
  in.GHADeg = ghaDeg;
  in.GHAMin = ghaMin;
  in.DecDeg = decDeg;
  in.DecMin = decMin;
  in.DecName = numtext::ParseHemisphere(decName);
  in.HoDeg = hoDeg;
  in.HoMin = hoMin;
  in.LDeg = lDeg;
  in.LMin = lMin;
  in.LName = numtext::ParseHemisphere(lName);
  in.LoDeg = loDeg;
  in.LoMin = loMin;
  in.LoName = numtext::ParseHemisphere(loName);
  return in;
}

using wtest::AngleApart;
using wtest::At;

// The line begins with the text.
inline void ExpectStarts(const std::string &line, const std::string &text) {
  EXPECT_EQ(line.substr(0, text.size()), text);
}

// Each item (row from 0, column from 1, text) stands at its place on the worksheet lines.
inline void ExpectItems(const std::vector<std::string> &l,
                        std::initializer_list<std::tuple<int, int, const char *>> items) {
  for (const auto &[row, col, text] : items) {
    ASSERT_LT(static_cast<size_t>(row), l.size());
    EXPECT_EQ(At(l[row], col, numtext::Len(text)), text) << row << " " << col;
  }
}

// The navigational triangle solved directly in full precision.
struct Triangle {
  double Hc;  // degrees, negative below the horizon
  double Zn;  // degrees, 0 to 360
};

// At latitude lat with declination dec (both south negative) and hour angle lha.
inline Triangle SolveTriangle(double lat, double dec, double lha) {
  const double r = numtext::kPi / 180.0;
  const double p = lat * r, d = dec * r, t = lha * r;
  const double hc =
      std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(t)) / r;
  const double zn = std::atan2(-std::cos(d) * std::sin(t),
                               std::sin(d) * std::cos(p) - std::cos(d) * std::sin(p) * std::cos(t));
  return {hc, std::fmod(zn / r + 360.0, 360.0)};
}

// The triangle of a sight as typed: latitude, declination and LHA as the methods read them.
inline Triangle SolveTyped(const methods::Inputs &in) {
  const methods::DecimalValues v = methods::DecimalDegrees(in);
  return SolveTriangle(v.L, v.Dec, methods::Turns(v.GHA - v.Lo));
}

// The angle between two azimuths, 0 to 180.
inline double AzimuthsApart(double a, double b) {
  return std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
}

// A magnitude in degrees typed as whole degrees and minutes to 0.1'.
inline std::pair<std::string, std::string> TypedAngle(double degrees) {
  const numtext::DegMin p = numtext::SplitMagnitude(degrees);
  return {numtext::Format(p.deg, "0"), numtext::Format(p.min, "0.0")};
}

// A sight typed from decimal degrees at longitude 0: GHA 0 to 360, declination and latitude
// south negative, each to 0.1'; Ho 0 00'.
inline methods::Inputs TypedSight(double gha, double dec, double lat) {
  const auto [ghaDeg, ghaMin] = TypedAngle(gha);
  const auto [decDeg, decMin] = TypedAngle(dec);
  const auto [lDeg, lMin] = TypedAngle(lat);
  return Sight(ghaDeg, ghaMin, decDeg, decMin, dec < 0 ? "S " : "N ", "0", "0", lDeg, lMin,
               lat < 0 ? "S " : "N ", "0", "0", "W ");
}

// Ho as typed for an altitude: to 0.1', within the boxes' reach below the horizon (-59.9').
inline methods::Inputs WithHo(methods::Inputs in, double ho) {
  if (ho < 0) {
    in.HoDeg = "0";
    in.HoMin = "-" + TypedAngle(std::max(ho, -59.9 / 60.0)).second;
  } else {
    std::tie(in.HoDeg, in.HoMin) = TypedAngle(ho);
  }
  return in;
}

// The draws of std::mt19937 itself (an engine the standard specifies bit for bit, unlike its
// distributions) in the form of wtest::Seeded's: a whole number from 0 to n - 1 as the engine's
// next number modulo n, a number from lo to hi from the next number over 2^32. The two digests
// that pin the figures of a method were taken over these draws.
class EngineDraws {
 public:
  explicit EngineDraws(std::uint32_t seed) : g_(seed) {}
  int operator()(int n) { return static_cast<int>(g_() % static_cast<std::uint32_t>(n)); }
  double operator()(double lo, double hi) { return lo + (hi - lo) * (g_() / 4294967296.0); }

 private:
  std::mt19937 g_;
};

// Sights from a fixed seed, spread over every LHA, both names and both hemispheres: latitudes
// 0 to 90, declinations 0 to maxDec, the poles and the prime vertical among them. One in four
// is put on or beside the prime vertical (at the LHA where its azimuth angle is 90, above the
// horizon for the same names and below it for contrary names); one in ten at a pole.
template <class Draws = wtest::Seeded>
class SeededSights {
 public:
  SeededSights(std::uint32_t seed, double maxDec) : g_(seed), maxDec_(maxDec) {}

  methods::Inputs Next() {
    const int kind = g_(20);
    const double lat = kind < 2 ? 90.0 : 90.0 * Uniform();
    const double dec = maxDec_ * Uniform();
    const bool south = g_(2) == 1, contrary = g_(2) == 1, east = g_(2) == 1;
    double t = 180.0 * Uniform();
    if (kind >= 15 && dec < lat && lat < 90.0) {
      // On the prime vertical cos t = tan d / tan L (same names), -tan d / tan L (contrary),
      // then moved by up to 1' either way.
      const double r = numtext::kPi / 180.0;
      const double c = std::tan(dec * r) / std::tan(lat * r);
      t = std::acos(contrary ? -c : c) / r + (Uniform() - 0.5) / 30.0;
    }
    const double gha = east ? 360.0 - t : t;
    return TypedSight(std::fmod(gha + 360.0, 360.0), (south != contrary ? -dec : dec),
                      south ? -lat : lat);
  }

 private:
  double Uniform() { return g_(0.0, 1.0); }
  Draws g_;
  double maxDec_;
};

// The azimuth angle Z (0 to 180) on the side the rule of K and L gives: the acute angle for the
// same names with K above L, the obtuse one otherwise (90 stays 90).
inline void ExpectSideOfKAndL(bool sameName, double K, double L, double Z, const std::string &id) {
  const bool acute = sameName && K > L;
  EXPECT_EQ(Z, acute ? std::min(Z, 180.0 - Z) : std::max(Z, 180.0 - Z)) << id;
}

// A sight in one line for a failure message.
inline std::string SightText(const methods::Inputs &in) {
  return in.GHADeg + " " + in.GHAMin + " dec " + in.DecDeg + " " + in.DecMin +
         numtext::HemisphereText(in.DecName) + "L " + in.LDeg + " " + in.LMin +
         numtext::HemisphereText(in.LName) + "Ho " + in.HoDeg + " " + in.HoMin;
}

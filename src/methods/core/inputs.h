// The inputs of the sight reduction methods window: one sight as the student copies it from
// the almanac (GHA or LHA, declination, Ho, DR position, an optional watch time), held as the
// boxes' texts and the sides the hemisphere lists name, and which method buttons an Ho allows.
// The method computations read these texts; the window's layout rows give each box its keys,
// length, tip and range.
#pragma once

#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace methods {

using numtext::Hemisphere;
using numtext::HemisphereText;

// The eleven input boxes, in tab order.
enum class Box { GHADeg, GHAMin, DecDeg, DecMin, HoDeg, HoMin, LDeg, LMin, LoDeg, LoMin, Time };
inline constexpr int kBoxCount = 11;

// The texts of the boxes and the sides of the three name lists (N/S, N/S, W/E).
struct Inputs {
  std::string GHADeg, GHAMin, DecDeg, DecMin, HoDeg, HoMin, LDeg, LMin, LoDeg, LoMin, Time;
  Hemisphere DecName = Hemisphere::N;  // cboDec
  Hemisphere LName = Hemisphere::N;    // cboL
  Hemisphere LoName = Hemisphere::W;   // cboLo

  const std::string &Text(Box b) const;
  std::string &Text(Box b);
};

// The three method buttons that Ho can disable, as the two Ho boxes read (tested apart, not on
// their sum: 75 and -5 disables NASR).
struct MethodButtons {
  bool LawOfCosines = true;  // disabled above 88 degrees
  bool Pub229 = true;        // disabled above 85 degrees
  bool NASR = true;          // disabled above 75 degrees
};
MethodButtons MethodButtonsFor(std::string_view hoDegText, std::string_view hoMinText);

// True when the name lists give latitude and declination contrary names.
bool ContraryNames(const Inputs &in);

}  // namespace methods

// The inputs of the sight reduction methods window: one sight as the student copies it from
// the almanac (GHA or LHA, declination, Ho, DR position, an optional watch time), held as the
// boxes' texts and the sides the hemisphere lists name, with the boxes' rules as plain functions:
// what each box takes, when its value is out of range (at a change, and when the focus would
// leave it), which degrees box locks which minutes box, and which method buttons an Ho allows.
// The window's boxes carry these rules; the method computations read the same texts.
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

// The keys a box takes while typed.
enum class Keys {
  Digits,       // digits only
  DigitsPoint,  // digits and one point
  SignedPoint,  // digits, one point, a leading "-" or "+" with the caret at the start
};

struct BoxSpec {
  Keys Accepts;
  int MaxLength;
  const char *ToolTip;
};

const BoxSpec &Spec(Box b);

// Change handler's range test: true when the box's present value is out of range (the box
// turns red and "Out of Range" is shown). The declination and Ho degrees boxes are also out of
// range at 90 while their minutes read other than 0; the Ho minutes box above 59.9; the time box
// only when it holds four characters (hours above 23 or minutes above 59).
bool OutOfRangeOnChange(const Inputs &in, Box b);

// Change handler's quiet range test: true when the box is out of range without a message, shown
// by its colour alone: the Ho minutes below -59.9.
bool OutOfRangeQuietly(const Inputs &in, Box b);

// Validation test: true when the focus may not leave the box: a value out of range (with or
// without the message); the time box is left only empty or with four characters in range; a
// declination or Ho of 90 with minutes other than 0 is held too, so that no command reads
// 90 degrees 30'.
bool KeepsFocus(const Inputs &in, Box b);

// The minutes box that a degrees box locks at its maximum. `Empty` tells whether the lock
// empties it (latitude and longitude) or leaves its text (declination and Ho).
struct MinutesLock {
  bool Has = false;
  Box Minutes = Box::GHAMin;
  double At = 0;  // the degrees that lock it (the box's maximum), degrees
  bool Empty = false;
};
MinutesLock LockOf(Box degrees);

// Whether the minutes box of `degrees` is locked by the present degrees text.
bool MinutesLocked(const Inputs &in, Box degrees);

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

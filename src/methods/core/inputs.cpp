#include "methods/core/inputs.h"

#include "methods/core/numbers.h"

namespace methods {

const std::string &Inputs::Text(Box b) const {
  switch (b) {
    case Box::GHADeg: return GHADeg;
    case Box::GHAMin: return GHAMin;
    case Box::DecDeg: return DecDeg;
    case Box::DecMin: return DecMin;
    case Box::HoDeg: return HoDeg;
    case Box::HoMin: return HoMin;
    case Box::LDeg: return LDeg;
    case Box::LMin: return LMin;
    case Box::LoDeg: return LoDeg;
    case Box::LoMin: return LoMin;
    case Box::Time: break;
  }
  return Time;
}

std::string &Inputs::Text(Box b) {
  return const_cast<std::string &>(static_cast<const Inputs &>(*this).Text(b));
}

namespace {

// In the order of Box.
const BoxSpec kSpecs[kBoxCount] = {
    {Keys::Digits, 3, "Range 0 to 719"},        // GHADeg
    {Keys::DigitsPoint, 4, "Range 0 to 59.9"},  // GHAMin
    {Keys::Digits, 2, "Range 0 to 90"},         // DecDeg
    {Keys::DigitsPoint, 4, "Range 0 to 59.9"},  // DecMin
    {Keys::Digits, 2,                           // HoDeg
     "Range 0 to 88 for LoC, 0 to 75 for NASR, 0 to 85 for 229, 0 to 90 for others"},
    {Keys::SignedPoint, 5, "Range -59.9 to 59.9"},  // HoMin
    {Keys::Digits, 2, "Range 0 to 90"},             // LDeg
    {Keys::DigitsPoint, 4, "Range 0 to 59.9"},      // LMin
    {Keys::Digits, 3, "Range 0 to 180"},            // LoDeg
    {Keys::DigitsPoint, 4, "Range 0 to 59.9"},      // LoMin
    {Keys::Digits, 4, "Range 0000 to 2359"},        // Time
};

// A complete "hhmm" with hours above 23 or minutes above 59.
bool TimeOutOfRange(const std::string &t) {
  if (t.size() != 4) return false;
  return Val(t.substr(0, 2)) > 23 || Val(t.substr(2, 2)) > 59;
}

}  // namespace

const BoxSpec &Spec(Box b) { return kSpecs[static_cast<int>(b)]; }

bool OutOfRangeOnChange(const Inputs &in, Box b) {
  const double v = Val(in.Text(b));
  switch (b) {
    case Box::GHADeg: return v > 719;
    // At 90 the minutes box is locked with its text kept: minutes other than 0 there would
    // be read as an angle past the zenith or the pole.
    case Box::DecDeg: return v > 90 || (v == 90 && Val(in.DecMin) != 0);
    case Box::HoDeg: return v > 90 || (v == 90 && Val(in.HoMin) != 0);
    case Box::LDeg: return v > 90;
    case Box::LoDeg: return v > 180;
    case Box::Time: return TimeOutOfRange(in.Time);
    case Box::GHAMin:
    case Box::DecMin:
    case Box::HoMin:
    case Box::LMin:
    case Box::LoMin: break;
  }
  return v > 59.9;
}

bool OutOfRangeQuietly(const Inputs &in, Box b) { return b == Box::HoMin && Val(in.HoMin) < -59.9; }

bool KeepsFocus(const Inputs &in, Box b) {
  if (b == Box::Time) return !in.Time.empty() && (in.Time.size() != 4 || TimeOutOfRange(in.Time));
  return OutOfRangeOnChange(in, b) || OutOfRangeQuietly(in, b);
}

MinutesLock LockOf(Box degrees) {
  switch (degrees) {
    case Box::DecDeg: return {true, Box::DecMin, 90, false};
    case Box::HoDeg: return {true, Box::HoMin, 90, false};
    case Box::LDeg: return {true, Box::LMin, 90, true};
    case Box::LoDeg: return {true, Box::LoMin, 180, true};
    default: return {};
  }
}

bool MinutesLocked(const Inputs &in, Box degrees) {
  const MinutesLock lock = LockOf(degrees);
  return lock.Has && Val(in.Text(degrees)) == lock.At;
}

MethodButtons MethodButtonsFor(std::string_view hoDegText, std::string_view hoMinText) {
  const double d = Val(hoDegText);
  const double m = Val(hoMinText);
  const auto allowed = [&](double limit) { return !(d > limit || (d == limit && m != 0)); };
  return {allowed(88), allowed(85), allowed(75)};
}

bool ContraryNames(const Inputs &in) {
  return (in.LName == Hemisphere::S && in.DecName == Hemisphere::N) ||
         (in.LName == Hemisphere::N && in.DecName == Hemisphere::S);
}

}  // namespace methods

/*
 * Maps each input box to its typed text, decides from the typed Ho which of three altitude limits
 * allow a method, and tells whether latitude and declination have contrary names.
 */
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
    // Box::Time, and any value not listed, returns the Time text.
    case Box::Time: break;
  }
  return Time;
}

// Shares the const overload's lookup and casts the reference back to mutable.
std::string &Inputs::Text(Box b) {
  return const_cast<std::string &>(static_cast<const Inputs &>(*this).Text(b));
}

MethodButtons MethodButtonsFor(std::string_view hoDegText, std::string_view hoMinText) {
  const double d = Val(hoDegText);
  const double m = Val(hoMinText);
  // A limit passes below it or exactly at it with zero minutes: 85°00' passes 85, 85°01' fails.
  const auto allowed = [&](double limit) { return !(d > limit || (d == limit && m != 0)); };
  return {allowed(88), allowed(85), allowed(75)};
}

// Only N against S counts; any other pair of names is false.
bool ContraryNames(const Inputs &in) {
  return (in.LName == Hemisphere::S && in.DecName == Hemisphere::N) ||
         (in.LName == Hemisphere::N && in.DecName == Hemisphere::S);
}

}  // namespace methods

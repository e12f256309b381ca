// The seeded spreads of the tests: a small linear congruential generator that draws the same
// sequence on every machine and standard library (the standard distributions are not specified to
// draw alike everywhere), so that a failure seen once can be seen again.
//
//   wtest::Seeded next(47);
//   const int month = next(12);               // 0 to 11
//   wtest::Seeded uniform(1234);
//   const double x = uniform(-2000, 2000);    // -2000 to 2000, ends included
//
// A test that runs seeded histories of a window runs a few seconds' worth by default and its
// longer run where the environment asks for it (ZEN_LONG_HISTORIES=1): the first histories of
// the longer run are those of the default run.
//
//   for (unsigned seed = 1; seed <= wtest::Histories(6u, 40u); ++seed) ...
#pragma once

#include <cstdlib>
#include <string_view>

namespace wtest {

// `quick` in the default run, `full` where ZEN_LONG_HISTORIES is set to anything but 0.
template <class N>
N Histories(N quick, N full) {
  const char *asked = std::getenv("ZEN_LONG_HISTORIES");
  return asked && *asked && std::string_view(asked) != "0" ? full : quick;
}

class Seeded {
 public:
  explicit Seeded(unsigned seed) : state_(seed) {}

  // A whole number from 0 to n - 1 (n positive).
  int operator()(int n) { return static_cast<int>(Step() % static_cast<unsigned>(n)); }

  // A number from lo to hi, both included, on a grid of 100000 points.
  double operator()(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Step() % 100000u) / 99999.0;
  }

 private:
  // The next state, whose low 8 bits (the least random) are dropped.
  unsigned Step() {
    state_ = state_ * 1103515245u + 12345u;
    return state_ >> 8;
  }

  unsigned state_;
};

}  // namespace wtest

// Digest of the piloting cores' run and blank-box rules: a hash of every figure, printed line,
// message and named box of the distance by two bearings over a seeded spread of box texts, of the
// cross bearings' and the maneuvering board's blank-box checks, and of the maneuvering board's
// clock text, so that a reshaping of that code can show it changes nothing. Run it before and
// after; equal digests mean equal results. With "list" it prints every line it hashes.
//
// Built with the project (the target bearings_digest, tools/CMakeLists.txt) and run by hand:
//
//   cmake --build build --target bearings_digest && build/tools/bearings_digest
//
// The spread: 400,000 cases, each with the course, both bearings and each run box (clock times,
// run time, logs, distance, speed) drawn from short lists of texts, blank about two times in three,
// true or relative bearings; the cross bearings' ten boxes each blank one time in four; the
// maneuvering board's twelve boxes each blank one time in three, under each of its problems.
// Then, drawn apart so that the spread above stays as it was, 200,000 fixes by cross bearings:
// two objects up to half a degree apart anywhere from 80 S to 80 N (also either side of the 180th
// meridian), with the bearings a vessel up to half a degree from the first object would take of
// them (to the tenth), each replaced one time in three by a cardinal or intercardinal point,
// taken from the objects one time in four; each fix's texts, position, warning, message or
// fault.
//
// Figures (x86-64, GCC 12):
//   two bearings   9ababf99af674043
//   cross bearings f38dd4b9e6c0d31b
//   board          80e0114f6139e61e
//   cross fixes    e45d056ca1370610
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "digest.h"
#include "piloting/core/bearings.h"
#include "piloting/core/maneuvering_board.h"
#include "support/seeded.h"

namespace {

using piloting::BlankCrossBearingsInput;
using piloting::BlankMoBoardInput;
using piloting::ClockBoxMinutes;
using piloting::CrossBearingsFix;
using piloting::CrossBearingsInput;
using piloting::CrossBearingsTexts;
using piloting::DistanceByTwoBearings;
using piloting::FixByCrossBearings;
using piloting::MoBoardProblem;
using piloting::MoBoardTexts;
using piloting::TwoBearingsInput;
using piloting::TwoBearingsResult;

using digest::Digest;
using digest::G;

const char *kRunTexts[] = {"", "", "", "0", "5", "12.5", "100", "99.9", "1000", "-3", "abc", ".5"};
const char *kClock[] = {"",    "",    "0000", "2359", "1200", "0930", "0931", "1",  "12",
                        "123", "9.5", "2300", "0001", "1230", "1229", ".9",   "-1", "99"};
const char *kBearing[] = {"",    "0",   "10",  "30",  "45",  "60",  "90",  "100", "170",
                          "180", "200", "270", "300", "330", "350", "359", "360", "15.5"};

std::string Pick(wtest::Seeded &d, const char *const *from, int n) { return from[d(n)]; }

}  // namespace

int main(int argc, char **argv) {
  const bool list = argc > 1 && std::strcmp(argv[1], "list") == 0;
  Digest two, cross, board;
  two.tag = "D", cross.tag = "X", board.tag = "B";
  for (Digest *d : {&two, &cross, &board}) d->list = list;

  wtest::Seeded d(7201);
  const int nRun = sizeof kRunTexts / sizeof *kRunTexts;
  const int nClock = sizeof kClock / sizeof *kClock;
  const int nBg = sizeof kBearing / sizeof *kBearing;
  for (int i = 0; i < 400000; ++i) {
    TwoBearingsInput in;
    in.Relative = d(2) == 0;
    in.Course = in.Relative ? "" : Pick(d, kBearing, nBg);
    in.Bearing1 = Pick(d, kBearing, nBg);
    in.Bearing2 = Pick(d, kBearing, nBg);
    // Each run box typed about a third of the time.
    auto run = [&](const char *const *from, int n) {
      return d(3) == 0 ? Pick(d, from, n) : std::string();
    };
    in.Time1 = run(kClock, nClock);
    in.Time2 = run(kClock, nClock);
    in.Timeh = run(kRunTexts, nRun);
    in.Timem = run(kRunTexts, nRun);
    in.Log1 = run(kRunTexts, nRun);
    in.Log2 = run(kRunTexts, nRun);
    in.Dist = run(kRunTexts, nRun);
    in.Speed = run(kRunTexts, nRun);
    std::string s = in.Course + "|" + in.Bearing1 + "|" + in.Bearing2 + "|" + in.Time1 + "|" +
                    in.Time2 + "|" + in.Timeh + "|" + in.Timem + "|" + in.Log1 + "|" + in.Log2 +
                    "|" + in.Dist + "|" + in.Speed + "|" + (in.Relative ? "R" : "T") + ": ";
    try {
      const TwoBearingsResult r = DistanceByTwoBearings(in);
      s += r.Message + ";" + std::to_string(static_cast<int>(r.Focus)) + ";" +
           std::to_string(r.A1) + ";" + std::to_string(r.A2) + ";" + G(r.D) + ";" + G(r.Dist2) +
           ";" + G(r.Abeam) + ";" + G(r.ToGo) + ";" + std::to_string(r.PastBeam);
      for (const std::string &l : r.Lines) s += "|" + l;
    } catch (const std::exception &e) {
      s += std::string("fault ") + e.what();
    }
    two.add(s);

    CrossBearingsTexts t;
    for (std::string *b : {&t.L1Deg, &t.L1Min, &t.Lo1Deg, &t.Lo1Min, &t.Bg1, &t.L2Deg, &t.L2Min,
                           &t.Lo2Deg, &t.Lo2Min, &t.Bg2})
      *b = d(4) == 0 ? "" : "1";
    const auto ask = BlankCrossBearingsInput(t);
    cross.add(ask ? std::to_string(static_cast<int>(ask->Box)) + ask->Message : "none");

    MoBoardTexts m;
    for (std::string *b : {&m.Time1, &m.Time2, &m.Bearing1, &m.Bearing2, &m.Course1, &m.Speed1,
                           &m.Course2, &m.Speed2, &m.Bearing, &m.Range, &m.WindSpeed, &m.WindDir})
      *b = d(3) == 0 ? "" : Pick(d, kRunTexts, nRun);
    for (int p = 0; p < 5; ++p) {
      const auto a = BlankMoBoardInput(static_cast<MoBoardProblem>(p), m);
      board.add(a ? std::to_string(static_cast<int>(a->Box)) + a->Message : "none");
    }
    board.add(G(ClockBoxMinutes(Pick(d, kClock, nClock))));
  }

  Digest fixes;
  fixes.tag = "F";
  fixes.list = list;
  wtest::Seeded f(7202);
  const double kPoints[] = {0, 45, 90, 135, 180, 225, 270, 315};
  for (int i = 0; i < 200000; ++i) {
    CrossBearingsInput in;
    in.L1 = f(-80.0, 80.0);
    in.Lo1 = f(3) == 0 ? f(179.5, 180.0) * (f(2) == 0 ? 1 : -1) : f(-180.0, 180.0);
    in.L2 = in.L1 + f(-0.5, 0.5);
    in.Lo2 = in.Lo1 + f(-0.5, 0.5);
    if (in.Lo2 > 180) in.Lo2 -= 360;
    if (in.Lo2 < -180) in.Lo2 += 360;
    // Mostly the bearings a vessel near the objects would take (on a plane chart, to the tenth);
    // else a cardinal or intercardinal point.
    const double vl = in.L1 + f(-0.5, 0.5), vlo = in.Lo1 + f(-0.5, 0.5);
    const double k = std::cos(vl * 3.141592653589793 / 180);
    auto toward = [&](double l, double lo) {
      double dlo = vlo - lo;  // west positive: the object's easting, in degrees of longitude
      if (dlo > 180) dlo -= 360;
      if (dlo < -180) dlo += 360;
      const double b = std::atan2(dlo * k, l - vl) * 180 / 3.141592653589793;
      return std::round(10 * (b < 0 ? b + 360 : b)) / 10;
    };
    in.Bg1 = f(3) == 0 ? kPoints[f(8)] : toward(in.L1, in.Lo1);
    in.Bg2 = f(3) == 0 ? kPoints[f(8)] : toward(in.L2, in.Lo2);
    in.Reciprocal = f(4) == 0;
    if (in.Reciprocal) {
      in.Bg1 = in.Bg1 >= 180 ? in.Bg1 - 180 : in.Bg1 + 180;
      in.Bg2 = in.Bg2 >= 180 ? in.Bg2 - 180 : in.Bg2 + 180;
    }
    std::string s = G(in.L1) + "|" + G(in.Lo1) + "|" + G(in.L2) + "|" + G(in.Lo2) + "|" +
                    G(in.Bg1) + "|" + G(in.Bg2) + "|" + (in.Reciprocal ? "R" : "T") + ": ";
    try {
      const CrossBearingsFix r = FixByCrossBearings(in);
      s += r.Message + ";" + r.FixL + ";" + r.FixLo + ";" + std::to_string(r.Warning) + ";" +
           G(r.Lat) + ";" + G(r.Lon);
    } catch (const std::exception &e) {
      s += std::string("fault ") + e.what();
    }
    fixes.add(s);
  }

  if (!list) {
    std::printf("two bearings   %016" PRIx64 " (%ld lines)\n", two.h, two.lines);
    std::printf("cross bearings %016" PRIx64 " (%ld lines)\n", cross.h, cross.lines);
    std::printf("board          %016" PRIx64 " (%ld lines)\n", board.h, board.lines);
    std::printf("cross fixes    %016" PRIx64 " (%ld lines)\n", fixes.h, fixes.lines);
  }
  return 0;
}

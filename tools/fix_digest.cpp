// Digest of the least-squares fix of both fix windows: a hash of every figure and printed line of
// the sight reduction's Establish Fix and of the methods window's Establish LoC Fix over a seeded
// spread of sights saved from one DR, so that a reshaping of the fix can show it changes nothing
// there. Run it before and after; equal digests mean equal results. With "list" it prints every
// line it hashes.
//
// Built with the project (the target fix_digest, tools/CMakeLists.txt) and run by hand:
//
//   cmake --build build --target fix_digest && build/tools/fix_digest
//
// The spread: 30,000 sets of 2 to 12 sights, each set saved from one DR anywhere from 75 S to
// 75 N and all round the world (one set in eight within half a degree of the 180th meridian),
// observed at a position up to 40' from it (one set in ten at the DR itself); each sight a body
// at a GHA from 0 to 720 and a declination from 65 S to 65 N, its Ho exact there, saved as a
// reduction saves it (the intercept from the DR to 0.1', Zn to the whole degree); one set in six
// has a sight repeated (parallel lines), one in ten a pass limit of 1 to 4. Zone times: one set in
// five all at 00-00-00, one in five with equal times, the rest drawn over the day. Each set is
// crossed as the sight reduction crosses it (zone times) and as the LoC fix does (watch times
// hhmm; one set in four without times).
//
// Figures (x86-64, GCC 12):
//   sight reduction 3a633a57d8542cda
//   LoC             e1a4ab7d25ad2e9b
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "digest.h"
#include "methods/core/saved_loc_sights.h"
#include "sight/core/fix.h"
#include "sight/core/fix_text.h"
#include "sight/core/saved_sights.h"
#include "support/seeded.h"
#include "support/sky.h"

namespace {

using digest::Digest;
using digest::G;

struct Drawn {
  double gha = 0, dec = 0, ho = 0;
  double intercept = 0, zn = 0;
  int h = 0, m = 0, s = 0;
};

// The saved intercept and azimuth of a body seen at (lat, lo) and reduced at the DR.
void Reduce(double lat, double lo, double drLat, double drLo, Drawn &x) {
  double ho, z, hc, zn;
  wtest::AltAz(lat, lo, x.gha, x.dec, ho, z);
  wtest::AltAz(drLat, drLo, x.gha, x.dec, hc, zn);
  x.ho = ho;
  const double a = (ho - hc) * 60;
  x.intercept = (a < 0 ? -1 : 1) * std::floor(std::fabs(a) * 10 + 0.5) / 10;
  x.zn = std::floor(zn + 0.5);
}

void AddFix(Digest &d, const sight::FixResult &r, bool times) {
  std::string line = std::to_string(static_cast<int>(r.Status)) + " " + std::to_string(r.Passes);
  if (r.Status == sight::FixStatus::Fixed) {
    for (double v : {r.L, r.Lo, r.LatDeg, r.LatMin, r.LoDeg, r.LoMin, r.dL, r.dLo, r.MeanLat, r.C,
                     r.Bearing, r.Distance})
      line += " " + G(v);
    line += std::string(" ") + r.LatName + r.LoName;
  }
  if (times)
    line += " " + std::to_string(r.TimeSight) + " " + std::to_string(r.ZTh) + ":" +
            std::to_string(r.ZTm) + ":" + std::to_string(r.ZTs) + " " + std::to_string(r.FromSight);
  d.add(line);
}

}  // namespace

int main(int argc, char **argv) {
  const bool list = argc > 1 && std::strcmp(argv[1], "list") == 0;
  Digest sr, loc;
  sr.tag = "S", loc.tag = "L";
  sr.list = loc.list = list;

  wtest::Seeded d(4205);
  for (int set = 0; set < 30000; ++set) {
    const int n = 2 + d(11);
    const double drLat = d(-75.0, 75.0);
    double drLo = d(8) == 0 ? 179.5 + d(0.0, 1.0) : d(-180.0, 180.0);
    if (drLo > 180) drLo -= 360;
    double lat = drLat, lo = drLo;
    if (d(10) != 0) {
      lat += d(-40.0, 40.0) / 60;
      lo += d(-40.0, 40.0) / 60 / std::cos(drLat * 3.141592653589793 / 180);
    }
    const int timing = d(5);  // 0: all at 00-00-00, 1: equal times, else drawn
    const int limit = d(10) == 0 ? 1 + d(4) : sight::kFixPassLimit;
    const bool locTimes = d(4) != 0;
    std::vector<Drawn> drawn(n);
    const int sameH = d(24), sameM = d(60);
    for (Drawn &x : drawn) {
      x.gha = d(0.0, 720.0);
      x.dec = d(-65.0, 65.0);
      if (timing == 1) {
        x.h = sameH, x.m = sameM;
      } else if (timing > 1) {
        x.h = d(24), x.m = d(60), x.s = d(60);
      }
      Reduce(lat, lo, drLat, drLo, x);
    }
    if (d(6) == 0) drawn[d(n)] = drawn[d(n)];

    // The sight reduction's Establish Fix: the records as listed, each ticked.
    std::vector<sight::FixDataRecord> ticked;
    for (const Drawn &x : drawn) {
      sight::FixDataRecord r;
      r.ZTh = x.h, r.ZTm = x.m, r.ZTs = x.s;
      r.Zn = x.zn;
      r.Intercept = x.intercept;
      r.DRLat = drLat;
      r.DRLo = drLo;
      r.GHA = x.gha;
      r.Dec = x.dec;
      r.HoDegrees = x.ho;
      ticked.push_back(r);
    }
    const sight::FixResult a = sight::EstablishFix(sight::ToFixSights(ticked), limit);
    AddFix(sr, a, true);
    if (a.Status == sight::FixStatus::Fixed)
      for (const std::string &l : sight::FixLines(a)) sr.add(l);

    // The LoC fix: the same sights saved with watch times hhmm (or none).
    std::vector<methods::LoCFixDataRecord> records;
    for (const Drawn &x : drawn) {
      methods::LoCFixDataRecord r{x.zn, x.intercept, drLat, drLo, "", "", x.gha, x.dec, x.ho};
      if (locTimes) {
        char hh[3], mm[3];
        std::snprintf(hh, sizeof hh, "%02d", x.h);
        std::snprintf(mm, sizeof mm, "%02d", x.m);
        r.TimeHH = hh, r.TimeMM = mm;
      }
      records.push_back(r);
    }
    const methods::LoCFixTime time = methods::FixTimeOf(records);
    std::vector<sight::FixSight> locSights;
    for (const methods::LoCFixDataRecord &r : records) {
      sight::FixSight s;
      s.Time = methods::TimeValue(r);
      s.Zn = r.Zn;
      s.Intercept = r.Intercept;
      s.DRLat = r.DRLat;
      s.DRLo = r.DRLo;
      s.GHA = r.GHA;
      s.Dec = r.Dec;
      s.HoDegrees = r.HoDegrees;
      locSights.push_back(s);
    }
    const sight::FixResult b = sight::EstablishFix(
        locSights, limit,
        time.HasTimes ? sight::SightsTaken::UnderWay : sight::SightsTaken::AtOnePlace);
    AddFix(loc, b, false);
    if (b.Status == sight::FixStatus::Fixed)
      for (const std::string &l : sight::FixLines(b, methods::FixTimeLine(time), "DR")) loc.add(l);
  }

  std::printf("sight reduction %016" PRIx64 "  (%ld lines)\n", sr.h, sr.lines);
  std::printf("LoC             %016" PRIx64 "  (%ld lines)\n", loc.h, loc.lines);
  return 0;
}

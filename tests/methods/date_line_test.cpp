// The methods beside the 180th meridian: DR positions within a degree of it on both sides, each
// method's EP against the point of the line of position nearest the DR worked here on the sphere,
// and the assumed longitude as printed against the one worked here in tenths of a minute.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "methods/core/assumed_position.h"
#include "methods/core/ho208.h"
#include "methods/core/ho211.h"
#include "methods/core/ho214.h"
#include "methods/core/law_of_cosines.h"
#include "methods/core/nasr.h"
#include "methods/core/pub229.h"
#include "methods/core/pub249.h"
#include "methods/core/stable.h"
#include "methods/core/weems.h"
#include "support/seeded.h"
#include "test_util.h"

namespace date_line {

using namespace methods;

constexpr double kR = numtext::kPi / 180.0;

struct Position {
  double lat;  // degrees, south negative
  double lo;   // degrees, west positive
};

// The longitude within -180..180.
double Within180(double lo) {
  lo = std::fmod(lo, 360.0);
  if (lo > 180.0) lo -= 360.0;
  if (lo < -180.0) lo += 360.0;
  return lo;
}

// Nautical miles between two positions along the great circle.
double MilesApart(const Position &a, const Position &b) {
  const double dlat = (b.lat - a.lat) * kR, dlo = (b.lo - a.lo) * kR;
  const double h = std::pow(std::sin(dlat / 2), 2) +
                   std::cos(a.lat * kR) * std::cos(b.lat * kR) * std::pow(std::sin(dlo / 2), 2);
  return 2 * std::asin(std::sqrt(h)) / kR * 60.0;
}

// The point of the line of position nearest the DR: on the great circle from the DR to the
// body's geographical position, at Ho - Hc from the DR (toward the body when positive).
Position ExactEP(const Inputs &in) {
  const DecimalValues v = DecimalDegrees(in);
  const Triangle t = SolveTriangle(v.L, v.Dec, Turns(v.GHA - v.Lo));
  const double s = (v.HoDegrees - t.Hc) * kR, zn = t.Zn * kR, p = v.L * kR;
  const double lat =
      std::asin(std::sin(p) * std::cos(s) + std::cos(p) * std::sin(s) * std::cos(zn));
  const double east = std::atan2(std::sin(zn) * std::sin(s) * std::cos(p),
                                 std::cos(s) - std::sin(p) * std::sin(lat));
  return {lat / kR, Within180(v.Lo - east / kR)};
}

// What a method ends with: its EP (or none, when the method refuses the sight) and how far from
// the exact one its tables allow it to lie.
struct MethodEP {
  bool reduced = false;
  Position ep{};
};
struct Method {
  const char *name;
  double miles;  // the method's table error at the EP
  std::function<MethodEP(const Inputs &, const DecimalValues &)> run;
};

MethodEP FromEP(EPStatus status, double lat, double lo) {
  return {status == EPStatus::Computed, {lat, lo}};
}

template <typename Values>
MethodEP AtAP(const DecimalValues &v, const Values &x) {
  const APPositions p = RunAPRoutines(v, x.Asm.AsmL, x.Asm.AsmLo, x.ZN, x.Intercept, x.Htot);
  return FromEP(p.Ep.Status, p.Ep.EPL, p.Ep.EPLo);
}

MethodEP Run214(const Inputs &in, const DecimalValues &v, HO214Solution sol) {
  const Ho214Values h = HO214(in, v, sol);
  const Ho214Positions p = HO214Positions(v, h, sol);
  if (sol == HO214Solution::DTL) return FromEP(p.Ep.Status, p.Ep.EPL, p.Ep.EPLo);
  return FromEP(p.EpOnLop.Status, p.EpOnLop.EPL, p.EpOnLop.EPLo);
}

// Every method of the window, as its command runs it.
const std::vector<Method> &Methods() {
  static const std::vector<Method> methods = {
      {"law of cosines", 0.3,
       [](const Inputs &in, const DecimalValues &) {
         const LocValues l = LawOfCosines(in, LocPrecision::Full);
         const EPResult ep = EstimatedPosition(l.V.L, l.V.Lo, l.ZN, l.Intercept);
         return FromEP(ep.Status, ep.EPL, ep.EPLo);
       }},
      {"H.O. 211", 3.0,
       [](const Inputs &in, const DecimalValues &v) {
         const Ho211Values h = HO211(in, v, HO211Version::Compact);
         if (!h.Refusal.empty() || InForbiddenZone(h.K)) return MethodEP{};
         const EPResult ep = EstimatedPosition(h.L, v.Lo, h.ZN, h.Intercept);
         return FromEP(ep.Status, ep.EPL, ep.EPLo);
       }},
      {"S-table", 3.0,
       [](const Inputs &in, const DecimalValues &v) {
         const STableValues s = STable(in, v, STableVersion::Pepperday);
         if (std::fabs(s.T - 90.0) <= 5.0) return MethodEP{};
         const EPResult ep = EstimatedPosition(s.L, v.Lo, s.ZN, s.Intercept);
         return FromEP(ep.Status, ep.EPL, ep.EPLo);
       }},
      {"NASR", 3.0,
       [](const Inputs &in, const DecimalValues &v) {
         const NasrValues n = NASR(in, v, AuxTable::NA);
         const DRLOP d =
             KPLOPNASR(v.L, v.Lo, n.Asm.AsmL, n.Asm.AsmLo, n.ZN, n.Htot, n.HoDeg, n.HoMin);
         const EPOnLOP ep = EPNASR(v.L, v.Lo, n.ZN, d.DRLOPDistance);
         return FromEP(ep.Status, ep.EPL, ep.EPLo);
       }},
      {"Pub. 249", 2.5,
       [](const Inputs &in, const DecimalValues &v) { return AtAP(v, HO249(in, v)); }},
      {"Pub. 229", 1.0,
       [](const Inputs &in, const DecimalValues &v) { return AtAP(v, HO229(in, v, false)); }},
      {"Weems", 1.0,
       [](const Inputs &in, const DecimalValues &v) {
         const WeemsValues w = Weems(in, v, false);
         return w.BelowHorizon ? MethodEP{} : AtAP(v, w);
       }},
      {"H.O. 208", 1.0,
       [](const Inputs &in, const DecimalValues &v) {
         const HO208Values h = HO208(in, v);
         return h.Refusal.empty() ? AtAP(v, h) : MethodEP{};
       }},
      {"H.O. 214 d", 1.5,
       [](const Inputs &in, const DecimalValues &v) { return Run214(in, v, HO214Solution::D); }},
      {"H.O. 214 d, t", 1.5,
       [](const Inputs &in, const DecimalValues &v) { return Run214(in, v, HO214Solution::DT); }},
      {"H.O. 214 d, t, L", 1.5,
       [](const Inputs &in, const DecimalValues &v) { return Run214(in, v, HO214Solution::DTL); }},
  };
  return methods;
}

// Sights typed at DRs within a degree of the 180th meridian, east or west, with the body 10 to 70
// degrees up at the DR and Ho within 20' of that altitude.
class DateLineSights {
 public:
  explicit DateLineSights(std::uint32_t seed) : g_(seed) {}

  Inputs Next() {
    for (;;) {
      const int lat = Below(60 * 600), dec = Below(25 * 600), gha = Below(360 * 600);
      const int fromMeridian = Below(600);  // tenths of a minute from 180
      const bool south = Below(2), decSouth = Below(2), east = Below(2);
      const int lo = 180 * 600 - fromMeridian;
      Inputs in =
          Sight(Deg(gha), Min(gha), Deg(dec), Min(dec), decSouth ? "S " : "N ", "0", "0", Deg(lat),
                Min(lat), south ? "S " : "N ", Deg(lo), Min(lo), east ? "E " : "W ");
      const Triangle t = SolveTyped(in);
      if (t.Hc < 10 || t.Hc > 70) continue;
      return WithHo(in, t.Hc + (Below(401) - 200) / 600.0);
    }
  }

 private:
  int Below(int n) { return g_(n); }
  static std::string Deg(int tenths) { return std::to_string(tenths / 600); }
  static std::string Min(int tenths) {
    return std::to_string(tenths % 600 / 10) + "." + std::to_string(tenths % 10);
  }
  wtest::Seeded g_;
};

}  // namespace date_line

// Seeded DRs within a degree of 180 on both sides: every method's EP lies within its table error
// of the exact EP, on the right side of the meridian.
TEST(DateLine, EveryMethodsEPAgainstTheExactEP) {
  using namespace date_line;
  DateLineSights sights(180);
  std::vector<int> reduced(Methods().size());
  for (int i = 0; i < 1000; ++i) {
    const Inputs in = sights.Next();
    const DecimalValues v = DecimalDegrees(in);
    const Position exact = ExactEP(in);
    for (size_t m = 0; m < Methods().size(); ++m) {
      const Method &method = Methods()[m];
      const MethodEP got = method.run(in, v);
      if (!got.reduced) continue;
      ++reduced[m];
      EXPECT_LE(std::fabs(got.ep.lo), 180.0) << method.name << ": " << SightText(in);
      EXPECT_LE(MilesApart(got.ep, exact), method.miles)
          << method.name << ": " << SightText(in) << " DR Lo " << in.LoDeg << " " << in.LoMin
          << numtext::HemisphereText(in.LoName) << " EP " << got.ep.lat << " " << got.ep.lo
          << " exact " << exact.lat << " " << exact.lo;
    }
  }
  for (size_t m = 0; m < Methods().size(); ++m) EXPECT_GT(reduced[m], 900) << Methods()[m].name;
}

// A longitude laid off from a position near a pole runs many turns: it is brought within 180
// either way by whole turns, from below -360 as from above 360, and so printed.
TEST(DateLine, LongitudesLaidOffNearAPoleFoldWithin180) {
  using namespace date_line;
  struct Case {
    double lo, folded;
  } cases[] = {{-805.75, -85.75}, {653.75, -66.25}, {-1471.5, -31.5}, {190, -170},
               {-190, 170},       {180, 180},       {-180, -180},     {359.5, -0.5}};
  for (const Case &c : cases) EXPECT_NEAR(FoldLongitude(c.lo), c.folded, 1e-9) << c.lo;
  // The EP of a DR a few miles from the pole, laid off across its parallel (away from a body
  // to the east is westward).
  for (const double zn : {90.0, 270.0}) {
    const EPOnLOP ep = EPNASR(89.9, 179.5, zn, 600.0f);
    ASSERT_EQ(ep.Status, EPStatus::Computed);
    EXPECT_LE(std::fabs(ep.EPLo), 180.0) << zn;
    const double turns =
        (ep.EPLo - (179.5 + 10.0 * (zn == 90.0 ? 1 : -1) / std::cos(89.9 * numtext::kPi / 180))) /
        360.0;
    EXPECT_NEAR(turns, std::round(turns), 1e-6) << zn;
  }
}

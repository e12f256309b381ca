// Points on a composite route sailed by method 2: the great circle from the start to its point
// of contact with the limiting parallel, the stretch along the parallel, and the great circle
// from the second point of contact to the destination, listed at whole 5 degrees of longitude
// with the accurate rhumb-line legs between the listed points.
#include <algorithm>
#include <cmath>
#include <string>

#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/gc_points.h"

namespace sailings {

using namespace points;
using detail::Int;
using detail::kPi;
using detail::Typed;
using detail::Val;

namespace {

// The first whole 5 degrees of longitude reached from `lo` sailing in the direction of `step`
// (`lo` itself when it is a whole 5 degrees), for a longitude on either side of 0.
int FirstWhole5(double lo, int step) {
  const double m = Mod5(lo);
  double first = lo - m;  // towards 0
  if (m != 0 && (step > 0) == (lo > 0)) first += step;
  return detail::WholeNumber(first);
}

}  // namespace

void PointsM2(const SailingsInputs &in, SailingsState &s, Printout &out) {
  out.Cls();
  out.MoveY(490);

  // The longitudes on the list scale. The window's own route values stay as the Calculate left
  // them.
  const auto [Lo1, Lo2, Lim1, Lim2, step] = RouteOnListScale(s);
  const int dir = step > 0 ? 1 : -1;
  s.DLoSign = dir;

  // The ends and the limit as typed; an end typed on the limit is its own point of contact.
  const double startL = Typed(in.txtL1Deg, in.txtL1Min, in.cboL1);
  const double destL = Typed(in.txtL2Deg, in.txtL2Min, in.cboL2);
  const double destLo = Typed(in.txtLo2Deg, in.txtLo2Min, in.cboLo2);
  const double limitL = Typed(in.txtL3Deg, in.txtL3Min, in.cboL3);
  const bool startOnLimit = startL == limitL;
  const bool destOnLimit = destL == limitL;
  const double L1 = in.cboL1 == Hemisphere::S ? -std::fabs(s.L1) : std::fabs(s.L1);
  const double L3 = in.cboL3 == Hemisphere::S ? -std::fabs(s.L3) : std::fabs(s.L3);

  float total = 0;
  RhumbLeg last;
  last.Course = s.Course;  // the composite initial course, until a leg is listed
  bool open = false;       // a row has been printed and waits for its leg
  double fromL = 0, fromLo = 0;

  // Lists a point: the leg from the last listed point ends that row, then the point's own row.
  // A point on the meridian of the last listed point is that point, listed once.
  auto list = [&](double lat, double ptLo) {
    if (open) {
      if (ptLo == fromLo) return;
      last = Leg(fromL, fromLo, lat, ptLo);
      total += static_cast<float>(last.Distance);
      PrintLeg(out, last.Course, last.Distance);
    }
    PrintPoint(out, lat, ptLo);
    open = true;
    fromL = lat;
    fromLo = ptLo;
  };

  // The start, from the boxes, when it is not on a whole 5 degrees; otherwise the first
  // computed row is the start.
  if (Mod5(Lo1) != 0) {
    PrintPosition(out, Val(in.txtLo1Deg), Val(in.txtLo1Min), numtext::HemisphereText(in.cboLo1),
                  Val(in.txtL1Deg), Val(in.txtL1Min), numtext::HemisphereText(in.cboL1));
    open = true;
    fromL = L1;
    fromLo = Lo1;
  }

  // Leg 1: the great circle through the start touching the parallel, at every whole 5 degrees
  // before the first point of contact, then that point.
  s.CompositeLeg = 1;
  if (!startOnLimit) {
    for (int lo5 = FirstWhole5(Lo1, step); (lo5 - Lim1) * dir < 0; lo5 += step)
      list(GCLatitudeAt(L1, Lo1, L3, Lim1, lo5), lo5);
  }
  list(L3, Lim1);

  // Leg 2: along the parallel as one leg, to the second point of contact.
  s.CompositeLeg = 2;
  double dlo = std::fabs(Lim2 - Lim1);
  if (dlo > 180.0) dlo = 360.0 - dlo;
  const double parallel = numtext::RoundHalfUp(dlo * 60.0 * std::cos(L3 * kPi / 180.0), 1);
  total += static_cast<float>(parallel);
  const RhumbLeg into = last;
  last = RhumbLeg{};
  last.DLo = dlo;
  last.Course = into.Course <= 0 || into.Course >= 180 ? 270 : 90;
  last.Distance = parallel;
  PrintLeg(out, last.Course, last.Distance);
  PrintPoint(out, L3, Lim2);
  fromL = L3;
  fromLo = Lim2;

  // Leg 3: the great circle through the destination touching the parallel, at every whole 5
  // degrees beyond the second point of contact up to the destination.
  s.CompositeLeg = 3;
  const double endLo = ListScale(destLo);
  double startLo = Lim2;
  if (std::fabs(endLo - startLo) > 180.0) startLo -= 360.0;
  fromLo = startLo;
  if (!destOnLimit) {
    for (int lo5 = FirstWhole5(startLo, step); (lo5 - endLo) * dir <= 0; lo5 += step)
      list(GCLatitudeAt(L3, startLo, destL, endLo, lo5), lo5);
  }

  // The destination, from the boxes, when no pass listed it.
  if (Mod5(endLo) != 0 && !destOnLimit) {
    last = Leg(fromL, detail::Normalise(fromLo), destL, destLo);
    total += static_cast<float>(last.Distance);
    total = TotalRounded(total);
    PrintLeg(out, last.Course, last.Distance);
    PrintPosition(out, Val(in.txtLo2Deg), Val(in.txtLo2Min), detail::SideLetter(in.cboLo2),
                  Val(in.txtL2Deg), Val(in.txtL2Min), numtext::HemisphereText(in.cboL2));
  }
  PrintTotal(out, total);

  KeepLeg(s, last);
}

}  // namespace sailings

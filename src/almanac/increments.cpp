// Increments and corrections of the Nautical Almanac, worked as on the sight reduction form:
// later steps use the rounded parts that the form shows.
#include "almanac/increments.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "almanac/body_codes.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace almanac {

namespace {

using numtext::Finite;
using numtext::Sgn;
using numtext::ToInteger;

// Whole degrees by floor and minutes to 0.1' as floor((x - degrees) 600 + lift) / 10, 60.0
// carried: the page's figures multiply by 600 at once, not by 60 and then 10.
template <typename DegT>
void Split(double x, DegT &deg, double &min, double lift = 0.5) {
  const numtext::DegMin p =
      numtext::SplitFloor(Finite(x), lift, numtext::TenthsProduct::SixHundred);
  if constexpr (std::is_same_v<DegT, double>)
    deg = p.deg;
  else
    deg = ToInteger<DegT>(p.deg);
  min = p.min;
}

// The Increments and Corrections entries that the (minute + 0.5) value / 60 rule does not
// give: five lie exactly on a half and are printed rounded up, four changed in the 2002
// edition.
struct TableEntry {
  int minute;
  double value;
  double before2002;
  double from2002;
};
constexpr TableEntry kTableEntries[] = {
    {22, 2.8, 1.1, 1.0},    {22, 16.4, 6.2, 6.1},   {42, 15.6, 11.1, 11.1},
    {52, 9.2, 8.1, 8.0},    {52, 13.2, 11.6, 11.6}, {52, 16.4, 14.4, 14.3},
    {52, 17.2, 15.1, 15.1}, {55, 18.0, 16.7, 16.7}, {57, 13.2, 12.7, 12.7},
};

// v: the excess of an hour's GHA change over the rate the increments table is built on (both
// degrees), arcmin to 0.1'.
double HourlyV(double change, double rate) { return numtext::RoundHalfUp((change - rate) * 60, 1); }

bool OnTheHour(const AlmanacInstant &t) { return t.UTm == 0 && t.UTs == 0; }

using sight_body::IsMoon;
using sight_body::IsPlanet;
using sight_body::IsStar;
using sight_body::IsSun;

// Steps shared by IandC and IandCP once v is known: increment, v correction, total GHA and
// LHA. addV: the v correction enters the total GHA.
void IncrementToLHA(double rate, bool addV, bool starPage, const AlmanacInstant &t,
                    const ApparentPlace &a, const AltCorrections &ac, HourlyValues &hv) {
  hv.Incr = (t.UTm + t.UTs / 60.0) * rate / 60;
  Split(hv.Incr, hv.IncrDeg, hv.IncrMin, numtext::kHalfUpPast1e12);

  hv.vCorr = VdCorrection(t.UTm, hv.v, t.GYear);
  if (OnTheHour(t)) hv.vCorr = 0;

  Split(hv.GHAHr, hv.GHAHrDeg, hv.GHAHrMin);

  if (IsStar(a.BodyNumber)) {
    const double shaDeg = starPage ? hv.SHAPg[0] : a.SHADeg;
    const double shaMin = starPage ? hv.SHAPg[1] : a.SHAMin;
    hv.TotGHA =
        shaDeg + shaMin / 60 + hv.GHAHrDeg + hv.GHAHrMin / 60 + hv.IncrDeg + hv.IncrMin / 60;
  } else {
    hv.TotGHA = hv.GHAHrDeg + hv.GHAHrMin / 60 + hv.IncrDeg + hv.IncrMin / 60;
    if (addV) hv.TotGHA += Sgn(hv.GHAChange) * hv.vCorr / 60;
  }
  Split(hv.TotGHA, hv.TotGHADeg, hv.TotGHAMin, numtext::kHalfUpPast1e11);
  if (hv.TotGHADeg >= 360) hv.TotGHADeg -= 360;

  hv.LHA = hv.TotGHADeg + hv.TotGHAMin / 60 - ac.DRLo;
  if (hv.LHA >= 360)
    hv.LHA -= 360;
  else if (hv.LHA < 0)
    hv.LHA += 360;
  Split(hv.LHA, hv.LHADeg, hv.LHAMin);
}

// Steps shared by IandC and IandCP once d is known (arcmin, rounded to 0.1'): the sense and
// size of the d correction and the total declination.
void DCorrectionToTotDE(double d, bool starPage, const AlmanacInstant &t, const ApparentPlace &a,
                        HourlyValues &hv) {
  hv.d = d;

  hv.dSign = 1;
  if (std::fabs(hv.DecHr) > std::fabs(hv.DecNext) ||
      (hv.DecHr != 0 && hv.DecNext != 0 && Sgn(hv.DecHr) != Sgn(hv.DecNext)))
    hv.dSign = -1;
  if (OnTheHour(t)) hv.d = 0;
  if (hv.d < 0.05) hv.dSign = 0;

  hv.dCorr = VdCorrection(t.UTm, hv.d, t.GYear);
  if (OnTheHour(t)) hv.dCorr = 0;

  Split(std::fabs(hv.DecHr), hv.DecHrDeg, hv.DecHrMin);

  if (IsStar(a.BodyNumber)) {
    hv.TotDE = starPage ? hv.DecPgStar : hv.DecHr;
  } else {
    // The hour's declination as printed, corrected; across the equator the bracket
    // turns negative and the name changes with it. Rounded from degrees * 600, as in Split.
    hv.TotDE = Sgn(hv.DecHr) *
               (numtext::RoundHalfUpScaled(std::fabs(hv.DecHr) * 600, 1) + hv.dSign * hv.dCorr) /
               60;
  }
  Split(std::fabs(hv.TotDE), hv.TotDEDeg, hv.TotDEMin);
}

}  // namespace

double VdCorrection(int minute, double value, int year) {
  for (const TableEntry &e : kTableEntries)
    if (e.minute == minute && e.value == value) return year < 2002 ? e.before2002 : e.from2002;
  return numtext::RoundHalfAway((minute + 0.5) * value / 60, 1, numtext::kHalfUpPast1e14);
}

AlmanacValues ParseAlmanacValues(std::string_view text) {
  for (const char *page :
       {"NA val. of hourly GHA/d", "NA vals. of SHA/Dec", "NA vals. of v/d, GHA/Dec"})
    if (text == page) return AlmanacValues::Page;
  for (const char *accurate : {"Accurate val. of hourly GHA/d", "Accurate vals. of SHA/Dec",
                               "Accurate vals. of v/d, GHA/Dec"})
    if (text == accurate) return AlmanacValues::Accurate;
  throw std::invalid_argument("no almanac values are named \"" + std::string(text) + "\"");
}

void IandC(const IandCControls &c, const AlmanacInstant &t, const ApparentPlace &a,
           const AltCorrections &ac, HourlyValues &hv) {
  const int body = a.BodyNumber;
  const bool planet = IsPlanet(body), moon = IsMoon(body), sun = IsSun(body);
  const bool planetsAccurate = c.Planets == AlmanacValues::Accurate;
  const bool planetsPage = c.Planets == AlmanacValues::Page;
  const bool sunAccurate = c.Sun == AlmanacValues::Accurate;
  const bool sunPage = c.Sun == AlmanacValues::Page;

  // Hourly rate of the GHA the increments table is built on: Sun and planets 15°, Aries
  // 15°02.5', the Moon 14°19.0'.
  if (sun || planet)
    hv.IncrRate = 15;
  else if (moon)
    hv.IncrRate = 14 + 19.0 / 60;
  else
    hv.IncrRate = 15.04106864;

  if (moon) {
    Split(hv.GHAHr, hv.GHAHrDeg, hv.GHAHrMin);
    Split(hv.GHANext, hv.GHANextDeg, hv.GHANextMin);
    hv.GHAChange = (hv.GHANextDeg + hv.GHANextMin / 60) - (hv.GHAHrDeg + hv.GHAHrMin / 60);
  } else {
    hv.GHAChange = hv.GHANext - hv.GHAHr;
  }
  if (hv.GHAChange < 0) hv.GHAChange += 360;

  hv.v = HourlyV(hv.GHAChange, hv.IncrRate);
  if (planet && planetsAccurate && OnTheHour(t)) hv.v = 0;
  hv.vSign = static_cast<int16_t>(Sgn(hv.v));

  const bool starPage = c.Stars == AlmanacValues::Page;
  IncrementToLHA(hv.IncrRate, planet || moon || (sun && sunAccurate), starPage, t, a, ac, hv);

  double d;
  if (moon) {
    Split(std::fabs(hv.DecHr), hv.DecHrDeg, hv.DecHrMin);
    Split(std::fabs(hv.DecNext), hv.DecNextDeg, hv.DecNextMin);
    d = (Sgn(hv.DecNext) * (hv.DecNextDeg + hv.DecNextMin / 60) -
         Sgn(hv.DecHr) * (hv.DecHrDeg + hv.DecHrMin / 60)) *
        60;
  } else {
    d = (hv.DecNext - hv.DecHr) * 60;
  }
  if ((planet && planetsPage) || (sun && sunPage)) d = (hv.DecPgNext - hv.DecPgHr) * 60;
  DCorrectionToTotDE(numtext::RoundHalfUp(std::fabs(d), 1), starPage, t, a, hv);
}

void PageV(HourlyValues &hv) {
  hv.IncrRate = 15;
  hv.GHAChange = hv.GHAPgNext - hv.GHAPgHr;
  if (hv.GHAChange < 0) hv.GHAChange += 360;
  hv.v = HourlyV(hv.GHAChange, hv.IncrRate);
}

void IandCP(const IandCControls &c, const AlmanacInstant &t, const ApparentPlace &a,
            const AltCorrections &ac, HourlyValues &hv) {
  const bool starPage = c.Stars == AlmanacValues::Page;
  hv.vSign = static_cast<int16_t>(Sgn(hv.v));
  IncrementToLHA(15, true, starPage, t, a, ac, hv);
  // The page average straight from degrees: |DecPgNext - DecPgHr| * 600, not * 60 * 10.
  DCorrectionToTotDE(numtext::RoundHalfUpScaled(std::fabs(hv.DecPgNext - hv.DecPgHr) * 600, 1),
                     starPage, t, a, hv);
}

void IandCNoon(const AlmanacInstant &t, HourlyValues &hv) {
  double d = (hv.DecNext - hv.DecHr) * 60;
  hv.dSign = 1;
  if (std::fabs(hv.DecHr) > std::fabs(hv.DecNext) ||
      (hv.DecHr != 0 && hv.DecNext != 0 && Sgn(hv.DecHr) != Sgn(hv.DecNext)))
    hv.dSign = -1;
  d = std::fabs(d);
  if (d < 0.05) hv.dSign = 0;
  hv.d = numtext::RoundHalfUp(d, 1);
  hv.dCorr =
      numtext::RoundHalfUp(std::fabs((t.UTm + 0.5) * hv.d / 60), 1, numtext::kHalfUpPast1e14);
  hv.TotDE = Sgn(hv.DecHr) * (std::fabs(hv.DecHr) + hv.dSign * hv.dCorr / 60);
  Split(std::fabs(hv.TotDE), hv.TotDEDeg, hv.TotDEMin);
}

}  // namespace almanac

// Altitude correction: hs to Ho by the index correction, the dip, the apparent altitude
// and then the Nautical Almanac's corrections (SR Form: main and additional corrections,
// the Sun and Moon tables) or the parameters behind them (refraction, semidiameter,
// augmentation, parallax). Angles in arcmin; trigonometry in degrees.
#include "almanac/altitude_correction.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "almanac/angles.h"
#include "almanac/body_codes.h"
#include "almanac/sun_main_tables.h"
#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace almanac {

using numtext::ComputationFault;
using numtext::Deg;
using numtext::Divide;
using numtext::Finite;
using numtext::kPi;
using numtext::kRadPerDeg;

namespace {

double CosArcmin(double x) { return std::cos(x / 60 * kRadPerDeg); }
double SinArcmin(double x) { return std::sin(x / 60 * kRadPerDeg); }

bool IsSunAprSep(int month) { return month >= 4 && month <= 9; }  // else October to March

// The Sun table's semidiameter (arcmin), averaged over the half-year.
double SunTableSD(bool aprSep) { return aprSep ? 15.859 : 16.1968; }

// The Sun table's parallax in altitude (arcmin) at the apparent altitude ha (arcmin), averaged
// over the half-year.
double SunTablePA(bool aprSep, double ha) { return (aprSep ? 0.145 : 0.148) * CosArcmin(ha); }

// Steps shared by both windows: index correction, dip, sextant and apparent altitude, back
// sight and refraction.
AltitudeResult ApparentAltitude(const AltitudeControls &c, const AlmanacInstant &t,
                                AltCorrections &ac) {
  // Under DM.m entry the seconds boxes do not count (the window empties them).
  const double hsSec = c.HsDMS ? c.HsSec : 0;
  const double ieSec = c.HsDMS ? c.IESec : 0;

  // Index correction. Off the arc as read on the scale: the arc runs back from the next
  // degree, so N°m' read gives (N - 1)° + (60' - m'); N°00.0' read is a whole N°.
  const double typedMinutes = c.IEMinutes + ieSec / 60;
  const bool reading = c.IE == IndexErrorSide::OffTheArcReading;
  ac.IEMin = reading ? 60 - typedMinutes : typedMinutes;
  switch (c.IE) {
    case IndexErrorSide::OnTheArc: ac.IC = -(c.IEDeg * 60 + ac.IEMin); break;
    case IndexErrorSide::OffTheArcReading: ac.IC = (c.IEDeg - 1) * 60 + ac.IEMin; break;
    case IndexErrorSide::OffTheArcValue: ac.IC = c.IEDeg * 60 + ac.IEMin; break;
  }
  SetParts(numtext::SplitArcminutes(std::fabs(ac.IC)), ac.ICDeg, ac.ICMin);

  AltitudeResult r;
  const DipResult dip = Dip(c.dip, ac);
  r.DsBeyondHorizon = dip.DsBeyondHorizon;
  ac.ICDip = ac.IC - dip.Dip;
  SetParts(numtext::SplitArcminutes(std::fabs(ac.ICDip)), ac.ICDipDeg, ac.ICDipMin);

  ac.hs = c.HsDeg * 60 + c.HsMin + hsSec / 60;
  SetParts(numtext::SplitArcminutes(ac.hs), ac.hsDeg, ac.hsMin);

  // An artificial horizon doubles the altitude and shows no dip.
  if (c.dip.horizon == Horizon::Artificial)
    ac.ha = (ac.hs + ac.IC) / 2;
  else
    ac.ha = ac.hs + ac.ICDip;

  // A back sight (measured over the zenith from the opposite horizon).
  ac.BackSight = false;
  if (ac.ha >= 5400) {
    ac.ha = 10800 - ac.ha;
    ac.BackSight = true;
  }

  Refraction(c.refraction, t, ac);
  return r;
}

// The Moon's refraction as its altitude correction tables use it (arcmin, ha in arcmin).
double MoonTableRefraction(double ha, int year) {
  const double h = ha / 60;
  if (!(ha > (year <= 2003 ? -264.0 : -259.2)))  // the formula's pole, arcmin
    throw ComputationFault(
        "The apparent altitude is too far below the horizon for the refraction formula.");
  if (year <= 2003) return Finite(1.002 / std::tan((h + 7.31 / (h + 4.4)) * kRadPerDeg));
  return Finite(1.002 / std::tan((h + 7.32 / (h + 4.32)) * kRadPerDeg));
}

void CheckFinite(const ApparentPlace &a, const AltCorrections &ac) {
  for (double x : {ac.ha, ac.Refr, ac.StdRefr, ac.AddlRef, ac.PA, ac.Augm, ac.MainCorr, ac.AddlCorr,
                   ac.TotCorr, ac.TotCorrNoPA, ac.Ho, a.HP, a.SD})
    Finite(x);
}

}  // namespace

IndexErrorSide ParseIndexErrorSide(std::string_view text) {
  if (text == "on the arc") return IndexErrorSide::OnTheArc;
  if (text == "off the arc (val.)") return IndexErrorSide::OffTheArcValue;
  if (text == "off the arc (rdg.)") return IndexErrorSide::OffTheArcReading;
  throw std::invalid_argument("no index error side is named \"" + std::string(text) + "\"");
}

namespace {

// The kind of body and the reduction a correction is worked for.
struct BodyCase {
  int body;
  bool star, venusMars, jupiterSaturn, planet, moon, sun, upper, center, srForm, aprSep;
};

BodyCase BodyCaseOf(const AltitudeControls &c, const AlmanacInstant &t, const ApparentPlace &a) {
  namespace b = sight_body;
  BodyCase k;
  k.body = a.BodyNumber;
  k.star = b::IsStar(k.body);
  k.venusMars = k.body == b::kVenus || k.body == b::kMars;
  k.jupiterSaturn = k.body == b::kJupiter || k.body == b::kSaturn;
  k.planet = k.venusMars || k.jupiterSaturn;
  k.moon = b::IsMoon(k.body);
  k.sun = b::IsSun(k.body);
  k.upper = b::IsUpperLimb(k.body);
  k.center = c.limb == Limb::Center;
  k.srForm = c.refraction.Mode == HoMode::SRForm;
  k.aprSep = IsSunAprSep(t.GMonth);
  return k;
}

// Horizontal parallax: the Sun from its distance (8.794" at 1 AU), Venus and Mars from theirs;
// nil for the stars, Jupiter and Saturn; the Moon's is the driver's HPMoon.
void HorizontalParallax(const BodyCase &k, ApparentPlace &a) {
  if (k.sun)
    a.HP = Deg(std::atan(Divide(4.26349651e-5, a.SunR0)) * 60);
  else if (k.venusMars)
    a.HP = std::atan(Divide(6378.16, a.Delta * 149597871)) * 10800 / kPi;
  else if (k.star || k.jupiterSaturn)
    a.HP = 0;
}

// Semidiameters: stars none; planets from their semidiameters at 1 AU (arcsec); none for the
// centre of the Sun or Moon; the Sun table's half-year semidiameter in SR Form.
void Semidiameters(const BodyCase &k, ApparentPlace &a) {
  namespace b = sight_body;
  if (k.star) a.SD = 0;
  if (k.planet) {
    const double s = k.body == b::kVenus     ? 8.41
                     : k.body == b::kMars    ? 4.68
                     : k.body == b::kJupiter ? 95.25
                                             : 78.275;
    a.SD = Divide(s / 60, a.Delta);
    a.VenusSD = a.SD;
  }
  if (k.center && (k.moon || k.sun))
    a.SD = 0;
  else if (k.sun && k.srForm)
    a.SD = SunTableSD(k.aprSep);
}

// The parallax in altitude applied (arcmin): none for the centre of the Sun or Moon in SR Form,
// the Sun table's for the Sun in SR Form, else the one the driver worked out (`parallax`).
double AppliedParallax(const BodyCase &k, double ha, double parallax) {
  if (k.srForm && k.center && (k.moon || k.sun)) return 0;
  if (k.srForm && k.sun) return SunTablePA(k.aprSep, ha);
  return parallax;
}

// Parameters total: refraction, semidiameter, the Moon's augmentation, irradiation and
// parallax.
void ParametersTotal(const BodyCase &k, const AlmanacInstant &t, const ApparentPlace &a,
                     AltCorrections &ac) {
  namespace b = sight_body;
  ac.TotCorr = -ac.Refr;
  ac.Augm = 0;
  if (k.moon) {
    ac.Augm = (1738.0 / 6378) * a.HPMoon / (1 - SinArcmin(ac.ha) * SinArcmin(a.HPMoon)) - a.SD;
    ac.Augm = numtext::RoundHalfUp(ac.Augm, 3);
    if (k.center) ac.Augm = 0;
  }
  if (k.body == b::kMoonLowerLimb || k.body == b::kSunLowerLimb) ac.TotCorr = a.SD - ac.Refr;
  if (k.upper) ac.TotCorr = -a.SD - ac.Refr;
  if (k.body == b::kMoonLowerLimb) ac.TotCorr += ac.Augm;
  if (k.body == b::kMoonUpperLimb) ac.TotCorr -= ac.Augm;
  if (k.body == b::kSunUpperLimb && !k.srForm && t.GYear >= 1954 && t.GYear <= 1968)
    ac.TotCorr -= 1.2;
  ac.TotCorrNoPA = ac.TotCorr;
  ac.TotCorr += ac.PA;
}

// Main and additional corrections of the form for stars and planets.
void StarAndPlanetCorrections(const BodyCase &k, AltCorrections &ac) {
  ac.MainCorr = 0;
  ac.AddlCorr = 0;
  if (k.star || k.jupiterSaturn) ac.MainCorr = -ac.StdRefr;
  if (k.venusMars) {
    ac.MainCorr = -ac.StdRefr;
    ac.AddlCorr = ac.PA;
  }
}

// The Sun below the table (or its centre): refraction, parallax and semidiameter.
void SunBelowTable(const BodyCase &k, const AlmanacInstant &t, const ApparentPlace &a,
                   AltCorrections &ac) {
  if (k.body == sight_body::kSunLowerLimb) {
    ac.MainCorr = -ac.StdRefr + ac.PA + a.SD;
  } else {
    ac.MainCorr = -ac.StdRefr + ac.PA - a.SD;
    if (t.GYear >= 1954 && t.GYear <= 1969) ac.MainCorr -= 1.2;  // irradiation
  }
  ac.AddlCorr = 0;
}

// The Moon's altitude correction tables: the main correction for an HP of 57.66' (semidiameter
// 15.706584') less the 5' the tables add, the additional correction for the sight's own HP and
// semidiameter.
void MoonTables(const BodyCase &k, const AlmanacInstant &t, const ApparentPlace &a,
                AltCorrections &ac) {
  const double R = MoonTableRefraction(ac.ha, t.GYear);
  ac.Refr = R;
  const double m = 57.66 * CosArcmin(ac.ha) - R + 15.706584 - 5.0;
  ac.MainCorr = numtext::RoundHalfUp(m, 1);
  const double hpr = numtext::RoundHalfUp(a.HPMoon, 1);
  if (k.center)
    ac.AddlCorr = hpr * CosArcmin(ac.ha) - R - m + 15;
  else if (k.body == sight_body::kMoonLowerLimb)
    ac.AddlCorr = hpr * CosArcmin(ac.ha) - R + a.SD - m;
  else
    ac.AddlCorr = hpr * CosArcmin(ac.ha) - R - a.SD + 30 - m;
}

// SR Form total, with the form's -30' line of the Moon's upper limb and -15' of its centre.
void SrFormTotal(const BodyCase &k, AltCorrections &ac) {
  ac.TotCorr = ac.AddlCorr + ac.MainCorr - ac.AddlRef;
  if (k.body == sight_body::kMoonUpperLimb) ac.TotCorr -= 30;
  if (k.moon && k.center) ac.TotCorr -= 15;
}

}  // namespace

AltitudeResult AltitudeCorrection(const AltitudeControls &c, const AlmanacInstant &t,
                                  ApparentPlace &a, AltCorrections &ac, double parallax) {
  const BodyCase k = BodyCaseOf(c, t, a);

  AltitudeResult r = ApparentAltitude(c, t, ac);

  HorizontalParallax(k, a);
  Semidiameters(k, a);
  ac.PA = AppliedParallax(k, ac.ha, parallax);
  ParametersTotal(k, t, a, ac);
  StarAndPlanetCorrections(k, ac);

  // The Sun's limbs from the Sun table, which finishes the correction.
  if (k.sun && !k.center && k.srForm && (k.aprSep ? ac.ha > 579 : ac.ha > 573)) {
    SunMainAlt(k.body == sight_body::kSunUpperLimb, t, ac);
    CheckFinite(a, ac);
    return r;
  }

  if (k.sun && k.srForm) SunBelowTable(k, t, a, ac);
  if (k.moon) MoonTables(k, t, a, ac);

  ac.AddlCorr = numtext::RoundHalfUp(ac.AddlCorr, 1);
  ac.AddlRef = numtext::RoundHalfUp(ac.AddlRef, 1);

  if (k.srForm) SrFormTotal(k, ac);

  ac.TotCorr = numtext::RoundHalfAway(ac.TotCorr, 1) + 0.0;  // + 0.0: no -0.0
  ac.Ho = ac.TotCorr + ac.ha;
  SetHoParts(ac);
  SetHaParts(ac);
  CheckFinite(a, ac);
  return r;
}

AltitudeResult AltitudeCorrectionNoon(const AltitudeControls &c, const AlmanacInstant &t,
                                      ApparentPlace &a, AltCorrections &ac) {
  const bool lower = c.limb == Limb::Lower;
  const bool upper = c.limb == Limb::Upper;
  const bool center = c.limb == Limb::Center;
  const bool srForm = c.refraction.Mode == HoMode::SRForm;
  const bool aprSep = IsSunAprSep(t.GMonth);

  AltitudeResult r = ApparentAltitude(c, t, ac);

  a.HP = Deg(std::atan(Divide(4.26349651e-5, a.SunR0)) * 60);
  // The total takes HP cos h (none for the centre in SR Form); the SR Form then shows the Sun
  // table's half-year semidiameter and parallax, and works its main correction with them.
  const double hpCosH = center && srForm ? 0 : a.HP * CosArcmin(ac.ha);
  if (srForm)
    a.SD = SunTableSD(aprSep);
  else if (center)
    a.SD = 0;
  ac.PA = srForm ? SunTablePA(aprSep, ac.ha) : hpCosH;

  ac.TotCorr = -ac.Refr + hpCosH;
  if (lower) ac.TotCorr += a.SD;
  if (upper) ac.TotCorr -= a.SD;
  if (upper && t.GYear >= 1954 && t.GYear <= 1969) ac.TotCorr -= 1.2;

  ac.MainCorr = 0;
  if (lower) ac.MainCorr = -ac.StdRefr + ac.PA + a.SD;
  if (upper) ac.MainCorr = -ac.StdRefr + ac.PA - a.SD;
  if (center) ac.MainCorr = -ac.StdRefr;

  if (!center && srForm && (aprSep ? ac.ha > 579 : ac.ha > 573)) {
    SunMainAlt(upper, t, ac);
    CheckFinite(a, ac);
    return r;
  }

  ac.Ho = ac.ha + ac.TotCorr;
  SetHoParts(ac, true);
  SetHaParts(ac);
  CheckFinite(a, ac);
  return r;
}

}  // namespace almanac

// An independent sky for the tests of complete reductions: apparent GHA and declination of
// the Sun, the Moon, the planets and catalogue stars from the IAU's fundamental-astronomy
// routines (ERFA: VSOP2000-based Earth, Simon et al. planets, the Meeus/ELP Moon, IAU 2006/2000A
// precession-nutation), and the sextant altitude an observer on the WGS84 ellipsoid would read.
// Nothing here comes from the almanac under test.
#pragma once

#if ZEN_HAVE_ERFA

#include <erfa.h>

#include <cmath>

#include "numtext/angles.h"

namespace reference {

using numtext::kPi;
constexpr double kAU = 149597870.7;  // km
constexpr double kLightAUPerDay = 173.1446326846693;
constexpr double kDeltaT = 69.2;  // TT - UT in 2024, seconds

using numtext::Deg;
using numtext::Rad;

struct Instant {
  double ut1 = 0, ut2 = 0;  // Julian date UT as two parts
  double tt1 = 0, tt2 = 0;  // Julian date TT
};

inline Instant At(int y, int m, int d, int hh, int mm, double ss) {
  Instant t;
  double djm0, djm;
  eraCal2jd(y, m, d, &djm0, &djm);
  t.ut1 = djm0;
  t.ut2 = djm + (hh + mm / 60.0 + ss / 3600.0) / 24.0;
  t.tt1 = t.ut1;
  t.tt2 = t.ut2 + kDeltaT / 86400.0;
  return t;
}

// Apparent place referred to the true equator and equinox of date.
struct Place {
  double GHA = 0;   // degrees 0..360
  double Dec = 0;   // degrees
  double Dist = 0;  // AU
};

namespace detail {

inline Place FromGcrs(const Instant &t, double p[3]) {
  double rbpn[3][3], q[3], ra, dec;
  eraPnm06a(t.tt1, t.tt2, rbpn);
  eraRxp(rbpn, p, q);
  eraC2s(q, &ra, &dec);
  const double gast = eraGst06a(t.ut1, t.ut2, t.tt1, t.tt2);
  Place out;
  out.GHA = Deg(eraAnp(gast - ra));
  out.Dec = Deg(dec);
  out.Dist = eraPm(p);
  return out;
}

// Annual aberration of a geocentric direction (light time already applied).
inline void Aberrate(double p[3], double pvb[2][3], double pvh[2][3]) {
  double dist, u[3], v[3], ppr[3];
  eraPn(p, &dist, u);
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] / kLightAUPerDay;
  const double bm1 = std::sqrt(1 - eraPm(v) * eraPm(v));
  eraAb(u, v, eraPm(pvh[0]), bm1, ppr);
  for (int i = 0; i < 3; ++i) p[i] = ppr[i] * dist;
}

}  // namespace detail

inline Place Sun(const Instant &t) {
  double pvh[2][3], pvb[2][3], p[3];
  eraEpv00(t.tt1, t.tt2, pvh, pvb);
  for (int i = 0; i < 3; ++i) p[i] = -pvh[0][i];
  detail::Aberrate(p, pvb, pvh);
  return detail::FromGcrs(t, p);
}

inline Place Moon(const Instant &t) {
  double pv[2][3], p[3];
  eraMoon98(t.tt1, t.tt2, pv);
  const double tau = eraPm(pv[0]) / kLightAUPerDay;
  for (int i = 0; i < 3; ++i) p[i] = pv[0][i] - pv[1][i] * tau;
  return detail::FromGcrs(t, p);
}

// np: 2 Venus, 4 Mars, 5 Jupiter, 6 Saturn.
inline Place Planet(const Instant &t, int np) {
  double pvh[2][3], pvb[2][3], pl[2][3], p[3];
  eraEpv00(t.tt1, t.tt2, pvh, pvb);
  double tau = 0;
  for (int k = 0; k < 3; ++k) {
    eraPlan94(t.tt1, t.tt2 - tau, np, pl);
    for (int i = 0; i < 3; ++i) p[i] = pl[0][i] - pvh[0][i];
    tau = eraPm(p) / kLightAUPerDay;
  }
  detail::Aberrate(p, pvb, pvh);
  return detail::FromGcrs(t, p);
}

// A star of the ICRS catalogue: RA and Dec of J2000.0 (hours, degrees), proper motions in
// mas/yr (RA times cos Dec), parallax in mas, radial velocity in km/s.
struct Star {
  double raH, decD, pmRA, pmDec, plx, rv;
};

inline Place StarPlace(const Instant &t, const Star &s) {
  const double rc = Rad(s.raH * 15), dc = Rad(s.decD);
  const double masToRad = Rad(1.0 / 3600000.0);
  double ri, di, eo;
  eraAtci13(rc, dc, s.pmRA * masToRad / std::cos(dc), s.pmDec * masToRad, s.plx / 1000.0, s.rv,
            t.tt1, t.tt2, &ri, &di, &eo);
  const double era = eraEra00(t.ut1, t.ut2);
  Place out;
  out.GHA = Deg(eraAnp(era - ri));
  out.Dec = Deg(di);
  out.Dist = 1e9;
  return out;
}

inline double Hms(double h, double m, double s) { return h + m / 60 + s / 3600; }
inline double Dms(double d, double m, double s) {
  return d < 0 || (d == 0 && m < 0) ? d - m / 60 - s / 3600 : d + m / 60 + s / 3600;
}

// Altitude and azimuth (degrees) at geodetic latitude lat and west-positive longitude lo of
// the body's geocentric direction: the altitude a sight reduction computes.
struct AltAz {
  double Alt = 0, Zn = 0;
};
inline AltAz Geocentric(const Place &p, double lat, double lo) {
  const double lha = Rad(p.GHA - lo), L = Rad(lat), d = Rad(p.Dec);
  AltAz r;
  r.Alt = Deg(std::asin(std::sin(L) * std::sin(d) + std::cos(L) * std::cos(d) * std::cos(lha)));
  r.Zn = Deg(std::atan2(-std::cos(d) * std::sin(lha),
                        std::sin(d) * std::cos(L) - std::cos(d) * std::sin(L) * std::cos(lha)));
  if (r.Zn < 0) r.Zn += 360;
  return r;
}

// The sextant altitude (arcmin) of the body's lower limb (limb +1), upper limb (-1) or centre
// (0) for an observer at sea level on the ellipsoid at (lat, lo west positive), body radius in
// km, against a natural horizon seen from heightFt: the topocentric altitude, the limb, Bennett's
// refraction for 10 °C and 1010 mbar, and the dip 0.97' sqrt(height in feet).
inline double SextantAltitude(const Place &p, double lat, double lo, double radiusKm, int limb,
                              double heightFt) {
  double obs[3];
  eraGd2gc(1, Rad(-lo), Rad(lat), 0.0, obs);  // metres
  const double g = Rad(-p.GHA), d = Rad(p.Dec), distKm = p.Dist * kAU;
  double body[3] = {distKm * 1000 * std::cos(d) * std::cos(g),
                    distKm * 1000 * std::cos(d) * std::sin(g), distKm * 1000 * std::sin(d)};
  double topo[3];
  for (int i = 0; i < 3; ++i) topo[i] = body[i] - obs[i];
  const double L = Rad(lat), lam = Rad(-lo);
  double up[3] = {std::cos(L) * std::cos(lam), std::cos(L) * std::sin(lam), std::sin(L)};
  const double r = eraPm(topo);
  double h = Deg(std::asin(eraPdp(topo, up) / r));
  if (radiusKm > 0) h -= limb * Deg(std::asin(radiusKm * 1000 / r));  // the lower limb is below
  // Apparent altitude: ha = h + R(ha), R = cot(ha + 7.31/(ha + 4.4)) arcmin.
  double ha = h;
  for (int k = 0; k < 20; ++k) ha = h + 1.0 / std::tan(Rad(ha + 7.31 / (ha + 4.4))) / 60;
  return (ha * 60) + 0.97 * std::sqrt(heightFt);
}

}  // namespace reference

#endif

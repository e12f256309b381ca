// The Sun's altitude correction table of the Nautical Almanac (apparent altitudes 10° to
// 90°). Its main correction contains the refraction of the standard atmosphere, the
// semidiameter averaged over the half-year and the parallax. Line n (1..54) of the
// lower-limb columns is +10.8' + 0.1'(n - 1) for October to March and +10.6' + 0.1'(n - 1)
// for April to September; the critical altitudes of the editions before 2004 and from
// 2004 differ (the 2004 refraction model moved most by one to three minutes).
#include "almanac/sun_main_tables.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "almanac/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace almanac {

using numtext::Finite;

namespace {

constexpr int dm(int deg, int min) { return deg * 60 + min; }

// Upper bounds of apparent altitude (arcmin) of the 54 lines of each column.
constexpr std::array<int, 54> kOctMar2004 = {
    dm(9, 45),  dm(9, 56),  dm(10, 8),  dm(10, 20), dm(10, 33), dm(10, 46), dm(11, 0),  dm(11, 15),
    dm(11, 30), dm(11, 45), dm(12, 1),  dm(12, 18), dm(12, 36), dm(12, 54), dm(13, 14), dm(13, 34),
    dm(13, 55), dm(14, 17), dm(14, 41), dm(15, 5),  dm(15, 31), dm(15, 59), dm(16, 27), dm(16, 58),
    dm(17, 30), dm(18, 5),  dm(18, 41), dm(19, 20), dm(20, 2),  dm(20, 46), dm(21, 34), dm(22, 25),
    dm(23, 20), dm(24, 20), dm(25, 24), dm(26, 34), dm(27, 50), dm(29, 13), dm(30, 44), dm(32, 24),
    dm(34, 15), dm(36, 17), dm(38, 34), dm(41, 6),  dm(43, 56), dm(47, 7),  dm(50, 43), dm(54, 46),
    dm(59, 21), dm(64, 28), dm(70, 10), dm(76, 24), dm(83, 5),  dm(90, 0)};
constexpr std::array<int, 54> kOctMarPre2004 = {
    dm(9, 45),  dm(9, 56),  dm(10, 8),  dm(10, 21), dm(10, 34), dm(10, 47), dm(11, 1),  dm(11, 15),
    dm(11, 30), dm(11, 46), dm(12, 2),  dm(12, 19), dm(12, 37), dm(12, 55), dm(13, 14), dm(13, 35),
    dm(13, 56), dm(14, 18), dm(14, 42), dm(15, 6),  dm(15, 32), dm(15, 59), dm(16, 28), dm(16, 59),
    dm(17, 32), dm(18, 6),  dm(18, 42), dm(19, 21), dm(20, 3),  dm(20, 48), dm(21, 35), dm(22, 26),
    dm(23, 22), dm(24, 21), dm(25, 26), dm(26, 36), dm(27, 52), dm(29, 15), dm(30, 46), dm(32, 26),
    dm(34, 17), dm(36, 20), dm(38, 36), dm(41, 8),  dm(43, 59), dm(47, 10), dm(50, 46), dm(54, 49),
    dm(59, 23), dm(64, 30), dm(70, 12), dm(76, 26), dm(83, 5),  dm(90, 0)};
constexpr std::array<int, 54> kAprSep2004 = {
    dm(9, 50),  dm(10, 2),  dm(10, 14), dm(10, 27), dm(10, 40), dm(10, 53), dm(11, 7),  dm(11, 22),
    dm(11, 37), dm(11, 53), dm(12, 10), dm(12, 27), dm(12, 45), dm(13, 4),  dm(13, 24), dm(13, 44),
    dm(14, 6),  dm(14, 29), dm(14, 53), dm(15, 18), dm(15, 45), dm(16, 13), dm(16, 43), dm(17, 14),
    dm(17, 47), dm(18, 23), dm(19, 0),  dm(19, 41), dm(20, 24), dm(21, 10), dm(21, 59), dm(22, 52),
    dm(23, 49), dm(24, 51), dm(25, 58), dm(27, 11), dm(28, 31), dm(29, 58), dm(31, 33), dm(33, 18),
    dm(35, 15), dm(37, 24), dm(39, 48), dm(42, 28), dm(45, 29), dm(48, 52), dm(52, 41), dm(56, 59),
    dm(61, 50), dm(67, 15), dm(73, 14), dm(79, 42), dm(86, 31), dm(90, 0)};
constexpr std::array<int, 54> kAprSepPre2004 = {
    dm(9, 51),  dm(10, 3),  dm(10, 15), dm(10, 27), dm(10, 40), dm(10, 54), dm(11, 8),  dm(11, 23),
    dm(11, 38), dm(11, 54), dm(12, 10), dm(12, 28), dm(12, 46), dm(13, 5),  dm(13, 24), dm(13, 45),
    dm(14, 7),  dm(14, 30), dm(14, 54), dm(15, 19), dm(15, 46), dm(16, 14), dm(16, 44), dm(17, 15),
    dm(17, 48), dm(18, 24), dm(19, 1),  dm(19, 42), dm(20, 25), dm(21, 11), dm(22, 0),  dm(22, 54),
    dm(23, 51), dm(24, 53), dm(26, 0),  dm(27, 13), dm(28, 33), dm(30, 0),  dm(31, 35), dm(33, 20),
    dm(35, 17), dm(37, 26), dm(39, 50), dm(42, 31), dm(45, 31), dm(48, 55), dm(52, 44), dm(57, 2),
    dm(61, 51), dm(67, 17), dm(73, 16), dm(79, 43), dm(86, 32), dm(90, 0)};

}  // namespace

double SunMainCorrection(double ha, int year, int month, bool upperLimb) {
  const bool from2004 = year >= 2004;
  const bool aprSep = month >= 4 && month <= 9;
  const auto &bounds = aprSep ? (from2004 ? kAprSep2004 : kAprSepPre2004)
                              : (from2004 ? kOctMar2004 : kOctMarPre2004);
  int line = 54;  // ha never exceeds 90° here; the last line ends at 90°00'
  for (int n = 1; n <= 54; ++n) {
    if (ha <= bounds[n - 1]) {
      line = n;
      break;
    }
  }
  double value = ((aprSep ? 106 : 108) + (line - 1)) / 10.0;
  if (upperLimb) {
    value = value - (aprSep ? 31.8 : 32.3);
    if (!from2004 && year >= 1954 && year <= 1968) value = value - 1.2;  // irradiation
  }
  return value;
}

void SetHaParts(AltCorrections &ac) {
  numtext::DegMin p = numtext::SplitArcminutes(Finite(ac.ha));
  if (p.negative) p.deg = -p.deg;
  SetParts(p, ac.haDeg, ac.haMin);
}

void SetHoParts(AltCorrections &ac, bool absoluteMinutes) {
  // Signed minutes are rounded as they stand (half up), not by their magnitude.
  const numtext::DegMin p = absoluteMinutes ? numtext::SplitArcminutes(Finite(ac.Ho))
                                            : numtext::SplitArcminutesTowardZero(Finite(ac.Ho));
  ac.HoDeg = (p.negative ? -p.deg : p.deg) + 0.0;  // no -0 for a small negative Ho
  ac.HoMin = p.min;
}

void SunMainAlt(bool upperLimb, const AlmanacInstant &t, AltCorrections &ac) {
  ac.Refr = SunMainCorrection(ac.ha, t.GYear, t.GMonth, upperLimb);
  ac.MainCorr = ac.Refr;
  ac.TotCorr = numtext::RoundHalfAway(ac.MainCorr - ac.AddlRef, 1) + 0.0;  // + 0.0: no -0.0
  SetHaParts(ac);
  ac.Ho = ac.TotCorr + ac.ha;
  SetHoParts(ac);
}

}  // namespace almanac

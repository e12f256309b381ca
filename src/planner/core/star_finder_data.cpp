// The star finder data table.
#include "planner/core/star_finder_data.h"

#include <cmath>
#include <string>

#include "numtext/numtext.h"

namespace planner {

namespace {

using numtext::Format;
using numtext::Int;
using numtext::Len;
using numtext::Str;
using numtext::Val;

std::string WithDegreeSign(const std::string &text) { return text + kDeg; }

// The column that makes a number of whole degrees d end one column before `end` (its degree
// sign at `end`): end - L(S(d)).
int EndingAt(int end, double d) { return end - Len(Str(d)); }

// The column that puts the decimal point of x at `point`: point - I(x).
int PointAt(int point, double x) { return point - Len(numtext::PlainText(Int(x))); }

// A position typed as degrees and minutes: "5°03.2'N ".
std::string Position(double deg, const std::string &minutes, const std::string &name) {
  return WithDegreeSign(Format(deg, "0")) + Format(Val(minutes), "00.0") + "'" + name;
}

// The DR position as typed: the whole degrees and the texts printed.
struct DRTexts {
  double LDeg = 0, LoDeg = 0;
  std::string Lat, Lon;
};
DRTexts DRTextsOf(const PlannerInputs &in, const LatLongResult &pos) {
  DRTexts dr;
  dr.LDeg = Val(in.LDeg);
  dr.LoDeg = Val(in.LoDeg);
  dr.Lat = Position(dr.LDeg, pos.LMinText, numtext::HemisphereText(in.L));
  dr.Lon = Position(dr.LoDeg, pos.LoMinText, numtext::HemisphereText(in.Lo));
  return dr;
}

// The date, the zone time, the zone description, UT and the Greenwich date, with the DR position
// beside the first two.
void PrintDateAndTime(numtext::PrintPage &b, const PlannerInputs &in, const DRTexts &dr,
                      const almanac::AlmanacInstant &t) {
  PrintLine(b, {{1, "Date"},
                {15, in.Date.Day},
                {18, MonthText(in.Date.Month)},
                {23, in.Date.Year},
                {45, "DR L"},
                {EndingAt(59, dr.LDeg), dr.Lat}});
  PrintLine(b, {{1, "ZT"}, {15, in.Time}, {45, "DR Lo"}, {EndingAt(59, dr.LoDeg), dr.Lon}});
  const char *sign = t.ZD > 0 ? "+" : (t.ZD < 0 ? "-" : " ");
  std::string zd = Format(Int(std::fabs(t.ZD)), "00");
  if (in.Zone == ZoneOption::Manual && in.ZDm != "00") zd += in.ZDm;
  PrintLine(b, {{1, "ZD"}, {11, std::string("(") + sign + ")"}, {15, zd}});
  PrintLine(b, {{1, "UT (GMT)"}, {15, Format(t.UTh, "00") + Format(t.UTm, "00")}});
  PrintLine(b, {{1, "G Day/Mo/Yr"}, {14, Str(t.GDay) + " " + t.GMonthName + Str(t.GYear)}});
}

// The GHA of Aries, the DR longitude applied (west subtracted) and the LHA of Aries.
void PrintAries(numtext::PrintPage &b, const almanac::EarthAngles &e, double DRLo,
                const DRTexts &dr) {
  PrintLine(b, {{1, "GHA Aries      "},
                {EndingAt(20, e.GHAAriesDeg), numtext::DegMinText(e.GHAAriesDeg, e.GHAAriesMin)}});
  const char *drLo = DRLo > 0   ? "DR Lo       (-)"
                     : DRLo < 0 ? "DR Lo       (+)"
                                : "DR Lo       ( )";
  PrintLine(b, {{1, drLo}, {EndingAt(20, dr.LoDeg), dr.Lon}});
  PrintLine(
      b, {{1, "LHA Aries      "},
          {EndingAt(20, e.LHAAriesDeg), numtext::DegMinText(e.LHAAriesDeg, e.LHAAriesMin) + " = " +
                                            WithDegreeSign(Format(e.LHAAries, "##0.0"))}});
}

// The GHA, right ascension and declination of the Sun (left) and the Moon (right).
void PrintSunAndMoon(numtext::PrintPage &b, const SSValues &sun, const SSValues &moon) {
  PrintLine(b, {{1, "GHA Sun        "},
                {EndingAt(20, sun.GHADeg), numtext::DegMinText(sun.GHADeg, sun.GHAMin)},
                {45, "GHA Moon       "},
                {EndingAt(65, moon.GHADeg), numtext::DegMinText(moon.GHADeg, moon.GHAMin)}});
  auto ra = [](const SSValues &v) {
    return numtext::DegMinText(v.RADeg, v.RAMin) + " = " + WithDegreeSign(Format(v.RA, "##0.0"));
  };
  PrintLine(b, {{1, "RA  Sun        "},
                {EndingAt(20, sun.RADeg), ra(sun)},
                {45, "RA  Moon       "},
                {EndingAt(65, moon.RADeg), ra(moon)}});
  auto dec = [](const SSValues &v) { return WithDegreeSign(Format(v.Dec, "0.0")) + v.DecName; };
  PrintLine(b, {{1, "Dec Sun        "}, {16, dec(sun)}, {45, "Dec Moon       "}, {61, dec(moon)}});
}

// The planets' heading, then the SHA, right ascension and declination of each, their decimal
// points in columns 18, 38 and 54.
void PrintPlanets(numtext::PrintPage &b, const PlannerState &s) {
  PrintLine(b, {{1, "Planet"}, {16, "SHA"}, {37, "RA"}, {53, "Dec"}});
  const char *const planets[] = {"Venus", "Mars", "Jupiter", "Saturn"};
  for (int k = 0; k < 4; ++k) {
    const SSValues &v = s.SS[static_cast<std::size_t>(k + 3)];
    PrintLine(b, {{1, planets[k]},
                  {PointAt(18, v.SHA), WithDegreeSign(Format(v.SHA, "##0.0"))},
                  {PointAt(38, v.RA), WithDegreeSign(Format(v.RA, "##0.0"))},
                  {PointAt(54, v.Dec), WithDegreeSign(Format(v.Dec, "#0.0")) + v.DecName}});
  }
}

}  // namespace

numtext::PrintPage DisplayData(const PlannerInputs &in, const LatLongResult &pos,
                               const PlannerState &s) {
  const DRTexts dr = DRTextsOf(in, pos);
  numtext::PrintPage b = Page(0, 3500);
  PrintDateAndTime(b, in, dr, s.Inst);
  PrintLine(b, {});
  PrintAries(b, s.Earth, s.Alt.DRLo, dr);
  PrintLine(b, {});
  PrintSunAndMoon(b, s.SS[1], s.SS[2]);
  PrintLine(b, {});
  PrintPlanets(b, s);
  return b;
}

}  // namespace planner

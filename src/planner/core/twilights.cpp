// The Sun's rising, setting and twilights.
#include "planner/core/twilights.h"

#include <cmath>

#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/sun.h"
#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace planner {

using numtext::ArcSin;
using numtext::Deg;
using numtext::kRadPerDeg;

using numtext::Int;

std::string TwoDigits(int n) {
  if (n < 0 || n > 59) throw numtext::ComputationFault("two-digit table: out of range");
  return std::string{char('0' + n / 10), char('0' + n % 10)};
}

namespace {

// The Sun at the instant of the zone time zt, nutation before obliquity (the iteration).
void SunAt(PlannerState &s, const almanac::ZoneDateInput &zone, int32_t zt,
           almanac::PlannerRun run) {
  PlannerInstant(s, zone, zt);
  almanac::Nutation(s.Inst, s.Earth);
  almanac::Obliquity(s.Inst, s.Earth);
  almanac::AriesPlanner(s.Inst, s.Earth, s.Alt, s.SSIndex, s.Parts);
  s.Place.PlannerBody = almanac::planner_body::kSun;
  almanac::SunPlanner(s.Inst, s.Earth, s.Place, run);
}

int32_t SecondsOf(const TwilightIteration &it) {
  return numtext::ToInteger<int32_t>(it.Hours * 3600.0 + it.Minutes * 60.0);
}

// How a run of passes ended: a time found, or "----" with the last pass holding the hour angle
// at the meridian (converged, the time is the Sun's meridian passage) or after four passes that
// did not settle.
enum class RunEnd { Found, Meridian, Unsettled };

// The passes of one phenomenon from it.Estimate: at most four, each placing the Sun at the
// estimate, finding the hour angle at which its centre stands at the altitude, and taking the
// zone time of that hour angle as the next estimate until it lies within 0.008 h of the one
// before.
RunEnd Passes(PlannerState &s, const almanac::ZoneDateInput &zone, TwilightIteration &it,
              almanac::PlannerRun run) {
  for (int pass = 0;; ++pass) {
    // Four passes that did not settle.
    if (pass == 4) {
      it.Text = "----";
      return RunEnd::Unsettled;
    }
    const double t = it.Estimate;
    // The Sun at the estimate.
    SunAt(s, zone, numtext::ToInteger<int32_t>(t * 3600.0), run);
    // The hour angle at which the Sun's centre stands at the altitude.
    const double lat = s.DRL * kRadPerDeg, dec = s.Place.Dec * kRadPerDeg;
    const double c =
        numtext::Divide(std::sin(it.Altitude * kRadPerDeg) - std::sin(lat) * std::sin(dec),
                        std::cos(lat) * std::cos(dec));
    // Held at the meridian where the Sun's whole diurnal circle lies below the altitude (upper
    // passage) or above it (lower passage).
    double H;
    const bool meridian = c >= 1.0 || c <= -1.0;
    if (c >= 1.0)
      H = 0.0;
    else if (c <= -1.0)
      H = 180.0;
    else
      H = 90.0 - Deg(ArcSin(c));
    // The Greenwich time of that hour angle, in 0..24 h, and the zone time from it.
    const double ZD = s.Inst.ZD;
    double u = (it.Sign * H + s.Alt.DRLo - s.Earth.GHAAries + s.Place.RA) / 15.0 + ZD + t;
    if (u >= 24.016000002 || u < 0.0) u = u - 24.0 * Int(u / 24.0);
    double t2 = u - ZD;
    if (t2 < 0.0) t2 += 24.0;
    if (t2 >= 24.0) t2 -= 24.0;
    // A time more than 0.008 h from the estimate is the next estimate.
    if (std::fabs(t2 - t) > 0.008000001) {
      it.Estimate = t2;
      continue;
    }
    // The time settled, to the whole minute. A phenomenon in the day's last half minute carries to
    // 2400, as the Moon line prints it.
    const numtext::DegMin hm = numtext::SplitFloorWholeMinutes(t2);
    it.Hours = hm.deg;
    it.Minutes = hm.min;
    // The runs toward a meridian passage stop within 0.008 h of it, from either side, so two
    // phenomena that do not occur may print minutes apart: the last pass decides instead.
    it.Text = meridian
                  ? "----"
                  : TwoDigits(static_cast<int>(it.Hours)) + TwoDigits(static_cast<int>(it.Minutes));
    return meridian ? RunEnd::Meridian : RunEnd::Found;
  }
}

}  // namespace

void Times(PlannerState &s, const almanac::ZoneDateInput &zone, TwilightIteration &it,
           almanac::PlannerRun run) {
  const RunEnd end = Passes(s, zone, it, run);
  if (end == RunEnd::Found) return;
  // On the first or last day of the midnight Sun, the polar night or twilight all night the
  // phenomenon may still occur on this date. Where neither run below finds it, it does not, and
  // the first run's estimate is carried to the next phenomenon.
  const TwilightIteration first = it;
  // Where the Sun grazes the altitude the passes close in on the time slowly, from one side:
  // they go on from where they stopped.
  if (end == RunEnd::Unsettled) {
    TwilightIteration more = first;
    if (Passes(s, zone, more, run) == RunEnd::Found) {
      it = more;
      return;
    }
  }
  // Near one end of the zone day, the phenomenon may occur by the same meridian passage at the
  // other end, a day's change of declination away: worked again from that end, the instant kept
  // on the date (0 h for a run ending in the afternoon, 24 h for one in the morning).
  TwilightIteration other = first;
  other.Estimate = first.Estimate >= 12.0 ? 0.0 : 24.0;
  if (Passes(s, zone, other, run) == RunEnd::Found) it = other;
}

float SRSSAz(PlannerState &s, const almanac::ZoneDateInput &zone, int32_t zt,
             almanac::PlannerRun run) {
  PlannerInstant(s, zone, zt);
  // The obliquity before the nutation, deliberately: the true obliquity takes the nutation in
  // obliquity that the computation before (the phenomenon's time, just worked) left in s.Earth,
  // not this instant's. The printed azimuths are worked in this order: keep it.
  almanac::Obliquity(s.Inst, s.Earth);
  almanac::Nutation(s.Inst, s.Earth);
  almanac::AriesPlanner(s.Inst, s.Earth, s.Alt, s.SSIndex, s.Parts);
  s.Place.PlannerBody = almanac::planner_body::kSun;
  almanac::SunPlanner(s.Inst, s.Earth, s.Place, run);
  AltAz(s, run, ZnRounding::Tenth);
  // An azimuth within 0.05 degree below 360 is north, 0.0 (no 360.0 is printed).
  // Single-precision step: the azimuth to 0.1 degree is rounded to a single.
  return static_cast<float>(s.ZnTenth >= 360.0 ? 0.0 : s.ZnTenth);
}

TwilightResult Twilights(PlannerState &s, const almanac::ZoneDateInput &zone) {
  TwilightResult r;
  TwilightIteration it;
  auto phenomenon = [&](double h0, int index) {
    it.Altitude = h0;
    Times(s, zone, it, kTwilightRun);
    r.Times[static_cast<std::size_t>(index)] = it.Text;
  };
  // Morning: the twilights and the sunrise from 0600.
  it.Sign = -1;
  it.Estimate = 6.0;
  phenomenon(kAstronomical, 1);
  phenomenon(kNautical, 2);
  phenomenon(kCivil, 3);
  phenomenon(kSunriseUpperLimb, 4);
  // The Sun's azimuth at sunrise, then the rise of the centre and its azimuth.
  r.SunriseZn = SRSSAz(s, zone, SecondsOf(it), kTwilightRun);
  phenomenon(kSunriseCentre, 9);
  r.SunriseCenterZn = SRSSAz(s, zone, SecondsOf(it), kTwilightRun);
  // Evening from 1800: the sunset with its azimuth, the set of the centre with its azimuth, and
  // the twilights.
  it.Sign = 1;
  it.Estimate = 18.0;
  phenomenon(kSunriseUpperLimb, 5);
  r.SunsetZn = SRSSAz(s, zone, SecondsOf(it), kTwilightRun);
  phenomenon(kSunriseCentre, 10);
  r.SunsetCenterZn = SRSSAz(s, zone, SecondsOf(it), kTwilightRun);
  phenomenon(kCivil, 6);
  phenomenon(kNautical, 7);
  phenomenon(kAstronomical, 8);
  // A phenomenon that gives the same time as its neighbour does not occur: both print "----".
  r.Copy = r.Times;
  const int pairs[7][2] = {{2, 1}, {3, 2}, {4, 3}, {7, 8}, {6, 7}, {5, 6}, {8, 1}};
  for (const auto &p : pairs) {
    const auto a = static_cast<std::size_t>(p[0]), b = static_cast<std::size_t>(p[1]);
    if (r.Copy[a] == r.Copy[b]) r.Times[a] = r.Times[b] = "----";
  }
  // No rise or set of the centre without the sunrise or the sunset.
  if (r.Times[4] == "----") r.Times[9] = "----";
  if (r.Times[5] == "----") r.Times[10] = "----";
  return r;
}

namespace {

// Single-precision step: the azimuth is a single, printed in its seven-digit form to 0.1.
std::string ZnText(float zn) {
  return " (Zn " + numtext::FormatSingle(zn, "000.0") + kOrdinal + ")";
}

// The notice printed in place of the table above 89 degrees of latitude, from y 1200.
numtext::PrintPage LatitudeNotice() {
  numtext::PrintPage b = Page(0, 1200);
  PrintLine(b, {{39, std::string("Latitude exceeds 89") + kOrdinal +
                         " limit for times of solar and lunar phenomena."}});
  return b;
}

// The title in bold: the date and the DR position as typed.
void PrintTitle(numtext::PrintPage &b, const PlannerInputs &in, const LatLongResult &pos) {
  const std::string monthText = MonthText(in.Date.Month);
  PrintLine(
      b,
      {{19, "Sun Rising and Setting Phenomena and Moon Data for " + in.Date.Day + " " + monthText +
                " " + in.Date.Year + " at L " + numtext::Format(numtext::Val(in.LDeg), "0") + kDeg +
                numtext::Format(numtext::Val(pos.LMinText), "00.0") + "'" +
                numtext::HemisphereText(in.L) + ", Lo " +
                numtext::Format(numtext::Val(in.LoDeg), "0") + kDeg +
                numtext::Format(numtext::Val(pos.LoMinText), "00.0") + "'" +
                numtext::HemisphereText(in.Lo)}},
      true);
}

// A line of the table under the title: it starts at the left margin.
void MarginLine(numtext::PrintPage &b, const std::vector<numtext::ColumnText> &texts,
                bool bold = false) {
  b.MoveX(kLeftMarginTwips);
  PrintLine(b, texts, bold);
}

// The sunrise and the sunset as the table shows them, with the azimuths chosen. The times are
// the upper limb's; where the centre's azimuth is asked for and the centre does not reach the
// horizon there is no event to give it for. Single-precision step: the azimuths stay singles to
// the print.
struct ShownRiseSet {
  std::string Rise, Set;
  float RiseZn = 0, SetZn = 0;
};
ShownRiseSet RiseAndSetShown(const PlannerInputs &in, const TwilightResult &tw) {
  const std::string none = "----";
  ShownRiseSet r;
  r.RiseZn = in.CenterZn ? tw.SunriseCenterZn : tw.SunriseZn;
  r.SetZn = in.CenterZn ? tw.SunsetCenterZn : tw.SunsetZn;
  r.Rise = in.CenterZn && tw.Times[9] == none ? none : tw.Times[4];
  r.Set = in.CenterZn && tw.Times[10] == none ? none : tw.Times[5];
  return r;
}

// The four lines of phenomena: the morning's on the left, the evening's on the right, a sunrise
// or sunset that occurs with its azimuth.
void PrintPhenomena(numtext::PrintPage &b, const TwilightResult &tw, const ShownRiseSet &rs) {
  const std::string none = "----";
  std::vector<numtext::ColumnText> l3 = {
      {0, "Start of AM Astronomical Twilight"}, {44, tw.Times[1]}, {80, "Sunset"}, {124, rs.Set}};
  if (rs.Set != none) l3.push_back({0, ZnText(rs.SetZn)});
  MarginLine(b, l3);
  MarginLine(b, {{0, "Start of AM Nautical Twilight"},
                 {44, tw.Times[2]},
                 {80, "End of PM Civil Twilight"},
                 {124, tw.Times[6]}});
  MarginLine(b, {{0, "Start of AM Civil Twilight"},
                 {44, tw.Times[3]},
                 {80, "End of PM Nautical Twilight"},
                 {124, tw.Times[7]}});
  std::vector<numtext::ColumnText> l6 = {{0, "Sunrise"}, {44, rs.Rise}};
  if (rs.Rise != none) l6.push_back({0, ZnText(rs.RiseZn)});
  l6.push_back({80, "End of PM Astronomical Twilight"});
  l6.push_back({124, tw.Times[8]});
  MarginLine(b, l6);
}

}  // namespace

numtext::PrintPage DisplayTwilights(const PlannerInputs &in, const LatLongResult &pos,
                                    const TwilightResult &tw) {
  if (std::fabs(pos.DRL) > 89.0) return LatitudeNotice();
  numtext::PrintPage b = Page(0, 1100);
  PrintTitle(b, in, pos);
  MarginLine(b,
             {{0, "Morning Phenomena"},
              {41, "Approx. ZT"},
              {80, "Evening Phenomena"},
              {121, "Approx. ZT"}},
             true);
  PrintPhenomena(b, tw, RiseAndSetShown(in, tw));
  return b;
}

const char *WarningResult::Text() const {
  switch (State) {
    case Daylight::Night: return "Night";
    case Daylight::Day: return "Day";
    case Daylight::Twilight: return "Twilight";
    default: return "";
  }
}

WarningResult Warning(const std::string &time, double DRL, double DRLo, double ZD,
                      const TwilightResult &tw, const std::function<double()> &sunAltitude) {
  WarningResult w;
  if (time.empty()) return w;
  w.Run = true;
  // The indicator is shown up to 89 degrees of latitude.
  w.Show = std::fabs(DRL) <= 89.0;
  // The minutes between the clock's zone and the longitude's own (the indicator's own rule for the
  // longitude's zone, which differs from ZoneOfLongitude at an exact half zone east).
  const double longitudeZD = numtext::SignedLongitudeZone(DRLo);
  const double shift = (longitudeZD - ZD) * 60.0;
  auto minutesOf = [shift](const std::string &t) {
    const std::string right = t.size() >= 2 ? t.substr(t.size() - 2) : t;
    return numtext::ToInteger<int16_t>(60.0 * numtext::Val(t.substr(0, 2)) + numtext::Val(right) -
                                       shift);
  };
  // Every time is taken into the day of the longitude's own zone, 0 to 1439 minutes: a
  // clock kept 13 hours or more from that zone (across the date line) shifts a time by more
  // than a day either way.
  const int desired = numtext::DayMinutes(minutesOf(time));
  // A phenomenon that does not occur has no minute to compare with.
  for (int i = 2; i <= 7; ++i) {
    if (tw.Times[static_cast<std::size_t>(i)] != "----") continue;
    const double h = sunAltitude();
    w.State = h >= kSunriseUpperLimb ? Daylight::Day
              : h >= kNautical       ? Daylight::Twilight
                                     : Daylight::Night;
    return w;
  }
  // The minutes of the twilights, sunrise and sunset.
  int m[8] = {};
  for (int i = 2; i <= 7; ++i)
    m[i] = numtext::DayMinutes(minutesOf(tw.Times[static_cast<std::size_t>(i)]));
  // The stretches run round the day: from `from` up to the minute before `to`, through
  // midnight where `to` comes first (an evening twilight ending after midnight).
  auto within = [desired](int from, int to) {
    return (desired - from + 1440) % 1440 < (to - from + 1440) % 1440;
  };
  if (!within(m[2], m[7])) w.State = Daylight::Night;
  if (within(m[4], m[5])) w.State = Daylight::Day;
  if (within(m[2], m[4]) || within(m[5], m[7])) w.State = Daylight::Twilight;
  return w;
}

double SunCentreAltitude(PlannerState s, const almanac::ZoneDateInput &zone,
                         const std::string &time) {
  SunAt(s, zone, DesiredZoneSeconds(time), kTwilightRun);
  AltAz(s, kTwilightRun, ZnRounding::Degree);
  return Deg(s.HcRad);
}

}  // namespace planner

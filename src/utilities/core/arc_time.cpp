#include "utilities/core/arc_time.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace utilities {
namespace {

using numtext::Format;
using numtext::Int;
using numtext::Mid;
using numtext::Val;

// The number in the last two characters of `text`.
double LastTwo(const std::string &text) {
  const std::string_view v(text);
  return Val(v.size() <= 2 ? v : v.substr(v.size() - 2));
}

}  // namespace

ArcTime ArcToTime(double degrees, double minutes) {
  const double a = degrees + minutes / 60;
  const double h = a / 15;
  ArcTime t;
  t.Hours = static_cast<int>(Int(h));
  // Single-precision step: the minutes past the hour are rounded to a single, the seconds are
  // taken from that single's fraction and rounded to a single before they are rounded to the
  // second; minutes and seconds stay singles through the carries.
  float m = static_cast<float>((h - Int(h)) * 60);
  float s = static_cast<float>((static_cast<double>(m) - Int(m)) * 60);
  m = static_cast<float>(Int(m));
  s = static_cast<float>(numtext::RoundHalfUp(static_cast<double>(s)));
  numtext::CarrySixty(m, s, 0);
  numtext::CarrySixty(t.Hours, m, 0);
  t.Minutes = m;
  t.Seconds = s;
  return t;
}

TimeArc TimeToArc(const std::string &time) {
  // The boxes take digits only: each part is a whole number.
  const auto part = [&time](int start) { return static_cast<long long>(Val(Mid(time, start, 2))); };
  const long long s = 3600 * part(1) + 60 * part(3) + part(5);
  TimeArc a;
  a.Degrees = s / 240;
  // (s mod 240) / 4 minutes is 2.5 (s mod 240) tenths: half up, 25 (s mod 240) + 5 over 10.
  a.MinuteTenths = static_cast<int>((25 * (s % 240) + 5) / 10);
  return a;
}

ZoneMeridianResult ZoneMeridian(const std::string &loDeg, const std::string &loMin,
                                numtext::Hemisphere loName) {
  ZoneMeridianResult z;
  z.Longitude = numtext::ReadAngle(loDeg, loMin);
  const int zone = static_cast<int>(numtext::ZoneOfLongitude(z.Longitude, loName));
  if (loName == numtext::Hemisphere::E) z.Longitude = -z.Longitude;
  z.Meridian = 15 * zone;
  return z;
}

ClockTime ConvertLmtZt(const std::string &time, const ZoneMeridianResult &zone, bool lmtToZt) {
  const double c = (zone.Longitude - zone.Meridian) * 240;
  const double t = Val(Mid(time, 1, 2)) * 3600 + Val(Mid(time, 3, 2)) * 60 + LastTwo(time);
  // The result in whole seconds, half to even, before the day is decided: a result a hair
  // below midnight (-1E-13 s for 002442 at 21°10.5' E) is midnight of the same day, not the
  // last second of the one before, which would print as 24h00m00s. The hours, minutes and
  // seconds of whole seconds are those of the unrounded result with its seconds rounded (60
  // and 3600 are even, so an exact half goes the same way), and none of them reaches 60.
  double r = numtext::RoundHalfEven(lmtToZt ? t + c : t - c) + 0.0;  // -0 as 0
  if (r > 86400) r -= 86400;
  if (r < 0) r += 86400;
  ClockTime out;
  out.Hours = static_cast<int>(Int(r / 3600));
  out.Minutes = static_cast<int>(Int((r - 3600.0 * out.Hours) / 60));
  out.Seconds = static_cast<int>(r - 3600.0 * out.Hours - 60.0 * out.Minutes);
  return out;
}

ArcTimeDisplay Convert(const ArcTimeInputs &in) {
  ArcTimeDisplay d;
  if (in.ArcToTime) {
    const ArcTime t = ArcToTime(Val(in.Deg), Val(in.Min));
    if (!in.Deg.empty() || !in.Min.empty())
      d.Left = "Time         " + Format(t.Hours, "00") + "h" +
               numtext::FormatSingle(t.Minutes, "00") + "m" +
               numtext::FormatSingle(t.Seconds, "00") + "s";
  } else {
    const TimeArc a = TimeToArc(in.Time);
    if (!in.Time.empty()) {
      const int whole = a.MinuteTenths / 10, tenth = a.MinuteTenths % 10;
      d.Left = " Arc          " + std::to_string(a.Degrees) + numtext::kDegree +
               (whole < 10 ? "0" : "") + std::to_string(whole) + "." + std::to_string(tenth) + "'";
      d.LeftIsArc = true;
    }
  }

  const ZoneMeridianResult zone = ZoneMeridian(in.LoDeg, in.LoMin, in.LoName);
  const ClockTime r = ConvertLmtZt(in.Time2, zone, in.LmtToZt);
  if (!in.Time2.empty() || !in.LoMin.empty() || !in.LoDeg.empty()) {
    d.RightTime = std::string(in.LmtToZt ? "ZT         " : "LMT        ") + Format(r.Hours, "00") +
                  "h" + Format(r.Minutes, "00") + "m" + Format(r.Seconds, "00") + "s";
    d.RightZone = "ZM            " + numtext::PrintText(std::abs(zone.Meridian)) +
                  numtext::kDegree +
                  (zone.Meridian > 0   ? "W"
                   : zone.Meridian < 0 ? "E"
                                       : "");
  }
  return d;
}

}  // namespace utilities
